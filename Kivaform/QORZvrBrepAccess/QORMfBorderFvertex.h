#pragma once
// A vertex on the border of another feature's surface result.
// One of the eleven kinds of B-rep feature: it adds no data to the base and answers only what depends on
// the sort of sub-element it names.

#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

class QORMfBorderFvertex : public QORMfBRep, public QORIMfBorderFvertex {
  QOR_CLASS(QORMfBorderFvertex);

 public:
  int GetDimension() override;
  int GetDefaultSupportType() override;
  int UpdateSupport(const QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) override;
  void GetBRepFeatureType(QORUnicodeString& kindName) override;
  int IsSolvable(const QORBaseUnknown_var& context) override;

  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
  using QORMfBRep::FeaturizeF;
  QORISpecObject_var FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) override;
  using QORMfBRep::FeaturizeR;
  QORISpecObject_var FeaturizeBorder(const QORISpecObject_var& support, std::uint32_t mode) override;
  using QORMfBRep::FeaturizeBorder;
};
