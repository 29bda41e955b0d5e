#pragma once
// The selectors that a replace packet rewrites: one selector rerouted from an old element to a new one, and
// the selectors of a naming bridge rerouted triple by triple.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpLocation;

class QORMfRerouteReplacePacket {
 public:
  QORMfRerouteReplacePacket() = delete;

  /// The selector that names in the new element what `selector` named in the old one, in `rerouted` (null
  /// when nothing came out); the support-level form of the selectors with `withSupport`. 1 when the triple
  /// was processed, 0 on failure.
  static int GetReroutedSelector(const QORISpecObject_var& brep, int withSupport,
                                 const QORListValQORISpecObject_var& specifics, QORReportSelect* selector,
                                 const QORBaseUnknown_var& oldElement, const QORBaseUnknown_var& newElement,
                                 QORReportSelect_var& rerouted);
  /// The selector rerouted through a specific element that publishes the old element: `rerouted` from the
  /// working selector; E_FAIL when none comes out.
  static HRESULT GetSpecificReroutedSelector(const QORIBRepAccess_var& oldAccess, const QORISpecObject_var& oldMaster,
                                             const QORIBRepAccess_var& newAccess, const QORISpecObject_var& newMaster,
                                             const QORListValQORISpecObject_var& specifics,
                                             QORReportSelect* oldSelector, QORReportSelect* newSelector,
                                             QORReportSelect* selector, QORReportSelect_var& rerouted);
  /// The selector rerouted for the delegate replace of a role: the old and new elements taken on their
  /// supports. S_OK once the reroute ran.
  static HRESULT ModifySelector(QORReportSelect* selector, const QORUnicodeString& role,
                                const QORListValQORISpecObject_var& specifics, const QORBaseUnknown_var& oldElement,
                                const QORBaseUnknown_var& newElement, const QORISpecObject_var& oldSupport,
                                const QORISpecObject_var& newSupport, QORReportSelect_var& rerouted);
  /// Re-points the target's bridge that pairs by tag from the nodes of the packet's old elements to those of
  /// its new ones; the target is a feature with a bridge, or the bridge itself.
  static HRESULT ReplacePacketBridgeType5(const QORBaseUnknown_var& target, const QORListValQORUnicodeString& roles,
                                          const QORListValQORBaseUnknown_var& olds,
                                          const QORListValQORBaseUnknown_var& news);
  /// Appends the location of the node that each access's feature associates with each of its cells.
  static HRESULT GetLocFromBA(const QORListValQORBaseUnknown_var& accesses,
                              QORList<QORHandle<QORBrpLocation>>& locations);
  /// Reroutes the selectors of the target's naming bridge for the triples of the bridge roles; one result
  /// code per selector and triple.
  static HRESULT ReplacePacketBridge(const QORBaseUnknown_var& target, const QORListValQORUnicodeString& roles,
                                     const QORListValQORBaseUnknown_var& olds, const QORListValQORBaseUnknown_var& news,
                                     const QORListValQORISpecObject_var& specifics, QORRawCollint& results,
                                     QORListValQORUnicodeString& messages);
};
