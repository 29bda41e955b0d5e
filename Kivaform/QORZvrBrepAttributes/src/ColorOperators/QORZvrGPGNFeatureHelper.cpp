// The questions that colours on naming nodes ask about one feature.

#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNFeatureHelper.h"

#include <memory>

#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Modeler/Colors/QORIZviVisPropertiesDelegation.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifGP_GN.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpRoot.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNSubElemHelper.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

using Level = QORZvlColorPriority::ZvlGraphicPropertyOwnerPriorityLevel;

/// The type for colour that a feature without a colour context answers.
constexpr QORZvrBehaviorType kNoColorContext = 1;
/// The level of the colour software from which mixed boolean management applies.
constexpr int kMixedBooleanLevel = 200;
/// Cached answer of the same-master table for the feature's own scope.
constexpr int kSameMaster = 1;

/// Whether the node's first cell is a face or a volume.
bool IsFaceOrVolumeNode(const QORBrpObject& node) {
  // A node without an associated cell answers false, so the searches below leave it out.
  const auto cell = As<QORCell>(node.GetAssociatedObject(1));
  return cell && cell->GetDimension() >= 2;
}

/// The continuity mode of the feature's visual-property delegation; false when it gives none.
bool ContinuityMode(const QORBaseUnknown_var& feature, BreaksGPMode& mode) {
  // The mode is set before the delegation is asked, so a feature without delegation reads as one
  // that keeps the continuity.
  mode = NoGPBreak;
  const auto delegation = As<QORIZviVisPropertiesDelegation>(feature);
  return delegation && SUCCEEDED(delegation->BreaksGPContinuity(mode));
}

}  // namespace

QORZvrGPGNFeatureHelper::QORZvrGPGNFeatureHelper() = default;

// A null feature is accepted and leaves the scope null too; the methods that need either of them
// test for it.
QORZvrGPGNFeatureHelper::QORZvrGPGNFeatureHelper(const QORBaseUnknown_var& feature)
    : feature_(feature), scope_(feature ? QORZvlGNServices::GetScope(feature, nullptr, 0) : nullptr) {}

QORZvrGPGNFeatureHelper::~QORZvrGPGNFeatureHelper() {
  feature_ = nullptr;
  scope_ = nullptr;
  configuration_ = nullptr;
}

// Lets one helper serve several features. The scope is looked up again, and configuration and
// search modes return to their defaults, so settings made for the former feature do not carry
// over. A null feature is refused and the former one kept.
HRESULT QORZvrGPGNFeatureHelper::SetFeature(const QORBaseUnknown_var& feature) {
  if (!feature) return E_FAIL;
  feature_ = feature;
  scope_ = QORZvlGNServices::GetScope(feature, nullptr, 0);
  configuration_ = nullptr;
  nodeResearchMode_ = QORIZvrColorOnContextServices::RefinedNodes;
  brepSearchMode_ = 1;
  return S_OK;
}

// The tests run from the most specific to the most general: a feature that is both a BRep feature
// and a set gets the BRep level.
HRESULT QORZvrGPGNFeatureHelper::GetPriority(Level& level) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::GetPriority"};
  if (!feature_) return trail.Fail(100);
  if (As<QORIMfBRep>(feature_))
    level = QORZvlColorPriority::BRepFeaturePriority;
  else if (QORZvlSetServices::IsASet(feature_) == S_OK)
    level = QORZvlColorPriority::SetPriority;
  else
    level = QORZvlColorPriority::FeaturePriority;
  return S_OK;
}

HRESULT QORZvrGPGNFeatureHelper::GetScopeOwningVisProperties(QORBrpScope*& scope) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::GetScopeOwningVisProperties"};
  scope = nullptr;
  if (!feature_) return trail.Fail(100);
  // Success without a scope is turned into a failure, so callers may use the scope after S_OK
  // without testing it.
  if (FAILED(QORZvlColor::GetFtrScopeForVisuAttAccordingFtrType(feature_, scope)) || !scope) return trail.Fail(200);
  return S_OK;
}

HRESULT QORZvrGPGNFeatureHelper::GetFeatureTypeForColor(QORZvrBehaviorType& type) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::GetFeatureTypeForColor"};
  // Set before anything can fail, so that a caller ignoring the status still reads a defined type.
  type = kNoColorContext;
  if (!feature_) return trail.Fail(100);
  QORBrpScope* visual = nullptr;
  if (FAILED(GetScopeOwningVisProperties(visual))) return trail.Fail(200);
  type = QORZvlColor::GetScopeTypeForColor(visual);
  return S_OK;
}

// Chooses one of three searches: through the BRep manager, through the scope of a feature that
// breaks the continuity, or through the ordinary search by master feature. The BRep test comes
// first and wins even when the feature also breaks the continuity. The list is emptied at the
// start, so nothing from an earlier search remains.
HRESULT QORZvrGPGNFeatureHelper::GetImpactedNodesForColor(QORListPtrQORBrpObject& nodes) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::GetImpactedNodesForColor"};
  nodes.RemoveAll();
  if (As<QORIMfBRep>(feature_)) {
    if (FAILED(GetImpactednodesForColorOnBRepFtr(nodes))) return trail.Fail(200);
    return S_OK;
  }
  BreaksGPMode mode = NoGPBreak;
  if (ContinuityMode(feature_, mode) && mode != NoGPBreak) {
    if (FAILED(GetImpactedNodesForColorOnBreakGPContinuity(nodes))) return trail.Fail(300);
    return S_OK;
  }
  if (FAILED(GetImpactedNodesForColorOnFeature(nodes))) return trail.Fail(400);
  return S_OK;
}

HRESULT QORZvrGPGNFeatureHelper::GetImpactednodesForColorOnBRepFtr(QORListPtrQORBrpObject& nodes) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::GetImpactednodesForColorOnBRepFtr"};
  const auto brep = As<QORIMfBRep>(feature_);
  if (!brep) return trail.Fail(100);
  constexpr int kColorManagement = 2;
  QORIZviFtrBRepManagerForZVD_var manager;
  QORZviFtrBRepManagerForZVDFactory::CreateFtrBRepManagerForZVDFactory(QORBaseUnknown_var(), kColorManagement, manager);
  // Without a manager the method still succeeds, with no node found; callers have to expect an
  // empty list.
  if (manager) {
    manager->SetConfiguration(configuration_);
    manager->GetNodesOfBRepFeature(brep, nodes, static_cast<int>(brepSearchMode_));
  }
  return S_OK;
}

// Collects face and volume nodes of the feature's own scope. In refined search, with a break
// limited to different feature types, it keeps only those whose colour type differs from the
// feature's; in the other cases it keeps them all.
HRESULT QORZvrGPGNFeatureHelper::GetImpactedNodesForColorOnBreakGPContinuity(QORListPtrQORBrpObject& nodes) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::GetImpactedNodesForColorOnBreakGPContinuity"};
  if (!feature_ || !As<QORIZviVisPropertiesDelegation>(feature_) || !scope_) return trail.Fail(100);
  BreaksGPMode mode = NoGPBreak;
  if (!ContinuityMode(feature_, mode) || mode == NoGPBreak) return E_FAIL;
  // One table serves the whole loop, so that what was found out for one node is available to the
  // next ones.
  auto table = std::make_unique<QORBrpBucketTable>();
  QORBrpBucketTable* shared = table.get();
  for (QORBrpObject* node : scope_->GetNodes()) {
    if (!node || !IsFaceOrVolumeNode(*node)) continue;
    // A break across colour types only keeps the nodes of another colour type than the feature's.
    if (nodeResearchMode_ == QORIZvrColorOnContextServices::AllMasterNodes || mode != BreaksGPForDifferentFeatureType) {
      nodes.Append(node);
      continue;
    }
    unsigned char same = 0;
    // A comparison that fails ends the search, since the node could be neither kept nor dropped
    // with reason.
    if (FAILED(QORZvrGPGNSubElemHelper(node).IsSameColorTypeAs(shared, scope_, same))) return trail.Fail(300);
    if (!same) nodes.Append(node);
  }
  return S_OK;
}

// Collects the face and volume nodes whose scope leads to the same master feature as this one. In
// refined search, a plain modification node is replaced by the father it modifies. Scope
// identifier and master number must both be other than 0, as they are what the comparison rests
// on.
HRESULT QORZvrGPGNFeatureHelper::GetImpactedNodesForColorOnFeature(QORListPtrQORBrpObject& nodes) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::GetImpactedNodesForColorOnFeature"};
  if (!scope_) return trail.Fail(110);
  const std::uint32_t identifier = scope_->GetIdentifier().GetULong32();
  if (identifier == 0) return trail.Fail(200);
  const QORBaseUnknown_var owner = QORZvlGNServices::FindFeatureFromSpecID(scope_);
  if (!owner) return trail.Fail(300);
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(owner);
  if (!master) return trail.Fail(500);
  const std::uint32_t masterNumber = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(master));
  if (masterNumber == 0) return trail.Fail(700);
  auto table = std::make_unique<QORBrpBucketTable>();
  // The feature's own scope is entered beforehand as having the same master, so its nodes need no
  // search.
  table->Put(identifier, kSameMaster);
  QORBrpBucketTable* shared = table.get();
  // A comparison that fails counts as a different master, and the node is left out without ending
  // the search.
  const auto sameMaster = [&](QORBrpObject* node) {
    unsigned char same = 0;
    return SUCCEEDED(QORZvrGPGNSubElemHelper(node).HaveSameMasterFeature(shared, masterNumber, same)) && same;
  };
  for (QORBrpObject* node : scope_->GetNodes()) {
    if (!node || !IsFaceOrVolumeNode(*node) || !sameMaster(node)) continue;
    // Copy nodes and covering nodes are modification nodes that keep a colour of their own, so
    // they are not replaced by a father.
    const bool plainModification =
        node->IsAModificationNode() && !node->IsACopyNode() && QORMfGNServices::GetReportType(node) != MfNodeCovering;
    if (nodeResearchMode_ == QORIZvrColorOnContextServices::AllMasterNodes || !plainModification) {
      nodes.Append(node);
      continue;
    }
    // A plain modification node takes its colour from the father it modifies.
    QORBrpObject* father = nullptr;
    // The father must be an original node, not itself a modification, and of the same master;
    // otherwise the modification node contributes nothing. Nothing checks whether the father is
    // already listed, so two nodes modifying the same father append it twice.
    if (SUCCEEDED(QORZvrGPGNSubElemHelper(node).GetHigherFatherNode(father)) && father &&
        !father->IsAModificationNode() && sameMaster(father))
      nodes.Append(father);
  }
  return S_OK;
}

// Enables mixed management only when four things hold: the general switch is on, the feature is a
// boolean operation, its geometry is mixed, and the part's colour software level is high enough.
// The cheap tests come first, and a negative one is a success with the answer 0.
HRESULT QORZvrGPGNFeatureHelper::EnableGP_GNMixedBoolForThisFeature(unsigned char& enable) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::EnableGP_GNMixedBoolForThisFeature"};
  enable = 0;
  if (QORZvrLevelManagerCommon::ACTIVATE_MIX_BOOL_MANAGEMENT() == 0 || !As<QORIPrtBooleanOperation>(feature_))
    return S_OK;
  unsigned char mixed = 0;
  if (FAILED(FeatureHasMixedGeometry(mixed))) return trail.Fail(100);
  if (!mixed) return S_OK;
  const auto mechanical = As<QORIMechanicalFeature>(feature_);
  if (!mechanical) return trail.Fail(200);
  const auto configs = As<QORIZviPartAlgoConfigs>(mechanical->GetPart());
  if (!configs) return trail.Fail(300);
  QORSoftwareConfiguration_var configuration;
  if (FAILED(configs->GetConfig(&IID_COLOR_SOFT_CONFIGURATION, configuration)) || !configuration)
    return trail.Fail(800);
  // The limit itself is included: level 199 gives 0, level 200 gives 1.
  enable = QORZvlSoftModifGP_GN::GetZvrSoftModifValueInConfig(*configuration) >= kMixedBooleanLevel ? 1 : 0;
  return S_OK;
}

// The geometry is mixed when at least one parent scope leads to a master feature of another colour
// type than this feature's. The search stops at the first difference, and a feature without parent
// scopes is not mixed.
HRESULT QORZvrGPGNFeatureHelper::FeatureHasMixedGeometry(unsigned char& mixed) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::FeatureHasMixedGeometry"};
  mixed = 0;
  if (!feature_ || !scope_) return trail.Fail(100);
  QORZvrBehaviorType own = kNoColorContext;
  // Type 1 is refused as well as a failure, because a feature without colour context has nothing
  // to compare its parents with.
  if (FAILED(GetFeatureTypeForColor(own)) || own == kNoColorContext) return trail.Fail(200);
  for (QORBrpScope* parent : scope_->GetListScopesParents()) {
    if (!parent) return trail.Fail(300);
    const QORBaseUnknown_var owner = QORZvlGNServices::FindFeatureFromSpecID(parent);
    if (!owner) return trail.Fail(400);
    const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(owner);
    if (!master) return trail.Fail(500);
    QORZvrBehaviorType type = kNoColorContext;
    if (FAILED(QORZvrGPGNFeatureHelper(QORBaseUnknown_var(master)).GetFeatureTypeForColor(type)))
      return trail.Fail(600);
    if (type != own) {
      mixed = 1;
      return S_OK;
    }
  }
  return S_OK;
}

// Finds the feature that gives this one its properties. Success with a null feature is a regular
// answer, meaning that there is no giver or that the feature has no visual properties;
// ShouldIRecomputeGPGNForGivenFeature relies on it.
HRESULT QORZvrGPGNFeatureHelper::GetFeatureForRecompute(QORISpecObject_var& feature) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::RecomputeGPGNFromFeature"};
  feature = nullptr;
  if (!feature_) return trail.Fail(100);
  if (const auto properties = As<QORIVisProperties>(feature_))
    if (const QORBaseUnknown_var giver = properties->GetPropertiesGiver(QORVPOpacity, QORVPMesh, 0))
      feature = As<QORISpecObject>(giver);
  return S_OK;
}

HRESULT QORZvrGPGNFeatureHelper::ShouldIRecomputeGPGNForGivenFeature(unsigned char& should) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::RecomputeGPGNFromFeature"};
  should = 0;
  // A feature without visual properties has nothing to recompute and answers 0. For the others the
  // answer is 1 exactly when no other feature gives the properties.
  if (!As<QORIVisProperties>(feature_)) return S_OK;
  QORISpecObject_var giver;
  if (FAILED(GetFeatureForRecompute(giver))) return trail.Fail(100);
  should = giver ? 0 : 1;
  return S_OK;
}

HRESULT QORZvrGPGNFeatureHelper::GetStoredGPOnSubElem(const QORIBRepAccess_var& access,
                                                      std::unique_ptr<QORZvrColorOnContextGPSingleton>& record) {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::GetStoredGPOnSubElem"};
  if (!access || !feature_) return trail.Fail(100);
  const auto context = QORCreateInstance<QORIZvrColorOnContextServices>("ZvrColorOnContextServices");
  if (!context) return trail.Fail(200);
  QORBrpObject* node = access->GetTopologyNode();
  if (!node) return trail.Fail(300);
  // Asks for the feature itself instead of its master, and does so before Init receives the
  // feature.
  context->SetComputeOnMasterFeature(0);
  context->Init(feature_);
  // The record is handed over before it is filled, so after a failure the caller still holds one
  // for this node; the status decides whether to read it.
  record = std::make_unique<QORZvrColorOnContextGPSingleton>(node);
  QORZvrColorOnContextGPSingleton* filled = record.get();
  return context->GetStoredGPOfNode(node, filled);
}

// Brings the mark on the master's scope in line with its present continuity mode. The work is done
// on the master even when the helper holds a result-out.
HRESULT QORZvrGPGNFeatureHelper::OnBreaksGPContinuityChange() {
  constexpr QORTrail trail{"QORZvrGPGNFeatureHelper::OnBreaksGPContinuityChange"};
  const QORISpecObject_var master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(feature_);
  const QORBaseUnknown_var held(master);
  QORBrpScope* scope = master ? QORZvlGNServices::GetScope(held, nullptr, 0) : nullptr;
  const auto delegation = As<QORIZviVisPropertiesDelegation>(held);
  if (!master || !scope || !delegation) return trail.Fail(100);
  // The old mark is removed whatever the new mode is, so a change from one break mode to another
  // does not keep the former one.
  QORBrpVisuAttributeOnNodeComputer::RemoveScopeGPPutterInfo(scope);
  BreaksGPMode mode = NoGPBreak;
  // The host marks only scopes that break the continuity; one that keeps it stays unmarked.
  if (SUCCEEDED(delegation->BreaksGPContinuity(mode)) && mode != NoGPBreak &&
      FAILED(QORBrpVisuAttributeOnNodeComputer::MarkScopeAsAGPPutter(scope, mode)))
    return trail.Fail(300);
  return S_OK;
}
