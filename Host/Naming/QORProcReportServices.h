#pragma once
// Services on procedural reports: the journal of an operation already stored, rebuilt from the graph, and the
// naming of an imported sub-element.

#include "Host/Kernel/QORBody.h"
#include "Host/Naming/QORBrpGraph.h"

class QORRZLJournalList;
class QORSoftwareConfiguration;

class QORProcReportServices {
 public:
  /// Names the result of an import of a sub-element of another result: a new scope of the feature in `graph`
  /// on `body`, the feature's earlier live scopes deleted. Each followed cell (`topologyType` 0), domain (1)
  /// or both (10) of the body gets a node keyed by what it was copied from: the journal leads it back to
  /// cells of the source's result, whose nodes among `nodes` (the source nodes the import stands on; any of
  /// the source's when empty) stand for it, the nodes of the faces around an ordinary edge or vertex among
  /// them. The key is made of the labels of those nodes, so that the import's nodes are named again alike
  /// after every synchronisation, and without the source: a source of another document may be closed first
  /// and is not saved with this graph. A cell copied from nothing the source names is keyed by its rank, as
  /// a report would. In the source's own graph the nodes are also the sons of the source nodes, and the scope
  /// is bridged to the source as a store in a copy of `namingType` is (QORProcReport::NamingType).
  /// Null, with nothing made, for an argument it cannot use; a host error for a source that is no longer
  /// live, before anything is made.
  static QORBrpScope* ReportForImportSubElem(QORBrpGraph* graph, const QORBaseUnknown_var& feature,
                                             const QORBody_var& body, QORBrpScope* source,
                                             const QORListPtrQORBrpObject& nodes, QORRZLJournalList* journal,
                                             int namingType, int topologyType);
  /// Reports into `journal` what the scope's own nodes say of the operation that made them from the
  /// parent scopes: a node fathered by modification is a modification of its fathers' cells, one fathered by
  /// generation a creation from them, one without fathers a creation from nothing, and a node of a parent
  /// scope that the scope lists unchanged a keep. `topologyType` chooses the nodes: 0 cells, 1 domains,
  /// 10 all. S_OK, or E_FAIL without scope, journal or a known topology type.
  static HRESULT ComputeOldJournal(const QORListPtrQORBrpScope& parents, const QORBrpScope* scope,
                                   QORSoftwareConfiguration* configuration, QORRZLJournalList* journal,
                                   int topologyType);
};
