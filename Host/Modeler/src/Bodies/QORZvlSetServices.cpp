// The live set services: the kind of a set, its father, root and direct set, and its components and public components.

#include "Host/Modeler/Bodies/QORZvlSetServices.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Runtime/QORAnswerer.h"

namespace {
// The values of the status argument of the public queries. InStatus matches nothing for another
// number, so such a query answers S_FALSE.
constexpr int kAnyStatus = 0, kPublicStatus = 1, kPrivateStatus = 2;
/// Fathers are followed at most this far: a feature tree is never this deep.
constexpr int kMaxDepth = 10000;

// S_FALSE is a success code, so FAILED() does not detect a "no"; callers must compare with S_OK.
HRESULT Answer(bool yes) { return yes ? S_OK : S_FALSE; }

// Null is of no kind, which lets the predicates below take the pointer of an empty handle
// directly.
bool Kind(const QORBaseUnknown* object, const char* type) { return object && object->IsAKindOf(type); }
bool IsSolidBody(const QORBaseUnknown* object) { return Kind(object, "MechanicalTool"); }
bool IsHybridBody(const QORBaseUnknown* object) { return Kind(object, "HybridBody"); }
bool IsAnyGeometricalSet(const QORBaseUnknown* object) { return Kind(object, "WFSTool"); }
bool IsMechanicalPart(const QORBaseUnknown* object) { return Kind(object, "MechanicalPart"); }
bool IsBody(const QORBaseUnknown* object) { return IsSolidBody(object) || IsHybridBody(object); }
bool IsSet(const QORBaseUnknown* object) {
  return IsSolidBody(object) || IsHybridBody(object) || IsAnyGeometricalSet(object);
}

// A missing attribute reads as 0, just like a stored 0. A geometrical set without "_Type"
// therefore counts as unordered, and a set without "_PrivateTool" as public.
long Integer(QORBaseUnknown* object, const char* name) {
  auto access = As<QORISpecAttrAccess>(object);
  QORISpecAttrKey_var key = AttributeKeyOf(access, name);
  return key ? access->GetInteger(key) : 0;
}

/// The body the part designates as its main one, or empty.
QORISpecObject_var MainBodyOf(QORBaseUnknown* part) {
  auto access = As<QORISpecAttrAccess>(part);
  QORISpecAttrKey_var key = access ? QORKeySetKivo::GetKeyMechanicalPartMainTool(access) : QORISpecAttrKey_var();
  return key ? access->GetSpecObject(key) : QORISpecObject_var();
}

// A hybrid body is ordered by its kind alone; a geometrical set is ordered only when its "_Type"
// is not 0.
bool IsOrdered(QORBaseUnknown* object) {
  return IsHybridBody(object) || (IsAnyGeometricalSet(object) && Integer(object, "_Type") != 0);
}
// The kind is tested first, so an object that is not a set is not private, whatever attributes it
// carries.
bool IsPrivateSet(QORBaseUnknown* object) { return IsSet(object) && Integer(object, "_PrivateTool") != 0; }

// Anything that is not a set passes as public here, so the public queries pair this test with a
// test of kind.
bool InStatus(QORBaseUnknown* object, int status) {
  switch (status) {
    case kAnyStatus:
      return true;
    case kPublicStatus:
      return !IsPrivateSet(object);
    case kPrivateStatus:
      return IsPrivateSet(object);
  }
  return false;
}

// Children are appended to what the list already holds. An object that does not answer
// QORIDescendants adds nothing and raises no error.
void Children(QORBaseUnknown* set, bool all, QORListValQORBaseUnknown_var& out) {
  auto descendants = As<QORIDescendants>(set);
  if (!descendants) return;
  const auto children =
      all ? descendants->GetAllChildren("QORISpecObject") : descendants->GetDirectChildren("QORISpecObject");
  for (const auto& child : children) out.Append(child);
}
}  // namespace

// Only hybrid bodies answer yes here; IsASolidBody takes the solid ones and IsASolidSet takes
// either.
HRESULT QORZvlSetServices::IsABody(const QORBaseUnknown_var& object) { return Answer(IsHybridBody(object.Get())); }
HRESULT QORZvlSetServices::IsASolidBody(const QORBaseUnknown_var& object) { return Answer(IsSolidBody(object.Get())); }
HRESULT QORZvlSetServices::IsASolidSet(const QORBaseUnknown_var& object) { return Answer(IsBody(object.Get())); }

HRESULT QORZvlSetServices::IsAGS(const QORBaseUnknown_var& object, int status) {
  return Answer(IsAnyGeometricalSet(object.Get()) && !IsOrdered(object.Get()) && InStatus(object.Get(), status));
}

HRESULT QORZvlSetServices::IsAnOGS(const QORBaseUnknown_var& object, int status) {
  return Answer(IsAnyGeometricalSet(object.Get()) && IsOrdered(object.Get()) && InStatus(object.Get(), status));
}

HRESULT QORZvlSetServices::IsAGSOrAnOGS(const QORBaseUnknown_var& object, int status) {
  return Answer(IsAnyGeometricalSet(object.Get()) && InStatus(object.Get(), status));
}

// Wider than IsAnOGS, because hybrid bodies count as ordered too.
HRESULT QORZvlSetServices::IsAnOrderedSet(const QORBaseUnknown_var& object, int status) {
  return Answer(IsOrdered(object.Get()) && InStatus(object.Get(), status));
}

// Order does not matter here: geometrical sets of both sorts and hybrid bodies qualify.
HRESULT QORZvlSetServices::IsASurfaceSet(const QORBaseUnknown_var& object, int status) {
  return Answer((IsAnyGeometricalSet(object.Get()) || IsHybridBody(object.Get())) && InStatus(object.Get(), status));
}

HRESULT QORZvlSetServices::IsASet(const QORBaseUnknown_var& object) { return Answer(IsSet(object.Get())); }
HRESULT QORZvlSetServices::IsAPrivateSet(const QORBaseUnknown_var& object) {
  return Answer(IsPrivateSet(object.Get()));
}

// A set is a root when it has no father or when its direct father is the part. A set nested in
// another set is not.
HRESULT QORZvlSetServices::IsARootSet(const QORBaseUnknown_var& object) {
  if (!IsSet(object.Get())) return S_FALSE;
  QORISpecObject_var father = FatherOf(object.Get());
  return Answer(!father || IsMechanicalPart(father.Get()));
}

HRESULT QORZvlSetServices::IsAFederator(const QORBaseUnknown_var& object) {
  return Answer(IsSet(object.Get()) || IsMechanicalPart(object.Get()));
}

// Anywhere below the part: a feature of a body is as much the part's as the body itself.
HRESULT QORZvlSetServices::IsAggregatedUnderMechanicalPart(const QORBaseUnknown_var& object) {
  // The walk starts at the father, so the object's own kind does not count: a part is not
  // aggregated under itself.
  QORISpecObject_var walk = FatherOf(object.Get());
  // The depth bound also ends the walk if the father links ever form a loop; the answer is then
  // S_FALSE.
  for (int depth = 0; walk && depth < kMaxDepth; ++depth, walk = walk->GetFather())
    if (IsMechanicalPart(walk.Get())) return S_OK;
  return S_FALSE;
}

// Only the ancestors count. A private set directly under the part is private but not inside a
// private set.
HRESULT QORZvlSetServices::IsInsideAPrivateSet(const QORBaseUnknown_var& object) {
  QORISpecObject_var walk = FatherOf(object.Get());
  for (int depth = 0; walk && depth < kMaxDepth; ++depth, walk = walk->GetFather())
    if (IsPrivateSet(walk.Get())) return S_OK;
  return S_FALSE;
}

HRESULT QORZvlSetServices::IsInsideOrderedRoot(const QORBaseUnknown_var& object) {
  QORISpecObject_var walk = FatherOf(object.Get());
  // A feature that no father holds yet lies in no tree: whether it will be inside an ordered root is not known.
  if (!walk) return E_FAIL;
  // The nearest solid body, part or set decides, and other ancestors are passed over. A feature in
  // an unordered set that lies in an ordered one gets S_FALSE, because the unordered set is met
  // first.
  for (int depth = 0; walk && depth < kMaxDepth; ++depth, walk = walk->GetFather()) {
    if (IsSolidBody(walk.Get()) || IsMechanicalPart(walk.Get())) return S_FALSE;
    // This must come before the general geometrical set test: an ordered geometrical set satisfies
    // both, and the reverse order would answer S_FALSE for it.
    if (IsOrdered(walk.Get())) return S_OK;
    if (IsAnyGeometricalSet(walk.Get())) return S_FALSE;
  }
  return S_FALSE;
}

// The part designates its main body, a solid or a hybrid body; a part that designates none has the first
// body under it for one.
HRESULT QORZvlSetServices::IsThePartBody(const QORBaseUnknown_var& object) {
  // Only a body whose direct father is the part can qualify; a body nested deeper is refused
  // before the designation is read.
  if (!IsBody(object.Get())) return S_FALSE;
  QORISpecObject_var father = FatherOf(object.Get());
  if (!father || !IsMechanicalPart(father.Get())) return S_FALSE;
  // A designation is final: when it names another body the answer is S_FALSE, without falling back
  // on the first child.
  if (const QORISpecObject_var designated = MainBodyOf(father.Get()))
    return Answer(designated == As<QORISpecObject>(object));
  QORListValQORBaseUnknown_var children;
  // Only direct children are listed, and the first body among them decides. With children sketch,
  // body A, body B, A gets S_OK and B gets S_FALSE.
  Children(father.Get(), false, children);
  for (const auto& child : children)
    if (IsBody(child.Get())) return Answer(child == object);
  return S_FALSE;
}

HRESULT QORZvlSetServices::IsUnderSet(const QORBaseUnknown_var& object, const QORBaseUnknown_var& set) {
  if (!set) return S_FALSE;
  // Any depth below the set counts, but the set is not under itself. The comparison is by
  // identity, so the kind of the set argument is not checked.
  QORISpecObject_var walk = FatherOf(object.Get());
  for (int depth = 0; walk && depth < kMaxDepth; ++depth, walk = walk->GetFather())
    if (walk == set) return S_OK;
  return S_FALSE;
}

// Results are added to the caller's list without clearing it. A nonzero flag asks for all
// children, zero for the direct ones.
HRESULT QORZvlSetServices::GetComponents(const QORBaseUnknown_var& object, QORListValQORBaseUnknown_var& components,
                                         int flag) {
  if (!IsSet(object.Get())) return E_INVALIDARG;
  Children(object.Get(), flag != 0, components);
  return S_OK;
}

HRESULT QORZvlSetServices::GetPublicComponents(const QORBaseUnknown_var& object,
                                               QORListValQORBaseUnknown_var& components, const QORIID* iid, int flag) {
  // Gathering into a local list lets the filter run before anything reaches the caller, whose list
  // stays unchanged on failure.
  QORListValQORBaseUnknown_var all;
  const HRESULT status = GetComponents(object, all, flag);
  if (FAILED(status)) return status;
  for (const auto& child : all) {
    if (IsPrivateSet(child.Get())) continue;
    // A null iid means no filter by interface.
    if (iid && !Answers(child.Get(), *iid)) continue;
    components.Append(child);
  }
  return S_OK;
}

// Finds the nearest enclosing set, private or not. The object itself is skipped even when it is a
// set, and the result is empty on S_FALSE.
HRESULT QORZvlSetServices::GetDirectSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& set) {
  set = nullptr;
  QORISpecObject_var walk = FatherOf(object.Get());
  for (int depth = 0; walk && depth < kMaxDepth; ++depth, walk = walk->GetFather())
    if (IsSet(walk.Get())) {
      set = walk;
      return S_OK;
    }
  return S_FALSE;
}

HRESULT QORZvlSetServices::GetRootSet(const QORBaseUnknown_var& object, QORBaseUnknown_var& root,
                                      const QORBaseUnknown_var& reference) {
  root = nullptr;
  if (!object) return E_INVALIDARG;
  // The object is the first candidate, so a set directly under the part is its own root.
  if (IsSet(object.Get())) root = object;
  // An object that is its own reference must not look at its fathers; it is the root if it is a
  // set, and otherwise there is none.
  if (reference && object == reference) return root ? S_OK : S_FALSE;
  QORISpecObject_var walk = FatherOf(object.Get());
  // Each set met higher up replaces the previous one, so the outermost below the part remains. For
  // a feature in S2, itself in S1, root becomes S2 and then S1; with S2 as reference it stays S2.
  for (int depth = 0; walk && depth < kMaxDepth && !IsMechanicalPart(walk.Get()); ++depth, walk = walk->GetFather()) {
    const QORBaseUnknown_var father(walk);
    // The set is recorded before the reference is compared, so the reference itself can be the
    // root.
    if (IsSet(walk.Get())) root = father;
    // Relative to a reference, nothing above the reference counts.
    if (reference && father == reference) break;
  }
  return root ? S_OK : S_FALSE;
}

// Gives the innermost body, solid or hybrid, starting with the object itself; empty when no
// ancestor is one.
QORBaseUnknown_var QORZvlSetServices::GetSolidRoot(const QORBaseUnknown_var& object) {
  if (IsBody(object.Get())) return object;
  QORISpecObject_var walk = FatherOf(object.Get());
  for (int depth = 0; walk && depth < kMaxDepth; ++depth, walk = walk->GetFather())
    if (IsBody(walk.Get())) return walk;
  return {};
}
