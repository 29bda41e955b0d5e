// Which feature last changed the connexity of a selected sub-element: the walk back through the scopes of the
// history, with the configuration and cache of the search.

#include "Kivaform/QORZvrBrepModel/QORZvrConnexityChangeOperator.h"

#include "Host/Naming/QORBrpHashTable.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"

// Walks from a scope back through its parent scopes for as long as the selected nodes keep their
// connexity, and returns the last scope reached with the matching nodes. Each step is answered by
// a per-scope search object, made on first need and kept in a list, so that later walks through
// the same scope reuse its cached answers. The configuration is shared by these objects through
// the level it gives, and a change of level discards them all.
QOR_REGISTER(QORZvrConnexityChangeOperator).Base("QORBaseUnknown").Component("Kivaform");

namespace {
constexpr QORTrail kReset{"Erreur QORZvrConnexityChangeOperator::Reset;"};
constexpr QORTrail kOldest{"Erreur QORZvrConnexityChangeOperator::GetOldestScopeKeepingSameConnexity;"};
constexpr QORTrail kLocate{"Erreur QORZvrConnexityChangeOperator::LocateCreateScope;"};
constexpr QORTrail kGetConfiguration{"Erreur QORZvrConnexityChangeOperator::GetConfiguration;"};
constexpr QORTrail kSetConfiguration{"Erreur QORZvrConnexityChangeOperator::SetConfiguration;"};
constexpr QORTrail kLevel{"Erreur QORZvrConnexityChangeOperator::GetConfigurationLevel;"};
}  // namespace

QORZvrConnexityChangeOperator::~QORZvrConnexityChangeOperator() { Reset(); }

// Drops the configuration as well as the searches, so a caller that wants to keep a configuration
// has to set it again afterwards. The searches are emptied before the list releases them.
HRESULT QORZvrConnexityChangeOperator::Reset() {
  return kReset.Guard(9299, [&] {
    configuration_ = {};
    for (const QORZvrConnexityChangeOperatorByScope_var& byScope : byScopes_)
      if (byScope) byScope->Reset();
    byScopes_.RemoveAll();
    return S_OK;
  });
}

HRESULT QORZvrConnexityChangeOperator::IsOperatorEmpty(bool& empty) const {
  empty = byScopes_.IsEmpty();
  return S_OK;
}

HRESULT QORZvrConnexityChangeOperator::GetConfigurationLevel(int& level) {
  level = 0;
  return kLevel.Guard(9699, [&] {
    level = QORZvrConnexityChangeOperatorByScope::LevelOf(configuration_.Get());
    return S_OK;
  });
}

HRESULT QORZvrConnexityChangeOperator::SetConfiguration(QORSoftwareConfiguration* configuration) {
  return kSetConfiguration.Guard(9699, [&]() -> HRESULT {
    if (!configuration) return kSetConfiguration.Fail(9601);
    if (!configuration_) {
      configuration_ = QORSoftwareConfiguration_var(configuration);
      return S_OK;
    }
    int oldLevel = 0;
    // The old level has to be read before the configuration is replaced. Values 420 and 480 both
    // give level 2, so the searches stay; going from 480 to 500 gives level 3 and empties them.
    if (FAILED(GetConfigurationLevel(oldLevel))) return kSetConfiguration.Fail(9605);
    configuration_ = QORSoftwareConfiguration_var(configuration);
    int newLevel = 0;
    if (FAILED(GetConfigurationLevel(newLevel))) return kSetConfiguration.Fail(9610);
    // The cached answers belong to the level they were searched at.
    if (newLevel != oldLevel) {
      Reset();
      // Reset has just cleared the configuration set above.
      configuration_ = QORSoftwareConfiguration_var(configuration);
    }
    return S_OK;
  });
}

HRESULT QORZvrConnexityChangeOperator::GetConfiguration(QORSoftwareConfiguration_var& configuration) {
  return kGetConfiguration.Guard(9599, [&]() -> HRESULT {
    // The caller must pass an empty variable: a filled one is cleared and the call fails.
    if (configuration) {
      configuration = {};
      return kGetConfiguration.Fail(9501);
    }
    if (!configuration_) return kGetConfiguration.Fail(9502);
    configuration = configuration_;
    return S_OK;
  });
}

HRESULT QORZvrConnexityChangeOperator::LocateCreateScope(QORBrpScope* scope,
                                                         QORZvrConnexityChangeOperatorByScope_var& byScope) {
  byScope = {};
  return kLocate.Guard(9499, [&]() -> HRESULT {
    if (!scope) return kLocate.Fail(9401);
    for (const QORZvrConnexityChangeOperatorByScope_var& existing : byScopes_) {
      if (!existing) return kLocate.Fail(9402);
      QORBrpScope* initScope = nullptr;
      if (FAILED(existing->GetInitScope(initScope)) || !initScope) return kLocate.Fail(9405);
      if (initScope == scope) {
        byScope = existing;
        return S_OK;
      }
    }
    const auto created = QORMake<QORZvrConnexityChangeOperatorByScope>();
    if (!created) return kLocate.Fail(9406);
    // The search joins the list only once initialized, so a failed one is not found by a later
    // call. A null configuration is accepted here and means level 1.
    if (FAILED(created->Initialize(configuration_.Get(), scope))) return kLocate.Fail(9407);
    byScopes_.Append(created);
    byScope = created;
    if (!byScope) return kLocate.Fail(9409);
    return S_OK;
  });
}

HRESULT QORZvrConnexityChangeOperator::GetOldestScopeKeepingSameConnexity(QORBrpScope* scope,
                                                                          const QORListPtrQORBrpObject& nodes,
                                                                          QORBrpScope*& oldest,
                                                                          QORListPtrQORBrpObject& oldestNodes) {
  // The results are emptied before the nodes are copied, so oldestNodes must not be the same list
  // as nodes.
  oldest = nullptr;
  oldestNodes.RemoveAll();
  const HRESULT result = kOldest.Guard(9399, [&]() -> HRESULT {
    if (!scope) return kOldest.Fail(9301);
    QORBrpScope* current = scope;
    QORListPtrQORBrpObject currentNodes = nodes;
    // Scopes that import each other (a damaged part) could send the walk round without end: it stops at the
    // first scope it meets again.
    QORBrpHashTable met;
    met.Insert(current);
    for (;;) {
      QORZvrConnexityChangeOperatorByScope_var byScope;
      if (FAILED(LocateCreateScope(current, byScope))) return kOldest.Fail(9303);
      if (!byScope) return kOldest.Fail(9304);
      QORBrpScope* parent = nullptr;
      QORListPtrQORBrpObject parentNodes;
      if (FAILED(byScope->GetParentScopeKeepingSameConnexity(currentNodes, parent, parentNodes)))
        return kOldest.Fail(9307);
      // A scope that answers with itself has no older scope to offer and ends the walk. If C
      // answers B, B answers A and A answers A, the result is A with the nodes of that last
      // answer. Insert returning 0 means the scope was already met.
      if (parent == current || met.Insert(parent) == 0) {
        oldest = parent;
        oldestNodes = parentNodes;
        return S_OK;
      }
      current = parent;
      currentNodes = parentNodes;
    }
  });
  if (FAILED(result)) {
    oldest = nullptr;
    oldestNodes.RemoveAll();
  }
  return result;
}
