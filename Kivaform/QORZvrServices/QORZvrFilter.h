#pragma once
// Filters a sample of features against a reference sample, by their chains of main inputs.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORZvrServices/QORZvrSample.h"

class QORZvrFilter;
using QORZvrFilter_var = QORHandle<QORZvrFilter>;

/// Keeps the features of a sample whose main-input chain meets (or, with the opposite polarity, meets
/// none of) the features of its reference sample. Made only through `CreateZvrFilter`.
class QORZvrFilter : public QORBaseUnknown {
  QOR_CLASS(QORZvrFilter);

 public:
  /// 1 keeps the features whose chain meets a reference feature, -1 those whose chain meets none; any
  /// other value keeps nothing.
  using QORZvrQueryPolarity = int;
  /// 1 stops a chain at a feature with a main input that it does not modify; 2 does not stop.
  using QORZvrContextualCreation = int;

  static HRESULT CreateZvrFilter(QORZvrQueryPolarity polarity, QORZvrSample* reference, QORZvrFilter_var& filter);
  static HRESULT CreateZvrFilter(QORZvrQueryPolarity polarity, QORZvrContextualCreation contextualCreation,
                                 QORZvrSample* reference, QORZvrFilter_var& filter);

  QORZvrFilter(const QORZvrFilter& other);
  QORZvrFilter& operator=(const QORZvrFilter& other);
  ~QORZvrFilter() override = default;

  /// Replaces the sample's features by those the filter keeps; E_FAIL with a breadcrumb for an empty sample
  /// or reference, or a feature that does not describe its inputs.
  HRESULT ApplyTo(QORZvrSample* sample) const;

 private:
  QORZvrFilter(QORZvrQueryPolarity polarity, QORZvrContextualCreation contextualCreation, QORZvrSample* reference);
  bool MeetsReference(const QORIZviMechanicalFeature_var& feature,
                      const QORListValQORIZviMechanicalFeature_var& references) const;

  QORZvrQueryPolarity polarity_;
  QORZvrContextualCreation contextualCreation_;
  QORZvrSample_var reference_;
};
