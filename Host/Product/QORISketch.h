#pragma once
// The sketcher's interfaces as the part modeller calls them: a sketch is a plane frame (origin O, first and
// second directions U and V) holding 2D elements, a 2D axis system and, for revolutions, an axis line.
// The sketcher implements them.

#include "Host/Features/QORISpecObject.h"
#include "Host/Math/QORMathDirection.h"
#include "Host/Math/QORMathPoint.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORI2DLine;
class QORISketch;

/// A line of a sketch, in the sketch's 2D coordinates.
class QORI2DLine : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI2DLine);

 public:
  /// A point of the line.
  virtual HRESULT GetOrigin(double point[2]) = 0;
  /// The direction of the line, of length 1.
  virtual HRESULT GetDirection(double direction[2]) = 0;
};
using QORI2DLine_var = QORHandle<QORI2DLine>;

/// The 2D axis system of a sketch. Its one geometry (an implementation value) is the sketch's support.
class QORI2DAxis : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI2DAxis);

 public:
  /// Its three elements: the origin point and the two axis lines, each null when it has none.
  virtual HRESULT GetElements(QORBaseUnknown_var& origin, QORBaseUnknown_var& first, QORBaseUnknown_var& second) = 0;
};
using QORI2DAxis_var = QORHandle<QORI2DAxis>;

class QORISketch : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISketch);

 public:
  /// The sketch's frame in 3D: its origin and its first and second directions.
  virtual HRESULT GetAbsolutePosition(QORMathPoint& origin, QORMathDirection& u, QORMathDirection& v) = 0;
  /// The sketch's 2D axis system, or null.
  virtual QORI2DAxis_var GetAxisSystem() = 0;
  /// The axis line of the sketch (the axis of a revolution), or null when it has none.
  virtual QORI2DLine_var GetAxisLine() = 0;
  /// The object that places the sketch in space: moving it (as a `QORIMove`) moves the sketch's frame. Null
  /// when the sketch has none.
  virtual QORBaseUnknown_var GetPositioning() = 0;
  /// The feature the sketch reports as standing behind it: a change of that feature is a change of every
  /// element of the sketch. `E_FAIL` with a null feature when it reports none.
  virtual HRESULT GetReportedFeature(QORISpecObject_var& feature) = 0;
};
using QORISketch_var = QORHandle<QORISketch>;

/// An element of a sketch.
class QORISketchElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISketchElement);

 public:
  virtual QORISketch_var GetSketch() = 0;
};
using QORISketchElement_var = QORHandle<QORISketchElement>;

/// A piece of 2D wireframe geometry of a sketch.
class QORI2DWFGeometry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI2DWFGeometry);

 public:
  virtual QORISketch_var GetSketch() = 0;
};
using QORI2DWFGeometry_var = QORHandle<QORI2DWFGeometry>;

/// The properties of a 2D geometry: construction mode 0 for geometry that the sketch outputs, non-zero for
/// construction geometry that it does not.
class QORI2DProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI2DProperties);

 public:
  virtual int GetConstructionMode() = 0;
};
using QORI2DProperties_var = QORHandle<QORI2DProperties>;

/// A 2D geometry that reports to the naming graph under its report key: a text that holds an integer, the
/// element's name in the graph.
class QORI2DGeomReport : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI2DGeomReport);

 public:
  virtual HRESULT GetReportKey(QORUnicodeString& key) = 0;
};
using QORI2DGeomReport_var = QORHandle<QORI2DGeomReport>;

/// An output element of a sketch (a point or a curve published to 3D).
class QORI2DOutput : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI2DOutput);
};
using QORI2DOutput_var = QORHandle<QORI2DOutput>;

/// A constraint between 2D elements.
class QORI2DConstraint : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI2DConstraint);
};
using QORI2DConstraint_var = QORHandle<QORI2DConstraint>;

/// The sketch start-ups of a part container.
class QORISketchStartUp : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISketchStartUp);

 public:
  /// The start-up of the kind of sketch (0 the part's own sketch); null when the container has none.
  virtual QORISpecObject_var GetSketchStartUp(int kind) = 0;
};
using QORISketchStartUp_var = QORHandle<QORISketchStartUp>;
