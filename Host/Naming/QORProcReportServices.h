#pragma once
// Services on procedural reports: the journal of an operation already stored, rebuilt from the graph.

#include "Host/Naming/QORBrpGraph.h"

class QORRZLJournalList;
class QORSoftwareConfiguration;

class QORProcReportServices {
 public:
  /// Reports into `journal` what the scope's own nodes say of the operation that made them from the
  /// parent scopes: a node fathered by modification is a modification of its fathers' cells, one fathered by
  /// generation a creation from them, one without fathers a creation from nothing, and a node of a parent
  /// scope that the scope lists unchanged a keep. `topologyType` chooses the nodes: 0 cells, 1 domains,
  /// 10 all. S_OK, or E_FAIL without scope, journal or a known topology type.
  static HRESULT ComputeOldJournal(const QORListPtrQORBrpScope& parents, const QORBrpScope* scope,
                                   QORSoftwareConfiguration* configuration, QORRZLJournalList* journal,
                                   int topologyType);
};
