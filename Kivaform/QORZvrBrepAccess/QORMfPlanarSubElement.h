#pragma once
// The planar sub-element of what its support designates: the plane of a planar face.
// One of the three kinds of characteristic sub-element feature: it answers what depends on the kind and
// leaves the rest to the base.

#include "Host/Modeler/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepSubElem.h"

class QORMfPlanarSubElement : public QORMfBRepSubElem, public QORIMfPlanarSubElement {
  QOR_CLASS(QORMfPlanarSubElement);

 public:
  void CreateSubElemBody(QORBody_var& body, const QORBody_var& supportBody) override;
  int GetSubElemDimension() override;
  void Dump(int level) override;
  QORNamingReference_var GetNamingReference() override;
  int IsSame(const QORBaseUnknown_var& other) override;
  QORListValQORBaseUnknown_var GetBRep(const QORBaseUnknown_var& context) override;
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;
  /// The B-rep feature the sub-element stands on.
  QORIMfBRep_var GetSupportBRep() override;

 private:
  static const KindData kKind;
};
