// The naming bridge of a feature that a replace packet reaches: its selectors are rerouted through the
// triples of the bridge roles, and a bridge that pairs by tag follows the packet by the locations of the old
// and new elements' nodes.

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportGNBridgeServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfRerouteReplacePacket.h"
#include "Kivaform/QORMfReroute/QORMfRerouteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr QORTrail kType5{"Erreur QORMfRerouteReplacePacket::ReplacePacketBridgeType5;"};
constexpr QORTrail kLocations{"QORMfRerouteReplacePacket::GetLocFromBA"};
constexpr int kPairsByTag = 5;

/// The roles under which a triple reroutes a bridge.
bool IsBridgeRole(const QORUnicodeString& role) {
  return role == QORUnicodeString("bridge") || role == QORUnicodeString("labelNbridge") ||
         role == QORUnicodeString("labelNsupportNbridge");
}

/// The bridge of a feature that has one, or the target itself when it is a bridge; null otherwise.
QORBrpBridge* BridgeOf(const QORBaseUnknown_var& target) {
  if (!target) return nullptr;
  if (const auto feature = As<QORISpecObject>(target))
    return QORMfBRepUtils::HasBridge(target, 0) ? QORMfGNServices::GetBridge(feature) : nullptr;
  return dynamic_cast<QORBrpBridge*>(target.Get());
}

/// The node the access's feature scope associates with each of its cells, when it associates exactly one;
/// 0 or the breadcrumb.
int NodesOf(const QORBaseUnknown_var& element, QORListPtrQORBrpObject& nodes) {
  const auto access = element ? As<QORIBRepAccess>(element) : QORIBRepAccess_var();
  if (!access) return 9300;
  const QORISpecObject_var feature = access->GetFeature();
  if (!feature) return 9305;
  const QORListValQORCell_var cells = access->GetBRepCells();
  if (cells.IsEmpty()) return 9310;
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  if (!scope) return 9315;
  for (const QORCell_var& cell : cells) {
    if (!cell) return 9315;
    QORListPtrQORBrpObject associated;
    if (scope->FindNodesAssociatedToObject(cell, associated) == 1) nodes.Append(associated[1]);
  }
  return 0;
}

}  // namespace

HRESULT QORMfRerouteReplacePacket::GetLocFromBA(const QORListValQORBaseUnknown_var& accesses,
                                                QORList<QORBrpLocation_var>& locations) {
  try {
    QORListPtrQORBrpObject nodes;
    for (const QORBaseUnknown_var& element : accesses)
      if (const int failure = NodesOf(element, nodes)) return kLocations.Fail(failure);
    for (QORBrpObject* node : nodes) {
      if (!node) return kLocations.Fail(9320);
      QORBrpLocation_var location = QORBrpLocation::OfNode(node, 2);
      if (!location) return kLocations.Fail(9325);
      locations.Append(location);
    }
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kLocations.Fail(9299);
  }
}

HRESULT QORMfRerouteReplacePacket::ReplacePacketBridgeType5(const QORBaseUnknown_var& target,
                                                            const QORListValQORUnicodeString& roles,
                                                            const QORListValQORBaseUnknown_var& olds,
                                                            const QORListValQORBaseUnknown_var& news) {
  try {
    QORBrpBridge* bridge = BridgeOf(target);
    if (!bridge) return kType5.Fail(9102);
    if (bridge->GetBridgeType() != kPairsByTag) return kType5.Fail(9103);
    QORListValQORBaseUnknown_var cleanOlds, cleanNews;
    QORListValQORUnicodeString cleanRoles;
    QORMfRerouteServices::CheckAndModifyPackets(olds, news, roles, cleanOlds, cleanNews, cleanRoles, QORIMfBRep_var());
    QORList<QORBrpLocation_var> oldLocations, newLocations;
    if (FAILED(GetLocFromBA(cleanOlds, oldLocations))) return kType5.Fail(9104);
    if (FAILED(GetLocFromBA(cleanNews, newLocations))) return kType5.Fail(9105);
    if (oldLocations.Size() != newLocations.Size()) return kType5.Fail(9106);
    return QORBrpBridge::ModifyLocationsForReroute_Type5(bridge, oldLocations, newLocations);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kType5.Fail(9199);
  }
}

HRESULT QORMfRerouteReplacePacket::ReplacePacketBridge(const QORBaseUnknown_var& target,
                                                       const QORListValQORUnicodeString& roles,
                                                       const QORListValQORBaseUnknown_var& olds,
                                                       const QORListValQORBaseUnknown_var& news,
                                                       const QORListValQORISpecObject_var& specifics,
                                                       QORRawCollint& results, QORListValQORUnicodeString&) {
  QORBrpBridge* bridge = BridgeOf(target);
  if (!bridge) return E_FAIL;
  if (bridge->GetBridgeType() == kPairsByTag) return ReplacePacketBridgeType5(target, roles, olds, news);
  try {
    QORList<QORReportSelect_var> originals, rerouted;
    QORReportGNBridgeServices::GetSelectorsForBridgeReroute(bridge, originals);
    const QORISpecObject_var feature = As<QORISpecObject>(target);
    for (const QORReportSelect_var& original : originals) {
      QORReportSelect_var working = original ? original->Duplicate() : QORReportSelect_var();
      for (int index = 1; index <= roles.Size() && index <= olds.Size() && index <= news.Size() && working; ++index) {
        if (!IsBridgeRole(roles[index])) continue;
        QORReportSelect_var next;
        results.Append(GetReroutedSelector(feature, 1, specifics, working.Get(), olds[index], news[index], next));
        // A triple that names nothing anew ends the walk of this selector.
        if (!next) break;
        working = next;
      }
      rerouted.Append(working);
    }
    QORReportGNBridgeServices::SetSelectorListForBridgeReroute(bridge, originals, rerouted);
  } catch (const QORThrown& thrown) {
    // The bridge may have been handed only part of its selectors: no reroute to report as done.
    thrown.Flush();
    return E_FAIL;
  }
  return S_OK;
}
