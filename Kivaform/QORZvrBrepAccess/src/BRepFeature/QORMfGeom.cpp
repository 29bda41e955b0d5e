// The geometrical-data feature base: its registration, its geometries and its search by name.

#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

QOR_REGISTER(QORMfGeom)
    .Kind(2)
    .Base("QORMfMechanicalFeature")
    .Extends("GeometricalData")
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIMechanicalFeature, QORIZviMechanicalFeature,
             QORIMfGeom>();

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfGeom";
/// The interface that tells a B-rep feature.
constexpr const char* kBRepInterface = "QORIMfBRep";

}  // namespace

QORMfGeom::QORMfGeom() = default;
QORMfGeom::~QORMfGeom() = default;

void QORMfGeom::SearchByName(const QORUnicodeString& name, QORListValQORISpecObject_var& found) {
  if (GetName() == name) found.Append(QORISpecObject_var(static_cast<QORISpecObject*>(this)));
}

void QORMfGeom::GetQORGeometry(QORListValQORBaseUnknown_var& geometries) {
  GetGeometries(&geometries, QORMfAnyDimension);
}

QORGeometry_var QORMfGeom::GetQORGeometry() {
  QORListValQORBaseUnknown_var geometries;
  GetQORGeometry(geometries);
  return geometries.Size() ? QORMfKernelCast<QORGeometry>(geometries[1]) : QORGeometry_var();
}

QORGeometry_var QORMfGeom::GetGeometries(QORMfDimensionGeometryMode mode) {
  QORListValQORBaseUnknown_var geometries;
  GetGeometries(&geometries, mode);
  return geometries.Size() ? QORMfKernelCast<QORGeometry>(geometries[1]) : QORGeometry_var();
}

void QORMfGeom::GetGeometries(QORListValQORBaseUnknown_var* geometries, QORMfDimensionGeometryMode) {
  if (!geometries) return;
  std::unique_ptr<QORListValQORBaseUnknown_var> value;
  try {
    value = GetImplementationValue("QORBaseUnknown");
  } catch (const QORThrown& thrown) {
    if (!dynamic_cast<QORReportConnexityError*>(thrown.Get())) thrown.Rethrow();
    thrown.Flush();
    return;
  }
  if (!value) return;
  if (Answers(this, kBRepInterface))
    AppendCellGeometries(*value, *geometries);
  else
    AppendGeometries(*value, *geometries);
}

void QORMfGeom::AppendCellGeometries(const QORListValQORBaseUnknown_var& cells,
                                     QORListValQORBaseUnknown_var& geometries) {
  for (const QORBaseUnknown_var& object : cells) {
    const auto cell = QORMfKernelCast<QORCell>(object);
    if (!cell)
      QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, __LINE__,
                                        GetName() + L" not a valid BRep feature ");
    if (cell->GetDimension() == QORCellDimension::Volume) continue;
    const QORGeometry_var geometry = QORMfTopoServices::GetCellGeometry(object);
    if (!geometry)
      QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, __LINE__,
                                        L"Invalid geometry associated to BRep feature  " + GetName());
    geometries.Append(geometry);
  }
}

void QORMfGeom::AppendGeometries(const QORListValQORBaseUnknown_var& objects,
                                 QORListValQORBaseUnknown_var& geometries) {
  for (const QORBaseUnknown_var& object : objects) {
    const auto geometry = QORMfKernelCast<QORGeometry>(object);
    if (!geometry)
      QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, __LINE__,
                                        L"Invalid geometry associated to feature  " + GetName());
    geometries.Append(geometry);
  }
}

namespace {

/// The switch's last digit: 2 names every B-rep feature after its part, 1 only those with a permanent body.
constexpr int kAutoNameAlways = 2;
constexpr int kAutoNamePermanentOnly = 1;

int AutoNameDigit() {
  static const int digit = QORMfBRepFLAGS::ZVR_ACTIVE_SETAUTONAMEFATHER_FBREP() % 10;
  return digit;
}

}  // namespace

void QORMfGeom::SetAutoNameOfFBRep(std::uint32_t featurizeMode) {
  const int digit = AutoNameDigit();
  const bool permanent = (featurizeMode & MfPermanentBody) == MfPermanentBody;
  if (digit != kAutoNameAlways && !(digit == kAutoNamePermanentOnly && permanent)) return;
  QORIZviMechanicalFeature_var part;
  GetMechanicalPart(part);
  const auto partFeature = part ? As<QORISpecObject>(part) : QORISpecObject_var();
  const auto self = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  if (!partFeature || !self) return;
  // A B-rep feature's own override decides whether the host hears of it.
  self->SetAutoNameFather(partFeature);
}
