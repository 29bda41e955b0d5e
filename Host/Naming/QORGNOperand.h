#pragma once
// One operand of a stored report: the object it stands for and the key it plays in the operation
// (1 none, 2 top, 3 bottom, 4 extruded from; 0 for no key).

#include "Host/Runtime/QORBaseUnknown.h"

class QORGNOperand {
 public:
  QORGNOperand(const QORBaseUnknown_var& object, int key) : object_(object), key_(key) {}
  virtual ~QORGNOperand() = default;
  /// S_OK with the object, E_FAIL when there is none.
  HRESULT GetAssociatedObject(QORBaseUnknown_var& object) const {
    object = object_;
    return object_ ? S_OK : E_FAIL;
  }
  HRESULT GetKey(int& key) const {
    key = key_;
    return S_OK;
  }

 private:
  QORBaseUnknown_var object_;
  int key_ = 0;
};
