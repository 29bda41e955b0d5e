#pragma once
// The search of the connexity change operator within one scope, with its answers cached by node.

#include <memory>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Naming/QORBrpIntIntHTable.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpShortAtomTable.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORBreadcrumb.h"

/// Finds, for node sets of one scope, the parent scope in which the same nodes still stand for the same piece
/// of topology, and remembers each answer for every node of the set it was asked for.
class QORZvrConnexityChangeOperatorByScope : public QORBaseUnknown {
  QOR_CLASS(QORZvrConnexityChangeOperatorByScope);

 public:
  ~QORZvrConnexityChangeOperatorByScope() override;

  /// The algorithm level of a configuration: 1 without one, else 3 from a value of 500 of the modification
  /// of graphic properties and attributes, 2 from 400, 1 below.
  static int LevelOf(const QORSoftwareConfiguration* configuration);

  HRESULT Initialize(QORSoftwareConfiguration* configuration, QORBrpScope* scope);
  HRESULT SetInitScope(QORBrpScope* scope);
  HRESULT GetInitScope(QORBrpScope*& scope);
  HRESULT SetConfiguration(QORSoftwareConfiguration* configuration);
  HRESULT GetConfigurationLevel(int& level);
  /// The parent scope and nodes that keep the connexity of the nodes; the init scope and the same nodes when
  /// no parent keeps it.
  HRESULT GetParentScopeKeepingSameConnexity(const QORListPtrQORBrpObject& nodes, QORBrpScope*& parent,
                                             QORListPtrQORBrpObject& parentNodes);
  HRESULT GetParentScopeKeepingSameConnexity_V1(const QORListPtrQORBrpObject& nodes, QORBrpScope*& parent,
                                                QORListPtrQORBrpObject& parentNodes);
  /// Tries first, for nodes that all lie outside the init scope, the scope of the first of them.
  HRESULT GetParentScopeKeepingSameConnexity_V2(const QORListPtrQORBrpObject& nodes, QORBrpScope*& parent,
                                                QORListPtrQORBrpObject& parentNodes);
  /// The nodes of the scope in the partitions of the nodes that are not among them.
  HRESULT GetSameConnexityNodes(QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                                QORListPtrQORBrpObject& sameConnexity);
  /// False when the node has a modification child in the init scope outside the nodes (a split), or, at level
  /// 3, one in another live scope.
  HRESULT UniqueBrothersOfFather(QORBrpObject* father, const QORListPtrQORBrpObject& nodes, QORBrpScope* scope,
                                 bool& unique);
  HRESULT Reset();

 private:
  /// The nodes asked, sorted: those of other scopes, and the single parents of those of the init scope.
  struct Sorting {
    QORListPtrQORBrpObject foreign;
    QORListPtrQORBrpObject parents;
    bool kept = false;
  };
  /// The search of both versions under the version's breadcrumb; `ownScopeFirst` for the second.
  HRESULT SearchKeepingSameConnexity(const QORTrail& trail, bool ownScopeFirst, const QORListPtrQORBrpObject& nodes,
                                     QORBrpScope*& parent, QORListPtrQORBrpObject& parentNodes);
  /// The move of nodes that all lie outside the init scope into the scope of the first of them.
  HRESULT TryOwnScopeOfFirst(const QORListPtrQORBrpObject& nodes, const Sorting& sorting, bool& moved,
                             QORBrpScope*& parent, QORListPtrQORBrpObject& parentNodes);
  HRESULT SortNodes(const QORListPtrQORBrpObject& nodes, Sorting& sorting, int nullCode, int noScopeCode);
  /// The first parent scope that holds one of the nodes, in the order of the nodes; null when none.
  static QORBrpScope* FirstParentScopeHolding(const QORListPtrQORBrpObject& nodes, const QORListPtrQORBrpScope& parents,
                                              int& failure, int nullCode, int nullScopeCode);
  static bool AllIn(const QORListPtrQORBrpObject& nodes, const QORBrpScope* scope);
  /// The search from the sorted nodes through the parent scopes: S_OK with `moved` when they move to one.
  HRESULT SearchInParents(const QORListPtrQORBrpObject& asked, const Sorting& sorting,
                          const QORListPtrQORBrpScope& parents, bool& moved, QORBrpScope*& parent,
                          QORListPtrQORBrpObject& parentNodes);
  /// The move of the nodes to the candidate scope once it is known, with its checks.
  HRESULT MoveToCandidate(const QORListPtrQORBrpObject& asked, const Sorting& sorting, QORBrpScope* candidate,
                          bool& moved, QORListPtrQORBrpObject& parentNodes);
  HRESULT AllUniqueBrothers(const QORListPtrQORBrpObject& fathers, const QORListPtrQORBrpObject& asked, bool& unique,
                            int nullCode, int failureCode);
  bool FindInCache(const QORListPtrQORBrpObject& nodes, QORBrpScope*& parent,
                   QORListPtrQORBrpObject& parentNodes) const;
  HRESULT StoreInCache(const QORListPtrQORBrpObject& nodes, QORBrpScope* parent,
                       const QORListPtrQORBrpObject& parentNodes);

  QORSoftwareConfiguration_var configuration_;
  int level_ = 0;
  /// The breadcrumb of the version that runs the search.
  const QORTrail* search_ = nullptr;
  QORBrpScope* initScope_ = nullptr;
  std::unique_ptr<QORBrpIntIntHTable> scopeByNode_;
  std::unique_ptr<QORBrpIntIntHTable> entryByNode_;
  int entryCount_ = 0;
  std::unique_ptr<QORBrpShortAtomTable> entries_;
};
using QORZvrConnexityChangeOperatorByScope_var = QORHandle<QORZvrConnexityChangeOperatorByScope>;
