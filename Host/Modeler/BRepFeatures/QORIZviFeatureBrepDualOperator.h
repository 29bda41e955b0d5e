#pragma once
// The carrying over of a B-rep feature to the dual of what it designates: the feature whose result
// corresponds to the result the B-rep feature rests on (a copy of it, or one that the caller maps to it).
// The caller says which feature is the dual of which through a dual finder, or gives the dual itself as the
// context.

#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"

/// The correspondence of features that the caller of a dual operator knows.
class QORIZviFeatureDualFinder : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviFeatureDualFinder);

 public:
  /// The dual of the feature; a null dual when it has none.
  virtual HRESULT GetDualFeature(const QORIZviMechanicalFeature_var& feature, QORIZviMechanicalFeature_var& dual) = 0;
  /// `copy` 1 when the dual of the feature is a copy of it whose naming nodes correspond one to one.
  virtual HRESULT IsCopy(const QORIZviMechanicalFeature_var& feature, int& copy) = 0;
};
using QORIZviFeatureDualFinder_var = QORHandle<QORIZviFeatureDualFinder>;

/// Makes or updates the dual B-rep feature of a B-rep feature.
class QORIZviFeatureBrepDualOperator : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviFeatureBrepDualOperator);

 public:
  /// The dual feature itself, or an object that answers QORIZviFeatureDualFinder; E_FAIL for none.
  virtual HRESULT SetDualContext(const QORIZviMechanicalFeature_var& context) = 0;
  /// The B-rep feature to carry over; E_FAIL for none.
  virtual HRESULT SetFeatureBRep(const QORIZviMechanicalFeature_var& brepFeature) = 0;
  /// The feature (or a feature attribute valued with it) on which a new dual B-rep feature is made; E_FAIL
  /// for none.
  virtual HRESULT SetTargetSupport(const QORBaseUnknown_var& support) = 0;
  virtual HRESULT Run() = 0;
  /// The dual B-rep feature of the last successful run, null before.
  virtual HRESULT GetResult(QORIZviMechanicalFeature_var& result) = 0;
};
using QORIZviFeatureBrepDualOperator_var = QORHandle<QORIZviFeatureBrepDualOperator>;
