// The rule-free insertions of a children manager: add, prepend and append through its core insertion.

#include "Kivaform/MF0ROOT/QORZviDescendantsPrivAdapter.h"

HRESULT QORZviDescendantsPrivAdapter::AddChild(const QORISpecObject_var& child, int position) {
  auto& manager = Manager();
  return manager.AddChild(child, position, manager.GetDefaultFamilyKey(), QORMfRootDescendants::kWithoutRules);
}

HRESULT QORZviDescendantsPrivAdapter::AddChild(const QORISpecObject_var& child, int position,
                                               const QORUnicodeString& family) {
  auto& manager = Manager();
  return manager.AddChild(child, position, manager.GetFamilyKey(family), QORMfRootDescendants::kWithoutRules);
}

HRESULT QORZviDescendantsPrivAdapter::Prepend(const QORISpecObject_var& child, const QORUnicodeString& family) {
  auto& manager = Manager();
  return manager.Prepend(child, manager.GetFamilyKey(family), QORMfRootDescendants::kWithoutRules);
}

HRESULT QORZviDescendantsPrivAdapter::Prepend(const QORISpecObject_var& child) {
  auto& manager = Manager();
  return manager.Prepend(child, manager.GetDefaultFamilyKey(), QORMfRootDescendants::kWithoutRules);
}

HRESULT QORZviDescendantsPrivAdapter::Append(const QORISpecObject_var& child, const QORUnicodeString& family) {
  auto& manager = Manager();
  return manager.Append(child, manager.GetFamilyKey(family), QORMfRootDescendants::kWithoutRules);
}

HRESULT QORZviDescendantsPrivAdapter::Append(const QORISpecObject_var& child) {
  auto& manager = Manager();
  return manager.Append(child, manager.GetDefaultFamilyKey(), QORMfRootDescendants::kWithoutRules);
}
