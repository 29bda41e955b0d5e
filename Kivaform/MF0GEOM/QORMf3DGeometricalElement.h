#pragma once
// The base of the 3D geometrical elements (points, lines, planes, solids): their characteristic points
// and directions, the positioning matrix a feature may store, and the slave-geometry answer, offered only
// under a switch when another 3D feature holds the element as one of its outputs.
//
// A data extension of the late type "GeometricalElement3D"; it keeps the operations of the geometrical
// element base in their order and adds its two slave queries after them.

#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORISlaveGeometry.h"
#include "Kivaform/MF0GEOM/QORMfGeometricalElement.h"

class QORMf3DGeometricalElement : public QORMfGeometricalElement,
                                  public QORI3DGeometricalElement,
                                  public QORISlaveGeometry {
  QOR_CLASS(QORMf3DGeometricalElement);

 public:
  QORMf3DGeometricalElement();
  ~QORMf3DGeometricalElement() override;

  /// The centre and corners of the box of the element's geometry; untouched without geometry.
  void GetCharacteristicPoints(QORMathPoint& centre, QORMathPoint& low, QORMathPoint& high) override;
  HRESULT GetGeomCharacteristicPoints(QORMathPoint& centre, QORMathPoint& low, QORMathPoint& high) override;
  /// The three axis directions, whatever the element.
  void GetCharacteristicDirections(QORMathDirection& first, QORMathDirection& second, QORMathDirection& third) override;
  HRESULT GetGeomCharacteristicDirections(QORMathDirection& first, QORMathDirection& second,
                                          QORMathDirection& third) override;
  /// 0 here.
  int IsSlave() const override;
  /// Empty here.
  QORISpecObject_var IsSlaveTo() const override;

  /// The "PositioningMatrix" attribute as a transformation: the identity when it is missing, unset or
  /// shorter than twelve values.
  QORMathTransformation GetPositioningMatrix();
  /// The transformation a feature keeps in "PositioningMatrix": three vectors, then the translation; the
  /// identity when it keeps none or a list too short to make one.
  static QORMathTransformation PositioningMatrixOf(const QORBaseUnknown_var& feature);
};

/// Offers QORISlaveGeometry (1) on an element that an output attribute of a 3D geometrical feature holds,
/// when the switch QORISLAVEGEOMETRY_ACTIVATEDON_GEOMETRICALELEMENT3D is set; 0 otherwise.
extern "C" int QORMf3DGeometricalElementSlaveGeometryPreCond(QORBaseUnknown* object, const QORIID& iid);
