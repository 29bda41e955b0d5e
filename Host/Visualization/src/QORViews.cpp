// The current view.

#include "Host/Visualization/QORViews.h"

namespace {
// Holds the name of the current view, starting with MfDefault3DView, to which setting an empty
// name returns. ConvertOldViewName replaces the old name "Unfolded", passes other names through
// and refuses an empty one.
QORUnicodeString& CurrentView() {
  static QORUnicodeString view = MfDefault3DView;
  return view;
}
}  // namespace

const QORUnicodeString& QORGetCurrentViewName() { return CurrentView(); }

void QORSetCurrentViewName(const QORUnicodeString& view) { CurrentView() = view.IsEmpty() ? MfDefault3DView : view; }

HRESULT QORMfViewDefs::ConvertOldViewName(const QORUnicodeString& view, QORUnicodeString& converted) {
  if (view.IsEmpty()) return E_FAIL;
  converted = view == QORUnicodeString(L"Unfolded") ? MfUnfoldedView : view;
  return S_OK;
}
