#pragma once
// Featurization of a B-rep access: the access becomes a B-rep feature of the part that designates the same
// element at every build.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORBaseUnknown.h"

/// Turns an access into a functional, relimited, border or wire B-rep feature. The forms with two leading
/// integers are kept for old callers and ignore them. Declaration order is the interface order.
class QORIFeaturize : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIFeaturize);

 public:
  virtual QORISpecObject_var FeaturizeF(int unused1, int unused2) = 0;
  virtual QORISpecObject_var FeaturizeF(std::uint32_t mode) = 0;
  virtual QORISpecObject_var FeaturizeF() = 0;
  virtual QORISpecObject_var FeaturizeR(int unused, const QORBaseUnknown_var& other) = 0;
  virtual QORISpecObject_var FeaturizeR(int unused1, int unused2) = 0;
  virtual QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other, std::uint32_t mode) = 0;
  virtual QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other) = 0;
  virtual QORISpecObject_var FeaturizeR(std::uint32_t mode) = 0;
  virtual QORISpecObject_var FeaturizeR() = 0;
  virtual QORISpecObject_var FeaturizeBorder(int unused, const QORBaseUnknown_var& other) = 0;
  virtual QORISpecObject_var FeaturizeBorder(int unused1, int unused2) = 0;
  virtual QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var& other, std::uint32_t mode) = 0;
  virtual QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var& other) = 0;
  virtual QORISpecObject_var FeaturizeBorder(std::uint32_t mode) = 0;
  virtual QORISpecObject_var FeaturizeBorder() = 0;
  virtual QORISpecObject_var FeaturizeWire(int unused, const QORBaseUnknown_var& other) = 0;
  virtual QORISpecObject_var FeaturizeWire(int unused1, int unused2) = 0;
  virtual QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var& other, std::uint32_t mode) = 0;
  virtual QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var& other) = 0;
  virtual QORISpecObject_var FeaturizeWire(std::uint32_t mode) = 0;
  virtual QORISpecObject_var FeaturizeWire() = 0;
  /// @name Reserved: always a null feature.
  ///@{
  virtual QORISpecObject_var FeaturizeReserved1() = 0;
  virtual QORISpecObject_var FeaturizeReserved2() = 0;
  virtual QORISpecObject_var FeaturizeReserved3() = 0;
  virtual QORISpecObject_var FeaturizeReserved4() = 0;
  ///@}
};
using QORIFeaturize_var = QORHandle<QORIFeaturize>;
