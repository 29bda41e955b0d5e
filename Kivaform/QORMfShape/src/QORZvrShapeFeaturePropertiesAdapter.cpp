// The default answers of the shape-feature properties of a type, for other libraries to derive.

#include "Kivaform/QORMfShape/QORZvrShapeFeaturePropertiesAdapter.h"

#include "Host/Features/QORISpecObject.h"

namespace {
int IsSubTypeOf(QORBaseUnknown* feature, const char* type) {
  const auto spec = As<QORISpecObject>(feature);
  return spec && spec->IsSubTypeOf(type) ? 1 : 0;
}
}  // namespace

QORZvrShapeFeaturePropertiesAdapter::QORZvrShapeFeaturePropertiesAdapter(
    const QORZvrShapeFeaturePropertiesAdapter& other)
    : QORBaseUnknown(other) {}

QORZvrShapeFeaturePropertiesAdapter& QORZvrShapeFeaturePropertiesAdapter::operator=(
    const QORZvrShapeFeaturePropertiesAdapter& other) {
  QORBaseUnknown::operator=(other);
  return *this;
}

int QORZvrShapeFeaturePropertiesAdapter::IsAContextualFeature() {
  return IsSubTypeOf(Identity(), "MechanicalContextualFeature");
}

int QORZvrShapeFeaturePropertiesAdapter::IsAFreeFormFeature() {
  return IsSubTypeOf(Identity(), "MechanicalFormFeature");
}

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
