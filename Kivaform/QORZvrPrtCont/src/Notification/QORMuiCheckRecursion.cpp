// The guard against endless walks: after a few free steps it refuses an object the walk has entered before.

#include "Kivaform/QORZvrPrtCont/QORMuiCheckRecursion.h"

#include <new>

HRESULT QORMuiCheckRecursion::AreDataValid(const QORBaseUnknown_var& object) {
  if (!object) return E_FAIL;
  if (++calls_ < kFreeSteps) return S_OK;
  if (!visited_) {
    visited_.reset(new (std::nothrow) QORListValQORBaseUnknown_var());
    if (!visited_) return E_FAIL;
  }
  if (visited_->Locate(object)) return E_FAIL;
  visited_->Append(object);
  return S_OK;
}
