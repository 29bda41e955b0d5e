#pragma once
// The modeler's way to the host's copy-link no-throw setting.

#include "Host/Runtime/QORBaseUnknown.h"

/// Sets whether a copy goes on when one of its links cannot follow onto the copy of what it pointed at (the
/// host's copy-link no-throw setting).
class QORMfFlagsCopyLinkNoThrow {
 public:
  QORMfFlagsCopyLinkNoThrow() = delete;

  /// Non-zero: the link keeps pointing at the original and the copy goes on; 0: the copy fails. The host's
  /// answer.
  static HRESULT SetCopyLinkNoThrow(int noThrow);
};
