#pragma once
// The workbench's 3D axis system: an origin and two directions kept in its coordinates, the third one their
// cross product, and the kind of what made it. It builds the corner of three planes that the kernel marks
// as an axis system. Its origin may follow a point of the part and one of its axes a line of it, the other
// axes turning with it. The part container's factory makes it on a given axis, or on the absolute one.

#include "Host/Features/QORISpecUpdate.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystem.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystemManager.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"

namespace Workbench {

class WbAxisSystem3D : public QORIBuild, public QORIMf3DAxisSystem {
  QOR_CLASS(WbAxisSystem3D);

 public:
  /// The nine coordinates of an axis: its origin, then its first and second directions.
  static QORRawColldouble CoordinatesOf(const QORMathAxis& axis);
  /// The axis of nine coordinates, its directions made orthonormal with the first kept; 0, with the axis
  /// untouched, when they are not nine or the directions are null or parallel.
  static int AxisOf(const QORRawColldouble& coordinates, QORMathAxis& axis);

  HRESULT Build() override;

  /// The axis as the axis system stands now: its coordinates, with the origin and the axis that follow an
  /// element moved onto it.
  HRESULT GetMathAxis(QORMathAxis& axis) override;
  /// "Origin", "X axis", "Y axis", "Z axis", "XY plane", "YZ plane" or "ZX plane" for a cell of its result;
  /// E_FAIL for any other cell.
  HRESULT GetCellName(const QORCell_var& cell, QORUnicodeString& name) override;
  HRESULT GetKind(int& kind) override;
  HRESULT SetKind(int kind) override;
  HRESULT GetDesignation(unsigned char& designated) override;
  HRESULT SetDesignation(unsigned char designated) override;
  HRESULT SetOriginElement(const QORBaseUnknown_var& element) override;
  HRESULT SetOriginType(int type) override;
  HRESULT SetAxisElement(int axis, const QORBaseUnknown_var& element) override;
  HRESULT SetAxisType(int axis, int type) override;
};

/// The part container's axis systems: it makes them, placed nowhere for their caller to place, lists them
/// and keeps which one the part designates. The designation is the flag of the axis system itself, so it is saved with
/// it. An extension of "QORPrtCont".
class WbAxisSystemFactory : public QORIMf3DAxisSystemFactory, public QORIMf3DAxisSystemManager {
  QOR_CLASS(WbAxisSystemFactory);

 public:
  QORISpecObject_var CreateAxisSystem() override;
  QORISpecObject_var CreateAxisSystem(const QORMathAxis& axis) override;
  HRESULT GetAxisSystems(QORListValQORISpecObject_var& systems) override;
  HRESULT GetCurrentAxisSystem(QORISpecObject_var& system) override;
  HRESULT SetCurrentAxisSystem(const QORISpecObject_var& system) override;
};

}  // namespace Workbench
