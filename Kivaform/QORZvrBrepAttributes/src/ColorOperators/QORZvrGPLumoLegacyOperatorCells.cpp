// The legacy operator's cells: those that a feature itself coloured, followed back through the features
// that copy faces; the faces found again for a B-rep feature whose reference failed; the covering face of a
// face of a solid; and the default colours of the legacy storage.

#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIMfGeometryAccess.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNSubElemHelper.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPLumoLegacyOperator.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrUnGroupOperator.h"

namespace {

/// A walk back through copying features gives up after this many nodes.
constexpr int kMaxWalk = 101;

// The environment is read once, at the first call; changing the variable later in the process has
// no effect. Only its presence counts, not its value.
bool PropagateOnMirror() {
  static const bool set = std::getenv("PropagateImportColorOnMirror") != nullptr;
  return set;
}

/// The features that a walk meets, asked once each: the owner of each scope and the master of each feature.
struct WalkCaches {
  // Keyed by scope identifier, while masters are keyed by the feature's own number. Null answers
  // are stored too, so a failed lookup is not repeated.
  std::unordered_map<std::uint32_t, QORISpecObject_var> owners;
  std::unordered_map<std::uint32_t, QORISpecObject_var> masters;
};

QORISpecObject_var OwnerOfScope(QORBrpScope* scope, WalkCaches& caches) {
  if (!scope) return {};
  const std::uint32_t identifier = scope->GetIdentifier().GetULong32();
  if (const auto found = caches.owners.find(identifier); found != caches.owners.end()) return found->second;
  const QORISpecObject_var owner = QORMfFindFeature(scope);
  caches.owners.emplace(identifier, owner);
  return owner;
}

// An exception from the naming services is flushed and becomes a null master, which is cached like
// any other answer and ends each walk that meets this feature.
QORISpecObject_var CachedMasterOf(const QORISpecObject_var& feature, WalkCaches& caches) {
  const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature));
  if (const auto found = caches.masters.find(number); found != caches.masters.end()) return found->second;
  QORISpecObject_var master;
  try {
    master = QORZvlGNServices::GetMasterFeatForRO_or_ROC(QORBaseUnknown_var(feature));
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  caches.masters.emplace(number, master);
  return master;
}

/// The feature that made the node, and the node it made: the owner of the node's scope for a generation or
/// a covering (or always when colours live on nodes), else the initial feature of its history.
QORISpecObject_var MakerOf(QORBrpObject* node, const QORISpecObject_var& asked, WalkCaches& caches,
                           QORBrpObject*& last) {
  last = nullptr;
  const QORMfNodeReportType type = QORMfGNServices::GetReportType(node);
  // In these cases the walk continues from the node itself. Otherwise GetInitialFeature sets last,
  // which can be an earlier node than the one asked about.
  if (type == MfNodeGeneration || type == MfNodeCovering || QORZvlColor::COLORS_ON_NODES(QORBaseUnknown_var(asked))) {
    last = node;
    return OwnerOfScope(node->GetScope(), caches);
  }
  try {
    return QORMfGNServices::GetInitialFeature(node, MfNodeModification, last);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    // The call may have set last before it threw; clearing it keeps a null maker from being paired
    // with a node.
    last = nullptr;
    return {};
  }
}

/// Whether the master copies faces whose colours follow their originals.
bool CopiesFaces(const QORISpecObject_var& master, unsigned char mirror) {
  // Patterns and UdfFeature masters are followed unconditionally; a mirror is followed only when
  // the environment variable is set or the caller passes mirror as 1.
  for (const char* type : {"UserPattern", "RectPattern", "CircPattern"})
    if (master->IsSubTypeOf(type)) return true;
  if ((PropagateOnMirror() || mirror == 1) && master->IsSubTypeOf("Mirror")) return true;
  return master->IsSubTypeOf("UdfFeature") != 0;
}

int FirstCellDimension(const QORBrpObject& node) {
  const QORCell_var cell = QORMfGNServices::GetFirstCell(&node);
  // The -1 marks a node without a cell, which cannot match a real dimension.
  return cell ? cell->GetDimension() : -1;
}

/// The one father the walk goes on with: the only father, or the only one whose first cell has the node's
/// dimension; null when there is none or no single one.
QORBrpObject* NextOnWalk(const QORBrpObject& last) {
  const auto& fathers = last.GetFathers();
  if (fathers.empty()) return nullptr;
  // A single father is taken without comparing dimensions; the cell test serves only to choose
  // among several.
  if (fathers.size() == 1) return fathers.front();
  const int dimension = FirstCellDimension(last);
  if (dimension < 0) return nullptr;
  QORBrpObject* candidate = nullptr;
  for (QORBrpObject* father : fathers) {
    if (!father || FirstCellDimension(*father) != dimension) continue;
    // A second father of the same dimension makes the origin ambiguous, so the walk stops rather
    // than guess. For a node of dimension 2, fathers of 1 and 2 give the second one, while fathers
    // of 1, 2 and 2 give null.
    if (candidate) return nullptr;
    candidate = father;
  }
  return candidate;
}

/// Whether the node's colour comes from the asked feature, following copying features back; with a path,
/// the nodes met are recorded and nothing is found.
bool WalkToFeature(QORBrpObject* start, const QORISpecObject_var& asked, const QORIMfGeometryAccess_var& access,
                   QORListPtrQORBrpObject* path, unsigned char mirror, WalkCaches& caches) {
  // Features are compared through their geometry access interface, the form in which the caller
  // supplies the asked feature. With a path this is false for every feature, so the walk runs on
  // to its natural end and records each node on the way.
  const auto isAsked = [&](const QORISpecObject_var& feature) {
    return !path && As<QORIMfGeometryAccess>(feature) == access;
  };
  QORBrpObject* current = start;
  // The bound guarantees an end even if the fathers form a loop: at most 101 nodes are examined,
  // then the answer is false.
  for (int step = 0; step < kMaxWalk && current; ++step) {
    if (path) path->Append(current);
    QORBrpObject* last = nullptr;
    const QORISpecObject_var maker = MakerOf(current, asked, caches, last);
    if (!maker) return false;
    // The maker is tested before its master, so a feature that made the node directly is
    // recognised even when it has no master.
    if (isAsked(maker)) return true;
    const QORISpecObject_var master = CachedMasterOf(maker, caches);
    if (!master) return false;
    if (isAsked(master)) return true;
    if (!last) return false;
    // A covering node is passed through whatever its master is; any other node must come from a
    // feature that copies faces, otherwise the colour is taken to start here and the walk ends.
    if (QORMfGNServices::GetReportType(last) != MfNodeCovering && !CopiesFaces(master, mirror)) return false;
    current = NextOnWalk(*last);
  }
  return false;
}

}  // namespace

QORZvrGPLumoLegacyOperator::~QORZvrGPLumoLegacyOperator() = default;

// Answers for the face's master feature and remembers the answer in the table under the master's
// number, so the faces of one feature read its properties once. On failure shown stays 1, so a
// caller that ignores the result treats the face as visible.
HRESULT QORZvrGPLumoLegacyOperator::IsFeatureOfBrepShown(QORIBRepAccess* face, QORBrpBucketTable* table,
                                                         unsigned char& shown) {
  constexpr QORTrail trail{"QORZvrGPLumoLegacyOperator::IsFeatureOfBrepShown"};
  shown = 1;
  if (!face || !table) return trail.Fail(100);
  const QORISpecObject_var feature = face->GetFeature();
  const QORISpecObject_var master =
      feature ? QORZvlGNServices::GetMasterFeatForRO_or_ROC(QORBaseUnknown_var(feature)) : QORISpecObject_var();
  if (!master) return trail.Fail(300);
  const std::uint32_t number = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(master));
  if (number == 0) return trail.Fail(500);
  constexpr int kHidden = 0;
  constexpr int kShown = 1;
  int known = kShown;
  if (table->Find(number, known)) {
    if (known == kHidden) shown = 0;
    return S_OK;
  }
  const auto properties = As<QORIVisProperties>(master);
  QORVisPropertiesValues values;
  QORShowAttribut show = QORShowAttr;
  // Missing properties, an undefined global type or an unreadable show value all count as hidden,
  // and that is cached. These are answers, not failures, hence S_OK.
  if (!properties || FAILED(properties->IsGeomTypeDefined(QORVPGlobalType)) ||
      FAILED(properties->GetPropertiesAtt(values, QORVPShow, QORVPGlobalType)) || values.GetShow(show) != 0) {
    table->Put(number, kHidden);
    shown = 0;
    return S_OK;
  }
  // Any other show value leaves shown at 1 and stores nothing, so the next face of this master
  // reads the properties again.
  if (show == QORShowAttr) {
    table->Put(number, kShown);
  } else if (show == QORNoShowAttr) {
    table->Put(number, kHidden);
    shown = 0;
  }
  return S_OK;
}

// Has two uses. Without a path it appends the cell of each node whose walk reaches the feature.
// With a path it takes exactly one node and the path is the output: the walk then reports nothing
// found, so no cell is added and the result is E_FAIL if cells came in empty. Cells are appended
// without clearing the list, and S_OK means only that it is not empty on return.
HRESULT QORZvrGPLumoLegacyOperator::GetCellsToColor(QORListPtrQORBrpObject& nodes, const QORISpecObject_var& feature,
                                                    QORListValQORBaseUnknown_var& cells, QORListPtrQORBrpObject* path,
                                                    unsigned char mirror) {
  if (path) {
    path->RemoveAll();
    if (nodes.Size() != 1) return E_FAIL;
  }
  if (nodes.IsEmpty()) return E_FAIL;
  const auto access = As<QORIMfGeometryAccess>(feature);
  if (!access) return E_FAIL;
  // Shared by the walks of all nodes in this call, since neighbouring faces often lead back to the
  // same features.
  WalkCaches caches;
  std::unordered_set<std::uint32_t> visited;
  for (QORBrpObject* node : nodes) {
    // Null nodes and repeated keys are skipped, so a node listed twice contributes its cell once.
    if (!node || !visited.insert(node->GetKey()).second) continue;
    if (!WalkToFeature(node, feature, access, path, mirror, caches)) continue;
    // The cell is that of the starting node, not of the node where the walk ended: the copy gets
    // the colour, the original only decides it.
    if (const QORCell_var cell = QORMfGNServices::GetFirstCell(node)) cells.Append(cell);
  }
  return cells.IsEmpty() ? E_FAIL : S_OK;
}

// Takes the nodes in the feature's element scope, has the ungroup operator translate each into its
// target nodes, and hands all targets to GetCellsToColor. The other feature must have a result,
// but it is used for nothing else here.
HRESULT QORZvrGPLumoLegacyOperator::GetCellsForColors(const QORISpecObject_var& feature,
                                                      const QORISpecObject_var& other,
                                                      QORListValQORBaseUnknown_var& cells,
                                                      QORZvrUnGroupOperator* ungroup) {
  if (!feature || !QORMfBRepUtils::GetScopeResultOut(QORBaseUnknown_var(other), 0)) return E_FAIL;
  QORListPtrQORBrpObject collected;
  // Without a scope or an ungroup operator nothing is collected, which ends in the same E_FAIL as
  // a scope without targets.
  if (QORBrpScope* scope = ElementScopeOf(feature); scope && ungroup) {
    for (QORBrpObject* node : scope->GetNodes()) {
      QORListPtrQORBrpObject targets;
      ungroup->GetNodesTargetFromNodeSource(node, targets);
      for (QORBrpObject* target : targets) collected.Append(target);
    }
  }
  if (collected.IsEmpty()) return E_FAIL;
  // Passing 1 makes this path follow mirrors even when the environment variable is not set.
  constexpr unsigned char kFollowMirrors = 1;
  return GetCellsToColor(collected, feature, cells, nullptr, kFollowMirrors);
}

// The default colour depends on the kind of body, while the default opacity is the same for all. A
// feature that is neither solid, shape nor volume has no default colour, so defaultColor stays 0,
// yet its opacity is still judged and the call succeeds.
HRESULT QORZvrGPLumoLegacyOperator::IsDefaultGPLumo(const QORISpecObject_var& feature, unsigned int red,
                                                    unsigned int green, unsigned int blue, unsigned int opacity,
                                                    unsigned char& defaultColor, unsigned char& defaultOpacity) {
  constexpr QORTrail trail{"QORZvrGPLumoLegacyOperator::IsDefaultGPLumo"};
  defaultColor = 0;
  defaultOpacity = 0;
  if (!feature) return trail.Fail(100);
  const auto behaviour = As<QORIMf3DBehavior>(feature);
  if (!behaviour) return trail.Fail(200);
  const auto volume = As<QORIMf3DBehavior2>(feature);
  if (!volume) return trail.Fail(300);
  std::optional<QORZvrLegacyColor> chosen;
  // The first kind that answers S_OK wins, so the order matters for a feature that answers to more
  // than one.
  if (behaviour->IsASolid() == S_OK)
    chosen = SolidDefault;
  else if (behaviour->IsAShape() == S_OK)
    chosen = ShapeDefault;
  else if (volume->IsAVolume() == S_OK)
    chosen = VolumeDefault;
  // All three components must match; a colour that differs from the default in blue alone counts
  // as not default.
  if (chosen) defaultColor = red == chosen->red && green == chosen->green && blue == chosen->blue ? 1 : 0;
  defaultOpacity = opacity == OpacityDefault ? 1 : 0;
  return S_OK;
}

// Finds the covering ancestor highest in the specification tree and decodes it into a face. S_OK
// does not promise a covering: it is also the answer when the object is not a solid, when there is
// no covering ancestor, or when the ancestor shows no properties. Callers must test covering
// itself, which is set only at the very end.
HRESULT QORZvrGPLumoLegacyOperator::GetBRepForCovering(QORIBRepAccess_var face, QORIVisProperties*& properties,
                                                       int geometryType, unsigned char force,
                                                       QORIBRepAccess_var& covering) {
  constexpr QORTrail trail{"QORZvrGPLumoLegacyOperator::GetBRepForCovering"};
  covering = nullptr;
  if (!face || !properties) return trail.Fail(7002);
  if (!IsASolid(QORBaseUnknown_var(properties))) return S_OK;
  // Whether the face's properties come from another object; only that one is given counts.
  const bool given =
      bool(properties->GetPropertiesGiver(QORVPAllPropertyType, static_cast<QORVisGeomType>(geometryType)));
  QORBrpObject* node = face->GetTopologyNode();
  if (!node) return trail.Fail(7005);
  const int nodeType = QORReportGNAccess::GetNodeType(node);
  if (nodeType != 3 && nodeType != 4) return E_FAIL;
  // From here a face without covering answers S_OK.
  QORListPtrQORBrpObject ancestors;
  QORMfGNServices::GetAncestors(node, nullptr, MfNodeCovering, ancestors);
  if (ancestors.IsEmpty()) return trail.Fail(7009, S_OK);
  QORBrpObject* father = nullptr;
  // The result can be ignored because the helper clears father before anything else, so a null
  // father covers each of its failures.
  QORZvrGPGNSubElemHelper(node).GetHigherFatherNodeFromParentList(ancestors, father);
  if (!father) return trail.Fail(7015, S_OK);
  // A node that is its own highest covering has nothing above it to hand back.
  if (father->GetKey() == node->GetKey()) return E_FAIL;
  QORBrpScope* scope = father->GetScope();
  if (!scope) return trail.Fail(7013, S_OK);
  QORIBRepAccess_var decoded;
  try {
    decoded = QORBRepDecode(father, scope);
  } catch (const QORThrown& thrown) {
    // Only a QORError counts as a failed decoding, which leaves decoded null and ends in S_OK
    // below. Any other exception goes on to the caller.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
  if (!decoded) return trail.Fail(7021, S_OK);
  const QORISpecObject_var owner = QORMfFindFeature(scope);
  const QORISpecObject_var master = owner ? QORMfProceduralServices::GetMasterFeature(owner, 0) : nullptr;
  // The feature that owns the ancestor must have a solid as its master as well; otherwise the
  // decoded face is dropped and covering stays null.
  if (!IsASolid(QORBaseUnknown_var(master))) return S_OK;
  QORVisPropertiesValues values;
  // The order of the tests matters: with force set or a giver found, the node's own properties are
  // not read at all. Otherwise the covering counts only when its node carries properties.
  if (force || given ||
      SUCCEEDED(QORZvrVisPropServices::GetVisPropertiesFromNode(father, values, QORVPAllPropertyType)))
    covering = decoded;
  return S_OK;
}

// Rebuilds the faces in three steps: the cells of the reference in its father's result, the nodes
// associated with those cells, and those nodes ungrouped into the target's scope. If the reference
// is not a feature or has no father, cells is left as it was.
HRESULT QORZvrGPLumoLegacyOperator::SolveBrepFeatureIfFailed(QORISpecObject* target, QORIMfBRep_var& brep,
                                                             QORListPtrQORCell& cells) {
  HRESULT result = E_FAIL;
  const auto feature = As<QORISpecObject>(brep);
  if (!feature) return result;
  try {
    const QORISpecObject_var father = feature->GetFather();
    if (!father) return result;
    const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(father, 0);
    QORListPtrQORBrpObject nodes;
    if (resultOut) {
      // At this stage the list only holds the cells in the father's result; they are replaced
      // below by those found for the target.
      cells.RemoveAll();
      QORBrpScope* scope = QORZvlGNServices::GetScope(QORBaseUnknown_var(resultOut), nullptr, 0);
      for (const QORBaseUnknown_var& object : brep->GetCells(resultOut)) {
        const auto cell = QORMfKernelCast<QORCell>(object);
        if (!cell) continue;
        cells.Append(cell.Get());
        if (scope) scope->FindNodesAssociatedToObject(object, nodes);
      }
    }
    QORListPtrQORBrpObject found;
    QORRawCollint counts;
    QORMfGNServices::UnGroup(nodes, QORMfGNServices::GetScope(QORISpecObject_var(target), nullptr, 0), found, counts);
    // Clearing again keeps cells of the father's result from mixing with those of the target. If
    // ungrouping throws, this is not reached and the result is still E_FAIL, so the list is
    // meaningful only with S_OK.
    cells.RemoveAll();
    for (QORBrpObject* node : found) {
      for (const QORBaseUnknown_var& object : node->GetAssociatedObjects()) {
        const auto cell = QORMfKernelCast<QORCell>(object);
        // Only cells of dimension 2, the faces, are kept. A node associated with cells of
        // dimensions 2, 1 and 2 adds two, and the first one kept turns the result to S_OK.
        if (!cell || cell->GetDimension() != 2) continue;
        cells.Append(cell.Get());
        result = S_OK;
      }
    }
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return result;
}
