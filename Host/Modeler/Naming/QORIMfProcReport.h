#pragma once
// The procedural report of a geometric feature, as the feature implementations see it: open a report on the
// operands, let the kernel operation report into its journal, then store it into the part's naming graph.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Runtime/QORList.h"

class QORProcReport;
class QORRZLJournalList;
class QORSoftwareConfiguration;

class QORIMfProcReport : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfProcReport);

 public:
  /// Opens a report and records its operands, each with its key.
  virtual void CreateProcReport(QORSoftwareConfiguration* config, const QORListValQORBaseUnknown_var& specs,
                                const QORListValQORUnicodeString& keys, int boolOper, QORISpecObject_var& feature) = 0;
  virtual void CreateProcReport(const QORListValQORBaseUnknown_var& specs, const QORListValQORUnicodeString& keys,
                                int boolOper, QORISpecObject_var& feature) = 0;
  virtual HRESULT StoreProcReport(QORBaseUnknown_var& result) = 0;
  virtual HRESULT StoreProcReport(QORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& specs,
                                  const QORListValQORUnicodeString& keys, int boolOper,
                                  QORISpecObject_var& feature) = 0;
  virtual HRESULT StoreProcReport(QORBaseUnknown_var& result, int mode, int boolOper, QORISpecObject_var& feature) = 0;
  virtual HRESULT StoreProcReport(QORBaseUnknown_var& result, int mode, int boolOper) = 0;
  /// Closes the current report; answers the number of reports still open.
  virtual int DeleteProcReport() = 0;
  virtual QORRZLJournalList* GetRZLJournalList() = 0;
  /// Takes `journal` into the current report's journal; a journal the report cannot take is freed.
  virtual void InsertRZLJournalList(std::unique_ptr<QORRZLJournalList> journal) = 0;
  virtual HRESULT GetGeoFactory(QORGeoFactory_var& factory) = 0;
  virtual HRESULT StoreReportForInactive(int boolOper) = 0;
  virtual HRESULT SetProcTranslateRule(int rule) = 0;
  virtual QORProcReport* GetCurrentProcReport() = 0;
  /// How many reports may be open at once; open ones are discarded.
  virtual void SetNbProcReportBloc(int nbBloc) = 0;
  virtual HRESULT CreateReport(QORSoftwareConfiguration* config, QORBaseUnknown_var& startPoint) = 0;
  virtual HRESULT CreateReport(QORBaseUnknown_var& startPoint) = 0;
  virtual void StoreReportInCopy(QORBaseUnknown_var& result, int namingType) = 0;
  virtual HRESULT CreateReportForDatum(QORSoftwareConfiguration* config) = 0;
  virtual HRESULT StoreProcReportWithBridge(QORBaseUnknown_var& result, const QORListValQORBaseUnknown_var& specs,
                                            const QORListValQORUnicodeString& keys, int boolOper,
                                            QORISpecObject_var& feature) = 0;
  virtual HRESULT StoreProcReportWithBridge(QORBaseUnknown_var& result, int mode, int boolOper,
                                            QORISpecObject_var& feature) = 0;
};
using QORIMfProcReport_var = QORHandle<QORIMfProcReport>;
