#pragma once
// What kind of result a 3D geometrical element has. None of these interfaces has an operation: an element
// answers one exactly when its result is of that kind, so asking is the test.

#include "Host/Runtime/QORBaseUnknown.h"

/// A result of dimension 0.
class QORIMfZeroDimResult : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfZeroDimResult);
};
using QORIMfZeroDimResult_var = QORHandle<QORIMfZeroDimResult>;

/// A result of dimension 1.
class QORIMfMonoDimResult : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfMonoDimResult);
};
using QORIMfMonoDimResult_var = QORHandle<QORIMfMonoDimResult>;

/// A result of dimension 2.
class QORIMfBiDimResult : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfBiDimResult);
};
using QORIMfBiDimResult_var = QORHandle<QORIMfBiDimResult>;

/// A result of dimension 3.
class QORIMfTriDimResult : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfTriDimResult);
};
using QORIMfTriDimResult_var = QORHandle<QORIMfTriDimResult>;

/// An unbounded result.
class QORIMfInfiniteResult : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfInfiniteResult);
};
using QORIMfInfiniteResult_var = QORHandle<QORIMfInfiniteResult>;

/// A result that is a single point.
class QORIMfPoint : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPoint);
};
using QORIMfPoint_var = QORHandle<QORIMfPoint>;

/// A result that is a single straight line.
class QORIMfLine : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfLine);
};
using QORIMfLine_var = QORHandle<QORIMfLine>;

/// A result that is a single plane.
class QORIMfPlane : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPlane);
};
using QORIMfPlane_var = QORHandle<QORIMfPlane>;

/// Answered by elements whose planar result must not be taken for a plane.
class QORIMfPlaneFilter : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPlaneFilter);
};
using QORIMfPlaneFilter_var = QORHandle<QORIMfPlaneFilter>;
