// The workbench feature handle: its dimensions, coordinates, result, error, warning and activity, and moving it in
// its body.

#include "Workbench/Builder/Feature.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Workbench/Builder/src/ThrowToCaller.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

// `hold_` reads the member `feature_`, because the parameter has already been moved from; members
// initialize in declaration order, so `feature_` must be declared before `hold_`.
Feature::Feature(QORISpecObject_var feature) : feature_(std::move(feature)), hold_(PartHold::Of(feature_)) {}

// The other methods reach the object through here, so that a handle made before a reopen works on
// the object found again. `Follow` may replace `feature_` even in a const method. Its
// std::invalid_argument for a closed part passes the QORThrown handlers below unchanged.
const QORISpecObject_var& Feature::Spec() const {
  hold_.Follow(feature_);
  return feature_;
}

std::string Feature::Name() const try {
  return Spec() ? Spec()->GetName().ConvertToChar() : std::string();
} catch (const QORThrown&) {
  // Rethrows the exception in flight as a HostError, so it may be called only from inside a
  // handler.
  ThrowToCaller();
}

void Feature::SetDimension(const char* attribute, double value) try {
  const auto access = WbFeatureServices::Access(Spec());
  access->SetDouble(access->GetAttrKey(attribute), value);
} catch (const QORThrown&) {
  ThrowToCaller();
}

void Feature::SetLength(double length) { SetDimension(kLength, length); }
void Feature::SetSize(double size) { SetDimension(kSize, size); }

void Feature::MoveTo(double x, double y) try {
  const auto access = WbFeatureServices::Access(Spec());
  access->SetListOfDoubles(access->GetAttrKey(kPosition), QORRawColldouble{x, y});
} catch (const QORThrown&) {
  ThrowToCaller();
}

// The layout is the one the feature's type was made with in Part: x, y, z for a point or a
// translation's vector, start then end for a line, origin then normal for a plane.
void Feature::SetCoordinates(std::initializer_list<double> coordinates) try {
  const auto access = WbFeatureServices::Access(Spec());
  access->SetListOfDoubles(access->GetAttrKey(kCoordinates), QORRawColldouble(coordinates));
} catch (const QORThrown&) {
  ThrowToCaller();
}

void Feature::SetAngle(double degrees) { SetDimension(kAngle, degrees); }

// For a pocket or a hole this is the depth, which Part writes in the same attribute.
double Feature::Length() const try {
  const auto access = WbFeatureServices::Access(Spec());
  return access->GetDouble(access->GetAttrKey(kLength));
} catch (const QORThrown&) {
  ThrowToCaller();
}

namespace {
/// Switches the feature's activity; its activity parameter is made first when it has none, and subscribed
/// to, so that the change reaches the feature as an edit by the user's command does.
void Switch(const QORISpecObject_var& feature, bool active) try {
  if (!feature) throw std::invalid_argument("Workbench: no feature to switch");
  QORIKnqParm_var parameter;
  QORZvrActivityServices::SetParameter(WbFeatureServices::Access(feature), parameter, 1);
  const QORBaseUnknown_var unknown = feature;
  const HRESULT done = active ? QORZvrActivityServices::Activate(unknown) : QORZvrActivityServices::InActivate(unknown);
  // The service reports this failure by its return code, not by a throw, so it is turned into an
  // exception here.
  if (FAILED(done)) throw std::invalid_argument("Workbench: the feature's activity cannot be switched");
} catch (const QORThrown&) {
  ThrowToCaller();
}
}  // namespace

// Switches the feature alone. `Part::Deactivate` and `Part::Activate` also make the body give out
// its last active shape again.
void Feature::Deactivate() { Switch(Spec(), false); }
void Feature::Activate() { Switch(Spec(), true); }

bool Feature::IsActive() const try {
  // Starts as active, so a status call that writes nothing leaves the answer true.
  unsigned char active = 1;
  QORZvrActivityServices::ActivityStatus(Spec(), active);
  return active != 0;
} catch (const QORThrown&) {
  ThrowToCaller();
}

QORMfErrUpdate_var Feature::Error() const try {
  const auto errors = As<QORIUpdateError>(Spec());
  return errors && errors->TestExistingUpdateError() == 1 ? errors->GetUpdateError() : QORMfErrUpdate_var();
} catch (const QORThrown&) {
  ThrowToCaller();
}

std::string Feature::Warning() const try {
  const auto access = WbFeatureServices::Access(Spec());
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kWarning);
  return key ? access->GetString(key).ConvertToChar() : std::string();
} catch (const QORThrown&) {
  ThrowToCaller();
}

QORBody_var Feature::Result() const try { return WbFeatureServices::ResultOf(Spec()); } catch (const QORThrown&) {
  ThrowToCaller();
}

double Feature::Volume() const try { return WbFeatureServices::Volume(Result()); } catch (const QORThrown&) {
  // `Result` has already turned a host error into a HostError, which is a QORThrown too and is
  // caught here again; `ThrowToCaller` passes it on without wrapping it twice.
  ThrowToCaller();
}

namespace {
// Both tables are indexed by the dimension of the cell, which must be 0, 1 or 2.
const char* const kKinds[] = {"vertex", "edge", "face"};
const char* const kPlurals[] = {"vertices", "edges", "faces"};

// Gives "(1, 2.5, 0)" for the point 1, 2.5, 0. %g keeps six significant digits, so close points
// can read the same in a message.
std::string Written(const QORMathPoint& point) {
  std::string text;
  for (const double coordinate : {point.GetX(), point.GetY(), point.GetZ()}) {
    char number[32];
    std::snprintf(number, sizeof number, "%g", coordinate);
    text += (text.empty() ? "(" : ", ") + std::string(number);
  }
  return text + ")";
}

/// Refuses a pick that gives no one cell, saying which it was.
[[noreturn]] void RefusePick(const std::string& why) { throw std::invalid_argument("Workbench: " + why); }
}  // namespace

Element Feature::At(short dimension, const QORMathPoint& point) const try {
  const QORISpecObject_var& feature = Spec();
  if (!feature) RefusePick(std::string("no feature to pick a ") + kKinds[dimension] + " on");
  const std::string name = feature->GetName().ConvertToChar();
  const QORBody_var result = Result();
  if (!result)
    RefusePick(name + " has no result to pick " + (dimension == 1 ? "an " : "a ") + kKinds[dimension] + " on" +
               (Error() ? ": its update failed" : " before the part's first update"));
  const std::vector<QORCell*> cells = WbFeatureServices::CellsThrough(result, dimension, point);
  if (cells.empty())
    RefusePick(std::string("no ") + kKinds[dimension] + " of " + name + " goes through " + Written(point));
  // A point on the edge between two faces finds both, and a face pick there is refused rather than
  // settled by the order of the list.
  if (cells.size() > 1)
    RefusePick(std::to_string(cells.size()) + " " + kPlurals[dimension] + " of " + name + " go through " +
               Written(point) + ", where a pick takes one");
  // The point, dimension and hold go along with the cell so that `Element::Current` can pick again
  // at the same place once the part is reopened.
  return {feature, QORBaseUnknown_var(cells.front()), dimension, point, hold_};
} catch (const QORThrown&) {
  ThrowToCaller();
}

// Counts the cells that `At` would choose from, without refusing none or several: `At` succeeds
// where this gives 1.
int Feature::CountThrough(short dimension, const QORMathPoint& point) const try {
  return static_cast<int>(WbFeatureServices::CellsThrough(Result(), dimension, point).size());
} catch (const QORThrown&) {
  ThrowToCaller();
}

}  // namespace Workbench
