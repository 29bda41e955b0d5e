#pragma once
// Services of the modeler's copy and paste: the frame's copy-paste editor, the paste target it gives, the
// conversion of pasted paths into features, and the inclusion of a pasted feature in a set.

#include <memory>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/QORIZviCCPEditorManagement.h"
#include "Host/Visualization/QORPathElement.h"

class QORMfCCPServices {
 public:
  QORMfCCPServices() = delete;
  /// The frame's copy-paste editor management, owned by the caller; null when it cannot be made.
  static QORIZviCCPEditorManagement_var GetCCPEditorManagement();
  /// The path of the object pasted onto in the container, owned by the caller; null when none.
  static QORPathElement_var GetTargetPath(const QORIContainer_var& container);
  /// Appends each element of `in` to `out`, a path replaced by the feature it designates when it designates
  /// one: nothing is dropped and the order is kept.
  static void ConvertListToFeatures(const QORListValQORBaseUnknown_var& in, QORListValQORBaseUnknown_var& out);
  /// Whether the set `father` may receive the copy of `source` at `position`: E_FAIL when it may not.
  static HRESULT CanInclude(const QORISpecObject_var& father, const QORISpecObject_var& source, int position);
};
