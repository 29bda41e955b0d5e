// The characteristic sub-elements of the B-rep feature factory: an axis, an extremity or a planar
// sub-element is made as two features, the sub-element feature and the B-rep feature of the element that
// carries it, which the sub-element holds as its support and child. Each comes in a functional form (a
// functional supporting B-rep, feature support rule) and a relimited one (result support rule).

#include <string_view>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/StartUps/QORIMechanicalStartUpsFactory.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicExtremity.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicPlanarSubElement.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfBRepSubElem.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"

namespace {

using Rule = QORMfBRepKind::SupportRule;

/// Takes a feature whose making failed half-way out of its container again.
void RemoveHalfMade(const QORBaseUnknown_var& feature) {
  // The catch handlers below call this for both halves, even when the failure came before one of
  // them was made, so nothing is removed unless a LifeCycleObject can be had from the handle.
  if (const auto lifeCycle = As<LifeCycleObject>(feature)) lifeCycle->remove(0);
}

/// The access of the element an axis stands on.
QORIBRepAccess_var AxisSupportingAccess(const QORIBRepAccess_var& access) {
  // An access without QORIBRepAccessPriv gives an empty handle here; CreateMfBRepSubElemFromAccess
  // then stops on its "!!brepSupport" assumption before it makes a feature.
  const auto priv = As<QORIBRepAccessPriv>(access);
  return priv ? priv->GetSupportingBRepAccess() : QORIBRepAccess_var();
}

/// The access of the element an extremity stands on.
QORIBRepAccess_var ExtremitySupportingAccess(const QORIBRepAccess_var& access) {
  // Extremities reach their supporting element through QORICharacteristicExtremity, not through
  // the private access interface that axes use. An access of another kind gives an empty handle.
  const auto extremity = As<QORICharacteristicExtremity>(access);
  return extremity ? extremity->GetSupportingBRepAccess() : QORIBRepAccess_var();
}

/// The start-up of the B-rep feature that carries an axis: the element's own kind for an edge, a face
/// otherwise. Wire and border edges are edges too, so they are told apart first.
const char* AxisSupportingStartUp(const QORIBRepAccess_var& supporting, bool functional) {
  // The functional flag plays no part for wire and border edges: a wire edge yields MfWIREREDGE in
  // both forms. Testing QORIREdge first would catch these edges too and give them MfFEDGE or
  // MfREDGE.
  if (As<QORIWireREdge>(supporting)) return MfWIREREDGE;
  if (As<QORIBorderREdge>(supporting)) return MfBORDERREDGE;
  if (As<QORIREdge>(supporting)) return functional ? MfFEDGE : MfREDGE;
  return functional ? MfFSUR : MfRSUR;
}

/// Takes the instance as a sub-element and sets it up on its supporting B-rep feature.
QORIMfBRep_var SetUpOnSupport(const QORISpecObject_var& subElement, const QORIMfBRep_var& supporting) {
  // The handle taken here and the one returned are two interfaces of the same feature, so no
  // further object is made. The supporting B-rep must already exist, which is why the callers
  // create it before they come here.
  const auto setUp = As<QORIMfBRepSubElem>(subElement);
  QORMfAssume(bool(setUp), "!!SubElem");
  setUp->InitWithSupport(supporting);
  return As<QORIMfBRep>(subElement);
}

}  // namespace

// Makes the sub-element feature first, then the supporting B-rep, and only then links the two. The
// caller ends up either with a complete pair in created, or with an empty handle and an exception.
void QORMfBRepFactory::CreateMfBRepSubElemFromAccess(QORIMfBRep_var& created, const QORIBRepAccess_var& subElement,
                                                     const QORIBRepAccess_var& supportingAccess,
                                                     const char* subElementStartUp, const char* supportingStartUp,
                                                     QORMfBRepType brepType, std::uint32_t mode,
                                                     const QORBaseUnknown_var& support) {
  created = {};
  // Both handles live outside the try block so that the handler can still reach whatever had been
  // made when the error struck.
  QORISpecObject_var feature;
  QORIMfBRep_var supporting;
  try {
    // These checks come before InstanciateStartUp, so a missing or invalid access fails while
    // there is still nothing to take out of the container. The null check must also precede
    // CheckValidity, which is called through the handle.
    QORMfAssume(bool(subElement), "!!brepSubElem");
    QORMfAssume(bool(supportingAccess), "!!brepSupport");
    if (!subElement->CheckValidity())
      QORMfRaise<QORMfErrInvalidBRepObject>(QORRaiseSite::General, __FILE__, __LINE__, L"selected brep is invalid");
    feature = InstanciateStartUp(subElementStartUp);
    QORMfAssume(bool(feature), "!!MfSpec");
    // The B-rep type, mode and support describe the supporting element only; the sub-element
    // feature is determined by its start-up and by the support it is given in the next step.
    CreateMfBRepFromAccess(supporting, supportingAccess, supportingStartUp, brepType, mode, support);
    const QORIMfBRep_var brep = SetUpOnSupport(feature, supporting);
    QORMfAssume(bool(brep), "!!MfBRepSubElem");
    // Filled in only after the link has succeeded, so a half-made sub-element is never handed out.
    created = brep;
  } catch (const QORThrown& error) {
    // Neither half of a sub-element whose making failed stays behind.
    RemoveHalfMade(supporting);
    RemoveHalfMade(feature);
    created = {};
    // The error goes on to the caller once the container is cleaned up; an empty result alone
    // would hide why the creation failed.
    error.Rethrow();
  }
}

// Same pairing as from an access, but the label names the supporting element: it goes to
// CreateMfBRepFromLabel together with the version, and the sub-element feature never sees it.
void QORMfBRepFactory::CreateMfBRepSubElemFromLabel(QORIMfBRep_var& created, const QORUnicodeString& label,
                                                    const char* subElementStartUp, const char* supportingStartUp,
                                                    QORMfBRepType brepType, std::uint32_t mode,
                                                    const QORBaseUnknown_var& support, double version) {
  created = {};
  // Stands before the try block because a throw from here leaves no feature handle that would need
  // removing.
  const QORISpecObject_var feature = InstanciateStartUp(subElementStartUp);
  QORIMfBRep_var supporting;
  try {
    CreateMfBRepFromLabel(supporting, label, supportingStartUp, brepType, mode, support, version);
    const QORIMfBRep_var brep = SetUpOnSupport(feature, supporting);
    QORMfAssume(bool(brep), "!!MfBRepSubElem");
    created = brep;
  } catch (const QORThrown& error) {
    RemoveHalfMade(supporting);
    RemoveHalfMade(feature);
    created = {};
    error.Rethrow();
  }
}

// ---- Axes and extremities ---------------------------------------------------------------------------------

template <class Result>
void QORMfBRepFactory::CreateSubElement(QORHandle<Result>& created, const char* subElementStartUp, bool functional,
                                        const QORIBRepAccess_var& access, std::uint32_t mode,
                                        const QORBaseUnknown_var& support) {
  created = {};
  // The two forms differ in how the support is looked up. The handle found here, not the one
  // passed in, goes on to the creation, so the overloads without a support can pass an empty one.
  const QORBaseUnknown_var found =
      functional ? GetFeatureSupport(access, support, mode) : GetResultSupport(access, support, mode);
  // Compares the characters of the names; comparing two const char pointers would compare
  // addresses instead. Every start-up name other than MfAXIS is handled as an extremity.
  const bool isAxis = std::string_view(subElementStartUp) == MfAXIS;
  const QORIBRepAccess_var supporting = isAxis ? AxisSupportingAccess(access) : ExtremitySupportingAccess(access);
  // An extremity is always carried by a face, while an axis may be carried by an edge. For
  // example, a functional axis on a plain edge takes MfFEDGE, and a relimited extremity takes
  // MfRSUR.
  const char* supportingStartUp =
      isAxis ? AxisSupportingStartUp(supporting, functional) : (functional ? MfFSUR : MfRSUR);
  QORIMfBRep_var made;
  // The B-rep type has to agree with the start-up chosen above, so both follow from the same
  // functional flag.
  CreateMfBRepSubElemFromAccess(made, access, supporting, subElementStartUp, supportingStartUp,
                                functional ? MfFunctionalBRepType : MfRelimitedBRepType, mode, found);
  created = As<Result>(made);
}

void QORMfBRepFactory::CreateMfAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                    const QORBaseUnknown_var& support) {
  CreateSubElement(created, MfAXIS, true, access, mode, support);
}

void QORMfBRepFactory::CreateMfAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) {
  CreateMfAxis(created, access, mode, QORBaseUnknown_var());
}

// The relimited counterpart of CreateMfAxis: passing false selects the result support, the
// relimited B-rep type and, for plain edges and faces, the MfREDGE and MfRSUR start-ups.
void QORMfBRepFactory::CreateMfRAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode,
                                     const QORBaseUnknown_var& support) {
  CreateSubElement(created, MfAXIS, false, access, mode, support);
}

void QORMfBRepFactory::CreateMfRAxis(QORIMfAxis_var& created, const QORIBRepAccess_var& access, std::uint32_t mode) {
  CreateMfRAxis(created, access, mode, QORBaseUnknown_var());
}

void QORMfBRepFactory::CreateMfExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access,
                                         std::uint32_t mode, const QORBaseUnknown_var& support) {
  CreateSubElement(created, MfEXTREMITY, true, access, mode, support);
}

void QORMfBRepFactory::CreateMfExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access,
                                         std::uint32_t mode) {
  CreateMfExtremity(created, access, mode, QORBaseUnknown_var());
}

void QORMfBRepFactory::CreateMfRExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access,
                                          std::uint32_t mode, const QORBaseUnknown_var& support) {
  CreateSubElement(created, MfEXTREMITY, false, access, mode, support);
}

void QORMfBRepFactory::CreateMfRExtremity(QORIMfExtremity_var& created, const QORIBRepAccess_var& access,
                                          std::uint32_t mode) {
  CreateMfRExtremity(created, access, mode, QORBaseUnknown_var());
}

// ---- Planar sub-elements ----------------------------------------------------------------------------------

QORISpecObject_var QORMfBRepFactory::InstanciatePlanarSubElement() {
  const QORIContainer_var container = GetContainer();
  QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), MfPLANARSUBELEMENT, MfPLANARSUBELEMENT, container);
  // The container's own start-up factory is asked only when the search by name finds nothing. If
  // the container has no such factory either, the assumption below fails.
  if (!startUp)
    if (const auto startUps = As<QORIMechanicalStartUpsFactory>(container))
      startUp = startUps->GetPLANARSUBELEMENTStartUp(container);
  QORMfAssume(bool(startUp), "!!PlanarSubElementStartUp");
  return startUp->Instanciate(QORUnicodeString(), container, 0);
}

// Planar sub-elements do not go through CreateSubElement: their start-up has a second source, and
// their support is handed unchanged to CreateMfFsur or CreateMfRsur.
void QORMfBRepFactory::CreatePlanarSubElement(QORIMfPlanarSubElement_var& created, bool functional,
                                              const QORIBRepAccess_var& access, std::uint32_t mode,
                                              const QORBaseUnknown_var& support) {
  created = {};
  // A null access and an invalid one raise the same error, before any feature is made. The
  // short-circuit keeps CheckValidity from being called on a null handle.
  if (!access || !access->CheckValidity())
    QORMfRaise<QORMfErrInvalidBRepObject>(QORRaiseSite::General, __FILE__, __LINE__, L"PlanarSubElement");
  const QORISpecObject_var feature = InstanciatePlanarSubElement();
  // Held as the common B-rep interface so that one handler can remove either kind of face. It is
  // assigned only after CreateMfFsur or CreateMfRsur returns; if that call throws, it is still
  // empty and only the sub-element feature is removed here.
  QORIMfBRep_var face;
  try {
    const auto planar = As<QORICharacteristicPlanarSubElement>(access);
    const QORIBRepAccess_var supporting = planar ? planar->GetSupportingBRepAccess() : QORIBRepAccess_var();
    if (functional) {
      QORIMfFsur_var fsur;
      CreateMfFsur(fsur, supporting, mode, support);
      face = fsur;
    } else {
      QORIMfRsur_var rsur;
      CreateMfRsur(rsur, supporting, mode, support);
      face = rsur;
    }
    // The returned B-rep interface is not needed, because the result is taken from the feature
    // itself through QORIMfPlanarSubElement and checked just below.
    SetUpOnSupport(feature, face);
    created = As<QORIMfPlanarSubElement>(feature);
    QORMfAssume(bool(created), "!!MfPlanarSubElement");
  } catch (const QORThrown& error) {
    RemoveHalfMade(face);
    RemoveHalfMade(feature);
    // The handle may already have been assigned when the assumption above fails, so it is cleared
    // again before the error goes on.
    created = {};
    error.Rethrow();
  }
}

void QORMfBRepFactory::CreateMfPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                                std::uint32_t mode, const QORBaseUnknown_var& support) {
  CreatePlanarSubElement(created, true, access, mode, support);
}

void QORMfBRepFactory::CreateMfPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                                std::uint32_t mode) {
  CreateMfPlanarSubElement(created, access, mode, QORBaseUnknown_var());
}

void QORMfBRepFactory::CreateMfRPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                                 std::uint32_t mode, const QORBaseUnknown_var& support) {
  CreatePlanarSubElement(created, false, access, mode, support);
}

void QORMfBRepFactory::CreateMfRPlanarSubElement(QORIMfPlanarSubElement_var& created, const QORIBRepAccess_var& access,
                                                 std::uint32_t mode) {
  CreateMfRPlanarSubElement(created, access, mode, QORBaseUnknown_var());
}
