#pragma once
// How a feature behaves in space: whether its result is a solid, a shape (a surface or wireframe), a datum,
// a volume. Each test answers a success status for yes and a failure for no.

#include "Host/Runtime/QORBaseUnknown.h"

/// The failure a behaviour answers for an object that is no specification object it could read.
inline constexpr HRESULT QOR_E_NOT_A_SPECIFICATION = static_cast<HRESULT>(0xCFF80002);

class QORIMf3DBehavior : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMf3DBehavior);

 public:
  /// A success status when the feature's result is a solid.
  virtual HRESULT IsASolid() = 0;
  /// A success status when the feature's result is a surface or wireframe shape.
  virtual HRESULT IsAShape() = 0;
  /// A success status when the feature keeps no history: an isolated, datum result.
  virtual HRESULT IsADatum() = 0;
};
using QORIMf3DBehavior_var = QORHandle<QORIMf3DBehavior>;

/// Whether the object's behaviour says its result is a solid: a success status, as the test's contract
/// reads; false for a null object or one without a behaviour.
inline bool IsASolid(const QORBaseUnknown_var& object) {
  const auto behavior = As<QORIMf3DBehavior>(object);
  return behavior && SUCCEEDED(behavior->IsASolid());
}

/// Whether the object's behaviour says its result is a surface or wireframe shape: a success status, as the
/// test's contract reads; false for a null object or one without a behaviour.
inline bool IsAShape(const QORBaseUnknown_var& object) {
  const auto behavior = As<QORIMf3DBehavior>(object);
  return behavior && SUCCEEDED(behavior->IsAShape());
}

/// Whether the object's behaviour says it is a datum, a result that keeps no history: a success status, as the
/// test's contract reads; false for a null object or one without a behaviour.
inline bool IsADatum(const QORBaseUnknown_var& object) {
  const auto behavior = As<QORIMf3DBehavior>(object);
  return behavior && SUCCEEDED(behavior->IsADatum());
}

/// The volume test, which came after the first three.
class QORIMf3DBehavior2 : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMf3DBehavior2);

 public:
  /// A success status when the feature's result is a volume.
  virtual HRESULT IsAVolume() = 0;
};
using QORIMf3DBehavior2_var = QORHandle<QORIMf3DBehavior2>;

/// Whether the object's second behaviour says its result is a volume: a success status, as the test's contract
/// reads; false for a null object or one without the second behaviour.
inline bool IsAVolume(const QORBaseUnknown_var& object) {
  const auto behavior = As<QORIMf3DBehavior2>(object);
  return behavior && SUCCEEDED(behavior->IsAVolume());
}
