// Creation of an object from a late type, through the QORICreateInstance bound to that type.

#include "Host/Runtime/QORICreateInstance.h"

#include "Host/Runtime/QORMetaClass.h"

/// An object that stands for a late type, to ask the type's bindings.
class QORLateTypeObject : public QORBaseUnknown {
  QOR_CLASS(QORLateTypeObject);

 public:
  explicit QORLateTypeObject(const char* lateType) { SetLateType(QORLateType::Intern(lateType)); }
};
QOR_REGISTER(QORLateTypeObject);

HRESULT QORCreateFromLateType(const char* lateType, QORHandle<QORBaseUnknown>& object) {
  object = {};
  if (!lateType) return E_INVALIDARG;
  const auto type = QORMake<QORLateTypeObject>(lateType);
  const auto creator = As<QORICreateInstance>(type);
  if (!creator) return E_NOINTERFACE;
  return creator->CreateInstance(object);
}
