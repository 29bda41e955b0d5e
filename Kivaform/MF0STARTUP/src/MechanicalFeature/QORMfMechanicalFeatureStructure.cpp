// Change of father, insertion after a feature, and instantiation of mechanical features.

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Configuration/QORIAlgorithmConfiguration.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIZviAggregationRules.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Kivaform/MF0STARTUP/QORMfMechanicalFeature.h"
#include "Kivaform/MF0STARTUP/QORZVLinearityRulesExceptionsCollection.h"
#include "Kivaform/MF0STARTUP/QORZvrRenamingServices.h"
#include "Kivaform/MF0STARTUP/src/QORHBNavigServicesInternal.h"
#include "Kivaform/QORMfShape/QORZvrCacheInputDescriptionAdaptor.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckEngine.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

namespace {

constexpr const char* kFeatureList = "_FtrList";

/// How far the aggregation rules are enforced.
enum class RuleLevel : int { Off = 0, ExceptSets = 1, Always = 2 };

/// Whether the rules of the move are to be checked at this level: always at level 2; at level 1 unless
/// the child or its new father is a set; never at any other level.
bool RulesApply(int level, const QORISpecObject_var& child, const QORISpecObject_var& father) {
  if (level == static_cast<int>(RuleLevel::Always)) return true;
  if (level != static_cast<int>(RuleLevel::ExceptSets)) return false;
  return QORZvlSetServices::IsASet(child) != S_OK && QORZvlSetServices::IsASet(father) != S_OK;
}

/// Leaves the refusal's breadcrumb and, when traces are on, hands the rules' messages to the trace component.
void TraceRefusal(const QORISpecObject_var& child, const QORISpecObject_var& father,
                  const QORListValQORUnicodeString& messages) {
  if (!child || !father) return;
  const QORUnicodeString text =
      QORUnicodeString("QORMfMechanicalFeature::ChangeMechanicalFather returns E_FAIL -> on ne peut pas aggreger ") +
      child->GetDisplayName() + QORUnicodeString(" (") + child->GetName() + QORUnicodeString(") dans ") +
      father->GetDisplayName() + QORUnicodeString(" (") + father->GetName() + QORUnicodeString(")");
  QORSysBftier(3003, text.ConvertToChar().c_str(), 0);
  if (!QORZvrLevelManagerCommon::ZVR_AggRules_TRACES()) return;
  const auto traces = QORCreateInstance<QORIZviAggregationRulesTraces>("QOREZvrAggregationRulesTraces");
  if (traces)
    traces->TraceRefusal(child, father, messages);
  else
    QORSysBftier(3333,
                 "QORMfMechanicalFeature::ChangeMechanicalFather impossible d'utiliser les traces de  "
                 "QOREZvrAggregationRulesTraces",
                 0);
}

/// False when the new father's rules refuse the child and no linearity exception lets it through.
bool AggregationAllowed(const QORISpecObject_var& child, const QORISpecObject_var& father) {
  QORListValQORUnicodeString messages;
  if (QORHBNavig::FatherAccepts(child, father, &messages)) return true;
  TraceRefusal(child, father, messages);
  return false;
}

/// The attribute of the old father that holds the feature as a component; its "_FtrList" when none does.
QORISpecAttrKey_var OldAggregatingKey(const QORISpecObject_var& feature, const QORISpecObject_var& father) {
  for (const QORISpecAttribute_var& pointing : feature->InverseAttrLink(QORIDescendants::InterfaceName(), "", "")) {
    if (IsComponentKey(pointing)) return QORISpecAttrKey_var(pointing.Get());
  }
  return AttributeKeyOf(father, kFeatureList);
}

using Selector = QORZvrColorOnFeatureServices::Selector;

/// The graphic properties of the feature before it moves, read with the cache of its input description
/// switched off, so that they do not come from a description kept for its old place. The cache is on
/// afterwards even when its user had switched it off: it answers by update stamp, so that costs no answer.
HRESULT ReadPropertiesBeforeMove(QORBaseUnknown* feature, const QORISpecObject_var& self,
                                 QORMfGraphicInformations& beforeMove) {
  const auto description = As<QORIInputDescription>(feature);
  auto* cached = dynamic_cast<QORZvrCacheInputDescriptionAdaptor*>(description.Get());
  if (cached) cached->ManageCache(0);
  const HRESULT before = QORZvrColorOnFeatureServices::GetGraphicProperties(self, beforeMove, Selector::FeatureAndBody);
  if (cached) cached->ManageCache(1);
  return before;
}

/// With colours on naming nodes, the moved feature's scope takes the type for colour of its new place, and a
/// datum that changed father takes the properties of its new scope.
void RefreshColoursOnNodes(const QORISpecObject_var& feature, const QORISpecObject_var& oldFather,
                           const QORISpecObject_var& newFather) {
  const QORBaseUnknown_var held = feature;
  if (!QORZvlColor::COLORS_ON_NODES(held)) return;
  QORZvlColor::RefreshScopeTypeForColor(held);
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  if (!behaviour || FAILED(behaviour->IsADatum())) return;
  if (!oldFather || !newFather || SameObject(oldFather.Get(), newFather.Get())) return;
  constexpr int kChanged = 1;
  QORZvrColorOnNodeServices::UpdateMyNodeAndScopeProperty(feature, kChanged);
}

/// Gives the moved feature the graphic properties its new place calls for, and tells the view.
void ApplyGraphicPropertiesAfterReorder(const QORISpecObject_var& feature, const QORMfGraphicInformations& beforeMove,
                                        HRESULT before) {
  QORMfGraphicInformations afterMove;
  const HRESULT after =
      QORZvrColorOnFeatureServices::GetGraphicProperties(feature, afterMove, Selector::FeatureAndBody);
  int first = 0, second = 0, third = 0, fourth = 0;
  if (before == S_OK || after == S_OK)
    QORZvrColorOnFeatureServices::ApplyGraphicPropertiesWhenReorder(feature, beforeMove, afterMove, first, second,
                                                                    third, fourth);
  QORZvrColorOnFeatureServices::SendVisuEventForReorder(feature, first, second, third, fourth);
}

/// Tells the part that its bodies changed, when a body or set moved.
void DispatchBodiesChange(QORBaseUnknown* feature, const QORISpecObject_var& oldFather,
                          const QORISpecObject_var& newFather) {
  if (!As<QORIBasicTool>(feature)) return;
  QORIPartRequest_var request = As<QORIPartRequest>(oldFather);
  if (!request) request = As<QORIPartRequest>(newFather);
  if (!request) return;
  QORBaseUnknown* publisher = request->GetImpl(1);
  if (QORCallbackManager* manager = GetDefaultCallbackManager(publisher))
    manager->DispatchCallbacks(request->GetBodiesChangeEventName(), publisher, nullptr);
}

/// Plugs a shape feature inserted into a body of shape features into the body's chain of results.
void ReconnectShapeBody(QORBaseUnknown* feature, const QORISpecObject_var& father) {
  if (!As<QORIShapeFeatureBody>(feature) || QORZvrSetServices::IsASolidBody(father) == S_OK) return;
  const auto tool = As<QORIMechanicalTool>(father);
  const QORISpecObject_var last = tool->GetLastShapeFeature();
  const QORISpecObject_var first = tool->GetFirstShapeFeature();
  const auto plugs = As<QORIMfTool>(father);
  if (!plugs) return;
  if (last) plugs->ConnectOutputPlugs(last);
  if (first && SameObject(first.Get(), feature)) plugs->ConnectInputPlugs(first);
}

}  // namespace

bool QORHBNavig::FatherAccepts(const QORISpecObject_var& child, const QORISpecObject_var& father,
                               QORListValQORUnicodeString* messages) {
  QORZVLinearityRulesExceptionsCollection exceptions(child, father);
  if (!RulesApply(QORZvrLevelManagerCommon::ZVR_AggRules_BEHAVIOUR(), child, father)) return true;
  const auto rules = As<QORIZviAggregationRules>(father);
  if (!rules) return true;
  QORListValQORUnicodeString refusals;
  if (rules->IsAggregationValidWithRules(child, &refusals, 1) == S_OK) return true;
  unsigned char accepted = 0;
  exceptions.CheckRules(accepted);
  if (messages) *messages = refusals;
  return accepted != 0;
}

HRESULT QORMfMechanicalFeature::ChangeMechanicalFather(QORIZviMechanicalFeature_var newFather) {
  return ChangeMechanicalFather(As<QORIMechanicalFeature>(newFather));
}

HRESULT QORMfMechanicalFeature::ChangeMechanicalFather(QORIMechanicalFeature_var newFather) {
  const QORISpecObject_var self = Self();
  const auto father = As<QORISpecObject>(newFather);
  const QORISpecObject_var oldFather = self->GetFather();
  QORMfGraphicInformations beforeMove;
  HRESULT before = E_FAIL;
  if (newFather && SameObject(newFather.Get(), oldFather.Get())) {
    QORSysBftier(3002, "ChangeMechanicalFather returns S_OK : new father = old father", 0);
    return S_OK;
  }
  if (!oldFather) {
    As<QORIDescendants>(father)->Append(self);
  } else {
    if (!AggregationAllowed(self, father)) return E_FAIL;
    before = ReadPropertiesBeforeMove(Identity(), self, beforeMove);
    const HRESULT moved = QORSpecObjectExt::ChangeFather(OldAggregatingKey(self, oldFather), father, {});
    // A move the host refused leaves the feature where it was: that is no success.
    if (FAILED(moved)) return moved;
    if (const auto events = As<QORIModelEvents>(father)) events->ConnectTo(Identity());
  }
  RefreshColoursOnNodes(self, oldFather, father);
  if (const auto notifier = As<QORIZVNotifier>(oldFather)) notifier->IRemove(Identity());
  if (const auto notifier = As<QORIZVNotifier>(father)) notifier->IAppend(Identity());
  QORUnicodeString newName;
  QORZvrRenamingServices::CheckAndChangeFeatureName(self, newName);
  if (oldFather) ApplyGraphicPropertiesAfterReorder(self, beforeMove, before);
  DispatchBodiesChange(Identity(), oldFather, father);
  QORZvrCheckEngine::RegisterEvent(QORZvrCheckEngine::ChangeAggregation, QORBaseUnknown_var(Identity()));
  return S_OK;
}

void QORMfMechanicalFeature::InsertAfter(QORIMechanicalFeature_var target) {
  if (!target) return;
  const QORISpecObject_var self = Self();
  const auto targetSpec = As<QORISpecObject>(target);
  const QORISpecObject_var oldFather = self->GetFather();
  const QORISpecObject_var father = targetSpec->GetFather();
  const auto descendants = As<QORIDescendants>(father);
  if (!oldFather) {
    descendants->AddChild(self, descendants->GetPosition(targetSpec) + 1);
  } else {
    if (!SameObject(father.Get(), oldFather.Get())) {
      // A refused change of father leaves the feature in its own father: it is not placed in another's.
      if (ChangeMechanicalFather(As<QORIMechanicalFeature>(father)) != S_OK) return;
    }
    descendants->SetPosition(self, descendants->GetPosition(targetSpec) + 1);
    // A list that moves its child to the very place asked puts a feature that came from before the target
    // one place too far, as the target moved down when the feature left: it then goes back just after it.
    const int after = descendants->GetPosition(targetSpec) + 1;
    if (descendants->GetPosition(self) != after) descendants->SetPosition(self, after);
  }
  ReconnectShapeBody(Identity(), father);
}

QORISpecObject_var QORMfMechanicalFeature::Instanciate(const QORUnicodeString& name, const QORIContainer_var& container,
                                                       unsigned char flag) {
  const QORISpecObject_var made = QORSpecObjectExt::Instanciate(name, container, flag);
  if (made) {
    if (made->IsSubTypeOf("GeometricalData") || made->IsSubTypeOf("MechanicalInternalFeature"))
      if (const auto configuration = As<QORIAlgorithmConfiguration>(made)) configuration->InitializeConfig();
    const std::string_view lateType = ImplementationClass(made);
    const bool tool = lateType == "MechanicalTool" || lateType == "WFSTool" || lateType == "HybridBody";
    if (made->IsSubTypeOf("GeometricalElement3D") || tool)
      if (const auto notifier = As<QORIZVNotifier>(made)) notifier->IAmUnderConstruction();
  }
  QORZvrCheckEngine::RegisterEvent(QORZvrCheckEngine::CreateMechanicalFeature, QORBaseUnknown_var(Identity()));
  return made;
}
