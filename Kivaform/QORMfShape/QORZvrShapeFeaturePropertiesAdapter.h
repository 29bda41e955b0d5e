#pragma once
// The base of the shape-feature properties of a type: a feature that adds material, contextual or free
// form by its type, with no B-rep specification, sketch, axis or bounding plane, and no pattern.

#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"

class QORZvrShapeFeaturePropertiesAdapter : public QORIShapeFeatureProperties {
 public:
  QORZvrShapeFeaturePropertiesAdapter() = default;
  QORZvrShapeFeaturePropertiesAdapter(const QORZvrShapeFeaturePropertiesAdapter& other);
  QORZvrShapeFeaturePropertiesAdapter& operator=(const QORZvrShapeFeaturePropertiesAdapter& other);

  /// 1 when the feature is a subtype of "MechanicalContextualFeature".
  int IsAContextualFeature() override;
  /// 1 when the feature is a subtype of "MechanicalFormFeature".
  int IsAFreeFormFeature() override;
  QORUnicodeString GetPolarity() const override;
  HRESULT GiveMeYourBRepSpecifications(QORListValQORIZviUseMfBRep_var& specifications) override;
  HRESULT GiveMeYourFavoriteSketches(QORListValQORIZviMechanicalFeature_var& sketches) override;
  int HasAnAxis(QORBaseUnknown_var axis) override;
  int HasAnAxis() override;
  QORMathPlane GetBoundingPlane(QORUnicodeString& side) const override;
  int CanBePatterned() override;
};
