#pragma once
// The creation side of the modeler's public services: a service late type names an object with no state
// that any caller can make and ask for the public interface that the type's adapter answers.
// The colour services are made so, and so are the services of the public adapters.

#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORMetaClass.h"

/// Makes a plain object of the service late type that the derived class names.
class QORZvrServiceCreateInstance : public QORICreateInstance {
 public:
  /// E_OUTOFMEMORY, with `object` empty, when the object cannot be allocated.
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;

 protected:
  virtual const char* ServiceLateType() const = 0;
};

/// Declares the creation extension of one service late type.
#define QOR_SERVICE_CREATE_INSTANCE(Class, LateType)                  \
  class Class : public QORZvrServiceCreateInstance {                  \
    QOR_CLASS(Class);                                                 \
                                                                      \
   protected:                                                         \
    const char* ServiceLateType() const override { return LateType; } \
  }

/// Registers the creation extension and the adapter of one service late type, and declares the type.
#define QOR_REGISTER_SERVICE(Creator, Adapter, Interface, LateType)                                     \
  QOR_REGISTER(Creator).Kind(3).Declares(LateType, "").Extends(LateType).Answers<QORICreateInstance>(); \
  QOR_REGISTER(Adapter).Kind(4).Extends(LateType).Answers<Interface>()
