// The table of the part's visualization trees: keeping and forgetting trees, their creation and rebuild,
// and the update stamps that tell which trees are outdated.

#include "Kivaform/MF0STARTUP/QOREZvrLinearVisuTreesManager.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Modeler/Configuration/QORZvlSoftModifs.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviVisuInModelPrerequisites.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeLinear.h"
#include "Kivaform/MF0STARTUP/QORMfVisuTreeNonLinear.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// The manager extends the part, which the methods below reach through Identity().
QOR_REGISTER(QOREZvrLinearVisuTreesManager).Kind(2).Extends("MechanicalPart").Answers<QORIZviLinearVisuTreesManager>();

namespace {

using ConstructionAlgo = QORZvlSoftModifVISU_3D_ZVD_CONSTRUCTION_ALGO;

/// Below this construction-algorithm level no tree is recomputed; below the second, unordered sets keep
/// their trees.
constexpr int kRecomputeLevel = 100;
constexpr int kNonLinearLevel = 200;

/// The build option flags that the part-infrastructure settings give.
constexpr QORZvrBuildRepMode kBuildBase = 2;
constexpr QORZvrBuildRepMode kBuildCurrentBodyOnly = 8;
constexpr QORZvrBuildRepMode kBuildCurrentSolidOnly = 4;
constexpr QORZvrBuildRepMode kBuildCurrentFeatureVisualized = 16;
constexpr QORZvrBuildRepMode kBuildSkipEndDisplay = 32;
constexpr QORZvrBuildRepMode kBuildBagForAggregatedOGS = 128;

constexpr const char* kSettingsComponent = "QORZvuPartInfrastructureSettingCtrl";

// A result of 0 stands for no readable stamp; the callers neither record it nor accept it as a
// match.
std::uint64_t UpdateStampOf(const QORBaseUnknown_var& feature) {
  const auto update = As<QORISpecUpdate>(feature);
  std::int64_t stamp = 0;
  if (!update || FAILED(update->GetUpdateStamp(stamp))) return 0;
  return static_cast<std::uint64_t>(stamp);
}

}  // namespace

// The settings may come back null; InitBuildMode tests them before anything reads them.
QOREZvrLinearVisuTreesManager::QOREZvrLinearVisuTreesManager()
    : settings_(QORCreateInstance<QORIZviPartInfrastructureSettingAtt>(kSettingsComponent)) {}

QOREZvrLinearVisuTreesManager::~QOREZvrLinearVisuTreesManager() {
  trees_.clear();
  stamps_.clear();
  buildOption_ = 0;
  settings_ = nullptr;
}

// The table.

HRESULT QOREZvrLinearVisuTreesManager::AddLinearVisuTree(const QORMfVisuTree_var& tree) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::AddLinearVisuTree"};
  if (!tree) return E_INVALIDARG;
  std::uint32_t diezele = 0;
  // The table is keyed by the root's id, so the tree must have its root feature set before it is
  // added.
  tree->GetRootFeatureDiezele(diezele);
  if (diezele == 0) return trail.Fail(100);
  // One root has one tree: a second is refused, not swapped in, which is why a recompute removes
  // the old tree first.
  if (trees_.contains(diezele)) return trail.Fail(200);
  // The tree must be in the table before the stamp is recorded, because UpdateBranchSynchroStamp
  // finds it again through the table.
  trees_[diezele] = tree;
  QORBaseUnknown_var root;
  tree->GetRootFeature(root);
  if (FAILED(UpdateBranchSynchroStamp(root))) return trail.Fail(300);
  return S_OK;
}

HRESULT QOREZvrLinearVisuTreesManager::RemoveLinearVisuTree(std::uint32_t diezele) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::RemoveLinearVisuTree"};
  if (diezele == 0) return trail.Fail(100);
  // Tree and stamp go together, so that a stamp does not outlive the tree it describes. Erasing an
  // id that is not there does nothing and still gives S_OK.
  trees_.erase(diezele);
  stamps_.erase(diezele);
  return S_OK;
}

HRESULT QOREZvrLinearVisuTreesManager::RemoveLinearVisuTree(const QORBaseUnknown_var& body) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::RemoveLinearVisuTree"};
  if (!body) return trail.Fail(200);
  // Takes the body's own id and does not climb to its root set as RetrieveLinearVisuTree does, so
  // only a root set's id matches an entry.
  const std::uint32_t diezele = QORMfBRepServices::GetDiezele(body);
  if (diezele == 0) return trail.Fail(300);
  return RemoveLinearVisuTree(diezele);
}

HRESULT QOREZvrLinearVisuTreesManager::RemoveAllLinearVisuTrees() {
  trees_.clear();
  stamps_.clear();
  return S_OK;
}

HRESULT QOREZvrLinearVisuTreesManager::RetrieveLinearVisuTree(std::uint32_t diezele, QORMfVisuTree_var& tree) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::RetrieveLinearVisuTree"};
  tree = nullptr;
  if (diezele == 0) return trail.Fail(100);
  const auto stored = trees_.find(diezele);
  // Having no tree yet is no error: the result is S_OK with a null tree, so callers must test the
  // handle as well as the code.
  if (stored == trees_.end()) return S_OK;
  if (!stored->second) return trail.Fail(200);
  tree = stored->second;
  return S_OK;
}

HRESULT QOREZvrLinearVisuTreesManager::RetrieveLinearVisuTree(const QORBaseUnknown_var& body, QORMfVisuTree_var& tree) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::RetrieveLinearVisuTree"};
  tree = nullptr;
  if (!body) return trail.Fail(300);
  QORBaseUnknown_var root;
  const HRESULT found = QORZvrSetServices::GetRootSet(body, root);
  if (FAILED(found)) return trail.Fail(400);
  // S_FALSE passes on that the body has no root set, which GetDrawnSolid tells apart from a
  // failure.
  if (found == S_FALSE) return S_FALSE;
  if (!root) return trail.Fail(500);
  return RetrieveLinearVisuTree(QORMfBRepServices::GetDiezele(root), tree);
}

// Folds a failure, a body without root set and a root set without tree into one E_FAIL, for
// callers that need an existing tree.
HRESULT QOREZvrLinearVisuTreesManager::TreeOfBody(const QORBaseUnknown_var& body, QORMfVisuTree_var& tree) {
  if (RetrieveLinearVisuTree(body, tree) != S_OK || !tree) return E_FAIL;
  return S_OK;
}

// Creation and rebuild.

HRESULT QOREZvrLinearVisuTreesManager::GetOrCreateLinearVisuTree(const QORBaseUnknown_var& body,
                                                                 const QORUnicodeString& view,
                                                                 QORMfVisuTree_var& tree) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::GetOrCreateLinearVisuTree"};
  tree = nullptr;
  if (!body) return trail.Fail(100);
  // A failed lookup is not reported here; creation is tried next and its outcome counts.
  if (SUCCEEDED(RetrieveLinearVisuTree(body, tree)) && tree) return S_OK;
  if (FAILED(CreateVisuTree(body, view, tree)) || !tree) return trail.Fail(200);
  return S_OK;
}

HRESULT QOREZvrLinearVisuTreesManager::CreateVisuTree(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                                                      QORMfVisuTree_var& tree) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::CreateVisuTree"};
  tree = nullptr;
  if (!body) return trail.Fail(100);
  const HRESULT isRoot = QORZvrSetServices::IsARootSet(body);
  if (FAILED(isRoot)) return trail.Fail(200);
  // Only root sets get a tree of their own. A set below a root is served by the root's tree, which
  // must already exist, as it is not built from here.
  if (isRoot != S_OK) {
    if (RetrieveLinearVisuTree(body, tree) != S_OK || !tree) return trail.Fail(300);
    return S_OK;
  }
  QORBaseUnknown_var current;
  if (FAILED(ComputeCurrentFeature(body, view, current))) return trail.Fail(400);
  // Without a current feature there is nothing to build up to: S_OK with a null tree, and the
  // table stays unchanged. GetOrCreateLinearVisuTree and RecomputeVisuTree both turn that null
  // tree into their failure 200.
  if (!current) return S_OK;
  // Built in a local handle, so the caller sees a tree only once it is also in the table.
  QORMfVisuTree_var built;
  if (FAILED(BuildNewTree(body, current, view, built))) return trail.Fail(500);
  if (FAILED(AddLinearVisuTree(built))) return trail.Fail(1300);
  tree = built;
  return S_OK;
}

// Continues the step numbers of CreateVisuTree under that method's name: 600 to 1200 are raised
// here, 500 and 1300 in the caller. A new step needs a code that neither method uses.
HRESULT QOREZvrLinearVisuTreesManager::BuildNewTree(const QORBaseUnknown_var& root, const QORBaseUnknown_var& current,
                                                    const QORUnicodeString& view, QORMfVisuTree_var& tree) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::CreateVisuTree"};
  const HRESULT ordered = QORZvrSetServices::IsAnOrderedSet(root, 0);
  if (FAILED(ordered)) return trail.Fail(600);
  // Both branches are wrapped in the handle type because pointers to two sibling classes have no
  // common type for the conditional.
  tree = ordered == S_OK ? QORMfVisuTree_var(new QORMfVisuTreeLinear) : QORMfVisuTree_var(new QORMfVisuTreeNonLinear);
  // Must come before SetBuildOption, since it computes buildOption_ and also gives the tree its
  // configuration. All settings are in place before BuildVisuTree runs.
  if (FAILED(InitBuildMode(tree.Get()))) return trail.Fail(700);
  if (FAILED(tree->SetRootFeature(root))) return trail.Fail(800);
  if (FAILED(tree->SetCurrentFeature(current))) return trail.Fail(900);
  if (FAILED(tree->SetMainBranch(root))) return trail.Fail(1000);
  if (FAILED(tree->SetView(view))) return trail.Fail(1050);
  if (FAILED(tree->SetBuildOption(buildOption_))) return trail.Fail(1100);
  if (FAILED(tree->BuildVisuTree())) return trail.Fail(1200);
  return S_OK;
}

HRESULT QOREZvrLinearVisuTreesManager::RecomputeVisuTree(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                                                         QORMfVisuTree_var& tree) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::RecomputeVisuTree"};
  tree = nullptr;
  // Without this removal CreateVisuTree would stop at AddLinearVisuTree, which refuses a root
  // already in the table.
  if (FAILED(RemoveLinearVisuTree(body))) return trail.Fail(100);
  if (FAILED(CreateVisuTree(body, view, tree)) || !tree) return trail.Fail(200);
  return S_OK;
}

HRESULT QOREZvrLinearVisuTreesManager::RecomputeAllVisuTrees() {
  return RecomputeAllVisuTreesWithOption(RecomputeOption::All);
}

HRESULT QOREZvrLinearVisuTreesManager::UpdateOutdatedVisuTrees() {
  return RecomputeAllVisuTreesWithOption(RecomputeOption::Outdated);
}

// Walks all the part's tools and rebuilds the trees of root sets. The first failure ends the walk,
// and the trees rebuilt before it stay in the table.
HRESULT QOREZvrLinearVisuTreesManager::RecomputeAllVisuTreesWithOption(RecomputeOption option) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::RecomputeAllVisuTreesWithOption"};
  const auto descendants = As<QORIDescendants>(Identity());
  const auto prerequisites = As<QORIZviVisuInModelPrerequisites>(Identity());
  if (!descendants || !prerequisites) return trail.Fail(100);
  QORUnicodeString view;
  if (FAILED(prerequisites->GetVisuView(view))) return trail.Fail(200);
  const QORListValQORISpecObject_var tools = descendants->GetAllChildren("QORIBasicTool");

  const QORSoftwareConfiguration_var configuration =
      QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(QORBaseUnknown_var(Identity()));
  const int level = configuration ? ConstructionAlgo::GetZvrSoftModifValueInConfig(*configuration) : 0;
  // With a configuration the level sets the scope: at 99 nothing is recomputed, at 150 ordered
  // sets only, at 200 unordered ones too. Without one, neither limit applies.
  if (configuration && level < kRecomputeLevel) return S_OK;
  const bool unorderedToo = !configuration || level >= kNonLinearLevel;

  for (const auto& spec : tools) {
    const QORBaseUnknown_var tool = spec;
    const HRESULT ordered = QORZvrSetServices::IsAnOrderedSet(tool, 0);
    if (FAILED(ordered)) return trail.Fail(300);
    if (ordered != S_OK && !unorderedToo) continue;
    const HRESULT isRoot = QORZvrSetServices::IsARootSet(tool);
    if (FAILED(isRoot)) return trail.Fail(400);
    // Sets below a root are skipped, as their branches belong to the root's tree.
    if (isRoot != S_OK) continue;
    if (option == RecomputeOption::Outdated && IsUpToDate(tool)) continue;
    QORMfVisuTree_var tree;
    if (FAILED(RecomputeVisuTree(tool, view, tree))) return trail.Fail(500);
  }
  return S_OK;
}

// A tree is current when the stamp recorded at its last synchronization equals the root's stamp
// now: 7 recorded and 7 read is up to date, 7 and 8 is not. A missing or zero stamp counts as
// outdated.
bool QOREZvrLinearVisuTreesManager::IsUpToDate(const QORBaseUnknown_var& tool) {
  const std::uint32_t diezele = QORMfBRepServices::GetDiezele(tool);
  const auto recorded = stamps_.find(diezele);
  if (recorded == stamps_.end() || recorded->second == 0 || recorded->second != UpdateStampOf(tool)) return false;
  QORMfVisuTree_var tree;
  RetrieveLinearVisuTree(diezele, tree);
  // Equal stamps are not enough for a tree that uses a custom visualization; it is rebuilt at
  // every update.
  return !(tree && tree->IsUsingCustomVisu());
}

// Takes any body that leads to a tree, but records the stamp under the root's id, the key that
// IsUpToDate looks up.
HRESULT QOREZvrLinearVisuTreesManager::UpdateBranchSynchroStamp(const QORBaseUnknown_var& body) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::UpdateBranchSynchroStamp"};
  QORMfVisuTree_var tree;
  if (FAILED(TreeOfBody(body, tree))) return trail.Fail(100);
  QORBaseUnknown_var root;
  if (FAILED(tree->GetRootFeature(root)) || !root) return trail.Fail(200);
  if (!As<QORISpecUpdate>(root)) return trail.Fail(300);
  const std::uint64_t stamp = UpdateStampOf(root);
  if (stamp != 0) stamps_[QORMfBRepServices::GetDiezele(root)] = stamp;
  return S_OK;
}

// The current feature and the build option of new trees.

HRESULT QOREZvrLinearVisuTreesManager::ComputeCurrentFeature(const QORBaseUnknown_var& body,
                                                             const QORUnicodeString& view,
                                                             QORBaseUnknown_var& current) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::ComputeCurrentFeature"};
  current = nullptr;
  if (!body) return trail.Fail(100);
  // In the simulation view the body supplies its own current feature; in other views the part's
  // current feature holds for all bodies. Either may be null with S_OK, so callers that need one
  // must test it.
  if (view == MfViewForSimulation) {
    const auto prerequisites = As<QORIZviVisuInModelPrerequisites>(body);
    if (!prerequisites) return trail.Fail(200);
    if (FAILED(prerequisites->GetVisuCurrent(current))) return trail.Fail(300);
    return S_OK;
  }
  const auto part = As<QORIPrtPart>(Identity());
  if (!part) return trail.Fail(400);
  current = part->GetCurrentFeature();
  return S_OK;
}

// Reads settings_ without a test, so it may be called only after InitBuildMode has checked the
// pointer. CurrentBodyOnly wins over CurrentSolidOnly when both are on. For example,
// CurrentSolidOnly with SkipEndDisplay gives 2 + 4 + 32 = 38.
QORZvrBuildRepMode QOREZvrLinearVisuTreesManager::BuildModeFromSettings() const {
  const auto option = [&](const char* name) {
    unsigned char value = 0;
    // A setting that cannot be read counts as off.
    return SUCCEEDED(settings_->GetSetting(name, value)) && value != 0;
  };
  QORZvrBuildRepMode mode = kBuildBase;
  if (option("CurrentBodyOnly"))
    mode |= kBuildCurrentBodyOnly;
  else if (option("CurrentSolidOnly"))
    mode |= kBuildCurrentSolidOnly;
  if (option("CurrentFeatureVisualized")) mode |= kBuildCurrentFeatureVisualized;
  if (option("SkipEndDisplay")) mode |= kBuildSkipEndDisplay;
  return mode;
}

HRESULT QOREZvrLinearVisuTreesManager::InitBuildMode(QORMfVisuTree* tree) {
  constexpr QORTrail trail{"QOREZvrLinearVisuTreesManager::InitBuildMode"};
  if (!tree) return trail.Fail(100);
  if (!settings_) return trail.Fail(200);
  // Assigned afresh for each new tree, so the aggregated flag has to be added after this line.
  buildOption_ = BuildModeFromSettings();
  const QORBaseUnknown_var part(Identity());
  const QORSoftwareConfiguration_var configuration = QORZvlVisu3DAlgoConfig::RetrieveConfigOnPart(part);
  // A configuration is required to build a tree, although RecomputeAllVisuTreesWithOption gets as
  // far as this without one.
  if (!configuration) return trail.Fail(300);
  if (QORZvrVisPropServices::IsBagRepForAggregatedOGSActivated(As<QORISpecObject>(part)) == 1)
    buildOption_ |= kBuildBagForAggregatedOGS;
  if (FAILED(tree->SetConfiguration(configuration.Get()))) return trail.Fail(400);
  return S_OK;
}
