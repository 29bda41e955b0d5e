#pragma once
// The public view of a part's symbolic groups: named, persistent groups of elements of the part. The part's
// one set holds the top-level groups; a group holds child groups and targets, each target optionally
// qualified by a side; a reference designates a group by its path of names, top-level group first.

#include "Host/Kernel/QORGeometry.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

/// The common type of sets, groups and references, in lists of modified elements and as parents.
class QORIZviSymbolicGroupModelElement : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSymbolicGroupModelElement);
};
using QORIZviSymbolicGroupModelElement_var = QORHandle<QORIZviSymbolicGroupModelElement>;
using QORListValQORIZviSymbolicGroupModelElement_var = QORList<QORIZviSymbolicGroupModelElement_var>;

class QORIZviSymbolicGroup;
using QORIZviSymbolicGroup_var = QORHandle<QORIZviSymbolicGroup>;
using QORListValQORIZviSymbolicGroup_var = QORList<QORIZviSymbolicGroup_var>;

/// A member of a group: a feature of the part, a stored target with side, or a transient one.
class QORIZviSymbolicGroupTarget : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSymbolicGroupTarget);

 public:
  /// The groups that hold the target directly.
  virtual HRESULT GetAssignedSymbolicGroups(QORListValQORIZviSymbolicGroup_var& groups) = 0;
  virtual HRESULT HasSide(bool& hasSide) = 0;
};
using QORIZviSymbolicGroupTarget_var = QORHandle<QORIZviSymbolicGroupTarget>;
using QORListValQORIZviSymbolicGroupTarget_var = QORList<QORIZviSymbolicGroupTarget_var>;

class QORIZviSymbolicGroup : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSymbolicGroup);

 public:
  virtual HRESULT GetName(QORUnicodeString& name) = 0;
  /// The plain targets, then the targets with side; the list is emptied first.
  virtual HRESULT GetGroupDirectTargets(QORListValQORIZviSymbolicGroupTarget_var& targets) = 0;
  /// The set or the group that holds this one; S_FALSE without father.
  virtual HRESULT GetParentModelElement(QORIZviSymbolicGroupModelElement_var& parent) = 0;
  /// Appends the child groups to what the list holds.
  virtual HRESULT GetDirectChildGroups(QORListValQORIZviSymbolicGroup_var& groups) = 0;
};

class QORIZviSymbolicGroupSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSymbolicGroupSet);

 public:
  /// The group that a path of names designates: S_FALSE when none does.
  virtual HRESULT GetGroup(const QORListValQORUnicodeString& path, QORIZviSymbolicGroup_var& group) = 0;
  virtual HRESULT GetDirectGroups(QORListValQORIZviSymbolicGroup_var& groups) = 0;
};
using QORIZviSymbolicGroupSet_var = QORHandle<QORIZviSymbolicGroupSet>;

/// The groups directly under a group or a set; empty for anything else.
inline QORListValQORIZviSymbolicGroup_var ChildGroupsOf(const QORBaseUnknown_var& owner) {
  QORListValQORIZviSymbolicGroup_var children;
  if (const auto group = As<QORIZviSymbolicGroup>(owner))
    group->GetDirectChildGroups(children);
  else if (const auto set = As<QORIZviSymbolicGroupSet>(owner))
    set->GetDirectGroups(children);
  return children;
}

class QORIZviSymbolicGroupReference : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSymbolicGroupReference);

 public:
  virtual HRESULT GetReferencedPathName(QORListValQORUnicodeString& path) = 0;
  /// The group the path currently designates; S_FALSE when it designates none.
  virtual HRESULT GetSymbolicGroup(QORIZviSymbolicGroup_var& group) = 0;
};
using QORIZviSymbolicGroupReference_var = QORHandle<QORIZviSymbolicGroupReference>;

/// A target qualified by a side, another element of the part.
class QORIZviSymbolicGroupTargetWithSide : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSymbolicGroupTargetWithSide);

 public:
  virtual HRESULT GetTargetElement(QORIZviSymbolicGroupTarget_var& element) = 0;
  /// Leaves `side` as it was when the target has none.
  virtual HRESULT GetSide(QORIZviSymbolicGroupTarget_var& side) = 0;
};
using QORIZviSymbolicGroupTargetWithSide_var = QORHandle<QORIZviSymbolicGroupTargetWithSide>;

/// The side a target is qualified by; empty when it has none or is no target with side.
inline QORIZviSymbolicGroupTarget_var SideOf(const QORBaseUnknown_var& target) {
  QORIZviSymbolicGroupTarget_var side;
  if (const auto withSide = As<QORIZviSymbolicGroupTargetWithSide>(target)) withSide->GetSide(side);
  return side;
}

/// The geometry that a target stands for.
class QORIZviSymbolicGroupTargetGeometry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSymbolicGroupTargetGeometry);

 public:
  virtual HRESULT GetGeometry(QORListPtrQORGeometry& geometry) = 0;
};
using QORIZviSymbolicGroupTargetGeometry_var = QORHandle<QORIZviSymbolicGroupTargetGeometry>;

/// A stored target with side follows the deletion of its element.
class QORIZviSGTargetWithSideSubscriber : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSGTargetWithSideSubscriber);

 public:
  virtual HRESULT AddListenerOnTargetForDelete() = 0;
  virtual HRESULT RemoveListenerOnPointedTarget() = 0;
};
using QORIZviSGTargetWithSideSubscriber_var = QORHandle<QORIZviSGTargetWithSideSubscriber>;
