#pragma once
// The children manager of features that hold children without being bodies: shape features, internal
// features, 3D geometrical elements and mechanical elements (a feature that owns its sketch, its B-rep
// references). It is the root children manager, except that a live feature that was up to date stays so
// when its children change, and that an inserted B-rep feature refreshes its cache.
//
// A cache extension of the late types "MechanicalShapeFeature", "MechanicalInternalFeature",
// "GeometricalElement3D" and "MechanicalElement".

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0ROOT/QORMfRootDescendants.h"

class QORMfContextualDescendants : public QORMfRootDescendants {
  QOR_CLASS(QORMfContextualDescendants);

 public:
  using QORMfRootDescendants::AddChild;
  using QORMfRootDescendants::Append;
  using QORMfRootDescendants::Prepend;

  HRESULT Append(const QORISpecObject_var& child) override;
  HRESULT Prepend(const QORISpecObject_var& child) override;
  HRESULT AddChild(const QORISpecObject_var& child, int position) override;
  HRESULT RemoveChild(const QORISpecObject_var& child) override;
  HRESULT SetPosition(const QORISpecObject_var& child, int position) override;
  HRESULT Append(const QORISpecObject_var& child, const QORUnicodeString& family) override;
  HRESULT Prepend(const QORISpecObject_var& child, const QORUnicodeString& family) override;
  HRESULT AddChild(const QORISpecObject_var& child, int position, const QORUnicodeString& family) override;

 private:
  /// Whether the feature is live and up to date before its children change.
  bool IsLiveAndUpToDate();
  /// Runs a change of children, keeping an up-to-date live feature up to date.
  template <class Change>
  HRESULT KeepingUpToDate(Change&& change);
  /// Runs an insertion, then lets an inserted B-rep feature refresh itself.
  template <class Insertion>
  HRESULT Inserting(const QORISpecObject_var& child, Insertion&& insertion);
};
