// The default answers of the shape-feature properties of a type, for other libraries to derive.

#include "Kivaform/QORMfShape/QORZvrShapeFeaturePropertiesAdapter.h"

#include "Host/Features/QORSpecServices.h"

QORZvrShapeFeaturePropertiesAdapter::QORZvrShapeFeaturePropertiesAdapter(
    const QORZvrShapeFeaturePropertiesAdapter& other)
    : QORBaseUnknown(other) {}

QORZvrShapeFeaturePropertiesAdapter& QORZvrShapeFeaturePropertiesAdapter::operator=(
    const QORZvrShapeFeaturePropertiesAdapter& other) {
  QORBaseUnknown::operator=(other);
  return *this;
}

int QORZvrShapeFeaturePropertiesAdapter::IsAContextualFeature() {
  return IsOfType(Identity(), "MechanicalContextualFeature");
}

int QORZvrShapeFeaturePropertiesAdapter::IsAFreeFormFeature() { return IsOfType(Identity(), "MechanicalFormFeature"); }

QORUnicodeString QORZvrShapeFeaturePropertiesAdapter::GetPolarity() const { return QORUnicodeString("EltAdd"); }

HRESULT QORZvrShapeFeaturePropertiesAdapter::GiveMeYourBRepSpecifications(QORListValQORIZviUseMfBRep_var&) {
  return S_OK;
}

HRESULT QORZvrShapeFeaturePropertiesAdapter::GiveMeYourFavoriteSketches(QORListValQORIZviMechanicalFeature_var&) {
  return S_OK;
}

int QORZvrShapeFeaturePropertiesAdapter::HasAnAxis(QORBaseUnknown_var) { return 0; }

int QORZvrShapeFeaturePropertiesAdapter::HasAnAxis() { return 0; }

QORMathPlane QORZvrShapeFeaturePropertiesAdapter::GetBoundingPlane(QORUnicodeString&) const { return {}; }

int QORZvrShapeFeaturePropertiesAdapter::CanBePatterned() { return 0; }
