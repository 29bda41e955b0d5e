#pragma once
// The parts whose reorder is being undone: while a part is on that list its current-feature changes are
// shown as modifications of linear bodies. The list holds its parts weakly.

#include "Host/Runtime/QORBaseUnknown.h"

class QORZvuCmdServices {
 public:
  static void AddPartBeforeUndoReorder(const QORBaseUnknown_var& part);
  /// 1 while the part is on the list.
  static int IsPartOnUndoReorder(const QORBaseUnknown_var& part);
  static void ReleasePartAfterUndoReorder(const QORBaseUnknown_var& part);
};
