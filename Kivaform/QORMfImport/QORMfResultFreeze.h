#pragma once
// The freeze of an internal import (one whose source lies in its own part): its input is marked "Inactive"
// and no longer follows the source, until it is unfrozen and follows again.

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Import/QORIZviResultFreeze.h"

class QORMfResultFreeze : public QORIZviResultFreeze {
  QOR_CLASS(QORMfResultFreeze);

 public:
  /// S_OK when the input carries "Inactive", else E_FAIL; the import is told either way.
  HRESULT Freeze() override;
  HRESULT Unfreeze() override;
  int IsFrozen() override;

 private:
  QORISpecObject_var Input();
  HRESULT SetFrozen(int frozen);
};

/// Offers QORIZviResultFreeze to internal imports only.
extern "C" int QORMfResultFreezePreCond(QORBaseUnknown* object, const QORIID& iid);
