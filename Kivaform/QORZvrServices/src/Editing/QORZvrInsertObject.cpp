// One insertion: its objects, destination and diagnoses, the checks of part, aggregation and plug chain,
// the insertion and the feature made current.

#include "Kivaform/QORZvrServices/QORZvrInsertObject.h"

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0STARTUP/QORZvrRenamingServices.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Kivaform/QORZvrServices/QORZvrDestinationManager.h"
#include "Kivaform/QORZvrServices/QORZvrInWorkObjectServices.h"
#include "Kivaform/QORZvrServices/src/QORZvrInsertDiagnosis.h"

// Carries one insertion from its list of objects to the feature made current. The objects must be
// accepted first, because the destination is checked against them and the insertion refuses to run
// on an empty list. The first object that has a part fixes part_, and the later objects and the
// destination target are compared with it. Refusals that a user can read go through the diagnoses,
// whose count decides whether the objects are kept. Renaming is switched off for the whole process
// on construction and comes back in RenameObjects or, failing that, in the destructor.
QOR_REGISTER(QORZvrInsertObject).Component("Kivaform");

namespace {

/// The feature that an input plug takes in: the owner of the output it is linked to, or the feature it holds.
QORISpecObject_var FeatureFeeding(const QORISpecAttribute_var& plug) {
  // A missing or unvalued plug yields null, which IsFedBy answers with false.
  if (!plug || !plug->IsValuated()) return {};
  // The link is asked first, so a linked plug yields the owner of the output and the object it
  // holds is read only for an unlinked plug.
  if (const auto output = plug->GetConnectedAttribute()) return output->GetOwner();
  return As<QORISpecObject>(plug->GetObject());
}

/// A plug is fed by the solid before it when it takes in that solid, or a feature that the solid holds.
bool IsFedBy(const QORISpecAttribute_var& plug, const QORBaseUnknown_var& previous) {
  const auto value = FeatureFeeding(plug);
  if (!value) return false;
  if (value == previous) return true;
  const auto father = value->GetFather();
  // A value without a father is accepted too; a wrong plug is one whose feature sits under
  // something other than the previous solid.
  return !father || father == previous;
}

}  // namespace

QORZvrInsertObject::QORZvrInsertObject() { QORZvrRenamingServices::DeactivateRenaming(); }

QORZvrInsertObject::~QORZvrInsertObject() {
  // An insertion dropped without its end must not leave the whole process without renaming.
  if (renamingOff_) QORZvrRenamingServices::ReactivateRenaming();
}

// The checks signal a refusal through this count, so a text put straight into diagnoses_ would not
// stop SetObjectsToInsert.
void QORZvrInsertObject::AddDiagnosis(const QORUnicodeString& diagnosis) {
  diagnoses_.Append(diagnosis);
  ++diagnosisCount_;
}

void QORZvrInsertObject::ClearDiagnoses() {
  diagnoses_ = QORListValQORUnicodeString();
  diagnosisCount_ = 0;
}

void QORZvrInsertObject::AppendDiagnoses(QORListValQORUnicodeString& diagnoses) const {
  for (const auto& diagnosis : diagnoses_) diagnoses.Append(diagnosis);
}

// The flag, not the list, records that inputs were given: an empty list set here leaves the
// rerouting without candidates instead of falling back on the modified features.
void QORZvrInsertObject::SetInputsToReroute(const QORListValQORBaseUnknown_var& inputs) {
  explicitInputs_ = inputs;
  explicitInputsGiven_ = 1;
}

// Goes through every object before it looks at the count, so one call can diagnose several of
// them. objects_ is written last, which leaves the former list in place after a refusal.
HRESULT QORZvrInsertObject::SetObjectsToInsert(const QORListValQORBaseUnknown_var& objects) {
  if (objects.IsEmpty()) return E_INVALIDARG;
  for (const auto& object : objects)
    if (const HRESULT checked = CheckPart(object); FAILED(checked)) return checked;
  if (diagnosisCount_ > 0) return E_FAIL;
  if (FAILED(CheckAggregation(objects))) return E_FAIL;
  // CheckPlugChain returns no status and speaks through the diagnoses alone, hence the second test
  // of the count below.
  if (objects.Size() >= 2) CheckPlugChain(objects);
  if (diagnosisCount_ > 0) return E_FAIL;
  objects_ = objects;
  return S_OK;
}

// Fails only for an object that is no candidate at all, a part or something without a part
// container. A wrong part still returns S_OK and adds a diagnosis: objects in parts P, P and Q
// leave part_ at P and one diagnosis for the third.
HRESULT QORZvrInsertObject::CheckPart(const QORBaseUnknown_var& object) {
  if (As<QORIPrtPart>(object)) return E_INVALIDARG;
  const auto container = As<QORIPrtContainer>(QORZvrDestinationManager::GetContainer(object));
  if (!container) return E_INVALIDARG;
  const QORISpecObject_var part = container->GetPart();
  if (!part_) {
    part_ = part;
  } else if (!part) {
    AddDiagnosis(QORZvrInsertDiagnosis::Build("NotInPart", {object}));
  } else if (part != part_) {
    AddDiagnosis(QORZvrInsertDiagnosis::Build("NotInSamePart", {object}));
  }
  return S_OK;
}

// Objects that are no features count on neither side. Two features with a father and one without
// give placed 2 and unplaced 1, which is refused; three with a father set alreadyAggregated_, and
// RenameObjects then leaves their names alone.
HRESULT QORZvrInsertObject::CheckAggregation(const QORListValQORBaseUnknown_var& objects) {
  int placed = 0;
  int unplaced = 0;
  for (const auto& object : objects) {
    const auto feature = As<QORISpecObject>(object);
    if (!feature) continue;
    ++(feature->GetFather() ? placed : unplaced);
  }
  if (placed && unplaced) {
    AddDiagnosis(QORZvrInsertDiagnosis::Build("MixedAggregatedFeature"));
    return E_FAIL;
  }
  if (placed) alreadyAggregated_ = 1;
  return S_OK;
}

// Compares each solid with the solid before it in list order, skipping what is not solid: for
// solid A, a curve and solid B, the plugs of B are checked against A. The first solid has no
// predecessor, so its plugs are not read.
void QORZvrInsertObject::CheckPlugChain(const QORListValQORBaseUnknown_var& objects) {
  QORBaseUnknown_var previous;
  for (const auto& object : objects) {
    if (!IsASolid(object)) continue;
    if (const auto plugs = previous ? As<QORIShapeInOutPlugs>(object) : QORIShapeInOutPlugs_var()) {
      QORListValQORISpecAttribute_var in;
      plugs->GetInPlugs(in);
      for (const auto& plug : in) {
        if (IsFedBy(plug, previous)) continue;
        AddDiagnosis(QORZvrInsertDiagnosis::Build("WrongPlugBetweenAandB", {object, previous}));
        // One diagnosis for a pair of solids is enough, however many of its plugs are wrong.
        break;
      }
    }
    previous = object;
  }
}

// destination_ is written only after the last check, so a refused destination leaves the one
// accepted before it in force.
HRESULT QORZvrInsertObject::SetDestination(const QORZviDestination& destination) {
  if (objects_.IsEmpty()) return E_FAIL;
  ClearDiagnoses();
  QORBaseUnknown_var target;
  QORZviPositioning positioning = QORZviNoPositioning;
  destination.GetDestination(target, positioning);
  if (!target) return E_INVALIDARG;
  const QORISpecObject_var part = QORZvrDestinationManager::GetPart(target);
  if (!part || part != part_) {
    AddDiagnosis(QORZvrInsertDiagnosis::Build(part ? "NotInSamePart" : "NotInPart", {target}));
    return E_FAIL;
  }
  const auto visible = As<QORISpecVisible>(target);
  if (!visible) return E_INVALIDARG;
  int status = 0;
  if (SUCCEEDED(visible->GetVisibleStatus(nullptr, status)) && status == 1) {
    AddDiagnosis(QORZvrInsertDiagnosis::Build("PrivateAsTarget", {target}));
    return E_FAIL;
  }
  QORZvrDestinationManager manager;
  QORUnicodeString diagnosis;
  if (FAILED(manager.CanBeAggregated(objects_, destination, diagnosis))) {
    AddDiagnosis(diagnosis);
    return E_FAIL;
  }
  destination_ = destination;
  return S_OK;
}

// The destination found is only handed back; it takes effect for Insert once it is passed to
// SetDestination.
HRESULT QORZvrInsertObject::ComputeDestination(QORZviDestination& destination, unsigned char create) {
  if (objects_.Size() != 1) return E_INVALIDARG;
  QORZvrDestinationManager manager;
  return create ? manager.FindOrCreateDestination(objects_, destination)
                : manager.FindDestination(objects_, destination);
}

HRESULT QORZvrInsertObject::Insert(unsigned char aggregate, unsigned char setCurrent) {
  if (objects_.IsEmpty()) return E_INVALIDARG;
  HRESULT result = S_OK;
  if (aggregate) {
    // Without an accepted destination nothing would be placed: that is no success.
    QORBaseUnknown_var target;
    QORZviPositioning positioning = QORZviNoPositioning;
    destination_.GetDestination(target, positioning);
    if (!target) return E_FAIL;
    result = QORZvrAggregationServices::Aggregate(objects_, destination_);
  }
  // Positions in these lists count from 1, so Size() is the position of the last object.
  if (setCurrent) MakeCurrent(objects_[objects_.Size()]);
  return result;
}

void QORZvrInsertObject::MakeCurrent(const QORBaseUnknown_var& object) {
  const auto feature = As<QORISpecObject>(object);
  if (!feature) return;
  unsigned char can = 0;
  if (QORZvrInWorkObjectServices::CanBeInWorkObject(feature, can) != S_OK || !can) return;
  if (const auto part = As<QORIPrtPart>(part_)) part->SetCurrentFeature(feature);
}

void QORZvrInsertObject::RenameObjects() {
  // Renaming has to be back on before the names are checked, and clearing renamingOff_ keeps the
  // destructor from switching it on a second time.
  QORZvrRenamingServices::ReactivateRenaming();
  renamingOff_ = false;
  if (objects_.IsEmpty() || alreadyAggregated_) return;
  for (const auto& object : objects_) {
    QORUnicodeString newName;
    if (const auto feature = As<QORISpecObject>(object))
      QORZvrRenamingServices::CheckAndChangeFeatureName(feature, newName);
  }
}
