#pragma once
// The product context of an import: whether it keeps a link, whether an element may be used in a context,
// and the path of a source in its context.

#include "Host/Documents/QORIContainer.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORMfContextServices {
 public:
  QORMfContextServices() = delete;

  /// 1 when an import made in the mode keeps its link: mode 1 always, -1 as the part-infrastructure
  /// settings say, any other never.
  static int IsLinkWithContext(const QORBaseUnknown_var& object, int mode);
  /// Non-zero when the selected element can be used in the context of the active path.
  static int IsValidElemForCtx(const QORPathElement* active, const QORPathElement* selected, int& flag,
                               QORUnicodeString& message);
  /// The source in its context, or null when no valid context exists; fills the target context path.
  static QORPathElement_var ComputeContextPath(const QORIContainer_var& container, const QORPathElement* source,
                                               const QORPathElement* target, int linkMode, int& flag,
                                               QORPathElement_var& targetContext, QORUnicodeString& message);
};
