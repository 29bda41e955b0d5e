#pragma once
// The names of the views in which a part is seen, and the view current in this process.

#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

inline const QORUnicodeString MfDefault3DView = L"MfDefault3DView";
inline const QORUnicodeString MfUnfoldedView = L"MfUnfoldedView";
inline const QORUnicodeString MfViewForSimulation = L"MfViewForSimulation";
/// No view given: the callee resolves the view of the object it is asked about.
inline const QORUnicodeString MfUnsetView = L"";

/// The view shown now; "MfDefault3DView" until one is set.
const QORUnicodeString& QORGetCurrentViewName();
/// An empty name sets the default view back.
void QORSetCurrentViewName(const QORUnicodeString& view);

/// The names of views as earlier releases stored them.
class QORMfViewDefs {
 public:
  /// The current name of a view: "Unfolded" gives "MfUnfoldedView", a current name stays as it is. E_FAIL
  /// for an empty name, which names no view.
  static HRESULT ConvertOldViewName(const QORUnicodeString& view, QORUnicodeString& converted);
};
