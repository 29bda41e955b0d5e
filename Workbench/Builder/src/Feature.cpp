// The workbench feature handle: its dimensions, coordinates, result, error, warning and activity, and moving it in
// its body.

#include "Workbench/Builder/Feature.h"

#include <stdexcept>

#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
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

namespace {
/// Switches the feature's activity; its activity parameter is made first when it has none, and subscribed
/// to, so that the change reaches the feature as an edit by the user's command does.
void Switch(const QORISpecObject_var& feature, bool active) {
  if (!feature) throw std::invalid_argument("Workbench: no feature to switch");
  QORIKnqParm_var parameter;
  QORZvrActivityServices::SetParameter(WbFeatureServices::Access(feature), parameter, 1);
  const QORBaseUnknown_var unknown = feature;
  const HRESULT done = active ? QORZvrActivityServices::Activate(unknown) : QORZvrActivityServices::InActivate(unknown);
  if (FAILED(done)) throw std::invalid_argument("Workbench: the feature's activity cannot be switched");
}
}  // namespace

void Feature::Deactivate() { Switch(feature_, false); }
void Feature::Activate() { Switch(feature_, true); }

bool Feature::IsActive() const {
  unsigned char active = 1;
  QORZvrActivityServices::ActivityStatus(feature_, active);
  return active != 0;
}

QORMfErrUpdate_var Feature::Error() const {
  const auto errors = As<QORIUpdateError>(feature_);
  return errors && errors->TestExistingUpdateError() == 1 ? errors->GetUpdateError() : QORMfErrUpdate_var();
}

std::string Feature::Warning() const {
  const auto access = WbFeatureServices::Access(feature_);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kWarning);
  return key ? access->GetString(key).ConvertToChar() : std::string();
}

QORBody_var Feature::Result() const { return WbFeatureServices::ResultOf(feature_); }
double Feature::Volume() const { return WbFeatureServices::Volume(Result()); }

Element Feature::At(short dimension, const QORMathPoint& point) const {
  QORCell* cell = WbFeatureServices::CellThrough(Result(), dimension, point);
  if (!cell) return {};
  return {feature_, QORBaseUnknown_var(cell), dimension, point};
}

}  // namespace Workbench
