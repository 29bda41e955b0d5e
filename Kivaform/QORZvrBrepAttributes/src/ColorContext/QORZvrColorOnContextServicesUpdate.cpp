// The colour-on-context component after an update: the feature's nodes get their properties again from
// their fathers and the feature's scope, the colours other features aggregated on it are applied again and the
// scene graph is told; the colours of an imported feature's reference reach the nodes of the copy; a part's
// colours are recomputed scope by scope; a feature's colour data is cleared; legacy node colours of datums
// become the nodes' own.

#include <memory>
#include <vector>

#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesFederator.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesPriv.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnScope.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIZviGraphicPropertiesForSceneGraph.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnFeatureServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNFeatureHelper.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNSubElemHelper.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPackedColor.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrColorOnContextServicesImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrNodesSearchOptimizator.h"

namespace {

using Record = QORZvrColorOnContextGPSingleton;
using Attribute = QORBrpVisuAttributeOnScope;

// Name of the trace channel, used when generated copy nodes have been detected.
constexpr const char* kTrace = "TRACES_ZVR_GP_GN_COLOR_ALGO";
constexpr const char* kColorOnContextServices = "ZvrColorOnContextServices";
// Priority given to colours and opacities that other features aggregated on this one when they are
// dispatched again.
constexpr std::uint16_t kSetPriority = 20;
// Priority of a property that a node owns itself. Import and migration write it together with the
// node's own key as owner, and PropagateComputedGPOnChildrenNodes passes a property down only when
// its owner carries this priority.
constexpr std::uint16_t kNodeOwnPriority = 60;
constexpr int kSetAction = 1;
/// Copy nodes of a transformation: every node but the modification nodes, whatever their scope.
constexpr int kAllButModificationNodes = 3;
/// Legacy default colours of datums, by kind.
const QORZvrPackedColor kSolidDefault(210, 210, 255, 255);
const QORZvrPackedColor kVolumeDefault(176, 140, 185, 255);
const QORZvrPackedColor kShapeDefault(243, 254, 177, 255);
constexpr unsigned int kOpaque = 255;
/// The third pass of a node's recomputation asks for property type 1, for which this host's computer keeps
/// nothing: it changes nothing here.
constexpr int kThirdPass = 1;

/// Set, the update of a feature that is not its own result-out tells the scene graph nothing.
bool NotifiesOnlyForResultOut() {
  // Read once, at the first call: a change of the environment afterwards has no effect until the
  // process restarts. The variable only has to exist, whatever its content.
  static const bool set = QORGetEnv("ZVR_SEND_EVENT_ON_UPDATE_FOR_RO_ONLY") != nullptr;
  return set;
}

// Names are compared by address, not by text, so callers must pass the constants below; an equal
// string at another address would add a second entry. The reference returned points into the
// vector, and adding another key can move it, so it is used at once and not kept.
const _SEQUENCE_octet& DataKey(const wchar_t* name) {
  // The keys are few and fixed: one octet sequence each for the life of the process.
  static std::vector<std::pair<const wchar_t*, _SEQUENCE_octet>> keys;
  for (const auto& [known, key] : keys)
    if (known == name) return key;
  keys.emplace_back(name, UnicodeToSequence(QORUnicodeString(name)));
  return keys.back().second;
}
constexpr const wchar_t* kUuidData = L"_UuidAttribute";
constexpr const wchar_t* kVisualKeyData = L"_VisualKey";
constexpr const wchar_t* kColorData = L"_ColorData";
constexpr const wchar_t* kEffectData = L"_EffectData";
constexpr const wchar_t* kOpacityData = L"_OpacityData";

}  // namespace

// Decides whether this component has anything to update and whether its feature counts as active.
// It fills updateNeeded_ and active_, which UpdateGPOnScopeAndNodes reads right after, so it has
// to run before the rest of the update.
HRESULT QORZvrColorOnContextServicesImpl::InitForUpdate() {
  if (!computer_ || !feature_) return E_INVALIDARG;
  updateNeeded_ = 1;
  if (const auto federator = As<QORIZviVisPropertiesFederator>(feature_)) {
    QORListValQORBaseUnknown_var federated;
    // Once the federator has given its list, the feature must be in that list to be updated; an
    // empty list therefore means no update. When the federator does not answer S_OK, the update
    // stays needed.
    if (federator->GetFederatedElements(federated) == S_OK) {
      updateNeeded_ = 0;
      for (const QORBaseUnknown_var& element : federated)
        if (element == feature_) updateNeeded_ = 1;
    }
  }
  if (ownMaster_) {
    unsigned char active = 0;
    const HRESULT status = QORZvrActivityServices::ActivityStatus(feature_, active);
    // S_FALSE from ActivityStatus counts as active, S_OK counts as active only when the flag is 1,
    // and a failure counts as inactive. For a feature that is not its own master, active_ is left
    // as it was.
    active_ = status == S_FALSE || (status == S_OK && active == 1) ? 1 : 0;
  }
  // Equal numbers mean that the feature is its own master. Copy nodes are declared for such a user
  // feature alone, not for a feature that merely depends on one.
  if (masterFeature_ && QORZviUdfServices::IsAUserFeature(masterFeature_) == S_OK &&
      QORZvlGNServices::GetDiezele(masterFeature_) == QORZvlGNServices::GetDiezele(feature_)) {
    int kind = kAllButModificationNodes;
    QORZvrColorOnNodeServices::DeclaregenerCopyNodesForTransformationFeature(masterScope_, kind);
  }
  return S_OK;
}

// Common entry for the update of one feature and for the recomputation of a whole part; the
// context chooses the branch. The impacted nodes and the visual scope are prepared first because
// both branches work from them, and the scene graph is told last, once the nodes have their
// values. Failure codes grow in the order of the steps, so a code tells how far the update came.
HRESULT QORZvrColorOnContextServicesImpl::UpdateGPOnScopeAndNodes(GPUpdateContext context) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::UpdateGPOnScopeAndNodes"};
  if (!computer_) return trail.Fail(100);
  if (FAILED(InitForUpdate())) return trail.Fail(200);
  // A feature left out by its federator ends here with success: neither its nodes nor the scene
  // graph are touched.
  if (!updateNeeded_) return S_OK;
  if (FAILED(ComputeImpactedNodes(AllMasterNodes, nullptr))) return trail.Fail(300);
  // A feature that is its own master is its own reference; any other takes its master. The scope
  // below is initialised from this reference.
  const QORBaseUnknown_var reference = ownMaster_ ? feature_ : masterFeature_;
  if (!reference) return trail.Fail(400);
  const auto referenceSpec = As<QORISpecObject>(reference);

  // The scope is initialised before any recomputation because RecomputeAgregatedFeatureGP and
  // RecomputeFeatureGP read their colours, opacities and owners from it.
  if (visualScope_) {
    if (FAILED(QORZvrColorOnNodeServices::InitializeScopeAbsorbingProperties(referenceSpec, visualScope_, 1)))
      return trail.Fail(500);
    int all = QORVPAllPropertyType;
    if (FAILED(QORZvrColorOnNodeServices::InitializeScopeWithFeatureGraphicProperties(referenceSpec, all)))
      return trail.Fail(600);
  }

  if (context == AfterFeatureUpdate) {
    // The aggregated colours are dispatched whether or not the feature is active; the activity
    // only matters for the nodes below.
    if (FAILED(RecomputeAgregatedFeatureGP())) return trail.Fail(700);
    // An inactive feature that is its own master still has its nodes recomputed when it is also
    // its own result-out. The first node that fails ends the update with its own code.
    if ((ownMaster_ && active_) || ownResultOut_)
      for (QORBrpObject* node : impactedNodes_) {
        if (!node) return trail.Fail(800);
        const HRESULT recomputed = RecomputeNodeFromItsFather(node, 900, 1000);
        if (FAILED(recomputed)) return recomputed;
      }
  }
  // In a part recomputation the copy nodes come first, then the feature's own colours, then those
  // aggregated on it. The propagation to the children of datum nodes comes last because it reads
  // the values computed by then. Without a visual scope the whole branch is skipped, which is no
  // failure.
  if (context == PartRecomputation && visualScope_) {
    if (FAILED(RecomputeCopyNodesGP())) return trail.Fail(1300);
    if (FAILED(RecomputeFeatureGP(PartRecomputation))) return trail.Fail(1400);
    if (FAILED(RecomputeAgregatedFeatureGP())) return trail.Fail(1500);
    if (FAILED(PropagateGPOnDatumNodesChildren())) return trail.Fail(1600);
  }
  // Reached in either context: in a part recomputation for every feature that gets this far, after
  // a feature update only when the result-out is the feature itself or is named in its scope.
  if (ownResultOut_ || ResultOutNamedInFeatureScope() || context == PartRecomputation) {
    const auto mechanical = As<QORISpecObject>(As<QORIMechanicalFeature>(feature_));
    if (!mechanical) return trail.Fail(1700);
    if (FAILED(QORZvrColorOnNodeServices::ManageDelegatedBRepFeatureAtUpdate(mechanical))) return trail.Fail(1800);
  }
  return NotifyUpdate();
}

// A shape's output solid that has no scope of its own number is named in the shape's scope and is never
// stored on its own: no update of the result-out comes to give the shape's new nodes the colours of its
// colour features, so the shape's own update gives them.
bool QORZvrColorOnContextServicesImpl::ResultOutNamedInFeatureScope() const {
  // The test of featureScope_ keeps two null scopes from comparing as equal.
  return resultOutFeature_ && featureScope_ && resultOutScope_ == featureScope_;
}

// Gives one node its colour and then its opacity anew, from its father's context when it has one.
// The caller passes the base of the failure codes: with 900 and 1000, a missing father context
// gives 900, colour 1000, opacity 1100 and the third pass 1200, just below the 1300 used by the
// caller's next step.
HRESULT QORZvrColorOnContextServicesImpl::RecomputeNodeFromItsFather(QORBrpObject* node, int missing, int failed) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::UpdateGPOnScopeAndNodes"};
  // A father context is built only for modification and copy nodes that have fathers. If building
  // fails without having found a father, the node is still recomputed without one; a failure with
  // a father set ends the recomputation.
  if (!node->GetFathers().empty() && (node->IsAModificationNode() || node->IsACopyNode()))
    if (FAILED(BuildParentContext(node, cachedParent_)) && cachedParent_.father) return trail.Fail(missing);
  if (FAILED(GetNodeNewProperty(node, Computer::ColorAttribute, 0))) return trail.Fail(failed);
  if (FAILED(GetNodeNewProperty(node, Computer::OpacityAttribute, 0))) return trail.Fail(failed + 100);
  if (FAILED(GetNodeNewProperty(node, kThirdPass, 0))) return trail.Fail(failed + 200);
  // Reached only when all passes succeeded, so a node that failed is not listed as changed.
  changedNodes_.Append(node);
  // The parent context is a member shared by successive calls. Emptying it keeps the next node,
  // which may have no father, from being computed with this node's father.
  cachedParent_ = ParentContext();
  return S_OK;
}

HRESULT QORZvrColorOnContextServicesImpl::NotifyUpdate() {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::UpdateGPOnScopeAndNodes"};
  // With the variable set, a feature that is not its own result-out ends with success and without
  // any event.
  if (NotifiesOnlyForResultOut() && resultOutFeature_ != feature_) return S_OK;
  QORIZviGraphicPropertiesForSceneGraph_var sceneGraph;
  QORIZviGraphicPropertiesForSceneGraphFactory::CreateZvrGraphicPropertiesForSceneGraphFactory(feature_, sceneGraph);
  // The factory's answer is not read; an empty handle is what tells that no scene graph access was
  // made.
  if (!sceneGraph) return trail.Fail(1900);
  // The access was created on the feature, but the refresh names the master feature, for all
  // property types.
  if (FAILED(sceneGraph->RefreshSceneGraphFeature(masterFeature_, QORVPAllPropertyType, 2))) return trail.Fail(2000);
  return S_OK;
}

// Applies again the colour and opacity that other features put on this one. Values and owners come
// from the visual scope's attribute, and the target is the feature that the helper names as giver
// of the properties. Colour and opacity are dispatched apart because each can have another owner.
HRESULT QORZvrColorOnContextServicesImpl::RecomputeAgregatedFeatureGP() {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::RecomputeAgregatedFeatureGP"};
  if (!masterFeature_) return trail.Fail(100);
  // Without a visual scope there is no attribute to read owners from, hence nothing aggregated to
  // apply.
  if (!visualScope_) return S_OK;
  QORZvrGPGNFeatureHelper helper(masterFeature_);
  QORISpecObject_var recomputed;
  if (FAILED(helper.GetFeatureForRecompute(recomputed))) return trail.Fail(200);
  const auto attribute = visualScope_->GetVisuAttribute();
  std::uint32_t colourOwner = 0, opacityOwner = 0;
  attribute->GetUIntValue(Attribute::ColorOwner, colourOwner);
  attribute->GetUIntValue(Attribute::OpacityOwner, opacityOwner);
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  QORZvrColorOnNodeServices::GetColorComponantFromVisuAttribute(attribute.get(), red, green, blue, opacity);
  const std::uint32_t recomputedNumber = QORZvlGNServices::GetDiezele(recomputed);
  const QORBaseUnknown_var target = recomputed;
  // Owner 0 means that nobody set the colour, and an owner equal to the target means that the
  // colour is its own; neither is dispatched. With target 7, colour owner 12 and opacity owner 7,
  // the colour goes out again in the name of 12 and the opacity stays as it is.
  if (colourOwner != 0 && colourOwner != recomputedNumber) {
    QORVisPropertiesValues values;
    values.SetColor(red, green, blue);
    unsigned int owner = colourOwner;
    unsigned short priority = kSetPriority;
    QORZvrColorOnFeatureServices::Dispatch(target, kSetAction, QORVPColor, values, owner, priority, 0, OnDemand);
  }
  if (opacityOwner != 0 && opacityOwner != recomputedNumber) {
    QORVisPropertiesValues values;
    values.SetOpacity(opacity);
    unsigned int owner = opacityOwner;
    unsigned short priority = kSetPriority;
    QORZvrColorOnFeatureServices::Dispatch(target, kSetAction, QORVPOpacity, values, owner, priority, 0, OnDemand);
  }
  return S_OK;
}

// Dispatches the scope's colour and opacity again on the feature itself, each in the name of its
// recorded owner. It complements RecomputeAgregatedFeatureGP: it acts when the helper finds no
// other feature giving the properties, and otherwise returns success without doing anything.
HRESULT QORZvrColorOnContextServicesImpl::RecomputeFeatureGP(GPUpdateContext context) {
  if (!masterFeature_ || !visualScope_) return E_FAIL;
  QORZvrGPGNFeatureHelper helper(masterFeature_);
  unsigned char should = 0;
  if (FAILED(helper.ShouldIRecomputeGPGNForGivenFeature(should))) return E_FAIL;
  if (!should) return S_OK;
  QORVisPropertiesValues values;
  unsigned char colourDefault = 1, opacityDefault = 1;
  // One set of values receives both colour and opacity; the type passed to each dispatch below
  // selects which of the two is meant.
  QORZvrColorOnNodeServices::GetScopeProperties(visualScope_, values, colourDefault, opacityDefault);
  const auto attribute = visualScope_->GetVisuAttribute();
  std::uint32_t colourOwner = 0, opacityOwner = 0;
  attribute->GetUIntValue(Attribute::ColorOwner, colourOwner);
  attribute->GetUIntValue(Attribute::OpacityOwner, opacityOwner);
  for (const auto& [owner, type] : {std::pair{colourOwner, QORVPColor}, std::pair{opacityOwner, QORVPOpacity}}) {
    if (owner == 0) continue;
    std::uint32_t number = owner;
    // Starts at 0 and keeps that value if no priority is found for the owner's number, since the
    // answer of the search is not read.
    std::uint16_t priority = 0;
    QORZvrColorOnNodeServices::GetOwnerPriorityFromDiezele(number, priority, feature_);
    unsigned int dispatchedOwner = owner;
    unsigned short dispatchedPriority = priority;
    QORZvrColorOnFeatureServices::Dispatch(feature_, kSetAction, type, values, dispatchedOwner, dispatchedPriority, 0,
                                           context);
  }
  return S_OK;
}

// Recomputes the copy nodes among the impacted nodes, provided that the master has generated copy
// nodes. A missing master scope or the absence of such nodes is a success, and a node that fails
// does not keep the next ones from being treated.
HRESULT QORZvrColorOnContextServicesImpl::RecomputeCopyNodesGP() {
  if (!masterScope_) return S_OK;
  unsigned char created = 0;
  if (IHaveCreatedGenerCopyNodes(created) != S_OK || !created) return S_OK;
  for (QORBrpObject* node : impactedNodes_)
    if (node && !node->GetFathers().empty() && node->IsACopyNode()) RecomputeNodeFromItsFather(node, 900, 1000);
  return S_OK;
}

HRESULT QORZvrColorOnContextServicesImpl::PropagateGPOnDatumNodesChildren() {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::PropagateGPOnDatumNodesChildren"};
  if (!feature_) return trail.Fail(100);
  const auto behaviour = As<QORIMf3DBehavior>(feature_);
  // E_FAIL is the one answer that keeps the feature out; any other lets its nodes pass their
  // properties on.
  if (behaviour && behaviour->IsADatum() != E_FAIL)
    if (FAILED(PropagateComputedGPOnChildrenNodes())) return trail.Fail(200);
  return S_OK;
}

// For each impacted node, looks up the computed colour and opacity and hands them to the children,
// but only where the node itself owns the property. Relies on impactedNodes_ being filled by the
// caller. A null node in that list is a failure here, whereas other loops skip it.
HRESULT QORZvrColorOnContextServicesImpl::PropagateComputedGPOnChildrenNodes() {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::PropagateComputedGPOnChildrenNodes"};
  if (!feature_) return trail.Fail(100);
  if (!computer_) return trail.Fail(200);
  for (QORBrpObject* node : impactedNodes_) {
    if (!node) return trail.Fail(300);
    QORListPtrQORBrpObject children;
    if (FAILED(QORZvrColorOnContextServices::GetChildrenToPropagateTo(node, children))) return trail.Fail(400);
    // propertyType_ is a member, so the propagation sees which property is meant without being
    // told. It is put back before the answer is checked, so that a failure does not leave the
    // component on the wrong property.
    const int saved = propertyType_;
    // The number beside each property is the base of its codes: 500 for reading the colour and 600
    // for propagating it, 700 and 800 for the opacity.
    for (const auto& [property, code] : {std::pair{Computer::ColorAttribute, 500}, {Computer::OpacityAttribute, 700}}) {
      QORBrpVisuAttributeOnNode_var attribute;
      PAO owner;
      if (FAILED(computer_->GetComputedVisuAttribute(computingScope_, node, property, attribute, owner)))
        return trail.Fail(code);
      // Colour and opacity are judged separately: a node owning its colour at 60 and taking its
      // opacity from elsewhere passes on the colour alone.
      if (QORZvlColor::ManagePriorityLegacy(owner.GetPriority()) != kNodeOwnPriority) continue;
      propertyType_ = property;
      const HRESULT propagated = PropagateToChildren(node, children, node);
      propertyType_ = saved;
      if (FAILED(propagated)) return trail.Fail(code + 100);
    }
  }
  return S_OK;
}

// Prepares the component for carrying colours from a reference to its imported copy. The order
// matters: both scopes first, then the graph taken from the feature's scope, then the part, from
// which the configuration is looked up, and last the two computers, one for each side.
HRESULT QORZvrColorOnContextServicesImpl::InitForSynchro(const QORBaseUnknown_var& feature,
                                                         const QORBaseUnknown_var& reference) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::InitForSynchro"};
  if (!feature || !reference) return trail.Fail(100);
  feature_ = feature;
  featureScope_ = QORZvlGNServices::GetScope(feature, nullptr, 0);
  if (!featureScope_) return trail.Fail(200);
  referenceFeature_ = reference;
  referenceScope_ = QORZvlGNServices::GetScope(reference, nullptr, 0);
  if (!referenceScope_) return trail.Fail(300);
  graph_ = featureScope_->GetGraph();
  // A part or configuration already known is kept, so a caller may have set them beforehand.
  if (!part_)
    if (const auto mechanical = As<QORIMechanicalFeature>(feature_)) part_ = mechanical->GetPart();
  if (!configuration_ && part_) configuration_ = QORZvlGPAlgoConfig::RetrieveConfigOnPart(part_);
  if (FAILED(InitFeatures())) return trail.Fail(400);
  if (FAILED(InitComputingContext())) return trail.Fail(500);
  if (FAILED(CreateComputer())) return trail.Fail(600);
  // The reference gets a computer of its own because its nodes live in another scope, and possibly
  // another container, than the copy's. A dedicated computer scope is preferred when there is one;
  // otherwise the reference's scope serves.
  if (!referenceComputer_ &&
      FAILED(QORZvlColor::CreateQORBrpVisuAttributeOnNodeComputer(
          referenceComputerScope_ ? referenceComputerScope_ : referenceScope_,
          QORZvlGNServices::GetSpecContainer(referenceFeature_), referenceComputer_, newAlgorithm_)))
    return trail.Fail(700);
  if (FAILED(QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(masterFeature_, visualScope_))) return trail.Fail(800);
  if (!visualScope_) return trail.Fail(900);
  scopeTypeForColor_ = QORZvlColor::GetScopeTypeForColor(visualScope_);
  // A fresh owner and priority for each synchronisation; SetGPOnImportedFeatureNodes refuses to
  // run without it.
  contextAttribute_ = std::make_unique<PAO>();
  if (FAILED(ComputeDefaultGraphicProperties())) return trail.Fail(1100);
  return S_OK;
}

// Reads the properties recorded on the reference's nodes, finds the nodes of the copy that
// correspond to each, writes the properties there as the copy's own, and then propagates them to
// children and refreshes the display. The threshold is the lowest priority a recorded property
// needs in order to be carried over.
HRESULT QORZvrColorOnContextServicesImpl::SetGPOnImportedFeatureNodes(const QORBaseUnknown_var& feature,
                                                                      const QORBaseUnknown_var& reference,
                                                                      unsigned int threshold) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::SetGPOnImportedFeatureNodes"};
  // When force is true, a node that has one property to carry receives both. It does not bring in
  // nodes that have none: those are skipped before force is looked at.
  const bool force = QORGnVersionManagement::IsQorback() == 1 || !QORZvlColor::COLORS_ON_NODES(feature);
  if (!feature || !reference) return trail.Fail(100);
  if (FAILED(InitForSynchro(feature, reference))) return trail.Fail(200);
  if (!featureScope_ || !referenceScope_ || !referenceComputer_ || !computer_ || !contextAttribute_)
    return trail.Fail(300);

  QORZvrColorOnContextGPRecords records;
  QORListPtrQORBrpObject referenceNodes = referenceScope_->GetNodes();
  if (FAILED(QORZvrColorOnContextServices::GetGPOnContext(referenceScope_, referenceNodes, &records)))
    return trail.Fail(500);
  // No recorded colour on the reference is a success, and the copy's nodes keep what they have.
  if (records.empty()) return S_OK;

  QORZvrNodesSearchOptimizator search(nullptr, nullptr);
  if (FAILED(search.SetRefScope(referenceScope_))) return trail.Fail(800);
  if (FAILED(search.SetCopyScope(featureScope_))) return trail.Fail(900);
  QORListPtrQORBrpObject treated;
  for (const auto& record : records) {
    QORBrpObject* node = record->GetObject();
    if (!node) continue;
    QORVisPropertiesValues values;
    unsigned char colourFlag = 1, opacityFlag = 1;
    record->GetValue(QORVPColor, values, colourFlag);
    record->GetValue(QORVPOpacity, values, opacityFlag);
    // The flag has to come back as 0 and the priority has to reach the threshold. With threshold
    // 60, a colour of priority 20 and an opacity of priority 60, only the opacity qualifies;
    // without force it alone is written, with force the colour is written too.
    const bool colour = colourFlag == 0 && record->GetPriority(QORVPColor) >= threshold;
    const bool opacity = opacityFlag == 0 && record->GetPriority(QORVPOpacity) >= threshold;
    if (!colour && !opacity) continue;
    QORListPtrQORBrpObject corresponding;
    if (FAILED(search.FindCorrespNodesInCopyGlobale(node, corresponding, QORBaseUnknown_var(), 0)))
      return trail.Fail(1000);
    for (QORBrpObject* copy : corresponding) {
      // PutVisuAttributeOnNodes receives only values, so the list of impacted nodes is narrowed to
      // this one copy before each write; otherwise copies treated earlier would be written again
      // with this record's values.
      impactedNodes_.RemoveAll();
      impactedNodes_.Append(copy);
      treated.Append(copy);
      if ((colour || force)) {
        // The owner is the copy's own key, not the reference's, and the priority is that of a
        // node's own property. This is what lets the propagation below accept it.
        SetContextProperty(copy->GetKey(), kNodeOwnPriority, Computer::BufferedColorAttribute);
        if (FAILED(PutVisuAttributeOnNodes(values))) return trail.Fail(1100);
      }
      if ((opacity || force)) {
        SetContextProperty(copy->GetKey(), kNodeOwnPriority, Computer::BufferedOpacityAttribute);
        if (FAILED(PutVisuAttributeOnNodes(values))) return trail.Fail(1200);
      }
    }
  }
  // The loop left at most one node in the list. All treated copies are put back before the
  // propagation, which works on the whole list.
  impactedNodes_ = treated;
  if (FAILED(PropagateComputedGPOnChildrenNodes())) return trail.Fail(1400);
  if (FAILED(QORZvrColorOnNodeServices::RefreshVisualizationOfImpactedNodes(changedNodes_, 0))) return trail.Fail(1500);
  return S_OK;
}

// Clears and then recomputes the colours of every scope of the part's graph, with one component
// per scope. The scopes are kept in the sorted order given by the graph in both passes.
HRESULT QORZvrColorOnContextServicesImpl::RecomputePartColorsInfosOnNodes(const QORBaseUnknown_var& feature) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::RecomputePartColorsInfosOnNodes erreur"};
  // A recomputation that cannot start has recomputed nothing: it fails.
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(feature);
  if (!graph) return trail.Fail(1001);
  QORListPtrQORBrpScope scopes;
  if (const HRESULT sorted = graph->GetSortedScopes(scopes); FAILED(sorted)) return trail.Fail(1002, sorted);
  if (scopes.IsEmpty()) return trail.Fail(1005);
  const auto recomputation = As<QORIZviVisPropertiesPriv>(feature);
  if (!recomputation) return trail.Fail(1007);
  // From here on the method has no early return, so that the EndGPRecomputation at the end is
  // reached for each successful start.
  if (FAILED(recomputation->StartGPRecomputation())) return trail.Fail(1009);

  std::vector<QORIZvrColorOnContextServices_var> components;
  for (QORBrpScope* scope : scopes) {
    if (!scope) {
      // A null scope ends the gathering but not the recomputation: the components gathered so far
      // are still cleared and updated.
      trail.Leave(1010);
      break;
    }
    const auto component = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices);
    if (!component) continue;
    component->Init(QORZvlGNServices::FindFeatureFromSpecID(scope));
    components.push_back(component);
  }
  // All scopes are cleared before the first one is updated. An update can pass properties on to
  // nodes of other scopes, and clearing one of those afterwards could remove them again. A failure
  // is only noted, with the component's position: the first gives 30001, the second 30002.
  for (std::size_t position = 0; position < components.size(); ++position)
    if (FAILED(components[position]->ClearScopeAndNodesInformation())) trail.Leave(30000 + int(position) + 1);
  HRESULT result = S_OK;
  for (std::size_t position = 0; position < components.size(); ++position) {
    // Each turn replaces the result, so the method answers with the last component's status, or
    // S_OK when there was none; failures along the way are found in the trail from 40001 on.
    result = components[position]->UpdateGPOnScopeAndNodes(PartRecomputation);
    if (FAILED(result)) trail.Leave(40000 + int(position) + 1);
    // Released as soon as it is done, so that components with their node lists do not all live
    // until the end.
    components[position] = nullptr;
  }
  recomputation->EndGPRecomputation();
  return result;
}

// Removes the colour data of one feature ahead of a recomputation. A component that was not fully
// initialised has nothing to clear and answers success, so the part's recomputation goes on.
HRESULT QORZvrColorOnContextServicesImpl::ClearScopeAndNodesInformation() {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::ClearScopeAndNodesInformation erreur"};
  if (!masterFeature_ || !feature_ || !computer_) {
    trail.Leave(1001);
    return S_OK;
  }
  if (QORZvlColor::BelongsToLiveShapeStructure(feature_)) return S_OK;
  const auto datum = As<QORIMf3DBehavior>(masterFeature_);
  // The nodes of a datum lose only the colour and opacity attributes known to the computer. Their
  // keyed data stays, unlike that of the other features, which goes through
  // ResetCachedDataOnScopeAndNodes.
  if (datum && datum->IsADatum() == S_OK) {
    if (featureScope_)
      for (QORBrpObject* node : featureScope_->GetNodes()) {
        computer_->RemoveBrpVisuAttribute(node, Computer::ColorAttribute);
        computer_->RemoveBrpVisuAttribute(node, Computer::OpacityAttribute);
      }
    return S_OK;
  }
  return ResetCachedDataOnScopeAndNodes(featureScope_);
}

HRESULT QORZvrColorOnContextServicesImpl::ResetCachedDataOnScopeAndNodes(QORBrpScope* scope) {
  constexpr QORTrail trail{"QORZvrColorOnContextServicesImpl::ResetCachedDataOnScopeAndNodes erreur"};
  if (!scope) {
    trail.Leave(1001);
    return S_OK;
  }
  // The host's scopes keep no keyed data of their own: only their nodes lose theirs.
  for (QORBrpObject* node : scope->GetNodes()) {
    for (const wchar_t* name : {kUuidData, kVisualKeyData, kColorData}) node->RemoveData(DataKey(name));
    // A scope can also list nodes that belong to another scope. Those lose the first three entries
    // but keep effect and opacity, which are removed only from the scope's own nodes.
    if (node->GetScope() == scope)
      for (const wchar_t* name : {kEffectData, kOpacityData}) node->RemoveData(DataKey(name));
  }
  return S_OK;
}

// Tells whether the master's scope holds copy nodes generated for this master. Without a master
// scope or master feature it fails and leaves the answer untouched, so callers check the status
// before reading it.
HRESULT QORZvrColorOnContextServicesImpl::IHaveCreatedGenerCopyNodes(unsigned char& created) {
  if (!masterScope_ || !masterFeature_) return E_FAIL;
  created = 0;
  const std::uint32_t masterNumber = QORZvlGNServices::GetDiezele(masterFeature_);
  for (QORBrpObject* node : masterScope_->GetNodes()) {
    QORBrpScope* scope = node ? node->GetScope() : nullptr;
    if (!scope || !node->IsACopyNode()) continue;
    const auto owner = As<QORISpecObject>(QORZvlGNServices::FindFeatureFromSpecID(scope));
    const QORISpecObject_var master = owner ? QORMfProceduralServices::GetMasterFeature(owner, 0) : nullptr;
    const std::uint32_t number = QORZvlGNServices::GetDiezele(master);
    // A copy node counts when it belongs to the master's scope itself, or when the feature owning
    // its scope leads back to the same master. Number 0 is excluded because an owner that cannot
    // be found must not match a master that has no number either.
    if (scope->GetKey() == masterScope_->GetKey() || (number != 0 && number == masterNumber)) {
      created = 1;
      break;
    }
  }
  if (created)
    ZvrTraceObject::Trace(
        kTrace, "%s", "QORZvrColorOnContextServicesImpl::IHaveCreatedGenerCopyNodes : /!\\ Noeuds genereCopy detecte");
  return S_OK;
}

// Turns the legacy colour data of a datum's nodes into attributes owned by the nodes. For each
// node the old values and owners are read first, then everything old is erased, and only then are
// the values worth keeping written back.
HRESULT QORZvrColorOnContextServicesImpl::MigrateLegacyNodeColors() {
  const auto datum = As<QORIMf3DBehavior>(masterFeature_);
  if (!datum || datum->IsADatum() != S_OK) return E_FAIL;
  // Stays null for a datum that is none of the three kinds; no colour is then carried over, while
  // an opacity still can be.
  const QORZvrPackedColor* kindDefault = nullptr;
  if (datum->IsASolid() == S_OK)
    kindDefault = &kSolidDefault;
  else if (const auto volume = As<QORIMf3DBehavior2>(masterFeature_); volume && volume->IsAVolume() == S_OK)
    kindDefault = &kVolumeDefault;
  else if (datum->IsAShape() == S_OK)
    kindDefault = &kShapeDefault;
  if (!masterScope_) return E_FAIL;
  ComputeImpactedNodes(AllMasterNodes, nullptr);
  if (impactedNodes_.IsEmpty() || ComputeGPOnNodes(impactedNodes_) != S_OK) return E_FAIL;

  for (QORBrpObject* node : impactedNodes_) {
    _SEQUENCE_octet visualKey;
    // The visual key marks a node with legacy data. It is removed further down, so a second run
    // passes over nodes already migrated.
    if (!node || node->GetData(DataKey(kVisualKeyData), visualKey) != S_OK) continue;
    const QORBrpVisuAttributeOnNode_var attribute = GetOrGenerateVisuAttributeOnNodeForColor(node);
    if (!attribute) continue;
    const PAO colourOwner(node->GetKey(), kNodeOwnPriority, PAO::BufferedColor);
    const PAO opacityOwner(node->GetKey(), kNodeOwnPriority, PAO::BufferedOpacity);
    unsigned int red = 0, green = 0, blue = 0, opacity = kOpaque;
    const bool hasColour = attribute->GetColor(red, green, blue) == S_OK;
    const bool hasOpacity = attribute->GetOpacity(opacity) == S_OK;
    const bool carriesOpacity = hasOpacity && opacity != kOpaque;
    // A colour equal to the default of its kind is not a choice worth keeping. On a solid, 210,
    // 210, 255 is dropped, while 210, 210, 254 is carried over.
    const bool carriesColour = hasColour && kindDefault &&
                               !(red == kindDefault->red && green == kindDefault->green && blue == kindDefault->blue);
    // Ownership has to be read before the resets below. A property that already has an owner is
    // not written again in the node's name.
    const bool colourOwned = attribute->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Color).GetOwner() != 0;
    const bool opacityOwned = attribute->GetPriorityAndOwner(QORBrpVisuAttributeOnNode::Opacity).GetOwner() != 0;

    // Values and buffered values are emptied together, so that neither the old colour nor the old
    // opacity remains beside what is written next.
    attribute->ResetColorAndOpacityValue();
    attribute->ResetBufferedValue(QORBrpVisuAttributeOnNode::Color);
    attribute->ResetBufferedValue(QORBrpVisuAttributeOnNode::Opacity);
    SetVisuAttributeOnNodeForColor(node, attribute.Get());
    for (const wchar_t* name : {kVisualKeyData, kColorData, kOpacityData}) node->RemoveData(DataKey(name));
    // Colour and opacity are stored by separate calls because each carries its own owner record,
    // even though key and priority are the same.
    if (carriesColour && !colourOwned) {
      attribute->SetColorBufferizedValue(red, green, blue);
      computer_->PutVisuAttributeOnNode(node, attribute.Get(), colourOwner);
    }
    if (carriesOpacity && !opacityOwned) {
      attribute->SetValue(QORBrpVisuAttributeOnNode::Alpha, opacity);
      computer_->PutVisuAttributeOnNode(node, attribute.Get(), opacityOwner);
    }
  }
  // Callers do not read the answer: the migration runs to its end whatever each node gave.
  return E_FAIL;
}
