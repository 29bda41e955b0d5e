// The three kinds of characteristic sub-element feature (axis, extremity, planar sub-element): their
// registrations, the table of what differs between them, and the operations that read that table.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicAxis.h"
#include "Kivaform/QORZvrBrepAccess/QORMfAxis.h"
#include "Kivaform/QORZvrBrepAccess/QORMfExtremity.h"
#include "Kivaform/QORZvrBrepAccess/QORMfPlanarSubElement.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"

// Every kind answers the base's interfaces from its own class, so that a feature of a kind never gets a
// second extension of the base class.
#define QOR_MF_SUBELEM_KIND_INTERFACES                                                                       \
  QORIDump, QORIFeaturize, QORIMechanicalFeature, QORIMfBRep, QORIMfBRepPriv, QORIMfBRepSubElem, QORIMfGeom, \
      QORIMfRestore, QORIZviMechanicalFeature, QORIMove, QORIOrientation, QORISpecObject, QORISpecUpdate,    \
      LifeCycleObject

QOR_REGISTER(QORMfAxis)
    .Kind(2)
    .Base("QORMfBRepSubElem")
    .Component("Kivaform")
    .Extends(MfAXIS)
    .Answers<QOR_MF_SUBELEM_KIND_INTERFACES, QORIMfAxis>();
QOR_REGISTER(QORMfExtremity)
    .Kind(2)
    .Base("QORMfBRepSubElem")
    .Component("Kivaform")
    .Extends(MfEXTREMITY)
    .Answers<QOR_MF_SUBELEM_KIND_INTERFACES, QORIMfExtremity>();
QOR_REGISTER(QORMfPlanarSubElement)
    .Kind(2)
    .Base("QORMfBRepSubElem")
    .Component("Kivaform")
    .Extends(MfPLANARSUBELEMENT)
    .Answers<QOR_MF_SUBELEM_KIND_INTERFACES, QORIMfPlanarSubElement>();

namespace {

/// Where a line's favourite point lies between its limits.
constexpr double kMidRatio = 0.5;

QORIBRepAccess_var DecodeAxis(const QORCell_var& cell, const QORIGeometricalElement_var& context) {
  return QORBRepDecodeAxis(cell, context);
}
QORIBRepAccess_var DecodeExtremity(const QORCell_var& cell, const QORIGeometricalElement_var& context) {
  return QORBRepDecodeExtremity(cell, context);
}
QORIBRepAccess_var DecodePlanarSubElement(const QORCell_var& cell, const QORIGeometricalElement_var& context) {
  return QORBRepDecodePlanarSubElement(cell, context);
}

}  // namespace

const QORMfBRepSubElem::KindData QORMfAxis::kKind{
    &QORMfTopoServices::CreateAxisBody,        &DecodeAxis,           L"A",
    "Kivaform/QORZvrBrepAccess/src/QORMfAxis", "--- Dump MfAxis ---", L"Favorite point QORMfAxis"};
const QORMfBRepSubElem::KindData QORMfExtremity::kKind{
    &QORMfTopoServices::CreateExtremityBody,        &DecodeExtremity,           L"X",
    "Kivaform/QORZvrBrepAccess/src/QORMfExtremity", "--- Dump MfExtremity ---", L"Favorite point QORMfExtremity"};
const QORMfBRepSubElem::KindData QORMfPlanarSubElement::kKind{&QORMfTopoServices::CreatePlanarSubElemBody,
                                                              &DecodePlanarSubElement,
                                                              L"T",
                                                              "Kivaform/QORZvrBrepAccess/src/QORMfPlanarSubElement",
                                                              "--- Dump MfPlanarSubElem ---",
                                                              L"Favorite point QORMfPlanarSubElement"};

// ---- What the base does from the table ----------------------------------------------------------------------

void QORMfBRepSubElem::MakeKindBody(const KindData& kind, QORBody_var& body, const QORBody_var& supportBody) {
  body = QORBody_var();
  QORBody_var from = supportBody;
  if (!from) {
    const QORIMfBRep_var support = SupportBRep();
    QORMfAssume(bool(support), "!!support", kind.source, __LINE__);
    from = support->GetBody();
  }
  if (!from) return;
  const QORISpecObject_var self = Self();
  const QORIContainer_var container = self ? self->GetFeatContainer() : QORIContainer_var();
  QORIContainer_var spec, geometry, brep;
  if (container) QORMfBRepUtils::GetInternalAssociatedContainers(container, spec, geometry, brep);
  const QORGeoFactory_var factory = As<QORGeoFactory>(geometry);
  body = kind.makeBody(factory, from, nullptr);
}

QORNamingReference_var QORMfBRepSubElem::KindNamingReference(const KindData& kind) {
  const QORIMfBRep_var support = SupportBRep();
  const QORNamingReference_var reference = support->GetNamingReference();
  if (!reference) return {};
  return QORMfJNServices::GetBRepSubElemNamingReference(reference.Get(), QORUnicodeString(kind.letter));
}

QORListValQORBaseUnknown_var QORMfBRepSubElem::KindAccess(const KindData& kind, const QORBaseUnknown_var& context) {
  QORListValQORBaseUnknown_var accesses;
  const QORIMfBRep_var support = SupportBRep();
  if (!support) return accesses;
  QORListValQORBaseUnknown_var cells = support->GetCells(As<QORISpecObject>(context));
  if (cells.Size() == 0) return accesses;
  QORGeometry_var fond;
  if (!QORMfTopoServices::WithSameFond(cells, fond)) return accesses;
  const QORIBRepAccess_var access =
      kind.decode(QORMfKernelCast<QORCell>(cells[1]), As<QORIGeometricalElement>(context));
  if (access) accesses.Append(access);
  return accesses;
}

void QORMfBRepSubElem::RefuseFavoritePointInBody(const KindData& kind, const QORBody_var& body, double point[3]) {
  point[0] = point[1] = point[2] = 0;
  if (body)
    QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, kind.source, __LINE__,
                                          QORUnicodeString(kind.favoriteRefusal));
}

// ---- Axis ---------------------------------------------------------------------------------------------------

int QORMfAxis::IsSame(const QORBaseUnknown_var& other) {
  try {
    if (As<QORIMfAxis>(other)) return QORMfBRepSubElemKind::IsSame(other);
    // A characteristic axis access is the same as the axis feature when it stands on the same element.
    if (As<QORICharacteristicAxis>(other))
      if (const auto priv = As<QORIBRepAccessPriv>(other))
        return SupportBRep()->IsSame(priv->GetSupportingBRepAccess());
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
  }
  return 0;
}

void QORMfAxis::GetFavoritePoint(double point[3], const QORBody_var& body) {
  RefuseFavoritePointInBody(kKind, body, point);
  const auto line = As<QORLine>(QORBaseUnknown_var(Identity()));
  if (!line) return;
  double start = 0, end = 0;
  line->GetLimits(start, end);
  line->Eval(start + kMidRatio * (end - start)).GetCoord(point[0], point[1], point[2]);
}

// ---- Extremity ----------------------------------------------------------------------------------------------

void QORMfExtremity::GetFavoritePoint(double point[3], const QORBody_var& body) {
  RefuseFavoritePointInBody(kKind, body, point);
  if (const auto vertex = As<QORPoint>(QORBaseUnknown_var(Identity()))) vertex->GetCoord(point[0], point[1], point[2]);
}

// ---- Planar sub-element -------------------------------------------------------------------------------------

void QORMfPlanarSubElement::GetFavoritePoint(double point[3], const QORBody_var& body) {
  RefuseFavoritePointInBody(kKind, body, point);
  if (const auto plane = As<QORPlane>(QORBaseUnknown_var(Identity())))
    plane->GetOrigin().GetCoord(point[0], point[1], point[2]);
}
