#pragma once
// The part's report of the imports whose synchronisation failed, each with the text of its error, kept in
// memory with the part for commands to show and clear; and the isolation of the part from its product
// context.

#include "Host/Documents/QORIContainer.h"
#include "Host/Knowledge/QORIParmPublisher.h"
#include "Host/Modeler/Import/QORISynchronize.h"
#include "Host/Product/QORIPrdCtxShape.h"
#include "Host/Runtime/QORList.h"

class QORMfPartSyncFailureReportExt : public QORIMfSynchroFailureReport,
                                      public QORIMfSynchroFailureReportMng,
                                      public QORIPrdCtxShape {
  QOR_CLASS(QORMfPartSyncFailureReportExt);

 public:
  HRESULT GetFailureCount(int& count) override;
  HRESULT GetFailure(int& index, QORISpecObject_var& import, QORUnicodeString& text) override;
  HRESULT IsFailed(const QORISpecObject_var& import, int& failed) override;
  HRESULT RecordFailure(const QORISpecObject_var& import, const QORUnicodeString& text) override;
  HRESULT RemoveFailure(const QORISpecObject_var& import) override;
  HRESULT ClearFailures() override;
  /// 1 when that very pair is recorded: an entry of the import carries the text.
  int IsRecorded(const QORISpecObject_var& import, const QORUnicodeString& text);
  HRESULT IsolateFromContext() override;

 private:
  static void BreakContextualImports(const QORIContainer_var& container);
  static void IsolateProductGeneratedFeatures(const QORIContainer_var& container);
  /// The status of the query for the break of the last contextual parameter; S_OK when there is none.
  static HRESULT BreakContextualParameters(const QORIParmPublisher_var& part);

  /// The position of the import's first entry; 0 when it has none.
  int FirstEntryOf(const QORISpecObject_var& import) const;

  // Parallel lists: entry i is (imports[i], texts[i]).
  QORListValQORISpecObject_var _imports;
  QORListValQORUnicodeString _texts;
};
