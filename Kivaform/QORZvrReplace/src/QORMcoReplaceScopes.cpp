// Scope filters: the pointings kept, or taken out, by the features they belong to.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

namespace {

/// A scope's own feature and every component below it, as implementations.
void AddComponents(const QORBaseUnknown_var& scope, QORSysSimpleHashTable& table) {
  const auto feature = As<QORISpecObject>(scope);
  if (!feature) return;
  table.Insert(feature->GetImpl(0));
  for (const QORISpecObject_var& component : feature->ListComponentsTree(QORBaseUnknown::InterfaceName()))
    if (component) table.Insert(component->GetImpl(0));
}

std::unique_ptr<QORSysSimpleHashTable> TableOf(const QORListValQORBaseUnknown_var& scopes) {
  bool anyScope = false;
  for (const auto& scope : scopes) anyScope = anyScope || static_cast<bool>(As<QORISpecObject>(scope));
  if (!anyScope) return nullptr;
  auto table = std::make_unique<QORSysSimpleHashTable>(16, QORSimpleHashIt, QORSimpleHashCompare);
  for (const auto& scope : scopes) AddComponents(scope, *table);
  return table;
}

}  // namespace

HRESULT QORMcoReplaceObject::KeepPointingsBelongingTo(const QORBaseUnknown_var& scope, int recursive) {
  return KeepPointingsBelongingTo(QORListValQORBaseUnknown_var{scope}, recursive);
}

HRESULT QORMcoReplaceObject::KeepPointingsBelongingTo(const QORListValQORBaseUnknown_var& scopes, int recursive) {
  const auto table = TableOf(scopes);
  return KeepPointingsBelongingTo(table.get(), recursive);
}

HRESULT QORMcoReplaceObject::KeepPointingsBelongingTo(const QORSysSimpleHashTable* table, int recursive) {
  return FilterPointings(table, recursive, true);
}

HRESULT QORMcoReplaceObject::RemovePointingsBelongingTo(const QORBaseUnknown_var& scope, int recursive) {
  const auto table = TableOf(QORListValQORBaseUnknown_var{scope});
  return RemovePointingsBelongingTo(table.get(), recursive);
}

HRESULT QORMcoReplaceObject::RemovePointingsBelongingTo(const QORSysSimpleHashTable* table, int recursive) {
  return FilterPointings(table, recursive, false);
}

HRESULT QORMcoReplaceObject::FilterPointings(const QORSysSimpleHashTable* table, int recursive, bool keepMembers) {
  if (!table) return S_OK;
  if (pointed_)
    for (int index = pointed_->GetNumberPointingObjects(); index >= 1; --index) {
      QORMcoPointingObject* box = nullptr;
      if (FAILED(pointed_->GetPointingObject(index, box))) continue;
      const auto held = QORMcoPointingObject_var::Adopt(box);
      const auto element = QORBaseUnknown_var::Adopt(held->GetPointingElement());
      const bool member = element && table->Locate(element->GetImpl(0));
      if (member != keepMembers) pointed_->RemovePointingObject(index);
    }
  if (recursive)
    for (QORMcoReplaceObject* child : children_)
      if (child) child->FilterPointings(table, recursive, keepMembers);
  return S_OK;
}
