// One node of the replace engine: the element to replace, its pointings, the replacing element and path, the
// options and status of the replace, and its child replace objects.

#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORNotification.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrReplace/QORMcoPathAnalyse.h"

// Holds the state of one node in a tree of replace objects and keeps its computed results in step
// with its inputs. The constructors either search the pointings of an element or adopt a
// ready-made box. Setters that change what a search depends on call ClearComputedOnce, and a new
// replacing path also drops the cached parents. Children are held by handle while each child knows
// its father through a plain pointer, which the destructor must cut.
QOR_REGISTER(QORMcoReplaceObject).Kind(1).Base("QORBaseUnknown").Component("Kivaform");

/// The event of a replace object whose replacing path changed.
class QORMcoReplaceObjectForReplaceChangeEventEvt : public QORNotification {
  QOR_CLASS(QORMcoReplaceObjectForReplaceChangeEventEvt);
};
QOR_REGISTER(QORMcoReplaceObjectForReplaceChangeEventEvt).Kind(1).Base("QORNotification").LateType("QORNull");

namespace {

// Clones nothing: it wraps the caller's own object in a handle and casts away const, so the path
// stays shared with the caller.
template <class T>
QORHandle<T> Copy(const T* object) {
  return QORHandle<T>(const_cast<T*>(object));
}

}  // namespace

QORMcoReplaceObject::QORMcoReplaceObject(const QORBaseUnknown_var& element, const QORIID* inverse,
                                         const QORIID* aggregate, const QORPathElement* path) {
  Initialise(element, inverse, aggregate, path, true);
}

QORMcoReplaceObject::QORMcoReplaceObject(const QORBaseUnknown_var& element, const QORIID* inverse,
                                         const QORIID* aggregate, const QORPathElement* path,
                                         QORMcoReplObjContextOfUse use) {
  Initialise(element, inverse, aggregate, path, use != QORMcoReplObjWithoutChildren);
}

// Takes the box with the pointings it already holds; neither the inverse interface nor the inverse
// links are searched, and no children are created.
QORMcoReplaceObject::QORMcoReplaceObject(QORMcoPointedObject* box, const QORPathElement* path)
    : pointed_(box), workingContext_(Copy(path)) {}

void QORMcoReplaceObject::Initialise(const QORBaseUnknown_var& element, const QORIID* inverse, const QORIID* aggregate,
                                     const QORPathElement* path, bool withChildren) {
  // Must precede SetToReplaceElement, which reads inverse_ to choose where the pointings come
  // from. The identifier is kept as a pointer, so it has to outlive this object.
  inverse_ = inverse;
  workingContext_ = Copy(path);
  SetToReplaceElement(element);
  aggregate_ = aggregate;
  if (withChildren) InitChildrenReplaceObjects(element, aggregate, path);
}

// A child may live on through another handle, so its father_ is cleared before the list lets go of
// it; otherwise GetFather would wrap a dangling pointer.
QORMcoReplaceObject::~QORMcoReplaceObject() {
  possiblePaths_.reset();
  destroyed_.reset();
  parentsCache_.reset();
  // The callback manager went with the object's attachments, and the children's callbacks with it.
  for (const QORMcoReplaceObject_var& child : children_)
    if (child) child->father_ = nullptr;
  children_.RemoveAll();
  // The replacing element as it was computed: the object being destroyed searches nothing more.
  const QORBaseUnknown_var replacing = replacingPath_ ? replacingPath_->GetLeaf() : QORBaseUnknown_var();
  ResetOrientationOf(replacing);
  QORMfIntersectEdgeServices::VidangeSemanticContext(replacing, 1);
}

const char* QORMcoReplaceObject::ForReplaceChangeEvent() {
  return QORMcoReplaceObjectForReplaceChangeEventEvt::InterfaceName();
}

// Leaves parentsCache_ alone, because the parents derive from the replacing path and
// SetForReplacePath drops them itself.
void QORMcoReplaceObject::ClearComputedOnce() {
  replacingFound_ = 0;
  importDone_ = 0;
}

void QORMcoReplaceObject::SetCycleDetection(int mode) { cycleDetection_ = mode; }
void QORMcoReplaceObject::SetPartialReplace(int mode) { partialReplace_ = mode; }

// Writes the field of the direct children without calling their setter, so deeper descendants keep
// their mode.
void QORMcoReplaceObject::SetReplaceMode(int mode) {
  replaceMode_ = mode;
  for (const QORMcoReplaceObject_var& child : children_)
    if (child) child->replaceMode_ = mode;
}

void QORMcoReplaceObject::SetAllowReplaceByNul(int allow, int recursive) {
  allowReplaceByNul_ = allow;
  if (!recursive) return;
  for (const QORMcoReplaceObject_var& child : children_)
    if (child) child->SetAllowReplaceByNul(allow, recursive);
}

// A null limit switches the limit tests off. With recursive set, the limit goes down the whole
// tree.
HRESULT QORMcoReplaceObject::SetLimit(const QORBaseUnknown_var& limit, int recursive) {
  limit_ = limit;
  if (recursive)
    for (const QORMcoReplaceObject_var& child : children_)
      if (child) child->SetLimit(limit, recursive);
  return S_OK;
}

void QORMcoReplaceObject::SetDevaluateBadLinksAtEnd(int flag) { devaluateBadLinksAtEnd_ = flag; }
void QORMcoReplaceObject::SetReadOnly(int flag) { readOnly_ = flag; }

// The list is allocated on first use; until then the absorption helpers receive null and treat no
// feature as destroyed.
void QORMcoReplaceObject::SetDestroyedElements(const QORListValQORBaseUnknown_var& elements) {
  if (!destroyed_) destroyed_ = std::make_unique<QORListValQORBaseUnknown_var>();
  *destroyed_ = elements;
}

void QORMcoReplaceObject::SetToReplaceWithoutRecompute(const QORBaseUnknown_var& element) { oldValue_ = element; }

void QORMcoReplaceObject::SetForReplacePath(const QORPathElement* path, int recompute) {
  forReplacePath_ = Copy(path);
  parentsCache_.reset();
  ClearComputedOnce();
  // Comes last, once the new path is stored and the results of the old one are dropped.
  if (recompute) GetReplacingPathImport(1);
}

void QORMcoReplaceObject::SetWorkingContext(const QORPathElement* path) {
  workingContext_ = Copy(path);
  ClearComputedOnce();
}

void QORMcoReplaceObject::SetToReplacePointedObject(QORMcoPointedObject* box) {
  pointed_ = QORMcoPointedObject_var(box);
  ClearComputedOnce();
}

// Does not search again: the current box keeps its pointings until SetToReplaceElement runs with
// the new interface.
void QORMcoReplaceObject::SetReplaceInverseInterface(const QORIID* inverse) {
  inverse_ = inverse;
  ClearComputedOnce();
}

void QORMcoReplaceObject::SetReplacingPath(const QORPathElement* path) { foundPath_ = Copy(path); }

// NotRun outranks NotReplaced, which outranks Replaced. A node that is NotReplaced with one child
// NotRun answers NotRun when children count, and NotReplaced when they don't.
int QORMcoReplaceObject::GetReplaceStatus(int withChildren) const {
  if (replaceStatus_ == NotRun) return NotRun;
  if (withChildren)
    for (const QORMcoReplaceObject_var& child : children_)
      if (child && child->GetReplaceStatus(1) == NotRun) return NotRun;
  // Returned only after the loop above, so that a child still NotRun is not hidden by this node's
  // own failure.
  if (replaceStatus_ == NotReplaced) return NotReplaced;
  if (!withChildren) return Replaced;
  for (const QORMcoReplaceObject_var& child : children_)
    if (child && child->GetReplaceStatus(1) == NotReplaced) return NotReplaced;
  return Replaced;
}

QORHandle<QORMcoReplaceObject> QORMcoReplaceObject::GetFather() const {
  return QORHandle<QORMcoReplaceObject>(father_);
}

QORPathElement_var QORMcoReplaceObject::GetWorkingContext() const { return workingContext_; }
QORPathElement_var QORMcoReplaceObject::GetForReplacePath() const { return forReplacePath_; }
QORMcoPointedObject_var QORMcoReplaceObject::GetToReplacePointedObject() const { return pointed_; }

QORBaseUnknown_var QORMcoReplaceObject::GetToReplaceElement() const {
  return pointed_ ? pointed_->GetPointedElement() : QORBaseUnknown_var();
}

// Null when there is no box, so callers test the pointer before they iterate.
QORListValQORBaseUnknown_var* QORMcoReplaceObject::GetPointingObjects() const {
  return pointed_ ? pointed_->GetPointingObjects() : nullptr;
}

QORPathElement_var QORMcoReplaceObject::GetToReplacePath() const {
  QORPathElement_var path;
  QORMcoPathAnalyse::FromElemToPath(GetToReplaceElement().Get(), workingContext_.Get(), path);
  return path;
}
