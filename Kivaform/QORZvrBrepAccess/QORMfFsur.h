#pragma once
// A face of another feature's result as the function it serves, whatever its cells.
// One of the eleven kinds of B-rep feature: it adds no data to the base and answers only what depends on
// the sort of sub-element it names.

#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

class QORMfFsur : public QORMfBRep, public QORIMfFsur {
  QOR_CLASS(QORMfFsur);

 public:
  int GetDimension() override;
  int GetDefaultSupportType() override;
  int UpdateSupport(const QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) override;
  void GetBRepFeatureType(QORUnicodeString& kindName) override;
  int IsSolvable(const QORBaseUnknown_var& context) override;
  QORListValQORBaseUnknown_var GetFaces(QORBrpScope* scope, int index) override;
  QORListValQORBaseUnknown_var GetFaces(const QORISpecObject_var& feature, int index) override;
  QORListValQORBaseUnknown_var GetFaces(int index) override;
  QORListValQORBaseUnknown_var GetEdges(const QORISpecObject_var& feature) override;
  QORListValQORBaseUnknown_var GetRSurs(const QORISpecObject_var& feature, int index) override;
  QORListValQORBaseUnknown_var GetRSurs(int index) override;
  int GetCard() override;
  /// The sketch elements the face comes from.
  QORListValQORBaseUnknown_var GetSketchElements() override;

  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
  using QORMfBRep::FeaturizeF;
  QORISpecObject_var FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) override;
  using QORMfBRep::FeaturizeR;
};
