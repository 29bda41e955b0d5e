#pragma once
// The views of a part: named states in which an element can be designated. Views are named as in
// Host/Visualization/QORViews.h.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORIMfViewManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfViewManager);

 public:
  /// Records a view of the part.
  virtual void AddView(const QORUnicodeString& view) = 0;
  /// Replaces the list with the views recorded; leaves it untouched when none ever was.
  virtual void GetViews(QORListValQORUnicodeString& views) = 0;
  /// The current view, or the first view recorded; E_FAIL, the name untouched, when there is neither.
  virtual HRESULT GetCurrentView(QORUnicodeString& view) = 0;
  virtual void SetCurrentView(const QORUnicodeString& view) = 0;
  virtual void ActivateView(const QORUnicodeString& view) = 0;
  virtual void DeactivateView(const QORUnicodeString& view) = 0;
  /// 1 when the view is active.
  virtual int IsActiveView(const QORUnicodeString& view) = 0;
  /// Deletes the geometry of the view and records it as deleted.
  virtual void DeleteView(const QORUnicodeString& view) = 0;
  /// 1 when the view was deleted.
  virtual int IsDeletedView(const QORUnicodeString& view) = 0;
  /// How many views the part lists.
  virtual int GetViewCount() = 0;
  /// The name of the view in which new designations are made.
  virtual HRESULT GetViewToUse(QORUnicodeString& name) = 0;
};
using QORIMfViewManager_var = QORHandle<QORIMfViewManager>;
