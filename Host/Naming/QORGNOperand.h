#pragma once
// One operand of a stored report: the object it stands for (the feature or log node whose result it is,
// or a geometry), the key it plays in the operation (1 none, 2 top, 3 bottom, 4 extruded from; 0 for no
// key) and whether the result copies its cells (1) or shares them (2).

#include "Host/Runtime/QORBaseUnknown.h"

class QORGNOperand {
 public:
  /// The copy modes an operand may have.
  enum CopyMode : int { Copy = 1, NoCopy = 2 };

  QORGNOperand() = default;
  QORGNOperand(const QORBaseUnknown_var& object, int key) : object_(object), key_(key) {}
  virtual ~QORGNOperand() = default;
  /// S_OK with the object, E_FAIL when there is none.
  HRESULT GetAssociatedObject(QORBaseUnknown_var& object) const {
    object = object_;
    return object_ ? S_OK : E_FAIL;
  }
  /// E_INVALIDARG, and nothing kept, for an empty object.
  HRESULT SetAssociatedObject(const QORBaseUnknown_var& object) {
    if (!object) return E_INVALIDARG;
    object_ = object;
    return S_OK;
  }
  HRESULT GetKey(int& key) const {
    key = key_;
    return S_OK;
  }
  HRESULT SetKey(int key) {
    key_ = key;
    return S_OK;
  }
  HRESULT GetCopyMode(int& mode) const {
    mode = copyMode_;
    return S_OK;
  }
  /// E_INVALIDARG, and the mode kept, for another value than Copy or NoCopy.
  HRESULT SetCopyMode(int mode) {
    if (mode != Copy && mode != NoCopy) return E_INVALIDARG;
    copyMode_ = mode;
    return S_OK;
  }

 private:
  QORBaseUnknown_var object_;
  int key_ = 0;
  int copyMode_ = Copy;
};
