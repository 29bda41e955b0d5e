// The state of the warm start: whether it is available and active.

#include "Host/Documents/QOROmbWarmStartServices.h"

namespace {
struct WarmStartState {
  bool available = false;
  bool active = false;
};
WarmStartState& State() {
  static WarmStartState state;
  return state;
}
}  // namespace

HRESULT QOROmbWarmStartServices::IsAvailable(bool& available) {
  available = State().available;
  return available ? S_OK : E_FAIL;
}

HRESULT QOROmbWarmStartServices::IsActive(bool& active) {
  active = State().available && State().active;
  return active ? S_OK : E_FAIL;
}

void QOROmbWarmStartServices::SetAvailable(bool available) {
  State().available = available;
  if (!available) State().active = false;
}

HRESULT QOROmbWarmStartServices::SetActive(bool active) {
  if (active && !State().available) return E_FAIL;
  State().active = active;
  return S_OK;
}
