#pragma once
// The factories through which the knowledge platform makes the modeler's type package and function
// package, by their late types "QORZvAddTypeLibrary" and "QORZvKBwareFunctions".

#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORMetaClass.h"

class QORPartTypeKnqFact : public QORICreateInstance {
  QOR_CLASS(QORPartTypeKnqFact);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;
};

class QORPartKnqFact : public QORICreateInstance {
  QOR_CLASS(QORPartKnqFact);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;
};
