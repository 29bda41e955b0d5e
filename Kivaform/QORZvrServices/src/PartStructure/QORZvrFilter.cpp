// The filter of a sample of features against a reference sample, by their chains of main inputs.

#include "Kivaform/QORZvrServices/QORZvrFilter.h"

#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORZvrFilter).Component("Kivaform");

namespace {
constexpr QORTrail kApply{"QORZvrFilter::ApplyTo"};
constexpr QORTrail kCreate{"QORZvrFilter::CreateZvrFilter"};
/// The contextual creation that stops chains, and the one the short constructor gives.
constexpr int kStopsAtContextual = 1;
constexpr int kDoesNotStop = 2;
/// A chain of main inputs is never longer than the part; a cycle is cut at this length.
constexpr int kLongestChain = 100000;
}  // namespace

QORZvrFilter::QORZvrFilter(QORZvrQueryPolarity polarity, QORZvrContextualCreation contextualCreation,
                           QORZvrSample* reference)
    : polarity_(polarity), contextualCreation_(contextualCreation), reference_(reference) {}

QORZvrFilter::QORZvrFilter(const QORZvrFilter& other)
    : QORBaseUnknown(),
      polarity_(other.polarity_),
      contextualCreation_(other.contextualCreation_),
      reference_(other.reference_) {}

QORZvrFilter& QORZvrFilter::operator=(const QORZvrFilter& other) {
  polarity_ = other.polarity_;
  contextualCreation_ = other.contextualCreation_;
  reference_ = other.reference_;
  return *this;
}

HRESULT QORZvrFilter::CreateZvrFilter(QORZvrQueryPolarity polarity, QORZvrSample* reference, QORZvrFilter_var& filter) {
  filter = nullptr;
  if (!reference) return kCreate.Fail(100);
  if (polarity == 0) return kCreate.Fail(200);
  filter = QORZvrFilter_var(new QORZvrFilter(polarity, kDoesNotStop, reference));
  return S_OK;
}

HRESULT QORZvrFilter::CreateZvrFilter(QORZvrQueryPolarity polarity, QORZvrContextualCreation contextualCreation,
                                      QORZvrSample* reference, QORZvrFilter_var& filter) {
  filter = nullptr;
  if (!reference) return kCreate.Fail(100);
  if (polarity == 0) return kCreate.Fail(200);
  if (contextualCreation == 0) return kCreate.Fail(250);
  filter = QORZvrFilter_var(new QORZvrFilter(polarity, contextualCreation, reference));
  return S_OK;
}

bool QORZvrFilter::MeetsReference(const QORIZviMechanicalFeature_var& feature,
                                  const QORListValQORIZviMechanicalFeature_var& references) const {
  QORListValQORIZviMechanicalFeature_var chain;
  chain.Append(feature);
  QORIInputDescription_var description = As<QORIInputDescription>(feature);
  while (description && chain.Size() < kLongestChain) {
    QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Creation;
    description->GetFeatureType(type);
    if (type == QORIInputDescription::FeatureType_Other && contextualCreation_ == kStopsAtContextual) break;
    QORBaseUnknown_var input;
    if (FAILED(description->GetMainInput(input)) || !input) break;
    const auto mainInput = As<QORIZviMechanicalFeature>(input);
    if (!mainInput || chain.Locate(mainInput)) break;
    chain.Append(mainInput);
    description = As<QORIInputDescription>(mainInput);
  }
  for (int index = references.Size(); index >= 1; --index)
    if (chain.Locate(references[index])) return true;
  return false;
}

HRESULT QORZvrFilter::ApplyTo(QORZvrSample* sample) const {
  if (!sample) return kApply.Fail(100);
  QORListValQORIZviMechanicalFeature_var features;
  sample->GetSampleContent(features);
  if (!features.Size()) return kApply.Fail(200);
  if (!reference_) return kApply.Fail(300);
  QORListValQORIZviMechanicalFeature_var references;
  reference_->GetSampleContent(references);
  if (!references.Size()) return kApply.Fail(400);

  QORListValQORIZviMechanicalFeature_var kept;
  for (const QORIZviMechanicalFeature_var& feature : features) {
    if (!feature) return kApply.Fail(500);
    if (!As<QORIInputDescription>(feature)) return kApply.Fail(600);
    const bool meets = MeetsReference(feature, references);
    if ((meets && polarity_ == 1) || (!meets && polarity_ == -1)) kept.Append(feature);
  }
  if (FAILED(sample->SetSampleContent(kept))) return kApply.Fail(700);
  return S_OK;
}
