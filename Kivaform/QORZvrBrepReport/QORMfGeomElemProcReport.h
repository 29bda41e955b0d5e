#pragma once
// The procedural report of a geometrical element: a stack of report blocs, each holding the host report
// that a kernel operation journals into, the operands the feature recorded for it and their keys. A feature
// opens a bloc before its operation and stores it into the part's naming graph after.

#include <memory>
#include <vector>

#include "Host/Modeler/Naming/QORIMfProcReport.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/QORZvrBrepReport/QORIMfProcReportPriv.h"

class QORReportNamingStructure;
class QORMfReportNamingStructure;

class QORMfGeomElemProcReport : public QORIMfProcReport, public QORIMfProcReportPriv {
  QOR_CLASS(QORMfGeomElemProcReport);

 public:
  /// The boolean operation of a bloc that none was given for.
  static constexpr int kBoolOperNotSet = -12345;

  QORMfGeomElemProcReport();
  ~QORMfGeomElemProcReport() override;

  void CreateProcReport(QORSoftwareConfiguration* config, const QORListValQORBaseUnknown_var& specs,
                        const QORListValQORUnicodeString& keys, int boolOper, QORISpecObject_var& feature) override;
  void CreateProcReport(const QORListValQORBaseUnknown_var& specs, const QORListValQORUnicodeString& keys, int boolOper,
                        QORISpecObject_var& feature) override;
  HRESULT StoreProcReport(QORBaseUnknown_var& result) override;
  HRESULT StoreProcReport(QORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& specs,
                          const QORListValQORUnicodeString& keys, int boolOper, QORISpecObject_var& feature) override;
  HRESULT StoreProcReport(QORBaseUnknown_var& result, int mode, int boolOper, QORISpecObject_var& feature) override;
  HRESULT StoreProcReport(QORBaseUnknown_var& result, int mode, int boolOper) override;
  int DeleteProcReport() override;
  QORRZLJournalList* GetRZLJournalList() override;
  void InsertRZLJournalList(std::unique_ptr<QORRZLJournalList> journal) override;
  HRESULT GetGeoFactory(QORGeoFactory_var& factory) override;
  HRESULT StoreReportForInactive(int boolOper) override;
  HRESULT SetProcTranslateRule(int rule) override;
  QORProcReport* GetCurrentProcReport() override;
  void SetNbProcReportBloc(int nbBloc) override;
  HRESULT CreateReport(QORSoftwareConfiguration* config, QORBaseUnknown_var& startPoint) override;
  HRESULT CreateReport(QORBaseUnknown_var& startPoint) override;
  void StoreReportInCopy(QORBaseUnknown_var& result, int namingType) override;
  HRESULT CreateReportForDatum(QORSoftwareConfiguration* config) override;
  HRESULT StoreProcReportWithBridge(QORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& specs,
                                    const QORListValQORUnicodeString& keys, int boolOper,
                                    QORISpecObject_var& feature) override;
  HRESULT StoreProcReportWithBridge(QORBaseUnknown_var& result, int mode, int boolOper,
                                    QORISpecObject_var& feature) override;

  int GetNbOperands() override;
  QORReportAppliElt* GetOperand(int ioperand) override;
  QORISpecObject_var GetReportedFeature(int boolOper, const QORISpecObject_var& feature) override;
  QORSoftwareConfiguration* GetCurrentConfig(QORSoftwareConfiguration*& config) override;
  void GetBoolOperAndFeatureRef(int& boolOper, QORISpecObject_var& feature) override;
  void SetListExtractedNodes(QORListPtrQORBrpObject& nodes) override;
  HRESULT StoreReportWithPartialBridge(const QORListValQORBaseUnknown_var& bodies, int mode,
                                       QORListPtrQORBrpObject& firstNodes,
                                       QORListPtrQORBrpObject& secondNodes) override;

  /// @name The bloc stack
  ///@{
  /// Opens a bloc, or resets the top one when the stack is full; answers the number of open blocs.
  int PushProcReportBloc();
  void ClearProcReportBlocs();
  void AllocateOperands(int max);
  /// The current bloc owns the operand from then on; one given to a full bloc or outside a bloc goes at once.
  int AddOperand(std::unique_ptr<QORReportAppliElt> operand);
  int AddOperandKeyIndex(int index);
  void ClearOperands();
  QORReportAppliElt** GetOperands();
  int GetNbOperandKeyIndices();
  int* GetOperandKeyIndices();
  void SetCurrentConfig(QORSoftwareConfiguration* config);
  void SetBoolOperAndFeatureRef(int boolOper, const QORISpecObject_var& feature);
  void SetCurrentProcReport(std::unique_ptr<QORProcReport> report);
  int GetNbProcReportBloc() const { return nbProcReportBloc_; }
  int GetCurrentProcReportBloc() const { return currentProcReportBloc_; }
  ///@}

  /// The naming graph of the owner's container; null when it has no container.
  QORBrpGraph* GetGraph();
  /// Makes the current bloc's host report; null when no configuration could be found.
  QORProcReport* CreateInternalProcReport(QORSoftwareConfiguration* config, QORBrpGraph* graph,
                                          QORReportAppliElt** operands, int nbOperands, int* keyIndices,
                                          int nbKeyIndices);
  void DumpProcReport(const char* label);

  /// @name Versioned copies
  /// A copy that names its cells for a synchronisation or a replace needs an owner whose copies were made
  /// by the versioned naming: its algorithm configuration says so, or a mark the owner keeps since its first
  /// copy by bridge.
  ///@{
  void SetZVLVersioning();
  bool IsZVLVersioned();
  ///@}

  /// Hands a report and its result to the host report's store and checks what it made.
  HRESULT Store(const QORISpecObject_var& target, QORProcReport* report, QORReportNamingStructure* result, int mode,
                QORReportAppliElt** operands, int nbOperands, int operandKind, int withBridge);

 private:
  struct BlocReport;

  HRESULT PreStore_1(QORBaseUnknown_var& result, int mode, int boolOper, QORISpecObject_var& feature, int withBridge);
  HRESULT PreStore_2(QORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& specs,
                     const QORListValQORUnicodeString& keys, int boolOper, QORISpecObject_var& feature, int withBridge);
  void InvalidateOldResult(const QORISpecObject_var& target);
  int CopyNamingType(int namingType);

  QORISpecObject_var Owner();
  BlocReport* OpenBloc();
  BlocReport& RequireBloc();
  void FreeBloc(int slot);
  void RecordOperands(QORSoftwareConfiguration* config, QORBrpGraph* graph, const QORListValQORBaseUnknown_var& specs,
                      const QORListValQORUnicodeString& keys, int boolOper, QORISpecObject_var& feature);
  std::unique_ptr<QORMfReportNamingStructure> ResultNamingStructure(const QORISpecObject_var& target,
                                                                    const QORBaseUnknown_var& result);
  void TraceStore(int boolOper, const QORISpecObject_var& target, const QORBaseUnknown_var& result);

  int nbProcReportBloc_ = 1;
  int currentProcReportBloc_ = 0;
  std::vector<std::unique_ptr<BlocReport>> procReportBlocs_;
  QORListPtrQORBrpObject listExtractedNodes_;
};
