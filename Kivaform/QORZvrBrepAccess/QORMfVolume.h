#pragma once
// A volume of another feature's solid result.
// One of the eleven kinds of B-rep feature: it adds no data to the base and answers only what depends on
// the sort of sub-element it names.

#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

class QORMfVolume : public QORMfBRep, public QORIMfVolume, public QORIMfBRepFeature {
  QOR_CLASS(QORMfVolume);

 public:
  int GetDimension() override;
  int GetDefaultSupportType() override;
  int UpdateSupport(const QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) override;
  void GetBRepFeatureType(QORUnicodeString& kindName) override;
  int IsSolvable(const QORBaseUnknown_var& context) override;

  /// The faces that bound the volume's cells; the int is not used.
  QORListValQORBaseUnknown_var GetFaces(QORBrpScope* scope, int unused) override;
  QORListValQORBaseUnknown_var GetFaces(const QORISpecObject_var& feature, int unused) override;
  QORListValQORBaseUnknown_var GetFaces(int unused) override;
  /// The edges that bound those faces, each once.
  QORListValQORBaseUnknown_var GetEdges(const QORISpecObject_var& feature) override;
  QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
  using QORMfBRep::FeaturizeF;
  QORISpecObject_var FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) override;
  using QORMfBRep::FeaturizeR;
};
