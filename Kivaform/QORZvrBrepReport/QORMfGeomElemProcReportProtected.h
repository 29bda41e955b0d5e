#pragma once
// The fast-run data of a geometrical element's procedural report, read back from the naming graph: the scopes
// its last report took as operands, the parents of its scope matched to them, their bodies and the journal
// of its last operation. The switch NO_FAST_UPDATE_KIVA forbids the fast run.

#include <cstdint>
#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Naming/QORIMfProcReportProtected.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORMetaClass.h"

class QORSoftwareConfiguration;

/// Feature numbers: the 32-bit identifiers of scopes and features.
using QORRawCollQORDIEZELE = QORList<std::uint32_t>;

class QORMfGeomElemProcReportProtected : public QORIMfProcReportProtected {
  QOR_CLASS(QORMfGeomElemProcReportProtected);

 public:
  /// What stops the data computation without an error.
  enum Status : int {
    StatusGoOn = 0,
    StatusNoScope = 12301,
    StatusNoTraceOfOperands = 12303,
    StatusNoParentScope = 12401,
    StatusParentCountDiffers = 12402,
    StatusSeveralUnmatched = 12403,
  };

  int ComputeFastRunData(QORFastRunData* fastRun, int kind, int mode, QORListValQORBaseUnknown_var* features) override;
  HRESULT GetBodiesAndRecomputeJournal(QORRZLJournalList* journal, QORListPtrQORBody& bodies, QORBody*& body,
                                       int complete, int topologyType) override;

  /// The bodies of the last operation: the inputs it took (the matched parent scopes' bodies), the operands
  /// it takes now, its result and its journal (new, the caller's). With `numbers`, each operand scope's
  /// number is appended to the collection it points at (made when empty).
  HRESULT ComputeDataOfOldOperation(int kind, std::unique_ptr<QORRawCollQORDIEZELE>* numbers,
                                    QORListPtrQORBody& inputBodies, QORListPtrQORBody& operandBodies,
                                    QORBody*& previousBody, std::unique_ptr<QORRZLJournalList>& journal, int& status);
  /// Matches the scope's parents to the operand scopes by number; one left over takes the parent left.
  static HRESULT GlobalComputeOldScopeInputByParents(QORBrpGraph* graph, QORBrpScope* scope,
                                                     const QORListPtrQORBrpScope& operands,
                                                     QORListPtrQORBrpScope& matched, int& status);
  /// Counts the matched scopes that leave no trace in the scope.
  static HRESULT ValideListOldScopeInput(QORBrpScope* scope, const QORListPtrQORBrpScope& operands,
                                         const QORListPtrQORBrpScope& matched, int& unvalidated);
  /// True when NO_FAST_UPDATE_KIVA is set; read once a process.
  static bool IsNoFastUpdate();

 private:
  QORISpecObject_var Feature();
};
