// The parts whose reorder is being undone: adding a part to the list, asking for it and releasing it.

#include "Kivaform/QORZvrPrtCont/QORZvuCmdServices.h"

#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORWeakRef.h"

namespace {
/// Made by the first registration and kept until the process ends.
QORList<QORBaseUnknown_WR>* Registry(bool make) {
  static QORList<QORBaseUnknown_WR>* registry = nullptr;
  if (!registry && make) registry = new QORList<QORBaseUnknown_WR>();
  return registry;
}

int RegisteredPositionOf(const QORList<QORBaseUnknown_WR>& registry, const QORBaseUnknown_var& part) {
  for (int position = 1; position <= registry.Size(); ++position)
    if (registry[position].IsAlive() && registry[position].GetRaw()->Identity() == part->Identity()) return position;
  return 0;
}
}  // namespace

void QORZvuCmdServices::AddPartBeforeUndoReorder(const QORBaseUnknown_var& part) {
  if (part) Registry(true)->Append(QORBaseUnknown_WR(part.Get()));
}

int QORZvuCmdServices::IsPartOnUndoReorder(const QORBaseUnknown_var& part) {
  const auto* registry = Registry(false);
  return part && registry && RegisteredPositionOf(*registry, part) ? 1 : 0;
}

void QORZvuCmdServices::ReleasePartAfterUndoReorder(const QORBaseUnknown_var& part) {
  auto* registry = Registry(false);
  if (!part || !registry) return;
  if (const int position = RegisteredPositionOf(*registry, part)) registry->RemovePosition(position);
}
