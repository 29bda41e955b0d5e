#include "Workbench/Builder/Feature.h"

#include "Host/Modeler/QORIUpdateError.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

std::string Feature::Name() const { return feature_ ? feature_->GetName().ConvertToChar() : std::string(); }

void Feature::SetDimension(const char* attribute, double value) {
  const auto access = WbFeatureServices::Access(feature_);
  access->SetDouble(access->GetAttrKey(attribute), value);
}

void Feature::SetLength(double length) { SetDimension(kLength, length); }
void Feature::SetSize(double size) { SetDimension(kSize, size); }

void Feature::MoveTo(double x, double y) {
  const auto access = WbFeatureServices::Access(feature_);
  access->SetListOfDoubles(access->GetAttrKey(kPosition), QORRawColldouble{x, y});
}

void Feature::SetCoordinates(std::initializer_list<double> coordinates) {
  const auto access = WbFeatureServices::Access(feature_);
  access->SetListOfDoubles(access->GetAttrKey(kCoordinates), QORRawColldouble(coordinates));
}

void Feature::SetAngle(double degrees) { SetDimension(kAngle, degrees); }

double Feature::Length() const {
  const auto access = WbFeatureServices::Access(feature_);
  return access->GetDouble(access->GetAttrKey(kLength));
}

QORMfErrUpdate_var Feature::Error() const {
  const auto errors = As<QORIUpdateError>(feature_);
  return errors && errors->TestExistingUpdateError() == 1 ? errors->GetUpdateError() : QORMfErrUpdate_var();
}

QORBody_var Feature::Result() const { return WbFeatureServices::ResultOf(feature_); }
double Feature::Volume() const { return WbFeatureServices::Volume(Result()); }

Element Feature::At(short dimension, const QORMathPoint& point) const {
  QORCell* cell = WbFeatureServices::CellThrough(Result(), dimension, point);
  if (!cell) return {};
  return {feature_, QORBaseUnknown_var(cell), dimension, point};
}

}  // namespace Workbench
