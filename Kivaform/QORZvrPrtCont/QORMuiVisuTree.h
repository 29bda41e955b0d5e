#pragma once
// The visualization tree as the notifiers and model events see it: an object's visualization parent, the
// objects shown with it (its brothers in the visualization), and the feature that stands in the
// visualization for a geometric result.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"
#include "Host/Visualization/QORViews.h"

class QORMuiVisuTree {
 public:
  /// The visualization parent of the object in the view.
  static HRESULT GetVisuParent(const QORBaseUnknown* object, QORISpecObject_var& parent, const QORUnicodeString& view,
                               QORPathElement* path);
  /// The objects shown with the object at every level; E_FAIL when there are none.
  static HRESULT GetAllVisuBrothers(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& brothers,
                                    const QORUnicodeString& view);
  /// The objects shown with the object, first level only; E_FAIL when there are none.
  static HRESULT GetFirstLevelVisuBrothers(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& brothers,
                                           const QORUnicodeString& view);
  /// The feature that stands in the visualization for a geometric result; empty when none does.
  static QORISpecObject_var RepresentativeElement(QORBaseUnknown* object);

  /// Flags of the brother walks.
  enum BrotherFlags : int { kFirstLevel = 1, kAllLevels = 2, kWithSelf = 4 };
  static HRESULT GetVisuBrothers(int flags, const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& brothers,
                                 const QORUnicodeString& view);
};

/// The visualization parent of an object in the default view; empty when it has none.
inline QORISpecObject_var VisuParentOf(const QORBaseUnknown* object) {
  QORISpecObject_var parent;
  const HRESULT status = QORMuiVisuTree::GetVisuParent(object, parent, MfUnsetView, nullptr);
  return SUCCEEDED(status) ? parent : QORISpecObject_var();
}
