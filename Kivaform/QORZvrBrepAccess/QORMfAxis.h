#pragma once
// The axis of what its support designates: the axis of a cylindrical face or the line of an edge.
// One of the three kinds of characteristic sub-element feature: it answers what depends on the kind and
// leaves the rest to the base.

#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepSubElem.h"

class QORMfAxis : public QORMfBRepSubElemKind<QORIMfAxis, 1> {
  QOR_CLASS(QORMfAxis);

 public:
  int IsSame(const QORBaseUnknown_var& other) override;
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;

 private:
  const KindData& Kind() const override { return kKind; }
  static const KindData kKind;
};
