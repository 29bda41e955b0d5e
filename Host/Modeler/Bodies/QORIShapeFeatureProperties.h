#pragma once
// What a shape feature says of itself: contextual or free form, polarity, B-rep specifications, sketches,
// axis, bounding plane, whether it can be patterned.

#include "Host/Math/QORMathPlane.h"
#include "Host/Modeler/BRepFeatures/QORIZviUseMfBRep.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORString.h"

using QORListValQORIZviMechanicalFeature_var = QORList<QORIZviMechanicalFeature_var>;

class QORIShapeFeatureProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeFeatureProperties);

 public:
  virtual int IsAContextualFeature() = 0;
  virtual int IsAFreeFormFeature() = 0;
  /// "Add" or "Remove": what the feature does to the material.
  virtual QORUnicodeString GetPolarity() const = 0;
  virtual HRESULT GiveMeYourBRepSpecifications(QORListValQORIZviUseMfBRep_var& specifications) = 0;
  virtual HRESULT GiveMeYourFavoriteSketches(QORListValQORIZviMechanicalFeature_var& sketches) = 0;
  virtual int HasAnAxis(QORBaseUnknown_var axis) = 0;
  virtual int HasAnAxis() = 0;
  virtual QORMathPlane GetBoundingPlane(QORUnicodeString& side) const = 0;
  virtual int CanBePatterned() = 0;
};
using QORIShapeFeatureProperties_var = QORHandle<QORIShapeFeatureProperties>;

/// The axis and bounding plane questions alone.
class QORIShapeFeaturePropertiesPro : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIShapeFeaturePropertiesPro);

 public:
  virtual int HasAnAxis(QORBaseUnknown_var axis) = 0;
  virtual int HasAnAxis() = 0;
  virtual QORMathPlane GetBoundingPlane(QORUnicodeString& side) const = 0;
};
using QORIShapeFeaturePropertiesPro_var = QORHandle<QORIShapeFeaturePropertiesPro>;
