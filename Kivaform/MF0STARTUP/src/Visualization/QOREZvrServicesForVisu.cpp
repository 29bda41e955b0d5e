// The part's visualization services: the kinds of body and set, the configuration and modes, and the
// features shown under a body, a set or a root linear body.

#include "Kivaform/MF0STARTUP/QOREZvrServicesForVisu.h"

#include <cstring>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Collects the objects to visualize under a body, a set or a root linear body. GetVisibleChildren
// and GetVisuChildrenForRootLinearBody store the view and traversal mode in members, then
// GetAllChildren walks down: GetDirectChildren supplies one level, KindOf turns a child into a
// mask of list, expand and descend, and ExpandThroughVisuChildren adds what a feature shows beside
// itself. Since this state lives in members, a new listing overwrites what the last one stored,
// and SetBuildRepMode has to come before the listing it should affect.
QOR_REGISTER(QOREZvrServicesForVisu).LateType("QORNull").Answers<QORIZviServicesForVisu>().Creatable();

namespace {

constexpr const char* kPart = "MechanicalPart";
/// The late types whose visible children are listed.
constexpr const char* kContainers[] = {"MechanicalTool", "HybridBody",        "WFSTool",
                                       "WFSWSupportSet", "MechanicalVisuSet", "ToolBox"};

// The type name must match exactly, so a derived type fails here, while IsContainer goes through
// IsAKindOf and accepts derived types.
bool IsExactly(const QORBaseUnknown_var& object, const char* type) {
  return object && std::strcmp(object->IsA(), type) == 0;
}

bool IsContainer(const QORBaseUnknown_var& object) {
  for (const char* type : kContainers)
    if (object->IsAKindOf(type)) return true;
  return false;
}

/// The specification children of an object, as plain handles.
QORListValQORBaseUnknown_var SpecChildren(const QORIDescendants_var& descendants) {
  QORListValQORBaseUnknown_var children;
  for (const QORISpecObject_var& child : descendants->GetDirectChildren(QORISpecObject::InterfaceName()))
    children.Append(QORBaseUnknown_var(child));
  return children;
}

}  // namespace

bool QOREZvrServicesForVisu::IsSurfaceSet(const QORBaseUnknown_var& object) {
  // Only S_OK counts as yes; S_FALSE and failures both read as no.
  return QORZvrSetServices::IsASurfaceSet(object, 0) == S_OK;
}
bool QOREZvrServicesForVisu::IsOrderedGeometricalSet(const QORBaseUnknown_var& object) {
  return QORZvrSetServices::IsAnOGS(object, 0) == S_OK;
}
bool QOREZvrServicesForVisu::IsPlainFeature(const QORBaseUnknown_var& object) {
  // Defined by exclusion: whatever is neither a solid set nor a surface set counts as a plain
  // feature.
  return !IsSolidSet(object) && !IsSurfaceSet(object);
}
bool QOREZvrServicesForVisu::IsSolid(const QORBaseUnknown_var& object) { return ::IsASolid(object); }

HRESULT QOREZvrServicesForVisu::SetConfiguration(QORSoftwareConfiguration* configuration) {
  configuration_ = QORSoftwareConfiguration_var(configuration);
  return S_OK;
}

HRESULT QOREZvrServicesForVisu::SetBuildRepMode(QORZvrBuildRepMode mode) {
  buildRepMode_ = mode;
  return S_OK;
}

HRESULT QOREZvrServicesForVisu::GetVisibleChildren(const QORBaseUnknown_var& object,
                                                   QORListValQORBaseUnknown_var& children, const QORUnicodeString& view,
                                                   int directOnly) {
  children.RemoveAll();
  if (!object) return E_INVALIDARG;
  // Only the container types are accepted here; GetVisuChildrenForRootLinearBody takes any object
  // that is not null.
  if (!IsContainer(object)) return E_FAIL;
  root_ = object;
  view_ = view;
  SetTraversalMode(object);
  return GetAllChildren(TopLevel, object, children, directOnly);
}

HRESULT QOREZvrServicesForVisu::GetVisuChildrenForRootLinearBody(const QORBaseUnknown_var& object,
                                                                 QORListValQORBaseUnknown_var& children,
                                                                 const QORUnicodeString& view, int plainChildren,
                                                                 int topLevel) {
  children.RemoveAll();
  if (!object) return E_INVALIDARG;
  root_ = object;
  view_ = view;
  traversalMode_ = RootLinearBody;
  // Read by KindUnderRootBody, where zero keeps nested sets from being listed themselves.
  // GetVisibleChildren does not write it, so its root-body listings use the value already stored.
  plainChildren_ = static_cast<std::uint8_t>(plainChildren);
  // Starting from CheckDeactivatedBooleans makes ChildFlags work out UnderSolidBody for the first
  // level already; starting from TopLevel, that begins one level further down.
  return GetAllChildren(topLevel ? TopLevel : CheckDeactivatedBooleans, object, children, 0);
}

HRESULT QOREZvrServicesForVisu::GetAllSolidChildren(const QORBaseUnknown_var& object,
                                                    QORListValQORBaseUnknown_var& solids) {
  constexpr QORTrail trail{"QOREZvrServicesForVisu::GetAllSolidChildren"};
  solids.RemoveAll();
  if (!object) return trail.Fail(100);
  const auto descendants = As<QORIDescendants>(object);
  if (!descendants) return trail.Fail(200);
  // Looks at direct specification children only. A null child fails the call, and solids found
  // before it stay in the list.
  for (const QORBaseUnknown_var& child : SpecChildren(descendants)) {
    if (!child) return trail.Fail(300);
    if (IsSolid(child)) solids.Append(child);
  }
  return S_OK;
}

/// An unordered container lists its features; a linear body is a root one when the part holds it and no
/// boolean operation consumes it.
void QOREZvrServicesForVisu::SetTraversalMode(const QORBaseUnknown_var& root) {
  if (!IsOrderedSet(root)) {
    traversalMode_ = UnorderedContainer;
    return;
  }
  const auto father = FatherOf(root);
  // An ordered set without a father leaves the stored mode as it was; if that is NotSet,
  // GetAllChildren then fails.
  if (!As<QORISpecObject>(root) || !father) return;
  const bool rootBody =
      IsExactly(QORBaseUnknown_var(father), kPart) && QORZVServicesForVisu::IsAnOperatedTool(root) == 0;
  // A body directly under the part is still nested when an operation consumes it, and so is an
  // ordered set whose father is not the part.
  traversalMode_ = rootBody ? RootLinearBody : NestedLinearBody;
}

HRESULT QOREZvrServicesForVisu::GetDirectChildren(const QORBaseUnknown_var& object,
                                                  QORListValQORBaseUnknown_var& children, int directOnly) {
  constexpr QORTrail trail{"QOREZvrServicesForVisu::GetDirectChildren"};
  children.RemoveAll();
  if (!object) return trail.Fail(100);
  // With directOnly set, the object is not asked what it shows; its specification children are
  // taken as they are.
  if (!directOnly)
    if (const auto visuChildren = As<QORIVisuChildren>(object)) {
      QORListValQORBaseUnknown_var shown;
      if (FAILED(visuChildren->GetChildrenToVisualize(view_, shown))) return trail.Fail(300);
      children.Append(shown);
      // The object's own answer is final: an empty one does not fall back to the specification
      // children.
      return S_OK;
    }
  const auto descendants = As<QORIDescendants>(object);
  if (!descendants) return trail.Fail(500);
  children = SpecChildren(descendants);
  return children.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT QOREZvrServicesForVisu::GetAllChildren(int flags, const QORBaseUnknown_var& object,
                                               QORListValQORBaseUnknown_var& children, int directOnly) {
  constexpr QORTrail trail{"QOREZvrServicesForVisu::GetAllChildren"};
  // Without a mode KindOf would leave out every child and the result would look like an empty
  // body, so the walk fails instead.
  if (traversalMode_ == NotSet || !object) return trail.Fail(100);
  children.RemoveAll();
  QORListValQORBaseUnknown_var direct;
  if (FAILED(GetDirectChildren(object, direct, directOnly))) return trail.Fail(300);
  // The flags say how this object was reached, childFlags what holds for the level below it;
  // classifying a child needs both.
  const int childFlags = ChildFlags(flags, object);
  for (const QORBaseUnknown_var& child : direct) {
    if (!child) continue;
    const int kind = KindOf(child, flags, childFlags);
    if (kind & ExpandBeforeAndAfter)
      ExpandThroughVisuChildren(child, kind, flags, childFlags, children);
    else if (kind & ListItself)
      children.Append(child);
    // Contents are appended after the child itself, so a parent precedes what it holds. A failure
    // further down drops that branch only, and directOnly does not carry over to lower levels.
    if (kind & Descend) {
      QORListValQORBaseUnknown_var below;
      if (SUCCEEDED(GetAllChildren(childFlags, child, below, 0))) children.Append(below);
    }
  }
  return children.IsEmpty() ? S_FALSE : S_OK;
}

/// Under a root linear body the top level hands on the check of deactivated booleans, and a hidden
/// deactivated boolean tells its children whether they lie in a solid body.
int QOREZvrServicesForVisu::ChildFlags(int flags, const QORBaseUnknown_var& object) const {
  if (traversalMode_ != RootLinearBody) return flags;
  int childFlags = flags == TopLevel ? CheckDeactivatedBooleans : flags;
  // The incoming flags are tested, not the new childFlags, so a walk from TopLevel does not mark
  // its first level as lying in a solid body. The mark is recomputed per object and therefore
  // follows the nearest parent.
  if (flags & (CheckDeactivatedBooleans | InHiddenDeactivatedBoolean)) {
    if (IsSolidSet(object))
      childFlags |= UnderSolidBody;
    else
      childFlags &= ~UnderSolidBody;
  }
  return childFlags;
}

/// How a child is shown in the current traversal mode; 0 leaves it out.
int QOREZvrServicesForVisu::KindOf(const QORBaseUnknown_var& child, int flags, int childFlags) const {
  switch (traversalMode_) {
    case UnorderedContainer:
      // Descend is absent in both cases, so nested sets are listed but not opened in this mode.
      return IsPlainFeature(child) ? ListItself | ExpandBeforeAndAfter : ListItself;
    case RootLinearBody:
      return KindUnderRootBody(child, flags, childFlags);
    case NestedLinearBody:
      if (IsSolidSet(child)) return ListItself;
      if (IsSurfaceSet(child)) return Has(BagForAggregatedOGS) ? ListItself : 0;
      // Features that are not solids are left out of a nested body, as are surface sets unless
      // they are shown as bags.
      return IsSolid(child) ? ListItself | ExpandBeforeAndAfter : 0;
    default:
      return 0;
  }
}

int QOREZvrServicesForVisu::KindUnderRootBody(const QORBaseUnknown_var& child, int flags, int childFlags) const {
  if (IsPlainFeature(child)) {
    // A solid below a hidden operation in a solid body is not listed itself, but what it shows
    // before and after its representation still is.
    const bool hiddenInSolid = (flags & InHiddenDeactivatedBoolean) && (childFlags & UnderSolidBody) && IsSolid(child);
    return hiddenInSolid ? ExpandBeforeAndAfter : ListItself | ExpandBeforeAndAfter;
  }
  int kind = 0;
  // With plainChildren_ set, a surface set under a solid body gives ListItself and Descend without
  // the bag bit, but 0 with it. A solid set under a solid body gives only Descend without the bag
  // bit, so its features appear and it does not.
  if (plainChildren_ && !((childFlags & UnderSolidBody) && (Has(BagForAggregatedOGS) || IsSolidSet(child))))
    kind = ListItself;
  if (!Has(BagForAggregatedOGS)) kind |= Descend;
  return kind;
}

/// A deactivated boolean operation that is not shown hands its children the flags of a hidden one.
int QOREZvrServicesForVisu::FlagsShownBy(const QORBaseUnknown_var& object, int childFlags) const {
  if (!(childFlags & CheckDeactivatedBooleans) || !As<QORIPrtBooleanOperation>(object)) return childFlags;
  if (QORZVServicesForVisu::VisualizeDeactivatedBooleanOperation(object) != 0) return childFlags;
  const auto properties = As<QORIMechanicalProperties>(object);
  if (!properties || !properties->IsInactive()) return childFlags;
  // CheckDeactivatedBooleans is dropped on purpose of the test above: CheckDeactivatedBooleans
  // with UnderSolidBody becomes InHiddenDeactivatedBoolean with UnderSolidBody, and no further
  // operation is tested below.
  return InHiddenDeactivatedBoolean | (childFlags & UnderSolidBody);
}

void QOREZvrServicesForVisu::ExpandThroughVisuChildren(const QORBaseUnknown_var& object, int kind, int flags,
                                                       int childFlags, QORListValQORBaseUnknown_var& children) {
  if (!object) return;
  const auto visuChildren = As<QORIVisuChildren>(object);
  QORListValQORBaseUnknown_var before, after;
  if (!visuChildren || FAILED(visuChildren->GetChildrenToVisualizeBeforeAndAfterMyRep(view_, before, after))) {
    // An object that cannot say what it shows beside itself is reduced to its own entry, if the
    // mask allows one.
    if (kind & ListItself) children.Append(object);
    return;
  }
  const int shownFlags = FlagsShownBy(object, childFlags);
  // The order of the three steps is the display order: what comes before the representation, the
  // object, then what comes after.
  ListShownBeside(before, flags, shownFlags, children);
  if (kind & ListItself) children.Append(object);
  ListShownBeside(after, flags, shownFlags, children);
}

void QOREZvrServicesForVisu::ListShownBeside(const QORListValQORBaseUnknown_var& shown, int flags, int shownFlags,
                                             QORListValQORBaseUnknown_var& children) {
  for (const QORBaseUnknown_var& beside : shown) {
    if (!beside) continue;
    // The outer flags are passed first, so the hidden-operation bit in shownFlags does not yet
    // hide these objects. It takes effect one level down, where GetAllChildren receives shownFlags
    // as its incoming flags.
    const int kind = KindOf(beside, flags, shownFlags);
    if (kind & ExpandBeforeAndAfter) {
      // With the setting off, the object is appended as it is, even when its mask lacks
      // ListItself, and is not asked for neighbours of its own.
      if (QORUILevelManager::NEW_VISUCHILDREN())
        ExpandThroughVisuChildren(beside, kind, flags, shownFlags, children);
      else
        children.Append(beside);
    } else if (kind & ListItself) {
      children.Append(beside);
    }
    if (kind & Descend) {
      QORListValQORBaseUnknown_var below;
      if (SUCCEEDED(GetAllChildren(shownFlags, beside, below, 0))) children.Append(below);
    }
  }
}
