#pragma once
// What the kernel records on its bodies for debugging.

#include "Host/Kernel/QORBody.h"

class QORPGMTopoDebug {
 public:
  QORPGMTopoDebug() = delete;
  /// The kernel level under which the body was completed; -1 when it is not completed, or for no body.
  static int GetCompletedLevel(const QORBody_var& body);
};
