#pragma once
// What a knowledge library does when it is loaded by name: it declares its types, or its functions.

#include "Host/Runtime/QORBaseUnknown.h"

class QORIAddTypeLibrary : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAddTypeLibrary);

 public:
  virtual void Add() = 0;
};
using QORIAddTypeLibrary_var = QORHandle<QORIAddTypeLibrary>;

class QORIAddLibrary : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIAddLibrary);

 public:
  virtual void Add() = 0;
};
using QORIAddLibrary_var = QORHandle<QORIAddLibrary>;
