#pragma once
// Reading and writing one specification attribute of a feature by its key, with the outcome told step by
// step, for extensions whose breadcrumbs number each step that failed.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORMfSpecAttributes {
 public:
  QORMfSpecAttributes() = delete;

  /// Outcomes of a read, in the order of the steps.
  enum class Read { NoAttributeAccess = 1, NoKey = 2, NoValue = 3, NotASpecification = 4, Done = 0 };
  /// Outcomes of a write, in the order of the steps.
  enum class Write {
    NullValue = 1,
    NoAttributeAccess = 2,
    NoKey = 3,
    NotASpecification = 4,
    WriteFailed = 5,
    Done = 0
  };

  static Read ReadSpecification(QORBaseUnknown* feature, const char* key, QORISpecObject_var& value);
  static Write WriteSpecification(QORBaseUnknown* feature, const char* key, const QORBaseUnknown_var& value);
  /// The breadcrumb of a failed step: 100 for the first step, 200 for the second and so on, after `offset`.
  static int Code(Read outcome, int offset = 0) { return offset + 100 * static_cast<int>(outcome); }
  static int Code(Write outcome, int offset = 0) { return offset + 100 * static_cast<int>(outcome); }
};
