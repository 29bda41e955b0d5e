#pragma once
// An edge of another feature's wire result.
// One of the eleven kinds of B-rep feature: it adds no data to the base and answers only what depends on
// the sort of sub-element it names.

#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

class QORMfWireRedge : public QORMfBRep, public QORIMfWireRedge {
  QOR_CLASS(QORMfWireRedge);

 public:
  int GetDimension() override;
  int GetDefaultSupportType() override;
  int UpdateSupport(const QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) override;
  void GetBRepFeatureType(QORUnicodeString& kindName) override;
  int IsSolvable(const QORBaseUnknown_var& context) override;
  /// The edge's own cells, through the coloured-cell query.
  QORListValQORBaseUnknown_var GetEdges(const QORISpecObject_var& feature) override;

  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
  using QORMfBRep::FeaturizeF;
  QORISpecObject_var FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) override;
  using QORMfBRep::FeaturizeR;
  QORISpecObject_var FeaturizeWire(const QORISpecObject_var& support, std::uint32_t mode) override;
  using QORMfBRep::FeaturizeWire;
};
