#pragma once
// The attribute that makes a body an axis system. Its body is the corner of three square planar faces that
// meet at the origin, one per plane of the system; the attribute names them in a fixed order.
//
// Planes: the first spans the first and second directions, the second the second and third, the third the
// third and first. Two planes share an axis edge, and the three share the origin vertex.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Math/QORMathAxis.h"

/// The codes of the elements of an axis system.
enum class QORAxisSystemElement : int {
  None = 0,
  FirstPlane = 1,
  SecondPlane = 2,
  ThirdPlane = 3,
  FirstAxis = 4,   // where the third and the first plane meet
  SecondAxis = 5,  // where the first and the second plane meet
  ThirdAxis = 6,   // where the second and the third plane meet
  Origin = 7
};

class QORRZLCoordSystemBodyAttr : public QORBaseUnknown {
  QOR_CLASS(QORRZLCoordSystemBodyAttr);

 public:
  QORRZLCoordSystemBodyAttr(QORFace* first, QORFace* second, QORFace* third);
  /// The plane at `position`, 1 to 3; null elsewhere.
  QORFace* GetPlane(int position) const;
  /// The code of a cell of the system: its planes, the axis edges two of them share and the vertex all three
  /// share; None for any other cell.
  QORAxisSystemElement GetElementCode(const QORCell* cell) const;

 private:
  QORFace_var planes_[3];
};
using QORRZLCoordSystemBodyAttr_var = QORHandle<QORRZLCoordSystemBodyAttr>;

/// A new axis-system body of the factory: its planes are squares of side `size` from the origin along the
/// axis system's directions (made orthonormal, the third kept first), and it carries the attribute.
QORBody_var QORPGMCreateAxisSystemBody(QORGeoFactory* factory, const QORMathAxis& axis, double size = 100);
