// The part-properties feature: its build, which measures the main body or all bodies, the stored values
// and parameters it answers from, and the mass, volume, wet area, centre and inertia they hold.

#include "Kivaform/MF0ROOT/QORMfPartPropertiesObject.h"

#include <cmath>

#include "Host/Features/QORISpecEvents.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORCallbackManager.h"

// Measures a part's bodies through the kernel and keeps the result on the feature, volume, mass
// and wet area as parameters and centre and inertia as lists of doubles. Two marks decide whether
// stored values may be used: dirty_, and a centre list of exactly three values. Part updates,
// builds, a new mode and a moved density set dirty_; a finished ComputeProperties clears it.
// ComputeProperties answers for the bodies of a mode, from the stored values when both marks allow
// it. The single getters first bring the main body's values up to date.
QOR_REGISTER(QORMfPartPropertiesObject)
    .Kind(2)
    .Base("QORMfMechanicalFeature")
    .Extends(MfPartProperties)
    .Answers<QORISpecObject, QORIBuild, QORIMechanicalPartProperties>();

namespace {

/// The kernel measures in millimetres; the properties are kept in metres.
constexpr double kVolumeDivisor = 1e9;
// Each divisor is 1000 to the power of the quantity's length dimension. A cube of 100 mm has
// 1,000,000 mm³ and 60,000 mm², which become 0.001 m³ and 0.06 m²; at the default density its mass
// is 1.
constexpr double kAreaDivisor = 1e6;
constexpr double kLengthDivisor = 1000;
// The inertia is that of the volume, without density, so its length dimension is five and the
// divisor is 1000 to the fifth.
constexpr double kInertiaDivisor = 1e15;
constexpr double kDefaultDensity = 1000.0;

QORRawColldouble Zeros(int count) {
  QORRawColldouble zeros;
  for (int index = 0; index < count; ++index) zeros.Append(0.0);
  return zeros;
}

/// The density of a body, or the default one (flag 1) or none when it has no density of its own.
double DensityOf(const QORBaseUnknown_var& body, int flag) {
  // A density of exactly 0.0 counts as not set and falls through to the default, so a body cannot
  // be made massless by giving it zero while the flag is 1.
  if (const auto density = As<QORIDensity>(body))
    if (const double value = density->GetDensity(); value != 0.0) return value;
  return flag == 1 ? kDefaultDensity : 0.0;
}

/// What a body is measured on: the result of its last shape feature, or the object itself.
QORBaseUnknown_var ResultToMeasure(const QORBaseUnknown_var& body) {
  // A tool without a last shape feature, or whose last feature has no result, gives an empty
  // handle; MeasureBody then reports zeros for it.
  const auto tool = As<QORIMechanicalTool>(body);
  if (!tool) return body;
  const auto last = As<QORIShapeFeatureBody>(tool->GetLastShapeFeature());
  const auto result = last ? last->GetResultOUT() : QORISpecObject_var();
  return result;
}

}  // namespace

// The callback captures this, so it has to be removed before the object goes. The part is held
// weakly: when it has already gone there is no manager to ask, and nothing is removed.
QORMfPartPropertiesObject::~QORMfPartPropertiesObject() {
  if (!callbackRegistered_) return;
  if (const auto part = part_.Get())
    if (QORCallbackManager* manager = GetDefaultCallbackManager(part.Get())) manager->RemoveCallback(cookie_);
}

// The first call that finds a part with a callback manager subscribes to the part's updates; until
// then each call tries again. From then on an update only sets dirty_, and the measuring waits for
// the next ComputeProperties. The answer itself comes from the base class.
int QORMfPartPropertiesObject::IsUpToDate(QORBaseUnknown_var context) {
  if (!callbackRegistered_) {
    const auto part = GetPart();
    if (QORCallbackManager* manager = part ? GetDefaultCallbackManager(part.Get()) : nullptr) {
      part_ = QORWeakRef<QORISpecObject>(part);
      cookie_ = manager->AddCallback(QORSpecEventNames::Update, this,
                                     [this](const char*, QORBaseUnknown*, QORBaseUnknown*) { dirty_ = 1; });
      callbackRegistered_ = 1;
    }
  }
  return QORMfMechanicalFeature::IsUpToDate(context);
}

// Nothing is measured here; a build only invalidates. With three centre values stored, a fourth is
// added, the list size becomes 4 and HasValidCentre turns false. When dirty_ is already set,
// ComputeProperties will measure anyway, so there is nothing to do.
HRESULT QORMfPartPropertiesObject::Build() {
  if (dirty_) return S_OK;
  // A fourth value makes the stored values invalid, while the parameters keep their numbers.
  if (HasValidCentre()) {
    const auto access = As<QORISpecAttrAccess>(Identity());
    if (const auto key = QORKeySetKivo::GetKeyMechanicalPartPropertiesCenterOfGravity(access))
      access->SetDouble(key, 1.0, 0);
  }
  dirty_ = 1;
  return S_OK;
}

// The centre list is replaced but the nine inertia values are appended, so the caller passes an
// empty inertia list. The density default applies only where the level call gives 1.
void QORMfPartPropertiesObject::ComputeMainBodyProperties(double& density, double& volume, double& mass,
                                                          double& wetArea, QORRawColldouble& centreOfGravity,
                                                          QORRawColldouble& inertia) {
  Measure measure;
  MeasureBody(MainBody(), QORUILevelManager::IRD_NEW_PART_PROPERTIES(), measure);
  density = measure.density;
  volume = measure.volume;
  mass = measure.mass;
  wetArea = measure.wetArea;
  centreOfGravity = measure.centre;
  for (const double value : measure.inertia) inertia.Append(value);
}

// Fills the measure in one of several ways, so callers must test the list sizes before indexing.
// Without a result the lists hold 3 and 9 zeros. A result that holds no kernel body leaves both
// lists empty. A thrown error is flushed, and the measure keeps what had been filled up to then.
// For the main body the values are also stored on the feature.
void QORMfPartPropertiesObject::MeasureBody(const QORBaseUnknown_var& body, int densityFlag, Measure& measure) {
  measure = Measure();
  const auto main = MainBody();
  const bool isMain = body && main && body == main;
  try {
    const auto result = body ? ResultToMeasure(body) : QORBaseUnknown_var();
    if (!result) {
      measure.centre = Zeros(3);
      measure.inertia = Zeros(9);
      return;
    }
    const auto feature = As<QORISpecObject>(result);
    const auto bodies = feature ? feature->GetImplementationValue("QORBody") : nullptr;
    QORBody_var measured;
    // Only the first kernel body among the result's values is measured.
    if (bodies)
      for (const auto& candidate : *bodies)
        if ((measured = As<QORBody>(candidate))) break;
    if (!measured) return;

    const auto properties = QORDynCreateMassProperties3D(measured.Get());
    measure.volume = properties->GetVolume() / kVolumeDivisor;
    measure.wetArea = properties->GetWetArea() / kAreaDivisor;
    const QORMathPoint centre = properties->GetCenterOfGravity();
    measure.centre.Append(centre.GetX() / kLengthDivisor);
    measure.centre.Append(centre.GetY() / kLengthDivisor);
    measure.centre.Append(centre.GetZ() / kLengthDivisor);
    const QORMath3x3Matrix matrix = properties->GetInertiaMatrix();
    // The matrix is laid out column by column: values 1 to 3 are rows 1 to 3 of column 1, value 4
    // is row 1 of column 2.
    for (int column = 1; column <= 3; ++column)
      for (int row = 1; row <= 3; ++row) measure.inertia.Append(matrix.GetCoef(row, column) / kInertiaDivisor);

    measure.density = DensityOf(body, densityFlag);
    measure.mass = measure.density * measure.volume;
    // Reached only after a complete measure, so the stored lists have exactly 3 and 9 values.
    if (isMain) StoreMeasure(measure);
    if (isMain && !IsUpToDate(QORBaseUnknown_var())) Update(QORBaseUnknown_var());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
}

// The lists are replaced whole, which drops the fourth centre value left by Build and makes the
// stored values valid again. A parameter or key that does not exist is skipped silently.
void QORMfPartPropertiesObject::StoreMeasure(const Measure& measure) {
  SetParameterValue(&QORKeySetKivo::GetKeyMechanicalPartPropertiesVolume, measure.volume);
  SetParameterValue(&QORKeySetKivo::GetKeyMechanicalPartPropertiesMass, measure.mass);
  SetParameterValue(&QORKeySetKivo::GetKeyMechanicalPartPropertiesWetArea, measure.wetArea);
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (const auto key = QORKeySetKivo::GetKeyMechanicalPartPropertiesCenterOfGravity(access))
    access->SetListOfDoubles(key, measure.centre);
  if (const auto key = QORKeySetKivo::GetKeyMechanicalPartPropertiesInertiaMatrix(access))
    access->SetListOfDoubles(key, measure.inertia);
}

void QORMfPartPropertiesObject::ComputeProperties(int mode, double& density, double& volume, double& mass,
                                                  double& wetArea, QORRawColldouble& centreOfGravity,
                                                  QORRawColldouble& inertia) {
  // The stored values belong to one mode at a time. Asking for mode 1 after mode 0 must therefore
  // measure again, even when the part did not change.
  if (mode != lastMode_) {
    lastMode_ = mode;
    dirty_ = 1;
  }
  density = volume = mass = wetArea = 0.0;
  centreOfGravity = Zeros(3);
  inertia = Zeros(9);
  if (HasValidCentre() && dirty_ != 1) {
    if (AnswerFromStoredValues(mode, density, volume, mass, wetArea, centreOfGravity, inertia)) return;
    // A false answer means that dirty_ was set while the values were read. The mode is now the
    // last one, so the second pass skips this branch, measures, and goes no deeper.
    return ComputeProperties(mode, density, volume, mass, wetArea, centreOfGravity, inertia);
  }

  Measure total;
  QORRawColldouble centreSum = Zeros(3), inertiaSum = Zeros(9);
  // Each body is measured with flag 1, so one without a density of its own counts with the default
  // density.
  for (const auto& body : BodiesOf(mode)) {
    Measure measure;
    MeasureBody(body, 1, measure);
    total.volume += measure.volume;
    total.mass += measure.mass;
    total.wetArea += measure.wetArea;
    // A body without a kernel body has empty lists and must not be indexed. The centre is weighted
    // by mass: masses 2 and 6 with x at 0.1 and 0.5 sum to 3.2, and 3.2 / 8 gives 0.4.
    if (measure.centre.Size() == 3)
      for (int index = 1; index <= 3; ++index) centreSum[index] += measure.mass * measure.centre[index];
    if (measure.inertia.Size() == 9)
      for (int index = 1; index <= 9; ++index) inertiaSum[index] += measure.mass * measure.inertia[index];
  }
  // Without mass the zeros set above stay as the answer, and nothing is divided by zero. They are
  // stored like any other result.
  if (total.mass != 0.0) {
    volume = total.volume;
    mass = total.mass;
    wetArea = total.wetArea;
    density = total.mass / total.volume;
    for (int index = 1; index <= 3; ++index) centreOfGravity[index] = centreSum[index] / total.mass;
    for (int index = 1; index <= 9; ++index) inertia[index] = inertiaSum[index] / total.mass;
  }
  Measure stored;
  stored.volume = volume;
  stored.mass = mass;
  stored.wetArea = wetArea;
  stored.centre = centreOfGravity;
  stored.inertia = inertia;
  // Measuring the main body has already stored that body's own values, so the totals must be
  // written after the loop to replace them.
  StoreMeasure(stored);
  // Cleared last, because reading and updating during the measuring can set the mark again.
  dirty_ = 0;
}

bool QORMfPartPropertiesObject::AnswerFromStoredValues(int, double& density, double& volume, double& mass,
                                                       double& wetArea, QORRawColldouble& centreOfGravity,
                                                       QORRawColldouble& inertia) {
  // These getters can trigger a refresh, and GetDensity can set dirty_, so the mark is tested
  // after them and before the lists are read.
  volume = GetVolume();
  mass = GetMass();
  wetArea = GetWetArea();
  // Without volume the density keeps the 0.0 that the caller set.
  if (volume != 0.0) density = GetDensity();
  // The density moved, or the part changed while the values were read.
  if (dirty_) return false;
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (const auto key = QORKeySetKivo::GetKeyMechanicalPartPropertiesCenterOfGravity(access))
    centreOfGravity = access->GetListOfDoubles(key);
  if (const auto key = QORKeySetKivo::GetKeyMechanicalPartPropertiesInertiaMatrix(access))
    inertia = access->GetListOfDoubles(key);
  return true;
}

// Mode 1 gives the part's root bodies and mode 0 the main body alone. Another mode gives an empty
// list, which ComputeProperties turns into zeros.
QORListValQORBaseUnknown_var QORMfPartPropertiesObject::BodiesOf(int mode) {
  QORListValQORBaseUnknown_var bodies;
  if (mode == 1) {
    if (const auto request = As<QORIPartRequest>(GetPart())) request->ListRootBodies(QORUnicodeString(), bodies);
  } else if (mode == 0) {
    if (const auto main = MainBody()) bodies.Append(main);
  }
  return bodies;
}

// Reads the attribute that the root factory sets in CreatePart; without it the handle is empty.
QORBaseUnknown_var QORMfPartPropertiesObject::MainBody() {
  const auto part = GetPart();
  const auto access = As<QORISpecAttrAccess>(part);
  const auto key = QORKeySetKivo::GetKeyMechanicalPartMainTool(access);
  const auto body = key ? access->GetSpecObject(key) : QORISpecObject_var();
  return body;
}

// The father's density wins; only when it is zero or missing does the main body's count. A
// difference from the last density seen, beyond the tolerance, marks the stored mass as outdated,
// so this getter can change the object's state.
double QORMfPartPropertiesObject::GetDensity() {
  double density = 0.0;
  const auto feature = As<QORISpecObject>(Identity());
  if (!feature) return 0.0;
  if (const auto father = As<QORIDensity>(feature->GetFather())) density = father->GetDensity();
  if (density == 0.0) density = DensityOf(MainBody(), QORUILevelManager::IRD_NEW_PART_PROPERTIES());
  if (std::fabs(density - density_) > QORFunctionEpsg()) {
    density_ = density;
    dirty_ = 1;
  }
  return density;
}

// The results are wanted only for their side effect: the locals are dropped, while MeasureBody
// stores the main body's values on the feature.
void QORMfPartPropertiesObject::RefreshWhenOutOfDate() {
  if (IsUpToDate(QORBaseUnknown_var())) return;
  double density = 0, volume = 0, mass = 0, area = 0;
  QORRawColldouble centre, inertia;
  ComputeMainBodyProperties(density, volume, mass, area, centre, inertia);
}

// Size 3 is the mark of valid values: an empty list means never stored, and 4 means invalidated by
// Build.
bool QORMfPartPropertiesObject::HasValidCentre() {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = QORKeySetKivo::GetKeyMechanicalPartPropertiesCenterOfGravity(access);
  return key && access->GetListSize(key) == 3;
}

// The parameters are external objects behind the feature's keys, linked by the root factory in
// AddPartProperties. The handle is empty when the key or the object is missing.
QORIParmAsStored_var QORMfPartPropertiesObject::Parameter(KeyGetter key) {
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto attribute = key(access);
  return attribute ? As<QORIParmAsStored>(access->GetExternalObject(attribute)) : QORIParmAsStored_var();
}

// Refreshes before reading, so the call may measure the main body. A missing parameter reads as
// 0.0, the same as a true zero.
double QORMfPartPropertiesObject::ParameterValue(KeyGetter key) {
  RefreshWhenOutOfDate();
  const auto parameter = Parameter(key);
  return parameter ? parameter->Value().AsReal() : 0.0;
}

void QORMfPartPropertiesObject::SetParameterValue(KeyGetter key, double value) {
  if (const auto parameter = Parameter(key)) parameter->ValuateReal(value);
}

double QORMfPartPropertiesObject::GetVolume() {
  return ParameterValue(&QORKeySetKivo::GetKeyMechanicalPartPropertiesVolume);
}

// Refreshed before the parameter is handed out, since its value is read later without passing
// through this class.
QORIParmAsStored_var QORMfPartPropertiesObject::GetVolumeParameter() {
  RefreshWhenOutOfDate();
  return Parameter(&QORKeySetKivo::GetKeyMechanicalPartPropertiesVolume);
}

// Writes the parameter alone: neither dirty_ nor the other stored values follow, and the next
// measure overwrites it.
void QORMfPartPropertiesObject::SetVolume(double volume) {
  SetParameterValue(&QORKeySetKivo::GetKeyMechanicalPartPropertiesVolume, volume);
}

double QORMfPartPropertiesObject::GetMass() {
  return ParameterValue(&QORKeySetKivo::GetKeyMechanicalPartPropertiesMass);
}

QORIParmAsStored_var QORMfPartPropertiesObject::GetMassParameter() {
  RefreshWhenOutOfDate();
  return Parameter(&QORKeySetKivo::GetKeyMechanicalPartPropertiesMass);
}

void QORMfPartPropertiesObject::SetMass(double mass) {
  SetParameterValue(&QORKeySetKivo::GetKeyMechanicalPartPropertiesMass, mass);
}

double QORMfPartPropertiesObject::GetWetArea() {
  return ParameterValue(&QORKeySetKivo::GetKeyMechanicalPartPropertiesWetArea);
}

QORIParmAsStored_var QORMfPartPropertiesObject::GetWetAreaParameter() {
  RefreshWhenOutOfDate();
  return Parameter(&QORKeySetKivo::GetKeyMechanicalPartPropertiesWetArea);
}

void QORMfPartPropertiesObject::SetWetArea(double area) {
  SetParameterValue(&QORKeySetKivo::GetKeyMechanicalPartPropertiesWetArea, area);
}

// Storing exactly three values also makes HasValidCentre true again.
void QORMfPartPropertiesObject::SetCenterOfGravity(double x, double y, double z) {
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (const auto key = QORKeySetKivo::GetKeyMechanicalPartPropertiesCenterOfGravity(access)) {
    QORRawColldouble centre;
    centre.Append(x);
    centre.Append(y);
    centre.Append(z);
    access->SetListOfDoubles(key, centre);
  }
}

void QORMfPartPropertiesObject::GetCenterOfGravity(double& x, double& y, double& z) {
  RefreshWhenOutOfDate();
  x = y = z = 0.0;
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = QORKeySetKivo::GetKeyMechanicalPartPropertiesCenterOfGravity(access);
  if (!key) return;
  const QORRawColldouble centre = access->GetListOfDoubles(key);
  // An invalidated list of four values is not read; the caller then gets the zeros set above. The
  // list counts from 1.
  if (centre.Size() != 3) return;
  x = centre[1];
  y = centre[2];
  z = centre[3];
}

void QORMfPartPropertiesObject::SetInertiaMatrix(const QORRawColldouble& inertia) {
  const auto access = As<QORISpecAttrAccess>(Identity());
  if (const auto key = QORKeySetKivo::GetKeyMechanicalPartPropertiesInertiaMatrix(access))
    access->SetListOfDoubles(key, inertia);
}

// The caller owns the returned copy. Null means that there is no key, while a list that was never
// filled comes back as it is stored.
std::unique_ptr<QORRawColldouble> QORMfPartPropertiesObject::GetInertiaMatrix() {
  RefreshWhenOutOfDate();
  const auto access = As<QORISpecAttrAccess>(Identity());
  const auto key = QORKeySetKivo::GetKeyMechanicalPartPropertiesInertiaMatrix(access);
  if (!key) return nullptr;
  return std::make_unique<QORRawColldouble>(access->GetListOfDoubles(key));
}
