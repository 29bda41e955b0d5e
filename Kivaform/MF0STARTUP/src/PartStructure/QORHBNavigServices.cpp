// The working list of an ordered root set and the input relations between its features.

#include "Kivaform/MF0STARTUP/QORHBNavigServices.h"

#include "Host/Features/QORINavigateObject.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/MF0STARTUP/src/QORHBNavigServicesInternal.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrSpecificationServices.h"

using namespace QORHBNavig;

namespace QORHBNavig {

QORIInputDescription_var Modification(const QORBaseUnknown_var& feature) {
  const auto description = As<QORIInputDescription>(feature);
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
  if (!description || FAILED(description->GetFeatureType(type))) return {};
  return type == QORIInputDescription::FeatureType_Modification ? description : QORIInputDescription_var();
}

QORBaseUnknown_var QueriedMainInput(const QORIInputDescription_var& description) {
  QORBaseUnknown_var input;
  if (!description || FAILED(description->GetMainInput(input))) return {};
  return input;
}

QORBaseUnknown_var RawMainInput(const QORBaseUnknown_var& feature) { return QueriedMainInput(Modification(feature)); }

QORListValQORBaseUnknown_var ModifiedFeatures(const QORIInputDescription_var& description) {
  QORListValQORBaseUnknown_var modified;
  if (!description || FAILED(description->GetListOfModifiedFeatures(modified))) return {};
  return modified;
}

QORListValQORBaseUnknown_var DirectParents(const QORBaseUnknown_var& feature, const char* interfaceName) {
  QORListValQORBaseUnknown_var parents;
  if (const auto analysis = As<QORIStructureAnalyse>(feature)) analysis->AnalyseDirectParents(interfaceName, parents);
  return parents;
}

QORListValQORBaseUnknown_var AnalysedDirectChildren(const QORBaseUnknown_var& feature, const char* interfaceName) {
  QORListValQORBaseUnknown_var children;
  if (const auto analysis = As<QORIStructureAnalyse>(feature)) analysis->AnalyseDirectChildren(interfaceName, children);
  return children;
}

QORBaseUnknown_var NextOfChain(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature) {
  const QORListValQORBaseUnknown_var following = QORHBNavigServices::GetInverseMainInput(list, feature);
  if (following.Size() == 0) return {};
  if (following.Size() == 1) return following[1];
  // Of several, the one placed first. A follower outside the list has no place to index it by: it is
  // taken only when no follower lies in the list.
  QORRawCollint positions;
  for (const auto& candidate : following)
    if (const int position = list.Locate(candidate)) positions.Append(position);
  if (positions.Size() == 0) return following[1];
  positions.Sort([](int first, int second) { return first - second; });
  return list[positions[1]];
}

bool WithinLimit(int position, int limit, int mode) {
  if (mode == QORHBNavigServices::BeforeLimit) return position < limit;
  if (mode == QORHBNavigServices::AtOrBeforeLimit) return position <= limit;
  return false;
}

}  // namespace QORHBNavig

namespace {

bool InsertAddModifierOn() { return QORUILevelManager::PRT_INSERT_ADD_MODIFIER() != 0; }

/// The added volume that takes the feature in through `candidate`, when the level lets one count.
QORBaseUnknown_var AddedVolume(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& candidate) {
  if (!InsertAddModifierOn()) return {};
  QORBaseUnknown_var added;
  if (QORZvrSpecificationServices::IsInputOfInsertAddedVolume(feature, candidate, added) != S_OK) return {};
  return added;
}

/// The objects that may take the feature as input: its direct children, then its next shape.
QORListValQORBaseUnknown_var Candidates(const QORBaseUnknown_var& feature) {
  QORListValQORBaseUnknown_var candidates = AnalysedDirectChildren(feature, QORBaseUnknown::InterfaceName());
  if (const auto shape = As<QORIShapeFeatureBody>(feature)) {
    const QORBaseUnknown_var next = shape->GetNextShape();
    if (next && !candidates.Locate(next)) candidates.Append(next);
  }
  return candidates;
}

/// The candidates, and the boolean operation of the body whose last shape the feature is.
QORListValQORBaseUnknown_var ModifyingCandidates(const QORBaseUnknown_var& feature) {
  QORListValQORBaseUnknown_var candidates = Candidates(feature);
  const auto spec = As<QORISpecObject>(feature);
  const auto tool = As<QORIMechanicalTool>(spec ? spec->GetFather() : QORISpecObject_var());
  if (!tool) return candidates;
  const QORBaseUnknown_var operation = tool->GetBooleanOperation();
  if (operation && tool->GetLastShapeFeature() == feature && !candidates.Locate(operation))
    candidates.Append(operation);
  return candidates;
}

/// A knowledge object is listed under a relation or parameter set, or under a tool that shows it.
bool IsListedKnowledge(const QORISpecObject_var& object) {
  const QORISpecObject_var father = object->GetFather();
  if (!father) return false;
  if (father->IsSubTypeOf("RelationSet") || father->IsSubTypeOf("ParameterSet")) return true;
  return As<QORIBasicTool>(father) && IsShown(father);
}

bool IsKnowledge(const QORISpecObject_var& object) {
  return object->IsSubTypeOf("Literal") || object->IsSubTypeOf("Relation");
}

/// Appends a container before (mode 2) or after (mode 1) its content.
class Expander {
 public:
  Expander(QORListValQORISpecObject_var& out, int mode, const QORListValQORBaseUnknown_var* exclusion,
           QORListValQORBaseUnknown_var* excluded)
      : out_(out), mode_(mode), exclusion_(exclusion), excluded_(excluded) {}

  void Container(const QORISpecObject_var& container) {
    if (mode_ == QORHBNavigServices::ContainerBeforeContent) out_.Append(container);
    Content(container);
    if (mode_ == QORHBNavigServices::ContainerAfterContent) out_.Append(container);
  }

  void BooleanOperation(const QORISpecObject_var& operation, const QORIPrtBooleanOperation_var& boolean) {
    if (mode_ == QORHBNavigServices::ContainerBeforeContent) out_.Append(operation);
    const QORISpecObject_var body = boolean->GetBody();
    if (body && QORMfGraphServices::IsDirectGraphChild(operation, body)) {
      if (mode_ == QORHBNavigServices::ContainerBeforeContent) out_.Append(body);
      Content(body);
      if (mode_ == QORHBNavigServices::ContainerAfterContent) out_.Append(body);
    }
    if (mode_ == QORHBNavigServices::ContainerAfterContent) out_.Append(operation);
  }

  /// A sketch that the object does not aggregate stands next to the object, or is set aside.
  void Sketch(const QORISpecObject_var& sketch, const QORBaseUnknown_var& object) {
    if (QORMfGraphServices::IsAggregatedBy(sketch, As<QORISpecObject>(object)) || !exclusion_) {
      out_.Append(sketch);
      return;
    }
    if (exclusion_->Locate(object)) {
      if (excluded_) excluded_->Append(sketch);
      return;
    }
    const int position = out_.Locate(As<QORISpecObject>(object));
    if (position && mode_ == QORHBNavigServices::ContainerAfterContent)
      out_.InsertAt(position, sketch);
    else if (position && mode_ == QORHBNavigServices::ContainerBeforeContent && position < out_.Size())
      out_.InsertAt(position + 1, sketch);
    else
      out_.Append(sketch);
  }

  void Knowledge(const QORISpecObject_var& object) {
    if (IsListedKnowledge(object)) out_.Append(object);
  }

 private:
  void Content(const QORISpecObject_var& container) {
    QORHBNavigServices::ExpandListOfChildren(container, out_, mode_, exclusion_, excluded_);
  }

  QORListValQORISpecObject_var& out_;
  int mode_;
  const QORListValQORBaseUnknown_var* exclusion_;
  QORListValQORBaseUnknown_var* excluded_;
};

/// The navigation children of the object that are features, in tree order.
QORListValQORISpecObject_var NavigationFeatures(const QORBaseUnknown_var& object) {
  QORListValQORISpecObject_var features;
  const auto navigation = As<QORINavigateObject>(object);
  if (!navigation) return features;
  for (const auto& child : navigation->GetChildren())
    if (const auto feature = As<QORISpecObject>(child)) features.Append(feature);
  return features;
}

/// Appends the relation's answer and what it leads to, depth first; a feature already on the road from the
/// first feature is a loop in the model and is not followed again.
void AllModified(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                 QORListValQORBaseUnknown_var& out, Walk& walk, HRESULT* first) {
  QORListValQORBaseUnknown_var modified;
  const HRESULT result = QORHBNavigServices::GetModified(list, feature, modified);
  if (first) *first = result;
  if (FAILED(result) || !walk.Enter(feature)) return;
  for (const auto& entry : modified) {
    out.Append(entry);
    AllModified(list, entry, out, walk, nullptr);
  }
  walk.Leave(feature);
}

void AllInverseMainInput(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                         QORListValQORBaseUnknown_var& out, Walk& walk) {
  if (!walk.Enter(feature)) return;
  for (const auto& candidate : Candidates(feature)) {
    const auto description = As<QORIInputDescription>(candidate);
    if (!description || QueriedMainInput(description) != feature || !list.Locate(candidate)) continue;
    out.Append(candidate);
    AllInverseMainInput(list, candidate, out, walk);
  }
  walk.Leave(feature);
}

HRESULT InverseModifyingAll(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                            QORListValQORBaseUnknown_var& out, Walk& walk) {
  if (!walk.Enter(feature)) return E_FAIL;
  bool appended = false;
  for (const auto& candidate : ModifyingCandidates(feature)) {
    if (!list.Locate(candidate) || !As<QORIInputDescription>(candidate)) continue;
    if (const auto modification = Modification(candidate)) {
      for (const auto& modified : ModifiedFeatures(modification)) {
        if (modified != feature) continue;
        out.Append(candidate);
        appended = true;
        InverseModifyingAll(list, candidate, out, walk);
      }
    } else if (const QORBaseUnknown_var added = AddedVolume(feature, candidate)) {
      out.Append(added);
      appended = true;
      InverseModifyingAll(list, added, out, walk);
      break;
    }
  }
  walk.Leave(feature);
  return appended ? S_OK : E_FAIL;
}

}  // namespace

HRESULT QORHBNavigServices::ExpandListOfChildren(QORBaseUnknown_var object, QORListValQORISpecObject_var& out,
                                                 const int& mode, const QORListValQORBaseUnknown_var* exclusion,
                                                 QORListValQORBaseUnknown_var* excluded) {
  if (!object) return E_FAIL;
  const QORListValQORISpecObject_var children = NavigationFeatures(object);
  if (children.Size() == 0) return E_FAIL;
  const QORBaseUnknown_var root = RootSetOf(object);
  Expander expander(out, mode, exclusion, excluded);
  for (const auto& child : children) {
    const QORBaseUnknown_var unknown = child;
    if (RootSetOf(unknown) != root) continue;
    if (QORZvrSetServices::IsAnOrderedSet(unknown, 0) == S_OK || QORZvrSetServices::IsAGSOrAnOGS(unknown, 2) == S_OK)
      expander.Container(child);
    else if (const auto boolean = As<QORIPrtBooleanOperation>(child))
      expander.BooleanOperation(child, boolean);
    else if (As<QORISketch>(child))
      expander.Sketch(child, object);
    else if (As<QORI3DGeometricalElement>(child))
      expander.Container(child);
    else if (IsKnowledge(child))
      expander.Knowledge(child);
    else
      expander.Container(child);
  }
  return out.Size() ? S_OK : E_FAIL;
}

HRESULT QORHBNavigServices::ChangePositions(QORListValQORBaseUnknown_var& list, int from, int to) {
  if (from == to) return S_OK;
  // Both ends index the list: the element taken out, and the place it ends at once it is out.
  if (from < 1 || to < 1 || from > list.Size() || to > list.Size()) return E_FAIL;
  const QORBaseUnknown_var moved = list[from];
  list.RemovePosition(from);
  list.InsertAt(to, moved);
  return S_OK;
}

QORBaseUnknown_var QORHBNavigServices::GetMainInput(const QORListValQORBaseUnknown_var& list,
                                                    const QORBaseUnknown_var& feature) {
  QORBaseUnknown_var input = RawMainInput(feature);
  return input && list.Locate(input) ? input : QORBaseUnknown_var();
}

HRESULT QORHBNavigServices::GetAllMainInputs(const QORListValQORBaseUnknown_var& list,
                                             const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& out) {
  QORBaseUnknown_var input = GetMainInput(list, feature);
  if (!input) return E_FAIL;
  Walk walk;
  walk.Enter(feature);
  while (input && walk.Enter(input)) {
    out.Append(input);
    input = GetMainInput(list, input);
  }
  return S_OK;
}

HRESULT QORHBNavigServices::GetModified(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                        QORListValQORBaseUnknown_var& out) {
  if (!feature) return E_INVALIDARG;
  const auto modification = Modification(feature);
  if (!modification) return E_FAIL;
  bool appended = false;
  for (const auto& modified : ModifiedFeatures(modification))
    if (list.Locate(modified)) {
      out.Append(modified);
      appended = true;
    }
  return appended ? S_OK : E_FAIL;
}

HRESULT QORHBNavigServices::GetAllModified(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& feature,
                                           QORListValQORBaseUnknown_var& out) {
  HRESULT first = E_FAIL;
  Walk walk;
  AllModified(list, feature, out, walk, &first);
  return first;
}

HRESULT QORHBNavigServices::GetSecondaryModified(const QORListValQORBaseUnknown_var& list,
                                                 const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& out) {
  const auto modification = Modification(feature);
  if (!modification) return E_FAIL;
  const QORBaseUnknown_var main = QueriedMainInput(modification);
  bool appended = false;
  for (const auto& modified : ModifiedFeatures(modification))
    if (list.Locate(modified) && modified != main) {
      out.Append(modified);
      appended = true;
    }
  return appended ? S_OK : E_FAIL;
}

HRESULT QORHBNavigServices::GetSecondaryParents(const QORListValQORBaseUnknown_var& list,
                                                const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& out) {
  if (!As<QORIStructureAnalyse>(feature)) return E_FAIL;
  const QORBaseUnknown_var main = GetMainInput(list, feature);
  bool appended = false;
  for (const auto& parent : DirectParents(feature, QORISpecObject::InterfaceName()))
    if (list.Locate(parent) && parent != main) {
      out.Append(parent);
      appended = true;
    }
  return appended ? S_OK : E_FAIL;
}

QORListValQORBaseUnknown_var QORHBNavigServices::GetInverseMainInput(const QORListValQORBaseUnknown_var& list,
                                                                     const QORBaseUnknown_var& feature) {
  QORListValQORBaseUnknown_var found;
  for (const auto& candidate : Candidates(feature)) {
    if (!As<QORIInputDescription>(candidate)) continue;
    if (const auto modification = Modification(candidate)) {
      if (QueriedMainInput(modification) == feature && list.Locate(candidate)) found.Append(candidate);
    } else if (const QORBaseUnknown_var added = AddedVolume(feature, candidate)) {
      found.Append(added);
    }
  }
  return found;
}

HRESULT QORHBNavigServices::GetAllInverseMainInput(const QORListValQORBaseUnknown_var& list,
                                                   const QORBaseUnknown_var& feature,
                                                   QORListValQORBaseUnknown_var& out) {
  Walk walk;
  AllInverseMainInput(list, feature, out, walk);
  return S_OK;
}

HRESULT QORHBNavigServices::GetInverseModifying(const QORListValQORBaseUnknown_var& list,
                                                const QORBaseUnknown_var& feature, QORBaseUnknown_var& out) {
  out = {};
  for (const auto& candidate : ModifyingCandidates(feature)) {
    if (!list.Locate(candidate) || !As<QORIInputDescription>(candidate)) continue;
    if (const auto modification = Modification(candidate)) {
      if (ModifiedFeatures(modification).Locate(feature)) {
        out = candidate;
        return S_OK;
      }
    } else if (const QORBaseUnknown_var added = AddedVolume(feature, candidate)) {
      out = added;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT QORHBNavigServices::GetInverseModifyingAll(const QORListValQORBaseUnknown_var& list,
                                                   const QORBaseUnknown_var& feature,
                                                   QORListValQORBaseUnknown_var& out) {
  Walk walk;
  return InverseModifyingAll(list, feature, out, walk);
}

HRESULT QORHBNavigServices::GetJunction(const QORListValQORBaseUnknown_var& list, const QORBaseUnknown_var& first,
                                        const QORBaseUnknown_var& second, QORBaseUnknown_var& out) {
  if (!list.Locate(first) || !list.Locate(second)) {
    out = {};
    return E_FAIL;
  }
  QORListValQORBaseUnknown_var modifying;
  GetInverseModifyingAll(list, first, modifying);
  QORListValQORBaseUnknown_var chain;
  if (const QORBaseUnknown_var input = GetMainInput(list, second)) {
    chain.Append(input);
    GetAllMainInputs(list, input, chain);
  }
  for (const auto& candidate : modifying)
    if (chain.Locate(candidate)) {
      out = candidate;
      break;
    }
  return S_OK;
}
