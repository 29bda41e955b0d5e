#pragma once
// A feature whose input description is carried by another object, which stands for it in the structure
// services.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIInputDescriptionPro : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIInputDescriptionPro);

 public:
  /// The object whose description is the feature's; S_OK with no object when the feature's own holds,
  /// E_NOTIMPL when the feature has no opinion.
  virtual HRESULT GetInputDescriptionObject(QORBaseUnknown_var& carrier) = 0;
};
using QORIInputDescriptionPro_var = QORHandle<QORIInputDescriptionPro>;
