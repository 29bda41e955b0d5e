// The linear-body services object and its late-type factory: whether a feature may go into a shape body.

#include "Kivaform/MF0STARTUP/QOREZviUseLinearBodyServices.h"

#include <new>

#include "Host/Runtime/QORObject.h"
#include "Kivaform/QORZvrServices/QORKivaServices.h"

namespace {
constexpr const char* kServicesObject = "QORZvrLinearBodyServicesObject";
}  // namespace

QOR_REGISTER(QOREZviUseLinearBodyServicesCreateInstance)
    .Kind(3)
    .Declares(kServicesObject, "")
    .Extends(kServicesObject)
    .Answers<QORICreateInstance>();
QOR_REGISTER(QOREZviUseLinearBodyServices).Kind(4).Extends(kServicesObject).Answers<QORIZviUseLinearBodyServices>();

HRESULT QOREZviUseLinearBodyServicesCreateInstance::CreateInstance(QORHandle<QORBaseUnknown>& object) {
  try {
    object = QORHandle<QORBaseUnknown>(QORMake<QORObject>(kServicesObject).Get());
  } catch (const std::bad_alloc&) {
    object = nullptr;
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT QOREZviUseLinearBodyServices::CheckInsertInShapeBody(const QORBaseUnknown_var& feature) {
  return QORKivaServices::ValidateInsertInShapeBody(As<QORISpecObject>(feature), QORBaseUnknown_var(), nullptr);
}
