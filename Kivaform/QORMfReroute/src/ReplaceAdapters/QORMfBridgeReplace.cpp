// The replace adapter of naming-graph bridges: a bridge whose selectors name a replaced element, re-pointed
// through the bridge reroute with the master features its selectors need.

#include "Kivaform/QORMfReroute/QORMfBridgeReplace.h"

#include <set>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORReportGNBridgeServices.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfReroute/QORMfRerouteFindValidElementForReplace.h"
#include "Kivaform/QORMfReroute/QORMfRerouteReplacePacket.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

// Lets a naming bridge take part in replace commands by forwarding each request to the shared
// reroute services. Single and packet replaces both end in RerouteBridge, which first gathers the
// master features behind the bridge's selectors and then hands them over with the roles, old
// elements and new elements. The three lists run in parallel, and the lists here are indexed from
// 1. Exceptions raised while comparing or rerouting are flushed and turned into E_FAIL, so they
// don't reach the caller.
QOR_REGISTER(QORMfBridgeReplace)
    .Kind(3)
    .Component("Kivaform")
    .Extends("QORBrpRoot")
    .Answers<QORIReplacable, QORIReplace, QORIReplacePacket, QORIReplaceUI>();

namespace {

/// The master features of the selectors' features, as the selectors name them.
QORListValQORISpecObject_var MastersNamedBy(QORBrpBridge* bridge) {
  // The container that holds the bridge's graph serves as the naming context in which each
  // selector is resolved below.
  const QORINamingContext_var context = As<QORINamingContext>(QORZvlGNServices::FindSpecContainer(bridge->GetGraph()));
  QORList<QORReportSelect_var> selectors;
  QORReportGNBridgeServices::GetSelectorsForBridgeReroute(bridge, selectors);
  QORListValQORBaseUnknown_var named;
  for (int index = 1; index <= selectors.Size(); ++index)
    QORMfBRepResolve::GetNecessaryFeatures(selectors[index].Get(), context, named);
  QORListValQORISpecObject_var masters;
  // Features without a master are skipped. Two features may share one master, so the result can
  // hold duplicates, which GetNecessaryFeatures removes.
  for (int index = 1; index <= named.Size(); ++index)
    if (auto master = QORMfProceduralServices::GetMasterFeature(As<QORISpecObject>(named[index]), 0))
      masters.Append(master);
  return masters;
}

}  // namespace

HRESULT QORMfBridgeReplace::AllowReplace(const QORUnicodeString&, const QORBaseUnknown_var&, int& allowed) {
  // Every role and element is let through here; whether a given new element fits is judged later,
  // in IsElementValidForReplace.
  allowed = 1;
  return S_OK;
}

HRESULT QORMfBridgeReplace::IsElementValidForReplace(const QORUnicodeString&, const QORBaseUnknown_var& newElement,
                                                     QORUnicodeString&, int& validity,
                                                     const QORBaseUnknown_var& oldElement) {
  try {
    // The comparison takes the old element before the new one, the reverse of this method's own
    // parameter order.
    const HRESULT compared = QORMfRerouteFindValidElementForReplace::CompareSelectionsForReplace(
        QORBaseUnknown_var(), oldElement, newElement);
    // Only S_OK counts as a match. Another success code such as S_FALSE also gives validity 0,
    // while the method itself still returns S_OK.
    validity = compared == S_OK ? 1 : 0;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

HRESULT QORMfBridgeReplace::Replace(const QORUnicodeString& role, QORBaseUnknown_var& newElement,
                                    const QORBaseUnknown_var& oldElement) {
  QORRawCollint results;
  QORListValQORUnicodeString messages;
  // The one code of the triple is the answer; a reroute that raised did nothing and says so.
  if (FAILED(RerouteBridge({role}, {oldElement}, {newElement}, results, messages))) return E_FAIL;
  // With one code in the list, that code becomes the return value; with none or several, the
  // method returns 0, which is S_OK. The messages gathered by the reroute are dropped here.
  return results.Size() == 1 ? static_cast<HRESULT>(results[1]) : 0;
}

HRESULT QORMfBridgeReplace::ReplacePacket(const QORListValQORUnicodeString& roles,
                                          const QORListValQORBaseUnknown_var& oldElements,
                                          const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                                          QORListValQORUnicodeString& messages) {
  // The lists are matched by index, so two roles with two old elements and one new element are
  // refused before anything is rerouted.
  if (oldElements.Size() != newElements.Size() || oldElements.Size() != roles.Size()) return E_FAIL;
  return RerouteBridge(roles, oldElements, newElements, results, messages);
}

HRESULT QORMfBridgeReplace::RerouteBridge(const QORListValQORUnicodeString& roles,
                                          const QORListValQORBaseUnknown_var& oldElements,
                                          const QORListValQORBaseUnknown_var& newElements, QORRawCollint& results,
                                          QORListValQORUnicodeString& messages) {
  try {
    QORListValQORISpecObject_var necessary;
    // If the extended object is no QORBrpBridge, the list stays empty and the reroute still runs
    // with it.
    GetNecessaryFeatures(this, necessary);
    // The per-triple codes in `results` tell what was done.
    QORMfRerouteReplacePacket::ReplacePacketBridge(ImplementationOf(this), roles, oldElements, newElements, necessary,
                                                   results, messages);
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

HRESULT QORMfBridgeReplace::FindValidElementForReplace(const QORUnicodeString& role, const QORPathElement* path,
                                                       const QORBaseUnknown* element, QORBaseUnknown_var& found) {
  return QORMfRerouteFindValidElementForReplace::FindValidElementForReplace(QORIMfBRep_var(), role, path, element,
                                                                            found);
}

HRESULT QORMfBridgeReplace::GetNecessaryFeatures(QORMfBridgeReplace* extension,
                                                 QORListValQORISpecObject_var& features) {
  if (!extension) return E_FAIL;
  // The adapter is only an extension, so the bridge has to be fetched from the object it extends.
  // Another kind of object is no error: nothing is appended and S_OK is returned.
  auto* bridge = dynamic_cast<QORBrpBridge*>(extension->GetImpl(0));
  if (!bridge) return S_OK;
  std::set<std::uint32_t> numbers;
  const QORListValQORISpecObject_var masters = MastersNamedBy(bridge);
  // insert().second is true only for a number not met before. Masters numbered 12, 15, 12
  // therefore append the first two, in that order. Features already in the caller's list are
  // neither removed nor compared.
  for (int index = 1; index <= masters.Size(); ++index)
    if (numbers.insert(QORMfBRepServices::GetDiezele(masters[index])).second) features.Append(masters[index]);
  return S_OK;
}
