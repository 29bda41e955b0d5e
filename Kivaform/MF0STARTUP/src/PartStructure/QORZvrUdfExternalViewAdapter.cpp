// The user-feature external view: the shared helpers, the default answers and the completion of a
// selection with the features needed to copy it.

#include "Kivaform/MF0STARTUP/QORZvrUdfExternalViewAdapter.h"

#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Knowledge/QORIKnqRelation.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Kivaform/MF0STARTUP/src/QORZvrUdfExternalViewInternal.h"

// Every mechanical feature answers through the adapter; late types with a class of their own answer through
// it instead.
QOR_REGISTER(QORZvrUdfExternalViewAdapter).Kind(4).Extends(MfMechanicalFeature).Answers<QORIUdfExternalView>();

using namespace QORZvrUdfViews;

namespace QORZvrUdfViews {

std::unique_ptr<QORSysSimpleHashTable> NewFeatureSet(int size) {
  return std::make_unique<QORSysSimpleHashTable>(size, &QORSimpleHashIt, &QORSimpleHashCompare);
}

bool InSet(const QORSysSimpleHashTable* set, const QORBaseUnknown_var& object) {
  return set && object && set->Locate(object->Identity()) != nullptr;
}

void PutInSet(QORSysSimpleHashTable& set, const QORBaseUnknown_var& object) {
  if (object) set.Insert(object->Identity());
}

void TakeOutOfSet(QORSysSimpleHashTable& set, const QORBaseUnknown_var& object) {
  if (object) set.Remove(object->Identity());
}

QORISpecObject_var SetMember(const QORSysSimpleHashTable& set, int position) {
  return As<QORISpecObject>(QORBaseUnknown_var(static_cast<QORBaseUnknown*>(set.Get(position))));
}

void AppendMakingList(std::unique_ptr<QORListValQORISpecObject_var>& list, const QORISpecObject_var& feature) {
  if (!list) list = std::make_unique<QORListValQORISpecObject_var>();
  list->Append(feature);
}

}  // namespace QORZvrUdfViews

namespace {

/// How much room the set of a selection gets for each selected object.
constexpr int kSelectionSetFactor = 10;

/// The operated body follows its boolean operation when its visualization says that a boolean operation
/// consumes it.
bool OperatedBodyAgrees(const QORISpecObject_var& body) {
  const auto visu = As<QORIMechanicalVisu>(body);
  return visu && visu->GetVisuStatus() == 0;
}

}  // namespace

QORISpecObject_var QORZvrUdfExternalViewAdapter::Feature() const {
  return As<QORISpecObject>(QORBaseUnknown_var(Identity()));
}

QORIUdfExternalView_var QORZvrUdfExternalViewAdapter::Self() const { return ViewOf(Feature()); }

// Defaults.

HRESULT QORZvrUdfExternalViewAdapter::CanBeComponent(unsigned char& answer, QORUnicodeString&, TemplateType) {
  answer = 1;
  return S_OK;
}

HRESULT QORZvrUdfExternalViewAdapter::CanBeRootComponent(unsigned char& answer, QORUnicodeString& message,
                                                         TemplateType type) {
  const auto self = Self();
  return self ? self->CanBeComponent(answer, message, type) : CanBeComponent(answer, message, type);
}

HRESULT QORZvrUdfExternalViewAdapter::CanBeMainOutput(unsigned char& answer, QORUnicodeString&, TemplateType) {
  answer = 1;
  return S_OK;
}

HRESULT QORZvrUdfExternalViewAdapter::CanBeSecondaryOutput(unsigned char& answer, QORUnicodeString&, TemplateType) {
  answer = 1;
  return S_OK;
}

HRESULT QORZvrUdfExternalViewAdapter::CanBeShared(unsigned char& answer, QORUnicodeString&, TemplateType) {
  answer = 1;
  return S_OK;
}

HRESULT QORZvrUdfExternalViewAdapter::GetSubstituteFeature(QORBaseUnknown_var&, QORUnicodeString&, TemplateType) {
  return S_FALSE;
}

HRESULT QORZvrUdfExternalViewAdapter::ExcludeThisAttributeFromExternalParentsAttributs(const QORBaseUnknown_var&,
                                                                                       QORSysSimpleHashTable*,
                                                                                       const QORBaseUnknown_var&) {
  return E_FAIL;
}

// Duplicated components.

HRESULT QORZvrUdfExternalViewAdapter::GetDuplicateComponents(SpecList& duplicates, SpecList& brepFeatures, int last) {
  UnknownList externalAttributes;
  const auto self = Self();
  if (!self) return GetDuplicateComponentsAndExtParent(nullptr, duplicates, brepFeatures, last, 0, externalAttributes);
  return self->GetDuplicateComponentsAndExtParent(nullptr, duplicates, brepFeatures, last, 0, externalAttributes);
}

// Necessary features.

HRESULT QORZvrUdfExternalViewAdapter::AddNecessaryFeatures(UnknownList& selection) {
  if (!selection) return S_OK;
  auto selected = NewFeatureSet(kSelectionSetFactor * selection->Size());
  const int count = selection->Size();
  SpecList shared;
  for (int position = 1; position <= count; ++position) {
    const auto feature = As<QORISpecObject>((*selection)[position]);
    if (!feature || InSet(selected.get(), feature)) continue;
    PutInSet(*selected, feature);
    const auto view = ViewOf(feature);
    if (!view) continue;
    SpecList duplicates;
    view->GetDuplicateComponents(duplicates, shared, position == selection->Size() ? 1 : 0);
    if (duplicates)
      for (const QORISpecObject_var& duplicate : *duplicates) PutInSet(*selected, duplicate);
  }

  SpecList toAdd, toRemove;
  for (const QORBaseUnknown_var& element : *selection)
    if (const auto view = ViewOf(element)) view->ComputeNecessaryFeatures(selected, toAdd, toRemove);
  selected.reset();
  if (toAdd)
    for (const QORISpecObject_var& added : *toAdd) selection->Append(added);
  if (toRemove)
    for (const QORISpecObject_var& removed : *toRemove) selection->RemoveValue(removed);
  return S_OK;
}

HRESULT QORZvrUdfExternalViewAdapter::ComputeNecessaryFeatures(SpecList& selected, SpecList& toAdd,
                                                               SpecList& toRemove) {
  HRESULT result = S_OK;
  std::unique_ptr<QORSysSimpleHashTable> set;
  if (selected) {
    set = NewFeatureSet(2 * selected->Size());
    for (const QORISpecObject_var& feature : *selected) PutInSet(*set, feature);
    const auto self = Self();
    result =
        self ? self->ComputeNecessaryFeatures(set, toAdd, toRemove) : ComputeNecessaryFeatures(set, toAdd, toRemove);
  }
  if (set) {
    if (!selected) selected = std::make_unique<QORListValQORISpecObject_var>();
    selected->RemoveAll();
    for (int position = 0; position < set->Size(); ++position) selected->Append(SetMember(*set, position));
  }
  return result;
}

HRESULT QORZvrUdfExternalViewAdapter::ComputeNecessaryFeatures(std::unique_ptr<QORSysSimpleHashTable>& selected,
                                                               SpecList& toAdd, SpecList& toRemove) {
  const QORISpecObject_var feature = Feature();
  if (!feature) return S_OK;
  const bool boolean = static_cast<bool>(As<QORIPrtBooleanOperation>(feature));
  const bool parameter = static_cast<bool>(As<QORIKnqParm>(feature));
  const QORISpecObject_var operatedBody = boolean && selected ? OperatedBodyToFollow(selected.get(), toAdd) : nullptr;
  if (!parameter && !boolean) {
    for (const QORISpecObject_var& component : ComponentsOf(feature)) {
      if (InSet(selected.get(), component)) AppendMakingList(toRemove, component);
      if (const auto view = ViewOf(component)) view->ComputeNecessaryFeatures(selected, toAdd, toRemove);
    }
  }
  if (parameter) AddValuatingRelation(selected.get(), toAdd);
  if (operatedBody) FollowOperatedBody(operatedBody, selected, toAdd, toRemove);
  return S_OK;
}

QORISpecObject_var QORZvrUdfExternalViewAdapter::OperatedBodyToFollow(QORSysSimpleHashTable* selected,
                                                                      SpecList& toAdd) {
  const QORISpecObject_var body = As<QORIPrtBooleanOperation>(Feature())->GetBody();
  if (!body) return {};
  if (InSet(selected, body)) {
    TakeOutOfSet(*selected, body);
    return body;
  }
  if (!OperatedBodyAgrees(body)) return {};
  AppendMakingList(toAdd, body);
  return body;
}

void QORZvrUdfExternalViewAdapter::FollowOperatedBody(const QORISpecObject_var& body,
                                                      std::unique_ptr<QORSysSimpleHashTable>& selected, SpecList& toAdd,
                                                      SpecList& toRemove) {
  if (!selected || InSet(selected.get(), body)) return;
  PutInSet(*selected, body);
  const auto view = ViewOf(body);
  if (!view) return;
  SpecList duplicates, shared;
  view->GetDuplicateComponents(duplicates, shared, 1);
  if (duplicates)
    for (const QORISpecObject_var& duplicate : *duplicates) PutInSet(*selected, duplicate);
  view->ComputeNecessaryFeatures(selected, toAdd, toRemove);
}

void QORZvrUdfExternalViewAdapter::AddValuatingRelation(QORSysSimpleHashTable* selected, SpecList& toAdd) {
  const auto valuator = As<QORIKnqNaming>(As<QORIKnqParm>(Feature())->GetValuator());
  const auto relation = As<QORIKnqRelation>(valuator);
  if (!relation) return;
  const QORBaseUnknown_var relationObject = relation;
  for (const QORBaseUnknown_var& input : relation->GetInputs()) {
    if (!input || QORKnq_GetFather(input.Get()) == relationObject) continue;
    QORBaseUnknown_var owner = input;
    if (!As<QORISpecObject>(input))
      if (const auto inputParameter = As<QORIKnqParm>(input)) owner = inputParameter->GetOwner();
    // An input outside the selection leaves the relation out.
    if (owner && !InSet(selected, owner)) return;
  }
  const auto relationFeature = As<QORISpecObject>(relationObject);
  if (!relationFeature || InSet(selected, relationObject)) return;
  if (toAdd && toAdd->Locate(relationFeature)) return;
  AppendMakingList(toAdd, relationFeature);
}
