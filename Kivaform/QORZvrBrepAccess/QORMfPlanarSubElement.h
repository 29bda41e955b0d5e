#pragma once
// The planar sub-element of what its support designates: the plane of a planar face.
// One of the three kinds of characteristic sub-element feature: it answers what depends on the kind and
// leaves the rest to the base.

#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepSubElem.h"

class QORMfPlanarSubElement : public QORMfBRepSubElemKind<QORIMfPlanarSubElement, 2> {
  QOR_CLASS(QORMfPlanarSubElement);

 public:
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;

 private:
  const KindData& Kind() const override { return kKind; }
  static const KindData kKind;
};
