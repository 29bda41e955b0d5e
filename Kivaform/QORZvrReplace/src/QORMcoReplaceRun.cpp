// Running a replace: the chosen pointings are re-pointed to the replacing element, through each pointing's
// own replace or by setting its attribute, and links that came to point forward are cut.

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrReplace/QORIZvrReplaceCmd.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceValuator.h"
#include "Kivaform/QORZvrReplace/src/QORMcoReplacePosition.h"

namespace {

// These are the values of replaceMode_. Under 0 a pointing re-points itself through its
// QORIReplace, under 1 BasicReplace writes the attribute that the role names, and RepointOne skips
// the pointing under any other value.
constexpr int kReplaceThroughInterface = 0;
constexpr int kReplaceByAttribute = 1;

bool HoldsFeatures(int kind) { return kind == QORAttr::Specobject || kind == QORAttr::Link; }

// No class of the library answers the command interface, so it is entered in the dictionary when the
// library loads: a command component that binds to it by name finds it before any replace ran.
[[maybe_unused]] const QORIID& kCommandInterfaceAtLoad = QORIZvrReplaceCmd::IID();

}  // namespace

QORBaseUnknown_var QORMcoReplaceObject::OldValue() const { return oldValue_ ? oldValue_ : GetToReplaceElement(); }

// S_OK does not mean that a link moved: a read-only object and a missing element both return it,
// so callers read replaceStatus_ as well. A read-only object returns before `element` and
// replaceStatus_ are written, so both keep their earlier values.
HRESULT QORMcoReplaceObject::Replace(QORBaseUnknown_var& element) {
  modifiedStatus_ = 0;
  if (readOnly_) return S_OK;
  element = GetForReplaceElement(1);
  replaceStatus_ = NotReplaced;
  // The status is set ahead of the work and taken back below if the run fails. With no element and
  // 0 pointings there is nothing left to move, so it is Replaced; with no element and 3 pointings
  // it stays NotReplaced.
  if (element || NumberOfReplacePointingElements(cycleDetection_) == 0) replaceStatus_ = Replaced;
  if (!element && !allowReplaceByNul_) return S_OK;
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var pointings;
  GetPointingElemForReplace(roles, pointings, cycleDetection_, 0, nullptr);
  const HRESULT result = Replace(element, roles, pointings);
  if (FAILED(result)) replaceStatus_ = NotReplaced;
  return result;
}

QORBaseUnknown_var QORMcoReplaceObject::Replace() {
  QORBaseUnknown_var element;
  Replace(element);
  return element;
}

// The check and the run collect their pointings with the same arguments, so the links that were
// asked are the links that move. `ok` starts at 0 and the check also leaves it 0 when nothing
// points to the element, which makes that case E_FAIL.
HRESULT QORMcoReplaceObject::ReplaceBy(const QORBaseUnknown_var& element) {
  int ok = 0;
  CanBeReplacedBy(element, ok);
  if (!ok) return E_FAIL;
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var pointings;
  GetPointingElemForReplace(roles, pointings, 0, 0, nullptr);
  return Replace(element, roles, pointings);
}

HRESULT QORMcoReplaceObject::ReplaceBy(const QORPathElement* path, QORBaseUnknown_var& element) {
  SetForReplacePath(path, 0);
  Replace(element);
  return element ? S_OK : E_FAIL;
}

// Success needs both tests, because Replace also returns S_OK when it found no element. The
// children run after this object whatever its outcome, and their results do not enter the answer.
int QORMcoReplaceObject::DoReplace(int recursive) {
  QORBaseUnknown_var element;
  const bool replaced = SUCCEEDED(Replace(element)) && replaceStatus_ == Replaced;
  if (recursive && !children_.IsEmpty()) ReplaceChildren(recursive);
  return replaced ? 1 : 0;
}

// The two lists are parallel and counted from 1: roles[i] is the role under which pointings[i]
// holds the element. Unequal sizes are refused before any link is touched. The steps after the
// loop run even when a pointing failed.
HRESULT QORMcoReplaceObject::Replace(const QORBaseUnknown_var& newElement, const QORListValQORUnicodeString& roles,
                                     const QORListValQORBaseUnknown_var& pointings) {
  if (roles.Size() != pointings.Size()) return E_FAIL;
  HRESULT result = S_OK;
  if (!readOnly_)
    for (int index = 1; index <= pointings.Size(); ++index) {
      // RepointOne returns false for a pointing it skipped, and such a pointing leaves the result
      // alone. Statuses S_OK, E_FAIL, S_OK therefore end in E_FAIL, while S_OK, skipped, S_OK ends
      // in S_OK.
      HRESULT status = S_OK;
      // A pointing that failed keeps the answer failed: the ones after it cannot make the replace whole.
      if (RepointOne(pointings[index], roles[index], newElement, status) && SUCCEEDED(result)) result = status;
    }
  ResetInverseReplaceElement();
  QORMfIntersectEdgeServices::VidangeSemanticContext(newElement, 1);
  if (devaluateBadLinksAtEnd_ && newElement) CutBadLinksOf(newElement);
  return result;
}

// The return value says whether the pointing was handled at all; `status` carries a verdict only
// when it is true.
bool QORMcoReplaceObject::RepointOne(const QORBaseUnknown_var& pointing, const QORUnicodeString& role,
                                     const QORBaseUnknown_var& newElement, HRESULT& status) {
  const auto feature = As<QORISpecObject>(pointing);
  // A link is re-pointed only inside the document of the replacing element. With no replacing
  // element there is no document to compare, and allowReplaceByNul_ alone decides whether the link
  // may be emptied.
  const bool sameDocument = newElement ? DocumentOf(feature) == DocumentOf(newElement) : allowReplaceByNul_ != 0;
  if (!sameDocument) return false;
  const QORBaseUnknown_var pointingFeature = feature;
  if (replaceMode_ == kReplaceByAttribute) {
    status = BasicReplace(pointingFeature, role, newElement, GetToReplaceElement());
    return true;
  }
  if (replaceMode_ != kReplaceThroughInterface) return false;
  const auto replace = As<QORIReplace>(pointingFeature);
  if (!replace) return false;
  QORBaseUnknown_var replacing = ImplementationOf(newElement);
  try {
    status = replace->Replace(role, replacing, OldValue());
    modifiedStatus_ = 1;
  } catch (const QORThrown& thrown) {
    // A throw from one pointing becomes a failed status here, so the loop in Replace still reaches
    // the pointings after it.
    thrown.Flush();
    status = E_FAIL;
  }
  return true;
}

// The result stays E_FAIL unless one of the branches writes it, so an unknown role or an attribute
// that holds no features counts as a failure. A single attribute may be set to null; a list entry
// is written only with a real feature.
HRESULT QORMcoReplaceObject::BasicReplace(const QORBaseUnknown_var& pointing, const QORUnicodeString& role,
                                          const QORBaseUnknown_var& newElement, const QORBaseUnknown_var& oldElement) {
  HRESULT result = E_FAIL;
  if (pointing && pointing->GetImpl(0)->IsAKindOf("GeometricalSubElement") && role == QORUnicodeString("Support")) {
    // A B-rep feature follows its new support through its own replace, which reroutes its label too.
    if (const auto replace = As<QORIReplace>(pointing)) {
      QORBaseUnknown_var replacing = newElement;
      replace->Replace(role, replacing, oldElement);
    }
    result = S_OK;
  } else if (const auto access = As<QORISpecAttrAccess>(pointing)) {
    const auto key = access->GetAttrKey(role.ConvertToChar().c_str());
    const auto feature = As<QORISpecObject>(newElement);
    if (key && HoldsFeatures(access->GetType(key))) {
      result = access->SetSpecObject(key, feature.Get()) == S_OK ? S_OK : E_FAIL;
    } else if (key && access->GetType(key) == QORAttr::List && HoldsFeatures(access->GetListType(key))) {
      // The new feature takes the place of the old one in the list: if the old one is found at 3,
      // entry 3 is overwritten and the others keep their order. Position 0 means it was not
      // located, and nothing is written.
      const int position = oldElement ? access->LocateSpecObject(key, oldElement.Get()) : 0;
      if (position != 0 && feature) result = access->SetSpecObject(key, feature.Get(), position);
    }
  }
  if (result == S_OK) modifiedStatus_ = 1;
  return result;
}

// The check is a second replace object built on the new element, so the pointings it collects are
// those of the new element and not of the replaced one. It gets the same destroyed elements
// because they change which features count as absorbing.
void QORMcoReplaceObject::CutBadLinksOf(const QORBaseUnknown_var& newElement) {
  const auto check = QORMake<QORMcoReplaceObject>(newElement, nullptr, nullptr, nullptr);
  if (destroyed_) check->SetDestroyedElements(*destroyed_);
  if (check->BreakPointingBadLink() > 0) badLinksCut_ = 1;
}

int QORMcoReplaceObject::BreakPointingBadLink() {
  const QORBaseUnknown_var element = GetToReplaceElement();
  QORListValQORUnicodeString roles;
  QORListValQORBaseUnknown_var pointings;
  GetPointingElemForReplace(roles, pointings, 0, 0, nullptr);
  int count = 0;
  for (int index = 1; index <= pointings.Size(); ++index) {
    const QORBaseUnknown_var& pointing = pointings[index];
    int position = 0;
    // The position is that of the pointing relative to the element, so a negative value means the
    // pointing comes first and its link points forward. 0 means that one holds the other, which is
    // kept unless the element points to itself. A pair that cannot be compared keeps its link.
    if (FAILED(ComputeRelativePosition(element, pointing, position, 2, 0))) continue;
    bool bad = position < 0 || (position == 0 && pointing == element);
    // A pointing can lie after the element and still be bad: if a later feature absorbs the
    // element and the pointing comes after that feature, the link is cut too.
    if (TestsAbsorbings(roles[index], pointing) && LiesAfterAnAbsorbing(element, pointing, destroyed_.get(), 2))
      bad = true;
    if (!bad) continue;
    if (const auto replace = As<QORIReplace>(pointing)) {
      // Cutting is a replace by null through the pointing's own interface. Only pointings that
      // offer the interface are cut and counted, and a count above 0 is what sets badLinksCut_ in
      // the caller.
      QORBaseUnknown_var nothing;
      replace->Replace(roles[index], nothing, element);
      ++count;
    }
  }
  return count;
}

// The command is created by its class name on each run. When there is no replace object or no
// command instance, nothing runs and the caller gets no sign of it.
void QORMcoReplaceValuator::Run() {
  if (!replace_) return;
  const auto command = QORCreateInstance<QORIZvrReplaceCmd>("QORZvuReplaceCmd");
  if (command) command->Run(replace_.Get(), &argument_, doReplace_, doUpdate_, stepMode_);
}
