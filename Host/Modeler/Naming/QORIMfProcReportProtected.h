#pragma once
// What the fast update asks of a feature's procedural report: the data of a fast run (the bodies its last
// operation took and takes now, and that operation's journal), and the bodies and journal of its last
// operation read back from the naming graph.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Naming/QORFastRunData.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIMfProcReportProtected : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfProcReportProtected);

 public:
  /// Gives the fast-run data to `fastRun`. `kind` 0 reads the report's operands, 1 the feature's own scope
  /// and its body's output; with `features`, only the inputs of those features are taken as replaced, else
  /// with `mode` 1 all of them. 1 when an error cancels the fast run, else 0 or the status of the data.
  virtual int ComputeFastRunData(QORFastRunData* fastRun, int kind, int mode,
                                 QORListValQORBaseUnknown_var* features) = 0;
  /// Fills `journal` with what the feature's scope says its last operation did, and gives the bodies of its
  /// parent scopes and its own; `complete` 1 completes the journal with the cells kept. `topologyType`: 0
  /// cells, 1 domains, 10 all.
  virtual HRESULT GetBodiesAndRecomputeJournal(QORRZLJournalList* journal, QORListPtrQORBody& bodies, QORBody*& body,
                                               int complete, int topologyType) = 0;
};
using QORIMfProcReportProtected_var = QORHandle<QORIMfProcReportProtected>;
