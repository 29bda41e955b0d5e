#pragma once
// The public featurization of a B-rep access, or of a B-rep feature: it becomes a persistent B-rep feature
// of the part, handed back as its public face.

#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseFeaturize.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"

/// Holds nothing; calls the object's own featurization. The automatic kind featurizes vertices as
/// functional elements and other elements as relimited ones.
class QOREZviUseFeaturize : public QORIZviUseFeaturize {
  QOR_CLASS(QOREZviUseFeaturize);

 public:
  HRESULT Featurize(QORIZviUseMfBRep_var& feature, std::uint32_t mode, const QORBaseUnknown_var& context) override;
  HRESULT Featurize(QORIZviUseMfBRep_var& feature, const QORBaseUnknown_var& context) override;
  HRESULT Featurize(QORIZviUseMfBRep_var& feature, std::uint32_t mode, int kind) override;
  HRESULT Featurize(QORIZviUseMfBRep_var& feature, int kind) override;

 private:
  /// Runs the featurization in a try frame and hands its feature out as a public B-rep feature.
  template <class Work>
  static HRESULT Give(QORIZviUseMfBRep_var& feature, Work&& work);
  /// The kind that the automatic choice stands for; 0 or a failure code.
  int ChooseKind(int& kind);
};
