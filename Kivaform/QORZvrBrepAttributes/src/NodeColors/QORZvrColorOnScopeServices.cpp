// The colour absorption status that each feature's naming scope keeps: its initialization, the features left
// visible and unabsorbed, and the owner and visibility of a scope's property.

#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnScopeServices.h"

#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrServices/QORZvrAbsorptionServices.h"

namespace {

using Attribute = QORBrpVisuAttributeOnScope;

/// Absorption statuses.
constexpr int kNotAbsorbed = 0;
constexpr int kAbsorbed = 1;
// Equal to neither status nor to a show value of 1, so a field that cannot be read never makes a
// scope visible.
constexpr int kUnreadable = -1;
/// Activation filters: every absorbed feature, or a solid's main input only.
constexpr unsigned char kAllInputs = 0;
constexpr unsigned char kMainInputOfSolid = 1;
/// Modes of InitializeAbsorptionStatus: after the feature's update, or on demand.
constexpr unsigned char kUpdateMode = 0;
constexpr unsigned char kDemandMode = 1;

bool IsGeometricalElement(const QORISpecObject_var& feature) {
  return static_cast<bool>(As<QORI3DGeometricalElement>(feature));
}

/// Writes the status into the attribute of each listed feature that has a scope.
void WriteStatusOfInputs(const QORListValQORISpecObject_var& features, int status) {
  // An input without a scope or an attribute is passed over, and the others still get their
  // status.
  for (const QORISpecObject_var& input : features) {
    QORBrpScope* scope = ScopeOf(input);
    if (!scope) continue;
    const auto attribute = scope->GetVisuAttribute();
    if (!attribute) continue;
    attribute->SetIntValue(Attribute::AbsorptionStatus, status);
    // The changed attribute is handed back to the scope after each change; the setters in this
    // code all end with this step.
    scope->SetVisuAttribute(*attribute);
  }
}

}  // namespace

// Turns the stored absorption status round: the answer is 1 for a visible scope, which is one
// stored as not absorbed, and 0 otherwise.
HRESULT QORZvrColorOnScopeServices::GetScopeVisibilityStatus(QORBrpScope* scope, unsigned char showTest, int& status) {
  if (!scope) return E_INVALIDARG;
  // This value stays in place when the scope has no attribute, together with E_FAIL. For a null
  // scope the caller's status is not touched at all.
  status = kUnreadable;
  const auto attribute = scope->GetVisuAttribute();
  if (!attribute) return E_FAIL;
  std::int32_t absorption = kUnreadable, show = kUnreadable;
  if (FAILED(attribute->GetIntValue(Attribute::AbsorptionStatus, absorption))) absorption = kUnreadable;
  if (FAILED(attribute->GetIntValue(Attribute::Show, show))) show = kUnreadable;
  // The show field counts only when showTest is set. A scope with absorption 0 and show 0 gives 1
  // without the test and 0 with it.
  const bool visible = absorption == kNotAbsorbed && (!showTest || show == 1);
  status = visible ? 1 : 0;
  return S_OK;
}

// Stores the absorption status as given, without the reversal that GetScopeVisibilityStatus
// applies: after 0 is stored here, that method answers 1 when it makes no show test.
HRESULT QORZvrColorOnScopeServices::SetScopeVisibilityStatus(QORBrpScope* scope, int& status) {
  if (!scope) return E_INVALIDARG;
  const auto attribute = scope->GetVisuAttribute();
  if (!attribute) return E_FAIL;
  attribute->SetIntValue(Attribute::AbsorptionStatus, status);
  scope->SetVisuAttribute(*attribute);
  return S_OK;
}

// The answer follows GetScopeVisibilityStatus, so 1 stands for a feature that is not absorbed and
// 0 for one that is. Show is left out of account.
HRESULT QORZvrColorOnScopeServices::GetFeatureAbsorptionStatus(const QORISpecObject_var& feature, int& status) {
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature);
  return GetScopeVisibilityStatus(ScopeOf(master), 0, status);
}

// The scope passed in is not used: the status belongs to the master feature, whose scope is looked
// up here.
HRESULT QORZvrColorOnScopeServices::InitializeAbsorptionStatus(QORBrpScope*, const QORISpecObject_var& feature,
                                                               unsigned char mode) {
  if (!feature || !IsGeometricalElement(feature)) return E_INVALIDARG;
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature);
  QORBrpScope* masterScope = ScopeOf(master);
  if (!masterScope) return E_FAIL;
  // Here a failed read counts as inactive: the byte stays at 0.
  unsigned char activity = 0;
  // An answer of S_FALSE counts as active, whatever the byte holds.
  if (QORZvrActivityServices::ActivityStatus(QORBaseUnknown_var(master), activity) == S_FALSE) activity = 1;

  int own = kNotAbsorbed, inputs = kNotAbsorbed;
  QORListValQORISpecObject_var absorbed, reachedByMainInput;
  // An active feature stays unabsorbed, with own at 0, and marks as absorbed the features that the
  // search finds behind it.
  if (mode == kUpdateMode && activity == 1) {
    LookForActiveInputsAccordingActivationFilter(master, absorbed, kAllInputs);
    inputs = kAbsorbed;
  } else if (mode == kUpdateMode && activity == 0) {
    // An inactive feature is itself marked as absorbed, so that it is not shown. What it absorbs
    // is marked too, and the second search finds what has to be seen in its place.
    own = kAbsorbed;
    inputs = kAbsorbed;
    LookForActiveInputsAccordingActivationFilter(master, absorbed, kAllInputs);
    LookForActiveInputsAccordingActivationFilter(master, reachedByMainInput, kMainInputOfSolid);
  } else if (mode == kDemandMode) {
    // On demand the activity plays no part: the feature is marked as absorbed and its inputs,
    // whose status stays at 0, become visible again.
    own = kAbsorbed;
    LookForActiveInputsAccordingActivationFilter(master, absorbed, kAllInputs);
  }
  SetScopeVisibilityStatus(masterScope, own);
  // This write must come before the next one, because both lists can hold the same feature and the
  // last status stays. If an inactive solid absorbs A and B and A is its main input, both get 1
  // here, then A goes back to 0.
  WriteStatusOfInputs(absorbed, inputs);
  // An inactive feature hands the view back to the first active feature behind it.
  WriteStatusOfInputs(reachedByMainInput, kNotAbsorbed);
  return S_OK;
}

// Collects the nearest features behind this one that are not inactive. It only appends, also while
// it calls itself, so the caller has to start with an empty list.
HRESULT QORZvrColorOnScopeServices::LookForActiveInputsAccordingActivationFilter(const QORISpecObject_var& feature,
                                                                                 QORListValQORISpecObject_var& list,
                                                                                 unsigned char filter) {
  if (!feature) return E_INVALIDARG;
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  // An inactive input is replaced by what lies behind it, found with the same filter. If D absorbs
  // C, C is inactive and C absorbs the active B, a search from D lists B and not C.
  const auto searchFrom = [&](const QORBaseUnknown_var& input) {
    const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(input);
    if (master && HasInactiveStatus(QORBaseUnknown_var(master)))
      LookForActiveInputsAccordingActivationFilter(master, list, filter);
    else
      list.Append(master);
  };
  // The test is made anew for each feature reached. A feature that is not a solid goes on with all
  // it absorbs, even under the main input filter.
  if (filter == kMainInputOfSolid && behaviour && SUCCEEDED(behaviour->IsASolid())) {
    QORBaseUnknown_var input;
    QORZvrAbsorptionServices::GetMainInput(QORBaseUnknown_var(feature), input);
    searchFrom(input);
    return S_OK;
  }
  QORListValQORBaseUnknown_var absorbed;
  QORZvrAbsorptionServices::GetAbsorbed(QORBaseUnknown_var(feature), absorbed);
  for (const QORBaseUnknown_var& input : absorbed) searchFrom(input);
  return S_OK;
}

// Works the status out from the model instead of from an update: a feature that some other feature
// absorbs gets 1, one that nothing absorbs gets 0.
HRESULT QORZvrColorOnScopeServices::InitializeAbsorptionStatusOnMigration(QORBrpScope* scope,
                                                                          const QORISpecObject_var& feature) {
  if (!scope || !feature || !IsGeometricalElement(feature)) return E_INVALIDARG;
  QORBaseUnknown_var absorbing;
  QORZvrAbsorptionServices::GetAbsorbing(QORBaseUnknown_var(feature), absorbing);
  const bool absorbed = static_cast<bool>(absorbing);
  const auto attribute = scope->GetVisuAttribute();
  if (!attribute) return E_FAIL;
  attribute->SetIntValue(Attribute::AbsorptionStatus, absorbed ? kAbsorbed : kNotAbsorbed);
  scope->SetVisuAttribute(*attribute);
  // A feature at the end of its chain that is inactive cannot be the one shown. It is marked as
  // absorbed, and the first active features behind its main input are made visible instead.
  if (!absorbed && HasInactiveStatus(QORBaseUnknown_var(feature))) {
    attribute->SetIntValue(Attribute::AbsorptionStatus, kAbsorbed);
    scope->SetVisuAttribute(*attribute);
    QORListValQORISpecObject_var inputs;
    LookForActiveInputsAccordingActivationFilter(feature, inputs, kMainInputOfSolid);
    // An absorbed input gets status 1 in its own turn of InitializeAllAbsorptionAttributes. The 0
    // written here lasts only if that turn came earlier.
    WriteStatusOfInputs(inputs, kNotAbsorbed);
  }
  return S_OK;
}

HRESULT QORZvrColorOnScopeServices::InitializeAllAbsorptionAttributes(QORBrpGraph* graph) {
  if (!graph) return E_INVALIDARG;
  QORListPtrQORBrpScope sorted;
  graph->GetSortedScopes(sorted);
  // Scope positions start at 1, so the last one equals the size.
  for (int position = 1; position <= sorted.Size(); ++position) {
    QORBrpScope* scope = graph->GetScope(position);
    const QORBaseUnknown_var feature = scope ? QORZvlGNServices::FindFeatureFromSpecID(scope) : QORBaseUnknown_var();
    // The status is written into the scope at this position, but it is worked out from the master
    // of the feature found for it.
    if (feature) InitializeAbsorptionStatusOnMigration(scope, QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature));
  }
  return S_OK;
}

HRESULT QORZvrColorOnScopeServices::GetListOfNonAbsorbedVisibleFeatures(QORBrpScope* scope,
                                                                        const QORISpecObject_var& feature,
                                                                        unsigned char showTest,
                                                                        QORListValQORISpecObject_var* list) {
  if (!list) return E_INVALIDARG;
  // Emptied before the graph is looked for, so a failure leaves no entries of an earlier call.
  list->RemoveAll();
  // The feature's graph comes first; the scope serves only when no feature is given.
  QORBrpGraph* graph =
      feature ? QORZvlGNServices::GetGraph(QORBaseUnknown_var(feature)) : (scope ? scope->GetGraph() : nullptr);
  if (!graph) return E_FAIL;
  for (int position = 1; position <= graph->GetNbScopes(); ++position) {
    QORBrpScope* candidate = graph->GetScope(position);
    int status = kUnreadable;
    if (!candidate || GetScopeVisibilityStatus(candidate, showTest, status) != S_OK || status != 1) continue;
    const QORBaseUnknown_var owner = QORZvlGNServices::FindFeatureFromSpecID(candidate);
    const QORISpecObject_var master = owner ? QORZvlGNServices::GetMasterFeatForRO_or_ROC(owner) : QORISpecObject_var();
    QORBrpScope* masterScope = ScopeOf(master);
    if (!masterScope) continue;
    const std::uint32_t number = candidate->GetIdentifier().GetULong32();
    // A master is listed only when the candidate is its own scope. The scope of a dependent
    // object, whose number differs from its master's, is dropped, and so is a scope numbered 0.
    if (number != 0 && number == masterScope->GetIdentifier().GetULong32()) list->Append(master);
  }
  return S_OK;
}

// Starts from the visible, unabsorbed features and, when addCurrent is set, adjusts that list to
// the part's current feature.
HRESULT QORZvrColorOnScopeServices::GetListOfVisualizedFeatures(QORBrpScope* scope, const QORISpecObject_var& feature,
                                                                unsigned char showTest, unsigned char addCurrent,
                                                                QORListValQORISpecObject_var* list) {
  if (!list) return E_INVALIDARG;
  if (FAILED(GetListOfNonAbsorbedVisibleFeatures(scope, feature, showTest, list))) return E_FAIL;
  if (!addCurrent) return S_OK;
  const auto part = As<QORIPrtPart>(QORMfBRepServices::GetPart(QORBaseUnknown_var(feature)));
  const QORISpecObject_var current = part ? part->GetCurrentFeature() : QORISpecObject_var();
  if (!current) return E_FAIL;
  // The current feature is added without a test of its visibility, and only if the list does not
  // hold it yet.
  if (!list->Locate(current)) list->Append(current);
  // The walk goes backwards because a removal moves the later entries down. Removing position 3 of
  // 5 shifts only entries 4 and 5, which were already compared.
  for (int position = list->Size(); position >= 1; --position) {
    const QORISpecObject_var& listed = (*list)[position];
    if (!listed) return E_FAIL;
    if (QORMfProceduralServices::CompareFeature(current, listed) > 0) list->RemovePosition(position);
  }
  return S_OK;
}

HRESULT QORZvrColorOnScopeServices::GetScopePropertyOwner(
    QORBrpScope* scope, QORBrpVisuAttributeOnNodeComputer::QORBrpAttributeOnNodeType type, unsigned int& owner,
    QORVisPropertiesValues& values) {
  if (!scope) return E_INVALIDARG;
  const auto attribute = scope->GetVisuAttribute();
  // Without an attribute the answer is still S_OK and owner keeps the caller's value, so the
  // caller should give it a start value.
  if (!attribute) return S_OK;
  std::uint32_t packed = 0, read = 0;
  attribute->GetUIntValue(Attribute::PackedColor, packed);
  // Colour and opacity come out of the same packed value, but each has its own owner, so one can
  // be owned while the other is not.
  const QORZvrPackedColor colour(packed);
  if (type == QORBrpVisuAttributeOnNodeComputer::ColorAttribute) {
    attribute->GetUIntValue(Attribute::ColorOwner, read);
    owner = read;
    // An owner of 0 means that nobody gives the colour. The packed components are then not handed
    // out, since they may be mere zeros packed beside an opacity.
    if (owner != 0) values.SetColor(colour.red, colour.green, colour.blue);
  } else if (type == QORBrpVisuAttributeOnNodeComputer::OpacityAttribute) {
    attribute->GetUIntValue(Attribute::OpacityOwner, read);
    owner = read;
    if (owner != 0) values.SetOpacity(colour.opacity);
  }
  return S_OK;
}
