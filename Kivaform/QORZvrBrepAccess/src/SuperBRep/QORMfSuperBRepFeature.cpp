// The super B-rep feature: its attributes, its initial B-rep, the propagation, the automatic modes on the
// initial B-rep's type word, the naming reference, the comparison of two super B-reps and the removal.

#include "Kivaform/QORZvrBrepAccess/QORMfSuperBRepFeature.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

// Keeps the definition of a super B-rep: a propagation, a list of inits and a list of secours,
// stored as attributes of the feature. The initial B-rep is the feature's father, and the
// automatic modes live in that B-rep's type word, so the mode methods need the feature to be
// aggregated first. Naming references are composed from the propagation and the two lists, and
// decoding them fills the lists and modes again. Comparison goes through the same parts in turn,
// and removal clears the caches before the base class acts.
QOR_REGISTER(QORMfSuperBRepFeature)
    .Kind(2)
    .Base("QORSpecLifeCycleObjectExt")
    .Component("Kivaform")
    .Extends("FeatureSuperBRep")
    .Answers<QORIDump, QORIMfSuperBRepFeature, LifeCycleObject>();

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfSuperBRepFeature";

/// The naming context of the feature's container, for writing and reading references; the feature must be there.
QORINamingContext_var RequiredNamingContextOf(const QORISpecObject_var& feature) {
  // Raising here gives the error its own name, before the container is looked for through a null
  // feature.
  if (!feature) QORMfRaiseNull(kSource, L"Impl");
  return NamingContextOf(feature);
}

}  // namespace

QORMfSuperBRepFeature::QORMfSuperBRepFeature() = default;
QORMfSuperBRepFeature::~QORMfSuperBRepFeature() { ResetCaches(); }

// ---- Attributes and the initial B-rep ------------------------------------------------------------------------

QORISpecAttrAccess_var QORMfSuperBRepFeature::Access() {
  // Attribute reads and writes go through this accessor, so a missing interface is raised once
  // here and callers can dereference the result directly.
  QORISpecAttrAccess_var access = As<QORISpecAttrAccess>(Identity());
  if (!access) QORMfRaiseNull(kSource, L"acc");
  return access;
}

QORISpecAttrKey_var QORMfSuperBRepFeature::Key(List list) {
  const QORISpecAttrAccess_var access = Access();
  return list == List::Inits ? QORKeySetKivo::GetKeyMfSuperBRepFeatureInits(access)
                             : QORKeySetKivo::GetKeyMfSuperBRepFeatureSecours(access);
}

// An unset attribute counts as an empty list. Loops that run from 1 to this size then do nothing,
// and never ask for an element of an attribute that has no value.
int QORMfSuperBRepFeature::ListSize(List list) {
  const QORISpecAttrAccess_var access = Access();
  const QORISpecAttrKey_var key = Key(list);
  return access->TestAttributeValue(key) ? access->GetListSize(key) : 0;
}

// Positions start at 1: a list of three elements is read at 1, 2 and 3. The range is not tested
// here, so callers bound it with ListSize().
QORISpecObject_var QORMfSuperBRepFeature::StoredElement(List list, int position) {
  return Access()->GetSpecObject(Key(list), position);
}

QORISpecObject_var QORMfSuperBRepFeature::Self() { return As<QORISpecObject>(Identity()); }

// The link to the initial B-rep is the father relation and not an attribute, so a feature that is
// not aggregated yet has none and gets an empty handle.
QORIMfBRep_var QORMfSuperBRepFeature::GetInitialBRep() {
  const QORISpecObject_var self = Self();
  const QORISpecObject_var father = self ? self->GetFather() : QORISpecObject_var();
  return father ? As<QORIMfBRep>(father) : QORIMfBRep_var();
}

QORIMfBRepPriv_var QORMfSuperBRepFeature::InitialBRepPriv() {
  const QORIMfBRep_var brep = GetInitialBRep();
  return brep ? As<QORIMfBRepPriv>(brep) : QORIMfBRepPriv_var();
}

// For callers that are about to change the B-rep. Read paths use InitialBRepPriv() and handle the
// empty handle themselves.
QORIMfBRepPriv_var QORMfSuperBRepFeature::RequireInitialBRepPriv() {
  QORIMfBRepPriv_var brep = InitialBRepPriv();
  QORMfAssume(bool(brep), "!!brep", kSource, __LINE__);
  return brep;
}

int QORMfSuperBRepFeature::InitialBRepType() {
  const QORIMfBRep_var brep = GetInitialBRep();
  return brep ? brep->GetBRepType() : 4;
}

// Without an initial B-rep the version is -1.0, and AccessVersion() compares that value like any
// other.
double QORMfSuperBRepFeature::InitialBRepVersion() {
  const QORIMfBRep_var brep = GetInitialBRep();
  return brep ? brep->GetBRepVersion() : -1.0;
}

double QORMfSuperBRepFeature::AccessVersion() {
  // The bound is inclusive: a B-rep at exactly MFBRepVersion_KVL15 already gets the current access
  // version.
  return InitialBRepVersion() >= MFBRepVersion_KVL15 ? BRepAccessVersion_CURRENT : BRepAccessVersion_UNKNOWN;
}

QORBrpScope* QORMfSuperBRepFeature::InitialResolutionScope() {
  const QORIMfBRepPriv_var brep = InitialBRepPriv();
  return brep ? brep->GetResolutionScope(QORBaseUnknown_var()) : nullptr;
}

// Needs both the initial B-rep's scope and an object that has a cell; if either is missing the
// access is empty and nothing is decoded.
QORIBRepAccess_var QORMfSuperBRepFeature::Decode(const QORBaseUnknown_var& cell) {
  QORBrpScope* scope = InitialResolutionScope();
  const QORCell_var asCell(CellOf(cell));
  if (!scope || !asCell) return {};
  return QORBRepDecode(asCell, scope);
}

// ---- Propagation ---------------------------------------------------------------------------------------------

void QORMfSuperBRepFeature::Init(const QORISpecObject_var& propagation, std::uint32_t superBRepType) {
  // The propagation comes first because setting it drops the secours; the modes are then set on
  // the cleaned feature.
  SetPropagation(propagation);
  // The whole mask must be present, not just one bit of it. If a mask were 6, a type of 2 would
  // not match and a type of 7 would.
  if ((superBRepType & MfSBWithAutomaticSecoursInits) == MfSBWithAutomaticSecoursInits) SetWithAutomaticSecours();
  if ((superBRepType & MfSBWithAutomaticSecondaryInits) == MfSBWithAutomaticSecondaryInits)
    SetWithAutomaticSecondaryInits();
}

void QORMfSuperBRepFeature::Init(const QORISpecObject_var& propagation) {
  Init(propagation, MfSBWithMonoBody | MfSBWithoutSecoursInit);
}

void QORMfSuperBRepFeature::SetPropagation(const QORISpecObject_var& propagation) {
  // Both refusals come before the first change, so a null or already aggregated propagation leaves
  // the stored one untouched. Passing the current propagation again is refused too once it has a
  // father.
  if (!propagation) QORMfRaiseInternal(kSource, L"feature Propagation is NULL");
  if (propagation->GetFather()) QORMfRaiseInternal(kSource, L"propagation deja agregee");
  const QORISpecAttrAccess_var access = Access();
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyMfSuperBRepFeaturePropagation(access);
  if (access->TestAttributeValue(key)) {
    // The handle is taken before the attribute is unset, because afterwards the old propagation
    // can no longer be reached through it. The attribute is emptied before the removal, so it does
    // not refer to an object being deleted.
    const QORISpecObject_var old = access->GetSpecObject(key);
    access->UnsetAttributeValue(key);
    if (old && As<QORIMfPropagation>(old))
      if (const auto lifeCycle = As<LifeCycleObject>(old)) lifeCycle->remove(0);
  }
  access->SetSpecObject(key, propagation.Get());
  const auto children = As<QORIDescendants>(Identity());
  QORMfAssume(bool(children), "!!superBRepFeature", kSource, __LINE__);
  // The Propagation attribute is a component: setting it aggregates the propagation already, and appending it
  // again would move it out of the attribute.
  if (!propagation->GetFather()) children->Append(propagation);
  // The secours belong to the previous propagation's definition, so they are dropped with it.
  DropAllSecours();
}

QORIMfPropagation_var QORMfSuperBRepFeature::GetPropagation() {
  const QORISpecAttrAccess_var access = Access();
  const QORISpecAttrKey_var key = QORKeySetKivo::GetKeyMfSuperBRepFeaturePropagation(access);
  // An unset attribute and one set to nothing raise different messages. A stored object is then
  // returned through the propagation interface, which GetNamingReference() and IsSame() test once
  // more.
  if (!access->TestAttributeValue(key)) QORMfRaiseInternal(kSource, L"attribute Propagation is unset");
  const QORISpecObject_var propagation = access->GetSpecObject(key);
  if (!propagation) QORMfRaiseInternal(kSource, L"attribute Propagation not valuated");
  return As<QORIMfPropagation>(propagation);
}

// ---- Automatic modes -------------------------------------------------------------------------------------------

void QORMfSuperBRepFeature::SetTypeWord(std::uint32_t set, std::uint32_t cleared) {
  const QORIMfBRepPriv_var brep = RequireInitialBRepPriv();
  // Bits are set first and cleared second, so a bit given in both arguments ends up cleared. From
  // 5, setting 2 and clearing 4 gives 7 and then 3; the other bits of the word are kept.
  brep->SetSuperBRepMode((brep->GetSuperBRepMode() | set) & ~cleared);
}

void QORMfSuperBRepFeature::SetWithAutomaticSecours() {
  // Each of the two secours modes clears the other's bits, so the word does not claim both. The
  // stored secours list is left as it is.
  SetTypeWord(MfSBWithAutomaticSecoursInits, MfSBWithoutSecoursInit);
}

void QORMfSuperBRepFeature::SetWithoutSecours() {
  SetTypeWord(MfSBWithoutSecoursInit, MfSBWithAutomaticSecoursInits);
  // Changing the mode is not enough: elements left in the list would still be counted and named.
  // With the attribute unset, ListSize() gives 0 for the secours.
  Access()->UnsetAttributeValue(Key(List::Secours));
}

// Clears nothing, so this mode can stand beside either secours mode.
void QORMfSuperBRepFeature::SetWithAutomaticSecondaryInits() { SetTypeWord(MfSBWithAutomaticSecondaryInits, 0); }

bool QORMfSuperBRepFeature::IsWithAutomaticSecours() {
  const QORIMfBRep_var brep = GetInitialBRep();
  QORMfAssume(bool(brep), "!!brep", kSource, __LINE__);
  return brep->IsSuperBRepMode(MfSBWithAutomaticSecoursInits);
}

bool QORMfSuperBRepFeature::IsWithAutomaticSecondaryInits() {
  const QORIMfBRep_var brep = GetInitialBRep();
  QORMfAssume(bool(brep), "!!brep", kSource, __LINE__);
  return brep->IsSuperBRepMode(MfSBWithAutomaticSecondaryInits);
}

// ---- Naming reference ------------------------------------------------------------------------------------------

QORNamingReference_var QORMfSuperBRepFeature::ElementNamingReference(const QORISpecObject_var& element) {
  const QORINamingContext_var context = RequiredNamingContextOf(Self());
  QORReportSelect* selector = SelectorOf(element);
  if (!selector) return {};
  return QORMfJNServices::GetNamingReference(selector, context);
}

QORNamingReference_var QORMfSuperBRepFeature::ListNamingReference(List list) {
  // The pointer list does not show ownership, so the handles are kept alongside it until the
  // composing call has returned. Without them a reference could be released at the end of its loop
  // turn and leave a dangling pointer.
  QORList<QORNamingReference_var> held;
  QORListPtrQORNamingReference references;
  for (int position = 1; position <= ListSize(list); ++position)
    if (const QORNamingReference_var reference = ElementNamingReference(StoredElement(list, position))) {
      held.Append(reference);
      references.Append(reference.Get());
    }
  if (list == List::Inits) {
    // An empty inits list is written as an explicit none reference, so the composed reference has
    // an entry for it rather than an empty list.
    if (ListSize(list) == 0) {
      held.Append(QORMfJNServices::GetNoneNamingReference());
      references.Append(held[held.Size()].Get());
    }
    return QORMfJNServices::GetSuperBRepInitsNamingReference(references);
  }
  // Stored secours take precedence over the mode: the mode is written just when the list is empty.
  if (ListSize(list) > 0) return QORMfJNServices::GetSuperBRepSecoursNamingReference(references);
  std::uint32_t mode = MfSBWithoutSecoursInit;
  // One mode is written, and the order of the tests decides which. With both automatic modes on,
  // the secours mode wins and the secondary inits mode is not recorded here.
  if (IsWithAutomaticSecours())
    mode = MfSBWithAutomaticSecoursInits;
  else if (IsWithAutomaticSecondaryInits())
    mode = MfSBWithAutomaticSecondaryInits;
  return QORMfJNServices::GetSuperBRepSecoursNamingReference(mode);
}

QORNamingReference_var QORMfSuperBRepFeature::GetNamingReference(QORNamingReference* initialReference) {
  QORMfAssume(initialReference != nullptr, "initialBrepNamingReference", kSource, __LINE__);
  const QORIMfPropagation_var propagation = GetPropagation();
  if (!propagation) QORMfRaiseInternal(kSource, L"propagation not found");
  // The three parts are held in local handles while their raw pointers are passed on, which keeps
  // them alive until the composed reference is returned.
  const QORNamingReference_var propagationReference = propagation->GetNamingReference();
  const QORNamingReference_var inits = ListNamingReference(List::Inits);
  const QORNamingReference_var secours = ListNamingReference(List::Secours);
  return QORMfJNServices::GetSuperBRepFeatureNamingReference(initialReference, propagationReference.Get(), inits.Get(),
                                                             secours.Get());
}

void QORMfSuperBRepFeature::DecodeListReference(List list, QORNamingReference* reference) {
  const QORINamingContext_var context = RequiredNamingContextOf(Self());
  QORListValQORISpecObject_var features;
  const int automatic = list == List::Inits
                            ? QORMfJNServices::DecodeSuperBRepInitsNamingReference(reference, context, features, 0)
                            : QORMfJNServices::DecodeSuperBRepSecoursNamingReference(reference, context, features, 0);
  // A reference that yields neither elements nor an automatic mark leaves lists and modes alone.
  // No features with a mark of 1 sets the mode and appends nothing; two features with a mark of 0
  // also pass this test.
  if (features.Size() == 0 && automatic == 0) return;
  if (list == List::Inits)
    SetWithAutomaticSecondaryInits();
  else
    SetWithAutomaticSecours();
  for (const auto& feature : features) AppendElement(list, feature);
}

void QORMfSuperBRepFeature::SetInitsFromNamingReference(QORNamingReference* reference) {
  DecodeListReference(List::Inits, reference);
}

void QORMfSuperBRepFeature::SetSecoursFromNamingReference(QORNamingReference* reference) {
  DecodeListReference(List::Secours, reference);
}

// ---- Comparison ---------------------------------------------------------------------------------------------

namespace {

/// 1 when both initial B-reps have selectors that the host finds equal; both go back to their B-reps.
int SameInitialSelectors(const QORIMfBRepPriv_var& own, const QORIMfBRepPriv_var& other) {
  if (!own || !other) return 0;
  QORZvrHandedSelector ownSelector(*own, own->GetSelector());
  // The other selector starts empty and is filled inside the try block. If fetching it throws, the
  // own selector is already held and still gets given back by the handler.
  QORZvrHandedSelector otherSelector;
  int same = 0;
  try {
    otherSelector.Hold(*other, other->GetSelector());
    // If either selector is missing the result stays 0, so two B-reps that both lack one do not
    // count as the same.
    if (ownSelector && otherSelector) same = ownSelector->IsEqual(otherSelector);
  } catch (const QORThrown&) {
    ownSelector.GiveBack();
    otherSelector.GiveBack();
    throw;
  }
  ownSelector.GiveBack();
  otherSelector.GiveBack();
  return same ? 1 : 0;
}

}  // namespace

bool QORMfSuperBRepFeature::SameElementsAt(List list, QORMfSuperBRepFeature& other) {
  // The loop is bounded by this feature's list, so callers first check that both counts agree.
  // Elements are compared position by position: A, B against B, A compares A with B first. An
  // empty list gives true.
  for (int position = 1; position <= ListSize(list); ++position)
    if (!IsSameElement(StoredElement(list, position), other.StoredElement(list, position))) return false;
  return true;
}

int QORMfSuperBRepFeature::IsSame(const QORIMfSuperBRepFeature_var& other) {
  if (!other) return 0;
  // The comparison needs the other feature's stored elements and initial B-rep, which are reached
  // through this class. Another implementation of the interface therefore counts as different.
  auto* theirs = dynamic_cast<QORMfSuperBRepFeature*>(other.Get());
  if (!theirs) return 0;
  if (theirs == this) return 1;
  if (!SameInitialSelectors(InitialBRepPriv(), theirs->InitialBRepPriv())) return 0;

  // Reading a propagation raises when its attribute is unset, so comparing an unfinished feature
  // can throw instead of returning 0. The self test above comes earlier and does not need one.
  const QORIMfPropagation_var propagation = GetPropagation();
  const QORIMfPropagation_var otherPropagation = other->GetPropagation();
  if (!propagation || !otherPropagation || !propagation->IsSame(otherPropagation)) return 0;

  // Inits widen what the feature designates: a different count designates something else.
  const int inits = GetNbInits();
  if (inits != other->GetNbInits()) return 0;
  if (inits > 0 && !SameElementsAt(List::Inits, *theirs)) return 0;

  const int secours = GetNbSecours();
  // With no stored secours here the automatic mode is what distinguishes the two features. With
  // stored ones, elements are compared when the counts match, and a differing count is not by
  // itself a difference.
  if (secours == 0) {
    if (IsWithAutomaticSecours() != other->IsWithAutomaticSecours()) return 0;
  } else if (secours == other->GetNbSecours() && !SameElementsAt(List::Secours, *theirs)) {
    return 0;
  }
  return 1;
}

// ---- Removal -----------------------------------------------------------------------------------------------

void QORMfSuperBRepFeature::remove(int mode) {
  if (mode == 0) {
    // Mode 0 is the real deletion: the internal scope goes and the trace is written while the
    // feature can still be dumped, ahead of the base class call. Other modes skip this block.
    DeleteInternalScope();
    if (QORZvrBrepDump::Debug(2048)) {
      QORMfTrace::trace << "*** Delete *** ";
      QORZvrBrepDump::DumpFTR(Self(), 0);
      QORMfTrace::trace << QORMfTraceManip::endl;
    }
  }
  // The caches are dropped whatever the mode, and before the base class removes the feature, so
  // they do not outlive what they were computed from.
  ResetCaches();
  QORSpecLifeCycleObjectExt::remove(mode);
}
