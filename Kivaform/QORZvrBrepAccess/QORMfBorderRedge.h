#pragma once
// A border edge of another feature's surface result: an edge bounding one face only.
// One of the eleven kinds of B-rep feature: it adds no data to the base and answers only what depends on
// the sort of sub-element it names.

#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

class QORMfBorderRedge : public QORMfBRep, public QORIMfBorderRedge {
  QOR_CLASS(QORMfBorderRedge);

 public:
  int GetDimension() override;
  int GetDefaultSupportType() override;
  int UpdateSupport(const QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) override;
  void GetBRepFeatureType(QORUnicodeString& kindName) override;
  int IsSolvable(const QORBaseUnknown_var& context) override;

  /// With side 0, the faces of the result that the edge bounds; empty for any other side.
  QORListValQORBaseUnknown_var GetFaces(const QORISpecObject_var& feature, int side) override;
  QORListValQORBaseUnknown_var GetFaces(int side) override;
  using QORMfBRep::GetFaces;
  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
  using QORMfBRep::FeaturizeF;
  QORISpecObject_var FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) override;
  using QORMfBRep::FeaturizeR;
  QORISpecObject_var FeaturizeBorder(const QORISpecObject_var& support, std::uint32_t mode) override;
  using QORMfBRep::FeaturizeBorder;
};
