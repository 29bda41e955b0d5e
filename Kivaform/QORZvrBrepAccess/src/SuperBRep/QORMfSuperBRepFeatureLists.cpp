// The Inits and Secours of the super B-rep feature: elements handed over as B-rep accesses, B-rep features or
// cells become stored features (the B-rep feature itself or a spec label), which are added, removed, counted,
// read back and recognised by their selectors.

#include "Kivaform/QORZvrBrepAccess/QORMfSuperBRepFeature.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfSuperBRepFeature";
constexpr QORMfBRepSelectInitMode kAccessInitMode = static_cast<QORMfBRepSelectInitMode>(3);

const char* ValuatedAssertion(bool inits) {
  return inits ? "acc->TestAttributeValue(ZVKey_SuperBRep_Inits(acc))"
               : "acc->TestAttributeValue(ZVKey_SuperBRep_Secours(acc))";
}

}  // namespace

// A label with a father belongs to a feature and is kept; only a fatherless one is removed. A
// B-rep feature's own label has no father either, so it must not be passed here.
void QORMfSuperBRepFeature::DiscardMadeLabel(const QORISpecObject_var& label) {
  if (!label || label->GetFather()) return;
  if (const auto lifeCycle = As<LifeCycleObject>(label)) lifeCycle->remove(0);
}

// ---- Adding -----------------------------------------------------------------------------------------------

void QORMfSuperBRepFeature::AddElement(List list, const QORBaseUnknown_var& element) {
  if (!element) return;
  // The order of the tests is the order of preference: an object that is both an access and a
  // B-rep feature is handled as an access.
  if (const auto access = As<QORIBRepAccess>(element)) {
    const QORIMfBRep_var initial = GetInitialBRep();
    QORMfAssume(bool(initial), "!!initialBRep", kSource, __LINE__);
    // Elements must lie on the same support as the initial B-rep; AddBRep checks the same rule for
    // B-rep features.
    QORMfAssume(access->GetFeature() == initial->GetSupport(), "brepSelectingFeature == initialBrepSupport", kSource,
                __LINE__);
    const auto accessPriv = As<QORIBRepAccessPriv>(access);
    if (!accessPriv) return;
    const QORISpecObject_var label = accessPriv->GetSpecLabel();
    // An element that becomes an Init stops being a Secours. The size is tested first because
    // RemoveElement requires the attribute to be valuated. Through this path, adding a Secours
    // leaves both lists otherwise untouched.
    if (list == List::Inits && ListSize(List::Secours) > 0) RemoveElement(List::Secours, label, 0);
    AppendElement(list, label);
    return;
  }
  if (const auto brep = As<QORIMfBRep>(element)) {
    AddBRep(list, brep, 0);
    return;
  }
  if (CellOf(element))
    if (const QORIBRepAccess_var decoded = Decode(element)) AddElement(list, decoded);
}

void QORMfSuperBRepFeature::AddBRep(List list, const QORIMfBRep_var& brep, int mode) {
  QORMfAssume(bool(brep), "!!brep", kSource, __LINE__);
  const QORIMfBRep_var initial = GetInitialBRep();
  QORMfAssume(bool(initial), "!!initialBRep", kSource, __LINE__);
  QORMfAssume(brep->GetSupport() == initial->GetSupport(), "brepSupport == initialBrepSupport", kSource, __LINE__);
  const auto brepPriv = As<QORIMfBRepPriv>(brep);
  QORMfAssume(bool(brepPriv), "!!brepPriv", kSource, __LINE__);
  // Here the element leaves the Secours whichever list it is added to: one added again as a
  // Secours gives up its old place and goes to the end. The B-rep feature can be passed even if
  // its label was stored, because the search compares selectors.
  if (ListSize(List::Secours) > 0) RemoveElement(List::Secours, As<QORISpecObject>(brep), 0);
  // Mode 1 stores the B-rep feature itself, and other modes store its spec label. AccessOf hands
  // the first back as it is but has to resolve the second.
  AppendElement(list, mode == 1 ? As<QORISpecObject>(brep) : brepPriv->GetSpecLabel());
}

void QORMfSuperBRepFeature::AddInit(const QORBaseUnknown_var& element) { AddElement(List::Inits, element); }
void QORMfSuperBRepFeature::AddInit(const QORIMfBRep_var& brep, int mode) { AddBRep(List::Inits, brep, mode); }
void QORMfSuperBRepFeature::AddSecours(const QORBaseUnknown_var& element) { AddElement(List::Secours, element); }
void QORMfSuperBRepFeature::AddSecours(const QORIMfBRep_var& brep, int mode) { AddBRep(List::Secours, brep, mode); }

// The single way into both lists. A null feature is ignored, as is a label for which no
// replacement can be made.
void QORMfSuperBRepFeature::AppendElement(List list, const QORISpecObject_var& feature) {
  if (!feature) return;
  QORISpecObject_var stored = feature;
  // A spec label that belongs to another feature is not shared: a new one holding its selector is stored.
  if (!As<QORIMfBRep>(feature) && feature->GetFather()) stored = QORMfBRepResolve::GetSpecLabel(feature);
  if (!stored) return;
  const QORISpecAttrAccess_var access = Access();
  const QORISpecAttrKey_var key = Key(list);
  // Positions start at 1, so writing at size + 1 appends: with two elements stored, the new one
  // goes to position 3.
  access->SetSpecObject(key, stored.Get(), ListSize(list) + 1);
}

void QORMfSuperBRepFeature::AppendInit(const QORISpecObject_var& feature) { AppendElement(List::Inits, feature); }
void QORMfSuperBRepFeature::AppendSecours(const QORISpecObject_var& feature) { AppendElement(List::Secours, feature); }

// ---- Removing -----------------------------------------------------------------------------------------------

void QORMfSuperBRepFeature::RemoveAt(List list, int position) {
  // The cached selector is forgotten first, while the element can still be read at this position.
  ForgetSelector(StoredElement(list, position));
  Access()->UnsetAttributeValue(Key(list), position);
}

// A position within the list wins and the feature is then not compared; otherwise the first
// element with an equal selector is chosen. With three elements, position 2 removes the second
// whatever the feature is, while 0 or 5 starts the search. When nothing matches, the list is
// unchanged.
void QORMfSuperBRepFeature::RemoveElement(List list, const QORISpecObject_var& feature, int position) {
  QORMfAssume(Access()->TestAttributeValue(Key(list)) != 0, ValuatedAssertion(list == List::Inits), kSource, __LINE__);
  const int size = ListSize(list);
  int chosen = position >= 1 && position <= size ? position : 0;
  for (int candidate = 1; !chosen && candidate <= size; ++candidate)
    if (IsSameElement(StoredElement(list, candidate), feature)) chosen = candidate;
  if (chosen) RemoveAt(list, chosen);
}

void QORMfSuperBRepFeature::RemoveInitLabel(const QORISpecObject_var& feature, int position) {
  RemoveElement(List::Inits, feature, position);
}
void QORMfSuperBRepFeature::RemoveSecoursLabel(const QORISpecObject_var& feature, int position) {
  RemoveElement(List::Secours, feature, position);
}
// The null feature is only a placeholder: the position alone designates the element.
void QORMfSuperBRepFeature::RemoveInit(int position) { RemoveElement(List::Inits, QORISpecObject_var(), position); }
void QORMfSuperBRepFeature::RemoveSecours(int position) {
  RemoveElement(List::Secours, QORISpecObject_var(), position);
}

void QORMfSuperBRepFeature::RemoveInitAccess(const QORIBRepAccess_var& access) {
  const auto accessPriv = As<QORIBRepAccessPriv>(access);
  if (!accessPriv) return;
  // The label serves only for the comparison and is not stored, so both the normal and the error
  // path discard it unless it has a father.
  const QORISpecObject_var label = accessPriv->GetSpecLabel();
  try {
    RemoveElement(List::Inits, label, 0);
  } catch (const QORThrown&) {
    DiscardMadeLabel(label);
    throw;
  }
  DiscardMadeLabel(label);
}

// The B-rep feature is tested first and its label is left alone afterwards, while accesses and
// decoded cells go through RemoveInitAccess, which discards the label it asked for.
void QORMfSuperBRepFeature::RemoveInit(const QORBaseUnknown_var& element) {
  if (!element) return;
  if (const auto brep = As<QORIMfBRepPriv>(element)) {
    RemoveElement(List::Inits, brep->GetSpecLabel(), 0);
  } else if (const auto access = As<QORIBRepAccess>(element)) {
    RemoveInitAccess(access);
  } else if (CellOf(element)) {
    if (const QORIBRepAccess_var decoded = Decode(element)) RemoveInitAccess(decoded);
  }
}

// Compares the access's selector directly with those of the elements, so no label has to be asked
// for or discarded.
void QORMfSuperBRepFeature::RemoveSecoursAccess(const QORIBRepAccess_var& access) {
  const auto accessPriv = As<QORIBRepAccessPriv>(access);
  if (!accessPriv) return;
  QORZvrHandedSelector selector(*accessPriv, accessPriv->GetSelector());
  try {
    // Kept inside the try block so that the access's selector is given back if this check fails as
    // well.
    QORMfAssume(Access()->TestAttributeValue(Key(List::Secours)) != 0, ValuatedAssertion(false), kSource, __LINE__);
    for (int position = 1; selector && position <= ListSize(List::Secours); ++position) {
      const QORISpecObject_var element = StoredElement(List::Secours, position);
      QORReportSelect* own = SelectorOf(element);
      // The answer is kept in a local because RemoveAt empties the cache entry that own was
      // borrowed from; own must not be used after it.
      const bool same = own && selector->IsEqual(own);
      if (same) {
        RemoveAt(List::Secours, position);
        // Only the first match is removed. Leaving the loop also avoids going on with positions
        // that the removal may have changed.
        break;
      }
    }
  } catch (const QORThrown&) {
    selector.GiveBack();
    throw;
  }
  selector.GiveBack();
}

void QORMfSuperBRepFeature::RemoveSecours(const QORBaseUnknown_var& element) {
  if (!element) return;
  if (const auto brep = As<QORIMfBRepPriv>(element)) {
    // The label is the B-rep feature's own, which holds no father either: it stays with its feature.
    RemoveElement(List::Secours, brep->GetSpecLabel(), 0);
  } else if (const auto access = As<QORIBRepAccess>(element)) {
    RemoveSecoursAccess(access);
  } else if (CellOf(element)) {
    // A cell is removed by way of a label, so the label has to be discarded here, which the access
    // branch does not need.
    const QORIBRepAccess_var decoded = Decode(element);
    const auto accessPriv = decoded ? As<QORIBRepAccessPriv>(decoded) : QORHandle<QORIBRepAccessPriv>();
    if (!accessPriv) return;
    const QORISpecObject_var label = accessPriv->GetSpecLabel();
    RemoveElement(List::Secours, label, 0);
    DiscardMadeLabel(label);
  }
}

void QORMfSuperBRepFeature::DropAllSecours() {
  if (ListSize(List::Secours) == 0) return;
  // The selectors are forgotten while the elements can still be read; the whole attribute is then
  // unset at once, so no position shifts during the loop.
  for (int position = 1; position <= ListSize(List::Secours); ++position)
    ForgetSelector(StoredElement(List::Secours, position));
  Access()->UnsetAttributeValue(Key(List::Secours));
}

// ---- Reading ------------------------------------------------------------------------------------------------

int QORMfSuperBRepFeature::GetNbInits() { return ListSize(List::Inits); }
int QORMfSuperBRepFeature::GetNbSecours() { return ListSize(List::Secours); }

// Positions run from 1 to the size; on an empty list even 1 is refused. This is the check for
// positions given by callers, whereas internal loops use StoredElement directly.
QORISpecObject_var QORMfSuperBRepFeature::CheckedElement(List list, int position) {
  const int size = ListSize(list);
  if (position < 1 || position > size)
    QORMfRaise<QORMfErrOutOfRange>(QORRaiseSite::General, kSource, __LINE__, QORUnicodeString(L"numero Init"), position,
                                   1, size);
  return StoredElement(list, position);
}

QORISpecObject_var QORMfSuperBRepFeature::GetInitLabel(int position) { return CheckedElement(List::Inits, position); }
QORISpecObject_var QORMfSuperBRepFeature::GetSecoursLabel(int position) {
  return CheckedElement(List::Secours, position);
}

// A stored B-rep feature is returned as it is, and a label is resolved in the initial B-rep's
// scope. Null stands for a missing scope, a missing selector, a connexity error or a resolution
// that gives nothing, while a bad position raises.
QORBaseUnknown_var QORMfSuperBRepFeature::AccessOf(List list, int position) {
  const QORISpecObject_var element = CheckedElement(list, position);
  if (As<QORIMfBRep>(element)) return element;
  QORBrpScope* scope = InitialResolutionScope();
  if (!scope) return {};
  QORReportSelect* selector = SelectorOf(element);
  QORListValQORBaseUnknown_var accesses;
  try {
    if (selector) QORMfBRepResolve::ResolveBRep(selector, scope, 1, kAccessInitMode, AccessVersion(), accesses);
  } catch (const QORThrown& thrown) {
    // Only a connexity error is turned into a null result; other failures of the resolution reach
    // the caller, where GetInit lets them through.
    if (!thrown->IsAKindOf("QORReportConnexityError")) throw;
    thrown.Flush();
    return {};
  }
  // When the selector resolves to several accesses, only the first is returned.
  return accesses.Size() > 0 ? accesses[1] : QORBaseUnknown_var();
}

QORBaseUnknown_var QORMfSuperBRepFeature::GetInit(int position) { return AccessOf(List::Inits, position); }

// More tolerant than GetInit: a QORError from the lookup leaves a breadcrumb and gives null, so a
// Secours that fails this way does not stop the caller.
QORBaseUnknown_var QORMfSuperBRepFeature::GetSecours(int position) {
  try {
    return AccessOf(List::Secours, position);
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) throw;
    QORSysBftier(118008, "QORMfSuperBRepFeature::GetSecours;", 0);
    thrown.Flush();
    return {};
  }
}

// ---- Recognising --------------------------------------------------------------------------------------------

bool QORMfSuperBRepFeature::HoldsSameElement(List list, const QORISpecObject_var& feature) {
  // IsSameElement asks for the feature's selector at each turn, but once cached it is not computed
  // again. The feature can therefore gain a cache entry without belonging to the list.
  for (int position = 1; position <= ListSize(list); ++position)
    if (IsSameElement(StoredElement(list, position), feature)) return true;
  return false;
}

// The access's selector is not cached: it is obtained and given back once per element compared, so
// a long list costs as many requests.
bool QORMfSuperBRepFeature::HoldsAccess(List list, const QORIBRepAccess_var& access) {
  for (int position = 1; position <= ListSize(list); ++position)
    if (IsAccessElement(access, StoredElement(list, position))) return true;
  return false;
}

// B-rep features are compared through the selector cache, while accesses and decoded cells bring a
// selector of their own. A null element, or a cell that cannot be decoded, is not an Init.
bool QORMfSuperBRepFeature::IsInit(const QORBaseUnknown_var& element) {
  if (!element) return false;
  if (const auto brep = As<QORIMfBRep>(element)) return HoldsSameElement(List::Inits, As<QORISpecObject>(brep));
  if (const auto access = As<QORIBRepAccess>(element)) return HoldsAccess(List::Inits, access);
  if (CellOf(element))
    if (const QORIBRepAccess_var decoded = Decode(element)) return HoldsAccess(List::Inits, decoded);
  return false;
}

bool QORMfSuperBRepFeature::IsSecours(const QORBaseUnknown_var& element) {
  if (!element) return false;
  // The access is tested before the B-rep feature, the reverse of IsInit, so an object that is
  // both is compared here through its access selector.
  if (const auto access = As<QORIBRepAccess>(element)) return HoldsAccess(List::Secours, access);
  if (const auto brep = As<QORIMfBRep>(element)) return HoldsSameElement(List::Secours, As<QORISpecObject>(brep));
  return false;
}
