// The nodes of the automatic sort of a geometrical set: making and copying them, owning them together, finding
// the node of a feature, cleaning the list to delete, and updating what each node knows of its set and feature.

#include "Kivaform/MF0ROOT/QORMfAutoSortFeature.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORListMembership.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"

std::unique_ptr<QORListPtrQORMfAutoSortFeature> QORMfAutoSortFeature::_ListAutoSortFeature;
std::unique_ptr<QORMfAutoSortNodes> QORMfAutoSortFeature::_ListToDelete;

namespace {

/// The #id of a feature, the sort key of a node that is no geometrical set.
int IdOf(const QORISpecObject_var& feature) { return static_cast<int>(QORZvlGNServices::GetDiezele(feature)); }

/// Takes a node out of the registry, freeing the registry when it becomes empty.
void Unlist(std::unique_ptr<QORListPtrQORMfAutoSortFeature>& registry, QORMfAutoSortFeature* node) {
  if (!registry) return;
  registry->RemoveValue(node);
  if (registry->IsEmpty()) registry.reset();
}

enum class Query { DirectParents, DirectChildren };

/// One structure-analysis query in its own frame: an in-out cycle makes the status E_FAIL, another modeler
/// error is flushed and what the list holds is kept, any other error goes on.
void Analyse(const QORIStructureAnalyse_var& analysis, Query query, QORListValQORBaseUnknown_var& list, long& status) {
  try {
    if (query == Query::DirectParents)
      analysis->AnalyseDirectParents(QORBaseUnknown::InterfaceName(), list);
    else
      analysis->AnalyseDirectChildren(QORBaseUnknown::InterfaceName(), list);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORMfError")) thrown.Rethrow();
    if (thrown->IsAKindOf("QORMfErrInOutCycle")) status = E_FAIL;
    thrown.Flush();
  }
}

}  // namespace

QORMfAutoSortNodes::~QORMfAutoSortNodes() { Clear(); }

QORMfAutoSortFeature* QORMfAutoSortNodes::Add(std::unique_ptr<QORMfAutoSortFeature> node) {
  QORMfAutoSortFeature* added = node.get();
  owned_.push_back(std::move(node));
  list_.Append(added);
  return added;
}

void QORMfAutoSortNodes::Clear() {
  list_.RemoveAll();
  for (std::unique_ptr<QORMfAutoSortFeature>& node : owned_) node.reset();
  owned_.clear();
}

QORMfAutoSortRun::~QORMfAutoSortRun() {
  // The caller's nodes go first, then those the sort made.
  Clear();
  QORMfAutoSortFeature::CleanListToDelete();
}

QORMfAutoSortFeature::QORMfAutoSortFeature(const QORISpecObject_var& feature) : _Feature(feature) {
  if (!_ListAutoSortFeature) _ListAutoSortFeature = std::make_unique<QORListPtrQORMfAutoSortFeature>();
  if (QORMfAutoSortFeature* registered = RetrieveAutoSortFeatureFor(feature)) {
    CopyFieldsFrom(*registered);
    return;
  }
  // Registered first, so that a chain of parents that comes back to this feature finds this node.
  _ListAutoSortFeature->Append(this);
  try {
    UpdateInfo();
  } catch (...) {
    Forget();
    throw;
  }
}

QORMfAutoSortFeature::QORMfAutoSortFeature(const QORMfAutoSortFeature& other) : _Feature(other._Feature) {
  CopyFieldsFrom(other);
}

QORMfAutoSortFeature& QORMfAutoSortFeature::operator=(const QORMfAutoSortFeature& other) {
  if (this != &other) {
    _Feature = other._Feature;
    CopyFieldsFrom(other);
  }
  return *this;
}

// The list to delete owns its nodes and frees them itself: a node has only the registry to leave.
QORMfAutoSortFeature::~QORMfAutoSortFeature() { Unlist(_ListAutoSortFeature, this); }

void QORMfAutoSortFeature::Forget() {
  // A node whose construction throws is never destroyed: nothing may keep pointing at it.
  if (_ListAutoSortFeature)
    for (QORMfAutoSortFeature* node : *_ListAutoSortFeature)
      for (int position = node->_Parents.Size(); position >= 1; --position)
        if (node->_Parents[position] == this) node->_Parents.RemovePosition(position);
  Unlist(_ListAutoSortFeature, this);
}

void QORMfAutoSortFeature::CopyFieldsFrom(const QORMfAutoSortFeature& other) {
  _Parents = other._Parents;
  _ModifChildren = other._ModifChildren;
  _NoModifChildren = other._NoModifChildren;
  _ToBeShown = other._ToBeShown;
  _Diezele = other._Diezele;
  _IsDatum = other._IsDatum;
  _IsModificationFeature = other._IsModificationFeature;
  _MainInput = other._MainInput;
  _ListOfModifiedFeatures = other._ListOfModifiedFeatures;
}

QORMfAutoSortFeature* QORMfAutoSortFeature::RetrieveAutoSortFeatureFor(const QORISpecObject_var& feature) {
  if (!_ListAutoSortFeature) return nullptr;
  for (QORMfAutoSortFeature* node : *_ListAutoSortFeature)
    if (node->_Feature == feature) return node;
  return nullptr;
}

void QORMfAutoSortFeature::CleanListToDelete() {
  // Freed first to last, each node leaving the registry as it goes.
  _ListToDelete.reset();
}

QORMfAutoSortFeature* QORMfAutoSortFeature::NodeFor(const QORISpecObject_var& parent) {
  QORMfAutoSortFeature* node = nullptr;
  if (_ListAutoSortFeature)
    for (QORMfAutoSortFeature* registered : *_ListAutoSortFeature)
      if (registered->_Feature == parent) node = node ? node : registered;
  if (node) return node;
  return KeepToDelete(std::make_unique<QORMfAutoSortFeature>(parent));
}

QORMfAutoSortFeature* QORMfAutoSortFeature::KeepToDelete(std::unique_ptr<QORMfAutoSortFeature> node) {
  if (!_ListToDelete) _ListToDelete = std::make_unique<QORMfAutoSortNodes>();
  return _ListToDelete->Add(std::move(node));
}

long QORMfAutoSortFeature::UpdateInfo() {
  if (!_Feature) return E_FAIL;
  long status = S_OK;
  if (As<QORIWFSTool>(_Feature))
    status = UpdateSetInfo();
  else
    status = UpdateFeatureInfo();
  UpdateFlags(status);
  return status;
}

// A set: its key is that of its first child, its parents the outside features its children depend on.
long QORMfAutoSortFeature::UpdateSetInfo() {
  long status = S_OK;
  const auto descendants = As<QORIDescendants>(_Feature);
  if (!descendants) return status;
  const auto children = descendants->GetDirectChildren(QORISpecObject::InterfaceName());
  if (!children.IsEmpty()) _Diezele = IdOf(children[1]);
  QORListValQORISpecObject_var outside;
  for (const auto& child : children) {
    const auto analysis = As<QORIStructureAnalyse>(child);
    if (!analysis) continue;
    QORListValQORBaseUnknown_var parents;
    Analyse(analysis, Query::DirectParents, parents, status);
    for (const auto& parent : parents) {
      const auto feature = As<QORISpecObject>(parent);
      if (feature && !children.Locate(feature)) AppendOnce(outside, feature);
    }
  }
  for (const auto& parent : outside) _Parents.Append(NodeFor(parent));
  return status;
}

long QORMfAutoSortFeature::UpdateFeatureInfo() {
  long status = S_OK;
  const auto analysis = As<QORIStructureAnalyse>(_Feature);
  if (analysis) {
    QORListValQORBaseUnknown_var parents;
    Analyse(analysis, Query::DirectParents, parents, status);
    if (const auto parameter = As<QORIKnqParm>(_Feature))
      if (const auto relation = parameter->GetRelation()) parents.Append(relation);
    if (!parents.IsEmpty()) AddAncestorsInSets(parents, parents.Size());
    for (const auto& parent : parents)
      if (const auto feature = As<QORISpecObject>(parent)) _Parents.Append(NodeFor(feature));
    QORListValQORBaseUnknown_var children;
    Analyse(analysis, Query::DirectChildren, children, status);
    for (const auto& child : children) {
      const auto feature = As<QORISpecObject>(child);
      const auto description = As<QORIInputDescription>(child);
      QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
      if (!feature || !description || FAILED(description->GetFeatureType(type))) continue;
      AppendOnce(type == QORIInputDescription::FeatureType_Modification ? _ModifChildren : _NoModifChildren, feature);
    }
  }
  _Diezele = IdOf(_Feature);
  return status;
}

// What the first `count` parents add: the shape body of a solid, the ancestor in a set of a sub-element of
// another 3D element, and the direct children of a body.
void QORMfAutoSortFeature::AddAncestorsInSets(QORListValQORBaseUnknown_var& parents, int count) {
  const auto behavior = As<QORIMf3DBehavior>(_Feature);
  if (behavior && behavior->IsASolid() == S_OK)
    if (const auto shape = As<QORIShapeFeatureBody>(_Feature))
      if (const QORISpecObject_var body = shape->GetResultOUT()) parents.Append(body);
  for (int position = 1; position <= count; ++position) {
    const auto entry = As<QORISpecObject>(parents[position]);
    QORISpecObject_var owner;
    if (!entry || !As<QORI3DGeometricalElement>(entry) ||
        !QORMfGraphServices::BelongsTo3DGeometricalElement(entry, owner))
      continue;
    for (QORISpecObject_var current = entry->GetFather(); current;) {
      const QORISpecObject_var father = current->GetFather();
      if (father && As<QORIWFSTool>(father)) {
        parents.Append(current);
        break;
      }
      current = father;
    }
  }
  QORListValQORBaseUnknown_var bodyChildren;
  for (int position = 1; position <= count; ++position) {
    const auto entry = parents[position];
    const auto descendants = As<QORIDescendants>(entry);
    if (!As<QORIMechanicalTool>(entry) || !descendants) continue;
    for (const auto& child : descendants->GetDirectChildren(QORISpecObject::InterfaceName()))
      bodyChildren.Append(child);
  }
  parents.Append(bodyChildren);
}

void QORMfAutoSortFeature::UpdateFlags(long& status) {
  const auto behavior = As<QORIMf3DBehavior>(_Feature);
  if (behavior && behavior->IsADatum() == S_OK && !As<QORIMechanicalImportInternal>(_Feature)) _IsDatum = 1;
  const auto description = As<QORIInputDescription>(_Feature);
  if (!description) return;
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  const HRESULT typed = description->GetFeatureType(type);
  if (status != E_FAIL) status = typed;
  if (FAILED(typed) || type != QORIInputDescription::FeatureType_Modification) {
    _IsModificationFeature = 0;
    return;
  }
  _IsModificationFeature = 1;
  QORBaseUnknown_var main;
  if (SUCCEEDED(description->GetMainInput(main))) _MainInput = As<QORISpecObject>(main);
  QORListValQORBaseUnknown_var modified;
  if (SUCCEEDED(description->GetListOfModifiedFeatures(modified)))
    for (const auto& feature : modified)
      if (const auto spec = As<QORISpecObject>(feature)) _ListOfModifiedFeatures.Append(spec);
}
