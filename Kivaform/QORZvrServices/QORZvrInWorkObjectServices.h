#pragma once
// Which feature may become the part's in-work object.

#include "Host/Features/QORISpecObject.h"

class QORZvrInWorkObjectServices {
 public:
  QORZvrInWorkObjectServices() = delete;

  /// S_OK; `can` 1 when the feature may be the in-work object: a shown set that is no geometrical set, or
  /// a shown feature of a public set (a solid in an unordered one).
  static HRESULT CanBeInWorkObject(const QORISpecObject_var& feature, unsigned char& can);
  /// The feature, or its nearest father, that may be the in-work object; a B-rep access starts from the
  /// feature it belongs to. E_INVALIDARG for an empty object, E_FAIL when none may.
  static HRESULT FindInWorkObject(const QORBaseUnknown_var& object, QORISpecObject_var& feature);
};
