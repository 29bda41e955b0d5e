// The lists of one removal: the features to remove, with their children and parents when allowed.

#include "Kivaform/QORZvrServices/QORZvrRemoveObject.h"

#include "Host/Documents/QORICCPable.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrReplace/QORMcoRelationsAnalyse.h"

// Gathers what one removal takes away: the objects given, then on request their descendants and
// the parents nobody else shares. Both requests work from the objects as they stand at that
// moment, so SetListToRemove has to come first; without it they fail and the final list is null.
// The final list is a new one owned by the caller.
QOR_REGISTER(QORZvrRemoveObject).Component("Kivaform");

namespace {
constexpr int kAllDepths = -1;
constexpr int kWithoutAddedVolumes = 0;
}  // namespace

QORZvrRemoveObject::~QORZvrRemoveObject() { Reset(); }

// Empties a list already there or creates it, so each request starts without the results of the
// last one.
QORListValQORBaseUnknown_var& QORZvrRemoveObject::Fresh(List& list) {
  if (list)
    list->RemoveAll();
  else
    list = std::make_unique<QORListValQORBaseUnknown_var>();
  return *list;
}

void QORZvrRemoveObject::SetListToRemove(const QORListValQORBaseUnknown_var* objects) {
  if (!objects) return;
  auto& kept = Fresh(objects_);
  for (const auto& object : *objects) kept.Append(As<QORISpecObject>(object));
  kept.RemoveDuplicates();
}

// Only the children join the final list; the other descendants are kept apart in
// otherDescendants_.
HRESULT QORZvrRemoveObject::AllowRemoveChildren() {
  auto& children = Fresh(children_);
  auto& others = Fresh(otherDescendants_);
  if (!objects_) return E_FAIL;
  try {
    QORMcoRelationsAnalyse::AllChildrenFromList(*objects_, children, others, kAllDepths, kWithoutAddedVolumes);
  } catch (const QORThrown& thrown) {
    children.RemoveAll();
    others.RemoveAll();
    thrown.Flush();
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QORZvrRemoveObject::AllowRemoveParents() {
  auto& parents = Fresh(parents_);
  if (!objects_) return E_FAIL;
  try {
    QORMcoRelationsAnalyse::NonSharedParentsFromList(*objects_, parents, kAllDepths, 1, 1, 1);
    // Walked from the end because a removal shifts the later positions: dropping the second of
    // three parents moves only the third, which has been tested already. A parent without
    // QORICCPable stays in the list.
    for (int position = parents.Size(); position >= 1; --position) {
      const auto ccp = As<QORICCPable>(parents[position]);
      if (!ccp) continue;
      int allowed = 1;
      QORUnicodeString message;
      ccp->CanBeRemovedWith(*objects_, allowed, message);
      if (!allowed) parents.RemovePosition(position);
    }
  } catch (const QORThrown& thrown) {
    // A half-gathered list must not reach GetListToRemove.
    parents.RemoveAll();
    thrown.Flush();
    return E_FAIL;
  }
  return S_OK;
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORZvrRemoveObject::GetListToRemove() const {
  if (!objects_) return nullptr;
  auto all = std::make_unique<QORListValQORBaseUnknown_var>(*objects_);
  for (const List* list : {&children_, &parents_})
    if (*list)
      for (const auto& object : **list) all->Append(object);
  all->RemoveDuplicates();
  return all;
}

void QORZvrRemoveObject::Reset() {
  objects_.reset();
  children_.reset();
  otherDescendants_.reset();
  parents_.reset();
}
