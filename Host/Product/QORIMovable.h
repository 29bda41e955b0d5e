#pragma once
// An object placed in an assembly: a product instance, whose position composes those of its fathers.

#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORBaseUnknown.h"

class QORIMovable;
using QORIMovable_var = QORHandle<QORIMovable>;

/// The event that a moved object dispatches on itself, and a moved product on every product under it.
inline constexpr const char* kQORMovedEvent = "Moved";

class QORIMovable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMovable);

 public:
  /// The position of the object in its root product.
  virtual HRESULT GetAbsPosition(QORMathTransformation& position) = 0;
  /// The position of the object in the axes of `reference`. Mode 1 takes both positions in their root
  /// products, the one mode there is: any other is E_INVALIDARG. E_POINTER without reference.
  virtual HRESULT GetRelativePosition(QORMathTransformation& position, const QORIMovable_var& reference, int mode) = 0;
  /// Places the object in the axes of its father; E_FAIL for an object that cannot move.
  virtual HRESULT SetPosition(const QORMathTransformation& position) = 0;
};
