#pragma once
// The copy-link no-throw setting: whether a copy goes on when one of its links cannot follow onto the copy of
// what it pointed at.

#include "Host/Runtime/QORBaseUnknown.h"

/// A link of a copy that pointed at a copied object follows onto that object's copy. When the copy cannot take
/// it (it has no attribute of the name the link designates), the copy fails with the error "CopyLinkFailed"
/// of the catalog "QORHostError" while the setting is off, and the link keeps pointing at the original, as
/// links to what was not copied do, while it is on. The setting of a process starts as the switch
/// COPY_LINK_NO_THROW says (on when the variable is defined), read once a process.
class QORFlagsCopyLinkNoThrow {
 public:
  QORFlagsCopyLinkNoThrow() = delete;

  /// Turns the setting on (non-zero) or off (0) for the rest of the process; S_OK.
  static HRESULT SetCopyLinkNoThrow(int noThrow);
  /// 1 while the setting is on.
  static int IsCopyLinkNoThrow();
};
