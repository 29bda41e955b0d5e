/*
 * Creates a runtime object of the type given by ServiceLateType() and turns exhausted memory into
 * E_OUTOFMEMORY with an empty handle.
 */
#include "Kivaform/PublicAdapters/QORZvrServiceCreateInstance.h"

#include <new>

#include "Host/Runtime/QORObject.h"

HRESULT QORZvrServiceCreateInstance::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  try {
    object = QORHandle<QORBaseUnknown>(QORMake<QORObject>(ServiceLateType()).Get());
  } catch (const std::bad_alloc&) {
    object = nullptr;
    return E_OUTOFMEMORY;
  }
  return S_OK;
}
