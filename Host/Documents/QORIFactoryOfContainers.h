#pragma once
// A container that makes containers of its own: each new container is one of its members, lives and is saved
// with it.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIFactoryOfContainers : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIFactoryOfContainers);

 public:
  /// Makes a member container of the late type `type`, named `name` (the type when empty), as the interface
  /// of the name `interfaceName`. E_INVALIDARG without type; E_FAIL, the output empty and nothing kept,
  /// when the new container does not answer that interface or a member of that name exists.
  virtual HRESULT CreateContainer(const char* type, const char* interfaceName, const char* name,
                                  QORBaseUnknown_var& container) = 0;
};
using QORIFactoryOfContainers_var = QORHandle<QORIFactoryOfContainers>;
