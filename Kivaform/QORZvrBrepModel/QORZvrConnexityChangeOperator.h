#pragma once
// Which feature last changed the connexity of a selected sub-element.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepModel/QORZvrConnexityChangeOperatorByScope.h"

/// Goes back through the history of a set of nodes of one scope to the oldest scope in which the same set
/// still stands for the same piece of topology: no node generated or covered, none merged from several, no
/// piece split off. The colour code takes the feature of that scope as the one whose properties apply. One
/// search object per scope met keeps its answers until Reset, a change of level or the destruction.
class QORZvrConnexityChangeOperator : public QORBaseUnknown {
  QOR_CLASS(QORZvrConnexityChangeOperator);

 public:
  ~QORZvrConnexityChangeOperator() override;

  /// Holds the configuration; a configuration of another level drops the cached answers first.
  HRESULT SetConfiguration(QORSoftwareConfiguration* configuration);
  /// The configuration held; the handle must be empty on entry.
  HRESULT GetConfiguration(QORSoftwareConfiguration_var& configuration);
  HRESULT GetOldestScopeKeepingSameConnexity(QORBrpScope* scope, const QORListPtrQORBrpObject& nodes,
                                             QORBrpScope*& oldest, QORListPtrQORBrpObject& oldestNodes);
  /// Releases the configuration and every per-scope search.
  HRESULT Reset();
  HRESULT IsOperatorEmpty(bool& empty) const;

 private:
  HRESULT GetConfigurationLevel(int& level);
  HRESULT LocateCreateScope(QORBrpScope* scope, QORZvrConnexityChangeOperatorByScope_var& byScope);

  QORSoftwareConfiguration_var configuration_;
  QORList<QORZvrConnexityChangeOperatorByScope_var> byScopes_;
};
