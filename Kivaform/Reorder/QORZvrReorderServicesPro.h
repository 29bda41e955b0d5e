#pragma once
// Whether a group of features can move without touching the features outside it.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

/// Static services of the reorder that the ordered operation of bodies shares.
class QORZvrReorderServicesPro {
 public:
  QORZvrReorderServicesPro() = delete;

  /// S_OK when no member of the group (its contents included) is held by, uses or is used by a feature
  /// outside it, the part's direct children apart; S_FALSE when one is; E_FAIL when a modeler error stopped
  /// the test.
  static HRESULT IsGroupAutonomous(const QORListValQORBaseUnknown_var& objects);
};
