#pragma once
// An extremity of what its support designates: the end point of an edge or the point of a face.
// One of the three kinds of characteristic sub-element feature: it answers what depends on the kind and
// leaves the rest to the base.

#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepSubElem.h"

class QORMfExtremity : public QORMfBRepSubElemKind<QORIMfExtremity, 0> {
  QOR_CLASS(QORMfExtremity);

 public:
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;

 private:
  const KindData& Kind() const override { return kKind; }
  static const KindData kKind;
};
