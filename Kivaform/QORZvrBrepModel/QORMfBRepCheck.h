#pragma once
// The model checks of naming data: whether a check level is active, and the checks that run at it.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"

class QORBrpGraph;
class QORBrpScope;

/// Static checks of the generic-naming data of a part, gated by a process-wide check word.
class QORMfBRepCheck {
 public:
  QORMfBRepCheck() = delete;

  /// 1 when a check of the mask is active.
  static int Check(std::uint32_t mask);
  /// Checks a feature's scope (found by feature number when null) against its body (the scope's when
  /// empty) and reports through traces; `diagnosis` tells the first fault found.
  static void CheckTopoGN(const QORISpecObject_var& feature, QORBrpScope* scope, QORBrpGraph* graph,
                          const QORBody_var& body, int& diagnosis);
};
