// The colour-on-context component: its registration, the building of its context from a feature (master,
// result-out, unfolded view, visual scope and its type for colour, the computer, the defaults) and the
// clearing of that context.

#include <utility>

#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Colors/QORIZviCrossWorldGPPropagation.h"
#include "Host/Modeler/Colors/QORIZviDefaultGraphicProperties.h"
#include "Host/Modeler/Colors/QORIZviMechanicalFeatureGPAndVisuBehaviors.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Configuration/QORIZviAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifGP_GN.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrColorOnContextServicesImpl.h"

QOR_REGISTER_SERVICE(QORZvrColorOnContextServicesCreateInstance, QORZvrColorOnContextServicesImpl,
                     QORIZvrColorOnContextServices, "ZvrColorOnContextServices");

namespace {

/// The owner priorities of the colour code.
constexpr std::uint16_t kSetPriority = 20;
constexpr std::uint16_t kFeaturePriority = 40;
// Replaces whatever owner priority the caller passed when the feature is a B-rep one.
constexpr std::uint16_t kBRepFeaturePriority = 80;
/// The colour software level from which the context computes with the new algorithm.
constexpr int kNewAlgorithmLevel = 100;

constexpr const char* kDefault3DView = "MfDefault3DView";
constexpr const char* kUnfoldedView = "MfUnfoldedView";

// This number identifies a feature as the owner of a property, and InitFeatures compares features
// by it.
std::uint32_t NumberOf(const QORBaseUnknown_var& feature) { return QORZvlGNServices::GetDiezele(feature); }

}  // namespace

QORZvrColorOnContextServicesImpl::~QORZvrColorOnContextServicesImpl() { ResetContext(); }

// Asks for both properties and names no owner, so the feature itself becomes the owner, with
// priority 40, or 80 when it is a B-rep feature.
HRESULT QORZvrColorOnContextServicesImpl::Init(const QORBaseUnknown_var& feature) {
  return Init(feature, QORVPAllPropertyType, 0, 0);
}

// Finds the feature behind the scope first. When there is none, the full Init fails with 100.
HRESULT QORZvrColorOnContextServicesImpl::Init(QORBrpScope* scope) {
  return Init(QORZvlGNServices::FindFeatureFromSpecID(scope), QORVPAllPropertyType, 0, 0);
}

// Builds the context in a fixed order, each step relying on fields set by the one before. It does
// not clear an earlier context: part_, for instance, is looked up only while null, so ResetContext
// is needed before moving to a feature of another part.
HRESULT QORZvrColorOnContextServicesImpl::Init(const QORBaseUnknown_var& feature, QORVisPropertyType type,
                                               unsigned int owner, unsigned short priority) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::Init"};
  if (!feature) return trail.Fail(100);

  brepFeature_ = As<QORIMfBRep>(feature);
  isBRep_ = brepFeature_ ? 1 : 0;
  if (brepFeature_) {
    // A colour B-rep feature colours the sub-elements of its father, under its own number.
    const auto spec = As<QORISpecObject>(feature);
    // From here on feature_ is the father, while the owner is still numbered after the B-rep
    // feature. Without a father feature_ is null.
    feature_ = spec ? QORBaseUnknown_var(spec->GetFather()) : QORBaseUnknown_var();
    owner = NumberOf(feature);
    priority = kBRepFeaturePriority;
  } else {
    feature_ = feature;
    // An owner given with priority 0 gets 20 and one given with 30 keeps 30. Without an owner the
    // passed priority is dropped for 40.
    if (owner != 0) {
      if (priority == 0) priority = kSetPriority;
    } else {
      owner = NumberOf(feature);
      priority = kFeaturePriority;
    }
  }

  // Stays None when both properties are asked for; propertyType_ then carries the choice.
  PAO::QORBrpPAOType attributeType = PAO::None;
  if (type == QORVPColor) {
    attributeType = PAO::Color;
    propertyType_ = Computer::ColorAttribute;
  } else if (type == QORVPOpacity) {
    attributeType = PAO::Opacity;
    propertyType_ = Computer::OpacityAttribute;
  } else if (type == QORVPAllPropertyType) {
    propertyType_ = Computer::BothAttributes;
  }
  // Built only now because the branches above may have replaced both the owner and the priority.
  contextAttribute_ = std::make_unique<PAO>(owner, priority, attributeType);

  if (!part_) {
    // Asks feature_ and not the argument, so for a B-rep feature the part is that of its father.
    const auto mechanical = As<QORIMechanicalFeature>(feature_);
    if (mechanical) part_ = mechanical->GetPart();
    if (!part_) return trail.Fail(200);
  }
  const auto configs = As<QORIZviPartAlgoConfigs>(part_);
  if (!configs) return trail.Fail(300);
  // The configuration has to be read before InitComputingContext, which treats a null one like a
  // level below 100 and leaves the new algorithm off.
  if (FAILED(configs->GetConfig(&IID_COLOR_SOFT_CONFIGURATION, configuration_)) || !configuration_)
    return trail.Fail(800);

  // InitFeatures finds the master and result-out scopes, InitComputingContext chooses between
  // them, and CreateComputer builds on that choice and on newAlgorithm_. The order cannot change.
  if (FAILED(InitFeatures())) return trail.Fail(400);
  if (FAILED(InitComputingContext())) return trail.Fail(500);
  if (FAILED(CreateComputer())) return trail.Fail(600);
  if (!feature_) return trail.Fail(700);

  featureScope_ = QORZvlGNServices::GetScope(feature_, nullptr, 0);
  // A feature without a scope is accepted unless its result reports a bridge. With a scope, the
  // graph is required.
  if (featureScope_) {
    graph_ = featureScope_->GetGraph();
    if (!graph_) return trail.Fail(900);
  } else if (const auto result = As<QORIMfResultBehaviour>(feature_)) {
    int bridge = 0;
    if (SUCCEEDED(result->HasBridge(bridge)) && bridge == 1) return trail.Fail(800);
  }

  // The master feature is asked first. The feature itself is tried only when that gave no scope
  // and the two differ, as the same question would otherwise be repeated.
  if (FAILED(QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(masterFeature_, visualScope_)) || !visualScope_)
    if (!masterFeature_ || masterFeature_ != As<QORISpecObject>(feature_))
      QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(feature_, visualScope_);
  // Having no visual scope is not an error. The scope type and defaults are left as they were, and
  // nodes then show what they store.
  if (!visualScope_) return S_OK;

  scopeTypeForColor_ = QORZvlColor::GetScopeTypeForColor(visualScope_);
  // Types 0 and 1 are refused here, before the defaults are asked for, so a failed Init may leave
  // either of them in scopeTypeForColor_.
  if (scopeTypeForColor_ == 0 || scopeTypeForColor_ == 1) return trail.Fail(1100);
  if (FAILED(ComputeDefaultGraphicProperties())) return trail.Fail(1200);
  return S_OK;
}

HRESULT QORZvrColorOnContextServicesImpl::InitFeatures() {
  masterFeature_ = QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature_);
  masterScope_ = masterFeature_ ? QORZvlGNServices::GetScope(masterFeature_, nullptr, 0) : nullptr;
  resultOutFeature_ = QORZvlGNServices::GetFeatRO_or_ROC(feature_, 1);
  resultOutScope_ = resultOutFeature_ ? QORZvlGNServices::GetScope(resultOutFeature_, nullptr, 0) : nullptr;
  const std::uint32_t number = NumberOf(feature_);
  // Features are compared by number, not by handle. If the feature and its master are both number
  // 12, the flag is 1.
  ownMaster_ = masterFeature_ && NumberOf(masterFeature_) == number ? 1 : 0;
  ownResultOut_ = resultOutFeature_ && NumberOf(resultOutFeature_) == number ? 1 : 0;
  ownMasterAndResultOut_ = ownMaster_ && ownResultOut_ ? 1 : 0;
  // Without a result-out feature the method ends here, so the views and the behaviours are not
  // read and their fields keep their earlier values, 0 after ResetContext.
  if (!resultOutFeature_) return S_OK;

  if (const auto views = As<QORIMfViewResult>(masterFeature_)) {
    const QORISpecObject_var inDefault = views->GetResultInView(QORUnicodeString(kDefault3DView));
    const QORISpecObject_var inUnfolded = views->GetResultInView(QORUnicodeString(kUnfoldedView));
    // Both views must give a result and the two must differ; one result shared by both does not
    // count as unfolded.
    if (inDefault && inUnfolded && inDefault != inUnfolded) {
      unfolded_ = 1;
      unfoldedResult_ = inUnfolded;
      unfoldedScope_ = QORZvlGNServices::GetScope(inUnfolded, nullptr, 0);
    }
  }
  return ReadPartBehaviours();
}

// Each behaviour is read into a local and stored only if the call succeeds, so a feature or part
// that lacks the interface leaves the field unchanged.
HRESULT QORZvrColorOnContextServicesImpl::ReadPartBehaviours() {
  if (const auto crossWorld = As<QORIZviCrossWorldGPPropagation>(masterFeature_)) {
    QORIZviCrossWorldGPPropagation::GPPropagBehavior behavior{};
    if (SUCCEEDED(crossWorld->GetPropagationType(behavior))) crossWorldPropagationType_ = behavior;
  }
  if (!part_)
    if (const auto mechanical = As<QORIMechanicalFeature>(feature_)) part_ = mechanical->GetPart();
  if (const auto behaviours = As<QORIZvi3DShapeGPAndVisuBehaviors>(part_)) {
    QORIZvi3DShapeGPAndVisuBehaviors::ColorAlgorithmBehavior behaviour{};
    if (SUCCEEDED(behaviours->GetColorAlgorithmBehavior(behaviour))) colorAlgorithmBehavior_ = behaviour;
  }
  if (const auto behaviours = As<QORIZviMechanicalFeatureGPAndVisuBehaviors>(feature_)) {
    QORIZvi3DShapeGPAndVisuBehaviors::ColorInheritanceBehavior behaviour{};
    if (SUCCEEDED(behaviours->GetColorInheritanceBehavior(behaviour))) colorInheritanceBehavior_ = behaviour;
  }
  return S_OK;
}

// Below level 100 this returns S_OK and touches nothing: at 99 newAlgorithm_ and computingScope_
// keep the 0 and null of a reset context, and the computer is created with those.
HRESULT QORZvrColorOnContextServicesImpl::InitComputingContext() {
  if (!configuration_ || QORZvlSoftModifGP_GN::GetZvrSoftModifValueInConfig(*configuration_) < kNewAlgorithmLevel)
    return S_OK;
  // Set before the delegation is asked, so continuity holds when there is none or when its call
  // fails.
  continuityMode_ = NoGPBreak;
  if (const auto delegation = As<QORIZviVisPropertiesDelegation>(masterFeature_)) {
    BreaksGPMode mode = NoGPBreak;
    if (SUCCEEDED(delegation->BreaksGPContinuity(mode))) continuityMode_ = mode;
  }
  const bool breaks = continuityMode_ == BreaksAllGP || continuityMode_ == BreaksGPForDifferentFeatureType;
  if (breaks && masterScope_) Computer::MarkScopeAsAGPPutter(masterScope_, continuityMode_);

  if (!isBRep_) {
    // An unfolded result forces the result-out scope even when computing on the master was
    // requested.
    if (computeOnResultOut_ || unfolded_) {
      computingScope_ = resultOutScope_;
      computingFeature_ = resultOutFeature_;
    } else {
      computingScope_ = masterScope_;
      computingFeature_ = masterFeature_;
    }
  } else if (breaks) {
    // When a B-rep feature breaks the continuity, its nodes are computed in the master's scope
    // instead of the one they live in.
    computingScope_ = masterScope_;
    computingFeature_ = masterFeature_;
  } else {
    // With continuity kept, the first impacted node gives the scope, counting from 1. An empty
    // list gives a null scope, so the nodes must be in place before Init for this case.
    QORBrpObject* first = impactedNodes_.IsEmpty() ? nullptr : impactedNodes_[1];
    computingScope_ = first ? first->GetScope() : nullptr;
    computingFeature_ = QORZvlGNServices::FindFeatureFromSpecID(computingScope_);
  }
  newAlgorithm_ = 1;
  referenceComputerScope_ = referenceScope_;
  return S_OK;
}

// Creates the main computer, and a second one only when a reference feature is set. A failure of
// the first comes back as E_FAIL, while the second passes on its own code.
HRESULT QORZvrColorOnContextServicesImpl::CreateComputer() {
  if (!feature_) return E_INVALIDARG;
  const QORIContainer_var container = QORZvlGNServices::GetSpecContainer(feature_);
  if (FAILED(
          QORZvlColor::CreateQORBrpVisuAttributeOnNodeComputer(computingScope_, container, computer_, newAlgorithm_)))
    return E_FAIL;
  if (!referenceFeature_) return S_OK;
  return QORZvlColor::CreateQORBrpVisuAttributeOnNodeComputer(referenceComputerScope_,
                                                              QORZvlGNServices::GetSpecContainer(referenceFeature_),
                                                              referenceComputer_, newAlgorithm_);
}

HRESULT QORZvrColorOnContextServicesImpl::ComputeDefaultGraphicProperties() {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::ComputeDefaultGraphicProperties"};
  const auto mechanical = As<QORIMechanicalFeature>(feature_);
  if (!mechanical) return trail.Fail(100);
  const QORISpecObject_var part = mechanical->GetPart();
  if (!part) return trail.Fail(200);
  const auto defaults = As<QORIZviDefaultGraphicProperties>(part);
  if (!defaults) return trail.Fail(300);
  // Relies on Init having typed the visual scope beforehand.
  if (scopeTypeForColor_ == 0 || scopeTypeForColor_ == 1) return trail.Fail(400);
  // Types without defaults of their own (2, above 7) leave the defaults empty.
  defaults_ = QORVisPropertiesValues();
  // The result is not tested, so a type that has no defaults still ends in S_OK.
  QORZvlColor::GetDefaultGraphicProperties(defaults, scopeTypeForColor_, defaults_);
  return S_OK;
}

// Puts the context back to its empty state and is also run by the destructor. The choice made by
// SetComputeOnMasterFeature is lost too, so it must be made again before the next Init.
HRESULT QORZvrColorOnContextServicesImpl::ResetContext() {
  impactedNodes_.RemoveAll();
  changedNodes_.RemoveAll();
  feature_ = nullptr;
  masterFeature_ = nullptr;
  resultOutFeature_ = nullptr;
  unfoldedResult_ = nullptr;
  computingFeature_ = nullptr;
  brepFeature_ = nullptr;
  featureScope_ = masterScope_ = resultOutScope_ = visualScope_ = computingScope_ = unfoldedScope_ = nullptr;
  graph_ = nullptr;
  computer_.reset();
  contextAttribute_.reset();
  newAlgorithm_ = isBRep_ = propagate_ = 0;
  propertyType_ = 0;
  ownMasterAndResultOut_ = ownMaster_ = ownResultOut_ = updateNeeded_ = active_ = computeOnResultOut_ = unfolded_ = 0;
  continuityMode_ = 0;
  forceReset_ = 0;
  configuration_ = nullptr;
  referenceFeature_ = nullptr;
  referenceScope_ = nullptr;
  referenceComputer_.reset();
  referenceComputerScope_ = nullptr;
  scopeTypeForColor_ = 0;
  // Pointers obtained from GetComputedGPOfNode must not be used after this; only copies outlast
  // the cache.
  cache_.reset();
  part_ = nullptr;
  crossWorldPropagationType_ = colorAlgorithmBehavior_ = colorInheritanceBehavior_ = 0;
  cachedParent_ = ParentContext();
  defaults_ = QORVisPropertiesValues();
  return S_OK;
}

// The field holds the opposite of the argument: 0 selects the result-out and any other value the
// master. It changes nothing until the next Init reads it.
HRESULT QORZvrColorOnContextServicesImpl::SetComputeOnMasterFeature(int onMaster) {
  computeOnResultOut_ = onMaster == 0 ? 1 : 0;
  return S_OK;
}

// Gives 0 after ResetContext, until an Init has typed a visual scope.
HRESULT QORZvrColorOnContextServicesImpl::GetContextScopeTypeForColor(QORZvrBehaviorType& type) {
  type = scopeTypeForColor_;
  return S_OK;
}
