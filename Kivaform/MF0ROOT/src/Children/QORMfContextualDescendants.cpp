// The children manager of features that hold children without being bodies: inserting, removing and
// placing a child while the father stays live and up to date.

#include "Kivaform/MF0ROOT/QORMfContextualDescendants.h"

#include <utility>

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Structure/QORIZviLiveStructure.h"

QOR_REGISTER(QORMfContextualDescendants)
    .Kind(4)
    .Base("QORMfRootDescendants")
    .Extends("MechanicalShapeFeature", "MechanicalInternalFeature", "GeometricalElement3D", "MechanicalElement")
    .Answers<QORIDescendants, QORINewDescendants>();

bool QORMfContextualDescendants::IsLiveAndUpToDate() {
  if (!As<QORIZviLiveStructure>(Identity())) return false;
  const auto feature = As<QORISpecObject>(Identity());
  return feature && feature->IsUpToDate(QORBaseUnknown_var()) != 0;
}

template <class Change>
HRESULT QORMfContextualDescendants::KeepingUpToDate(Change&& change) {
  const bool wasUpToDate = IsLiveAndUpToDate();
  const HRESULT result = std::forward<Change>(change)();
  // A new, moved or removed child is no reason to build the feature again.
  if (wasUpToDate)
    if (const auto feature = As<QORISpecObject>(Identity())) feature->SetUpToDate(1);
  return result;
}

template <class Insertion>
HRESULT QORMfContextualDescendants::Inserting(const QORISpecObject_var& child, Insertion&& insertion) {
  return KeepingUpToDate([&] {
    const HRESULT result = std::forward<Insertion>(insertion)();
    if (const auto brep = As<QORIMfBRep>(child)) brep->UpdateCache();
    return result;
  });
}

HRESULT QORMfContextualDescendants::Append(const QORISpecObject_var& child) {
  return Inserting(child, [&] { return QORMfRootDescendants::Append(child); });
}

HRESULT QORMfContextualDescendants::Prepend(const QORISpecObject_var& child) {
  return Inserting(child, [&] { return QORMfRootDescendants::Prepend(child); });
}

HRESULT QORMfContextualDescendants::AddChild(const QORISpecObject_var& child, int position) {
  return Inserting(child, [&] { return QORMfRootDescendants::AddChild(child, position); });
}

HRESULT QORMfContextualDescendants::Append(const QORISpecObject_var& child, const QORUnicodeString& family) {
  return Inserting(child, [&] { return QORMfRootDescendants::Append(child, family); });
}

HRESULT QORMfContextualDescendants::Prepend(const QORISpecObject_var& child, const QORUnicodeString& family) {
  return Inserting(child, [&] { return QORMfRootDescendants::Prepend(child, family); });
}

HRESULT QORMfContextualDescendants::AddChild(const QORISpecObject_var& child, int position,
                                             const QORUnicodeString& family) {
  return Inserting(child, [&] { return QORMfRootDescendants::AddChild(child, position, family); });
}

HRESULT QORMfContextualDescendants::RemoveChild(const QORISpecObject_var& child) {
  return KeepingUpToDate([&] { return QORMfRootDescendants::RemoveChild(child); });
}

HRESULT QORMfContextualDescendants::SetPosition(const QORISpecObject_var& child, int position) {
  return KeepingUpToDate([&] { return QORMfRootDescendants::SetPosition(child, position); });
}
