#pragma once
// The views of a part as the part itself answers them: those that its main body records. Every operation is
// the main body's; a part without a main body, or whose main body keeps no views, has none.
//
// A data extension of the late type "MechanicalPart".

#include "Host/Modeler/Visualization/QORIMfViewManager.h"
#include "Host/Runtime/QORMetaClass.h"

class QORPrtViewManager : public QORIMfViewManager {
  QOR_CLASS(QORPrtViewManager);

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
  int GetViewCount() override;
  HRESULT GetViewToUse(QORUnicodeString& name) override;

 private:
  /// The view manager of the part's main body, looked up at each call; null when there is none.
  QORIMfViewManager_var MainBodyViews() const;
};
