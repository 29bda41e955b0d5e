#pragma once
// A feature that stands for a body of another document: the reference that names that body in the
// sequence of its document, and whether the symbol the feature is known by is an external one.

#include <cstdint>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"

class QORISpecSequenceReference : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecSequenceReference);

 public:
  /// The reference, as bytes; E_FAIL when the feature has none.
  virtual HRESULT GetSequenceReference(std::vector<std::uint8_t>& reference) = 0;
  /// 1 when the feature's symbol is external (it is known by a name of another document).
  virtual int IsSymbolExternal() = 0;
};
using QORISpecSequenceReference_var = QORHandle<QORISpecSequenceReference>;
