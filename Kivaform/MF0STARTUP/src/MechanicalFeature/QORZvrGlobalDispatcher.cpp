// The dispatcher of a feature's warnings: adding, removing and finding listeners, and warning them.

#include "Kivaform/MF0STARTUP/QORZvrGlobalDispatcher.h"

QOR_REGISTER(QORZvrGlobalDispatcher).Kind(2).Extends("MechanicalFeature").Answers<QORIZviGlobalDispatcher>();

int QORZvrGlobalDispatcher::Find(QORBaseUnknown* listener) const {
  for (std::size_t slot = 0; slot < listeners_.size(); ++slot)
    if (listeners_[slot].GetRaw() == listener) return static_cast<int>(slot);
  return -1;
}

HRESULT QORZvrGlobalDispatcher::AddZvrListener(QORIZviGlobalListener_var& listener) {
  QORBaseUnknown* object = listener ? listener->Identity() : nullptr;
  if (!object) return E_INVALIDARG;
  // The room grows before the duplicate test, as it always has: the third listener doubles it.
  if (static_cast<std::int32_t>(listeners_.size()) + 1 >= capacity_) capacity_ *= 2;
  listeners_.reserve(static_cast<std::size_t>(capacity_));
  if (Find(object) >= 0) return S_FALSE;
  listeners_.emplace_back(object);
  return S_OK;
}

HRESULT QORZvrGlobalDispatcher::RemoveZvrListener(QORIZviGlobalListener_var& listener) {
  if (!listener) return E_INVALIDARG;
  QORBaseUnknown* object = listener->Identity();
  if (listeners_.empty() || !object) return E_FAIL;
  const int slot = Find(object);
  if (slot < 0) return S_FALSE;
  listeners_[static_cast<std::size_t>(slot)] = QORBaseUnknown_WR();
  return S_OK;
}

HRESULT QORZvrGlobalDispatcher::ExistZvrListener(QORIZviGlobalListener_var& listener, unsigned char& exists) {
  QORBaseUnknown* object = listener ? listener->Identity() : nullptr;
  if (!object) return E_FAIL;
  exists = Find(object) >= 0 ? 1 : 0;
  return S_OK;
}

HRESULT QORZvrGlobalDispatcher::DispatchZvrWarningType(QORZvrWarning* warning) {
  if (listeners_.empty()) return S_FALSE;
  // A listener may register others while it is warned: walk over a copy of the slots.
  const std::vector<QORBaseUnknown_WR> slots = listeners_;
  for (const QORBaseUnknown_WR& slot : slots) {
    const QORBaseUnknown_var held = slot.Get();
    if (const auto listener = held ? As<QORIZviGlobalListener>(held) : QORIZviGlobalListener_var())
      listener->Warn(warning);
  }
  return S_OK;
}

HRESULT QORZvrGlobalDispatcher::WarnListenersFromSpecifiedWarning(QORZvrWarning* warning) {
  if (!warning) return E_FAIL;
  QORIZviGlobalDispatcher_var named;
  warning->GetWarningDispatcher(named);
  auto* dispatcher = named ? dynamic_cast<QORZvrGlobalDispatcher*>(named.Get()) : nullptr;
  return dispatcher ? dispatcher->DispatchZvrWarningType(warning) : E_FAIL;
}
