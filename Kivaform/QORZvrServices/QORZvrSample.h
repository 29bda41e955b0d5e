#pragma once
// A counted holder of a list of mechanical features that all describe their inputs.

#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORZvrSample;
using QORZvrSample_var = QORHandle<QORZvrSample>;

/// The features that a feature filter works on: made only from features that answer the input
/// description, and given back by releasing the handle.
class QORZvrSample : public QORBaseUnknown {
  QOR_CLASS(QORZvrSample);

 public:
  /// A new sample holding a copy of the list; E_FAIL (with a breadcrumb) when a feature has no input
  /// description.
  static HRESULT CreateIDZvrSample(const QORListValQORIZviMechanicalFeature_var& features, QORZvrSample_var& sample);
  /// Empties the list, then appends the sample's features.
  HRESULT GetSampleContent(QORListValQORIZviMechanicalFeature_var& features) const;

 private:
  friend class QORZvrFilter;
  explicit QORZvrSample(const QORListValQORIZviMechanicalFeature_var& features) : features_(features) {}
  HRESULT SetSampleContent(const QORListValQORIZviMechanicalFeature_var& features);

  QORListValQORIZviMechanicalFeature_var features_;
};
