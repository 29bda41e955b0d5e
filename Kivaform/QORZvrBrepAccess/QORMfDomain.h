#pragma once
// A domain (a connected piece) of another feature's result.
// One of the eleven kinds of B-rep feature: it adds no data to the base and answers only what depends on
// the sort of sub-element it names.

#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

class QORMfDomain : public QORMfBRep, public QORIMfDomain, public QORIMfBRepFeature {
  QOR_CLASS(QORMfDomain);

 public:
  /// The topological type of its selector divided by ten; -1 when it has none.
  int GetDimension() override;
  int GetDefaultSupportType() override;
  int UpdateSupport(const QORISpecObject_var& support) override;
  int UpdateSupport(const QORISpecObject_var& support, std::uint32_t featurizeMode) override;
  void GetBRepFeatureType(QORUnicodeString& kindName) override;
  int IsSolvable(const QORBaseUnknown_var& context) override;
  /// Resolves without the parameters: a dimension or a resolve flag that does not fit is an empty success.
  HRESULT ResolveBRepWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode, int connexity,
                                    int modeFlag, QORListValQORBaseUnknown_var& resolved,
                                    QORRawCollint& counts) override;

  /// The faces of the domain for no feature: a domain gives none.
  QORListValQORBaseUnknown_var GetFaces(int unused) override;
  using QORMfBRep::GetFaces;
  QORISpecObject_var FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) override;
  using QORMfBRep::FeaturizeR;
};
