// The super B-rep features of the B-rep feature factory: the child that widens a B-rep feature by a
// propagation, made on its own or from the super B-rep naming reference of a stored feature.

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORIMechanicalStartUpsFactory.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFactory.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"

namespace {

/// The super B-rep start-up of the container, asked of its mechanical start-ups factory when the
/// container does not hold it yet.
QORISpecObject_var SuperBRepStartUp(const QORIContainer_var& container) {
  // The result may be null: a container that neither holds the start-up nor answers as a
  // mechanical start-ups factory gives none, so the caller has to test it before instantiating.
  QORISpecObject_var startUp =
      FindStartUp(QORISpecObject::InterfaceName(), MfSuperBRepFeature, MfSuperBRepFeature, container);
  if (!startUp)
    if (const auto startUps = As<QORIMechanicalStartUpsFactory>(container))
      startUp = startUps->GetSuperBRepFeatureStartUp(container);
  return startUp;
}

}  // namespace

// The instance is made in the factory's own container and then appended to the descendants of the
// owner. An owner that exposes no descendants is passed over, and the feature is still returned.
QORIMfSuperBRepFeature_var QORMfBRepFactory::NewSuperBRepFeature(const QORIMfBRep_var& owner) {
  const QORIContainer_var container = GetContainer();
  const QORISpecObject_var startUp = SuperBRepStartUp(container);
  QORMfAssume(bool(startUp), "SuperBRepStartUp != NULL_var");
  const QORISpecObject_var instance = startUp->Instanciate(QORUnicodeString(), container, 0);
  const auto feature = As<QORIMfSuperBRepFeature>(instance);
  // An instance that is no super B-rep feature is not left in the container.
  if (!feature)
    if (const auto lifeCycle = As<LifeCycleObject>(instance)) lifeCycle->remove(0);
  QORMfAssume(bool(feature), "MfSuperBrepFeature != NULL_var");
  if (const auto children = As<QORIDescendants>(owner)) children->Append(instance);
  return feature;
}

// The output is cleared first and set last, so when the start-up, the instantiation or Init
// raises, the caller holds null and not a feature without its propagation.
void QORMfBRepFactory::CreateMfSuperBRepFeature(QORIMfSuperBRepFeature_var& created, const QORIMfBRep_var& brep,
                                                const QORISpecObject_var& propagation, std::uint32_t superBRepMode) {
  created = {};
  const QORIMfSuperBRepFeature_var feature = NewSuperBRepFeature(brep);
  feature->Init(propagation, superBRepMode);
  created = feature;
}

// This overload hands over the propagation alone, so the mode stays the one the new feature
// already has.
void QORMfBRepFactory::CreateMfSuperBRepFeature(QORIMfSuperBRepFeature_var& created, const QORIMfBRep_var& brep,
                                                const QORISpecObject_var& propagation) {
  created = {};
  const QORIMfSuperBRepFeature_var feature = NewSuperBRepFeature(brep);
  feature->SetPropagation(propagation);
  created = feature;
}

// The decoded reference yields up to four parts. The initial one rebuilds the B-rep, the
// propagation one widens it, and the inits and secours ones are optional details stored on the
// resulting super B-rep feature.
void QORMfBRepFactory::CreateSuperBRepFromNamingReference(QORIMfBRep_var& created, QORNamingReference* reference,
                                                          const QORBaseUnknown_var& owner) {
  created = {};
  QORNamingReference* initial = nullptr;
  QORNamingReference* propagationReference = nullptr;
  QORNamingReference* inits = nullptr;
  QORNamingReference* secours = nullptr;
  if (!QORMfJNServices::DecodeSuperBRepNamingReference(reference, initial, propagationReference, inits, secours))
    QORMfRaiseInternal(L"decodage impossibe de la superRedge");

  QORIMfBRep_var brep;
  CreateMfBRepFromNamingReference(brep, initial, owner);
  QORMfAssume(bool(brep), "!!brep");
  const QORISpecObject_var propagation = CreatePropagationFromNamingReference(propagationReference);
  // The B-rep must exist before it can be widened. The flags ask for no secours at this point; a
  // stored secours is put back below from its own reference.
  brep->SetSuperBRep(propagation, MfSBWithMonoBody | MfSBWithoutSecoursInit);

  // The super B-rep feature is looked up after SetSuperBRep, and when neither optional reference
  // was decoded it is not asked for at all.
  if (inits || secours) {
    const auto superBRep = As<QORIMfSuperBRep>(brep);
    const QORIMfSuperBRepFeature_var feature =
        superBRep ? superBRep->GetSuperBRepFeature() : QORIMfSuperBRepFeature_var();
    QORMfAssume(bool(feature), "!!superbrepFeature");
    if (inits) feature->SetInitsFromNamingReference(inits);
    if (secours) feature->SetSecoursFromNamingReference(secours);
  }
  created = brep;
}
