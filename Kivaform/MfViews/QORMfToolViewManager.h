#pragma once
// The views of a part, as any of its bodies sees them: which views exist, which are active, which were
// deleted and which one is current. They are kept in attributes of the part's main body, so that every
// body's manager works on the same records.
//
// A data extension of the late types "MechanicalTool" and "HybridBody".

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Visualization/QORIMfViewManager.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfToolViewManager : public QORIMfViewManager {
  QOR_CLASS(QORMfToolViewManager);

 public:
  void AddView(const QORUnicodeString& view) override;
  void GetViews(QORListValQORUnicodeString& views) override;
  HRESULT GetCurrentView(QORUnicodeString& view) override;
  void SetCurrentView(const QORUnicodeString& view) override;
  void ActivateView(const QORUnicodeString& view) override;
  void DeactivateView(const QORUnicodeString& view) override;
  int IsActiveView(const QORUnicodeString& view) override;
  void DeleteView(const QORUnicodeString& view) override;
  int IsDeletedView(const QORUnicodeString& view) override;
  /// How many views are recorded.
  int GetViewCount() override;
  /// The current view.
  HRESULT GetViewToUse(QORUnicodeString& name) override;

 private:
  /// The part's main body, looked up at each call: the part may have been given another one.
  QORISpecObject_var MainBody() const;
  /// The key of a record on the main body; empty when it has none.
  static QORISpecAttrKey_var RecordKey(const QORISpecObject_var& main, const char* name);
  /// The key of a record, added when the main body has none yet.
  static QORISpecAttrKey_var MakeRecord(const QORISpecObject_var& main, const char* name, bool list);
  static void AppendTo(const QORISpecObject_var& main, const char* name, const QORUnicodeString& view);
  static bool Holds(const QORISpecObject_var& main, const char* name, const QORUnicodeString& view);
  void RemoveFromDeleted(const QORISpecObject_var& main, const QORUnicodeString& view);
  void AskBodiesUpToDate(const QORISpecObject_var& main);
  void WarnOfCurrentView(const QORISpecObject_var& main, const QORUnicodeString& view);
};
