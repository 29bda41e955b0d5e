// The creation of a service object: a plain object of the late type the service names.

#include "Kivaform/QORZvrBrepAttributes/QORZvrServiceCreateInstance.h"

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
