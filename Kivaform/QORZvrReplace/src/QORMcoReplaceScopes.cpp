// Scope filters: the pointings kept, or taken out, by the features they belong to.

#include <memory>

#include "Host/Features/QORISpecComponent.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"

namespace {

/// The components of the scopes that list theirs, as implementations; null when no scope lists any.
std::unique_ptr<QORSysSimpleHashTable> TableOf(const QORListValQORBaseUnknown_var& scopes) {
  // Null and empty differ for FilterPointings: null means that no scope can list components, and
  // the filter then does nothing, while an empty table makes a keep remove every pointing it can
  // read.
  std::unique_ptr<QORSysSimpleHashTable> table;
  for (const auto& scope : scopes) {
    const auto components = As<QORISpecComponent>(scope);
    if (!components) continue;
    const auto listed = components->ListComponents();
    if (!table)
      table =
          std::make_unique<QORSysSimpleHashTable>(listed ? listed->Size() : 0, QORSimpleHashIt, QORSimpleHashCompare);
    // Components are entered as implementations, and FilterPointings looks pointings up the same
    // way. Both sides must keep to GetImpl(0), or two interface pointers of one object would not
    // match.
    if (listed)
      for (const auto& component : *listed)
        if (component) table->Insert(component->GetImpl(0));
  }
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

// With `keepMembers` true the pointings outside the table go, with false those inside it go. For
// pointings A and B and a table holding A, a keep leaves A and a remove leaves B. A pointing
// without an element counts as outside.
HRESULT QORMcoReplaceObject::FilterPointings(const QORSysSimpleHashTable* table, int recursive, bool keepMembers) {
  if (!table) return S_OK;
  // The indices run downwards because a removal shifts the entries behind it: taking out 3 of 4
  // leaves 2 and 1, still to be visited, where they were.
  if (pointed_)
    for (int index = pointed_->GetNumberPointingObjects(); index >= 1; --index) {
      QORMcoPointingObject_var held;
      if (FAILED(pointed_->GetPointingObject(index, held))) continue;
      const auto element = held->GetPointingElement();
      const bool member = element && table->Locate(element->GetImpl(0));
      if (member != keepMembers) pointed_->RemovePointingObject(index);
    }
  // Children filter their own pointings against the same table, and the flag is passed on so that
  // the whole tree below is covered.
  if (recursive)
    for (const QORMcoReplaceObject_var& child : children_)
      if (child) child->FilterPointings(table, recursive, keepMembers);
  return S_OK;
}
