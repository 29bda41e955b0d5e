#pragma once
// The nodes of a copy scope that stand for nodes of its reference scope, found cheaply for many nodes.

#include <memory>

#include "Host/Naming/QORBrpBridge.h"
#include "Host/Naming/QORBrpNodesKeyHashTable.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

/// Finds, for the nodes of a reference scope, the nodes of a copy scope (across a bridge, or the next scope of
/// the same history) that stand for the same topology. It looks the bridge up once, answers from the bridge's
/// source-target cache when there is one, from a table of the copy's naming keys built once, and only then
/// through the bridge strategies, a reverse check and geometry. The colour code carries per-node data through
/// it.
class QORZvrNodesSearchOptimizator {
 public:
  QORZvrNodesSearchOptimizator(QORBrpScope* reference, QORBrpScope* copy);
  virtual ~QORZvrNodesSearchOptimizator();
  QORZvrNodesSearchOptimizator(const QORZvrNodesSearchOptimizator&) = delete;
  QORZvrNodesSearchOptimizator& operator=(const QORZvrNodesSearchOptimizator&) = delete;

  HRESULT SetRefScope(QORBrpScope* scope);
  /// Another copy scope: the bridge and the key table of the old one are dropped with it.
  HRESULT SetCopyScope(QORBrpScope* scope);
  /// The copy nodes of the node, into an empty list; with a non-zero mode, only the cheap searches run.
  HRESULT FindCorrespNodesInCopyGlobale(QORBrpObject* node, QORListPtrQORBrpObject& nodes,
                                        const QORBaseUnknown_var& access, int mode);
  /// Asks that the bridge's source-target cache be dropped at the end; E_FAIL once a search has run.
  HRESULT PleaseFinallyDestroyCacheBrpEleSourceTargetInBridge();

 private:
  HRESULT FindCorrespNodesInCopyOptimized(QORBrpObject* node, QORListPtrQORBrpObject& nodes, int mode);
  HRESULT FindCorrespNodesInBridgeCache(QORBrpObject* node, QORListPtrQORBrpObject& nodes);
  HRESULT FindCorrespNodesInCopyGlobaleRatrapError(QORReportSelect* selector, QORBrpObject* node,
                                                   QORListPtrQORBrpObject& nodes);
  /// A better access for the node: that of the one simplification node among the access's nodes.
  HRESULT OptimizeBRepAccess(QORBaseUnknown_var& access, QORBrpObject* node);
  static HRESULT FindCorrespNodesByGeometry(QORBrpScope* reference, QORBrpObject* node, QORBrpScope* copy,
                                            const QORListPtrQORBrpObject& candidates, QORListPtrQORBrpObject& nodes);

  HRESULT ChildrenInCopy(QORBrpObject* node, QORListPtrQORBrpObject& nodes) const;
  HRESULT BuildKeyTable();
  HRESULT NodesOfKeys(QORBrpObject* node, QORListPtrQORBrpObject& nodes) const;
  HRESULT NodesOfObject(QORBrpObject* node, QORListPtrQORBrpObject& nodes) const;
  /// The access's usable selector, trying the accesses of its other nodes; null when none is usable.
  HRESULT UsableSelector(QORBaseUnknown_var& access, QORBrpObject* node, int candidates,
                         QORZvrHandedSelector& selector);
  /// Holds the selector of the access, given back to it through its private interface.
  static void HoldSelectorOf(const QORBaseUnknown_var& access, QORZvrHandedSelector& selector);
  /// Confirms the candidates by geometry, as the global search does once its strategy has given them.
  void ByGeometry(QORBrpObject* node, QORListPtrQORBrpObject strategy, const QORListPtrQORBrpObject& optimized,
                  QORListPtrQORBrpObject& nodes, HRESULT& status);
  void ForgetBridge();

  QORBrpScope* reference_ = nullptr;
  QORBrpScope* copy_ = nullptr;
  QORBrpBridge* bridge_ = nullptr;
  int bridgeType_ = 0;
  int dropBridgeCache_ = 0;
  int keyTableBuilds_ = 0;
  int searches_ = 0;
  /// The bridge of the copy scope was looked up (on the first search after the copy scope was set).
  bool bridgeLooked_ = false;
  std::unique_ptr<QORBrpNodesKeyHashTable> keyTable_;
};
