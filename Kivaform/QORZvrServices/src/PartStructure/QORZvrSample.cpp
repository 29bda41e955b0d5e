// A counted holder of a list of features: its making, and reading and setting its content.

#include "Kivaform/QORZvrServices/QORZvrSample.h"

#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORZvrSample).Component("Kivaform");

namespace {
constexpr QORTrail kCreate{"QORZvrSample::CreateIDZvrSample"};
}

HRESULT QORZvrSample::CreateIDZvrSample(const QORListValQORIZviMechanicalFeature_var& features,
                                        QORZvrSample_var& sample) {
  sample = nullptr;
  for (int index = 1; index <= features.Size(); ++index)
    if (!As<QORIInputDescription>(features[index])) return kCreate.Fail(1000 + index);
  sample = QORZvrSample_var(new QORZvrSample(features));
  return S_OK;
}

HRESULT QORZvrSample::GetSampleContent(QORListValQORIZviMechanicalFeature_var& features) const {
  features.RemoveAll();
  features.Append(features_);
  return S_OK;
}

HRESULT QORZvrSample::SetSampleContent(const QORListValQORIZviMechanicalFeature_var& features) {
  features_ = features;
  return S_OK;
}
