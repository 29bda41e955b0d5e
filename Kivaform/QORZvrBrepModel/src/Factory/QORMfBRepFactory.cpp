// The B-rep feature factory's registration, its two creation cores and the two rules that find a
// support.

#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

QOR_REGISTER(QORMfBRepFactory)
    .Kind(2)
    .Extends("QORFeatCont")
    .Component("Kivaform")
    .Answers<QORIMfBRepFactory, QORIMfBRepInternalFactory, QORIZviBRepFactory>();

namespace {

/// Takes a feature whose making failed half-way out of its container again.
void RemoveHalfMade(const QORISpecObject_var& feature) {
  // A null feature, or one without a life cycle, is passed over, so the handlers can call this
  // whatever stage the making had reached.
  if (const auto lifeCycle = As<LifeCycleObject>(feature)) lifeCycle->remove(0);
}

}  // namespace

QORIContainer_var QORMfBRepFactory::GetContainer() { return As<QORIContainer>(Identity()); }

QORISpecObject_var QORMfBRepFactory::InstanciateStartUp(const char* type) {
  const QORIContainer_var container = GetContainer();
  const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
  QORMfAssume(bool(startUp), "!!StartUp");
  return startUp->Instanciate(QORUnicodeString(), container, 0);
}

// A support given by the caller is returned as it is, and neither access nor mode is then looked
// at. Otherwise the private side of the access supplies the initial feature; a null access and one
// without a private side raise the same error.
QORBaseUnknown_var QORMfBRepFactory::GetFeatureSupport(const QORIBRepAccess_var& access,
                                                       const QORBaseUnknown_var& support, std::uint32_t mode) {
  if (support) return support;
  const auto priv = access ? As<QORIBRepAccessPriv>(access) : QORIBRepAccessPriv_var();
  if (!priv) QORMfRaiseNull(L"brepPriv");
  return priv->GetInitialFeature(QORISpecObject_var(), mode);
}

// Unlike GetFeatureSupport, this does not simply hand back what the caller gives. An attribute
// passes unchanged, a feature is replaced by its result-out, and anything else raises. With no
// support given, the relimited support is asked of the access.
QORBaseUnknown_var QORMfBRepFactory::GetResultSupport(const QORIBRepAccess_var& access,
                                                      const QORBaseUnknown_var& support, std::uint32_t mode) {
  if (support) {
    // The attribute test comes first, so an object accepted here is never sent through
    // GetFeatResultOut.
    if (As<QORISpecAttribute>(support)) return support;
    if (const auto feature = As<QORISpecObject>(support)) return QORMfProceduralServices::GetFeatResultOut(feature, 0);
    QORMfRaiseInternal(L"support not recognized ");
  }
  const auto priv = access ? As<QORIBRepAccessPriv>(access) : QORIBRepAccessPriv_var();
  if (!priv) QORMfRaiseInternal(L" invalid or null support ");
  return priv->GetRelimitedSupport(QORISpecObject_var(), mode);
}

// There are three outcomes. Init returning 0 sets created; any other return removes the feature
// and leaves created null without raising, so callers must test it; a throw removes the feature
// and goes on to the caller.
void QORMfBRepFactory::CreateMfBRepFromAccess(QORIMfBRep_var& created, const QORIBRepAccess_var& access,
                                              const char* startUp, QORMfBRepType brepType, std::uint32_t mode,
                                              const QORBaseUnknown_var& support) {
  created = {};
  // Declared outside the try block so that the handler can reach it. It is still null when the
  // access is refused, since nothing has been instantiated by then.
  QORISpecObject_var feature;
  try {
    QORMfAssume(bool(access), "!!brep");
    // Validity is tested before the start-up is instantiated, so an invalid access adds nothing to
    // the container.
    if (!access->CheckValidity())
      QORMfRaise<QORMfErrInvalidBRepObject>(QORRaiseSite::General, __FILE__, __LINE__, L"selected brep is invalid");
    feature = InstanciateStartUp(startUp);
    const auto brep = As<QORIMfBRep>(feature);
    QORMfAssume(bool(brep), "!!MfBRep");
    if (brep->Init(access, As<QORISpecObject>(support), brepType, mode, MFBRepVersion_CURRENT) == 0) {
      created = brep;
      return;
    }
  } catch (const QORThrown& error) {
    RemoveHalfMade(feature);
    created = {};
    error.Rethrow();
  }
  // A feature whose initialisation refused designates nothing: it does not stay in the container.
  RemoveHalfMade(feature);
}

// Works from a label instead of an access, so there is no validity test, and the version is the
// caller's choice where CreateMfBRepFromAccess uses the current one. The result is handed over
// only once Init has returned; a throw on the way removes the new feature and leaves created null.
void QORMfBRepFactory::CreateMfBRepFromLabel(QORIMfBRep_var& created, const QORUnicodeString& label,
                                             const char* startUp, QORMfBRepType brepType, std::uint32_t mode,
                                             const QORBaseUnknown_var& support, double version) {
  created = {};
  QORISpecObject_var feature;
  try {
    feature = InstanciateStartUp(startUp);
    const auto brep = As<QORIMfBRep>(feature);
    QORMfAssume(bool(brep), "!!MfBRep");
    // The body's result-out is asked before a relimited feature is initialised on it.
    if (brepType == MfRelimitedBRepType)
      if (const auto body = As<QORIShapeFeatureBody>(support)) body->GetResultOUT();
    brep->Init(label, As<QORISpecObject>(support), brepType, mode, version);
    created = brep;
  } catch (const QORThrown& error) {
    RemoveHalfMade(feature);
    created = {};
    error.Rethrow();
  }
}
