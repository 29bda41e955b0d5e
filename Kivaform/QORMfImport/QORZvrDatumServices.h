#pragma once
// Whether a feature is a datum (an isolated feature, which keeps no history) or an import, and whether such a
// feature may be edited. The generic edit and the replace of an import's input ask before they re-point one.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORZvrDatumServices {
 public:
  QORZvrDatumServices() = delete;

  enum DatumType {
    NotADatum = 0,
    Datum = 1,
    /// An import whose source lies in the same part.
    InternalImport = 2,
    /// Any other import.
    ExternalImport = 3
  };

  /// The kind of datum the feature is; E_FAIL, `status` 0, when the feature has no 3D behaviour.
  static HRESULT GetDatumStatus(const QORISpecObject_var& feature, DatumType& status);
  /// `editable` 1 for an internal import, and for another import whose input holds no product input while
  /// the feature has no bridge; 0 for any other datum. E_FAIL for a feature that is no datum or has no 3D
  /// behaviour.
  static HRESULT GetDatumEditStatus(const QORISpecObject_var& feature, unsigned char& editable);
};
