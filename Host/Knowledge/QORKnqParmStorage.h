#pragma once
// Where a parameter keeps its value: in itself, or in the attribute of a feature that it stands for.

#include "Host/Knowledge/QORKnqValue.h"
#include "Host/Runtime/QORTypes.h"

class QORKnqParmStorage {
 public:
  virtual ~QORKnqParmStorage() = default;
  /// The stored value, unset when there is none.
  virtual QORKnqValue Read() const = 0;
  /// Stores a value, or removes it for an unset one; a failure leaves the old value.
  virtual HRESULT Write(const QORKnqValue& value) = 0;
  /// Follows a new name of its parameter; a failure keeps the old name. A storage that does not know the
  /// name has nothing to follow.
  virtual HRESULT Rename(const QORUnicodeString& name) {
    (void)name;
    return S_OK;
  }
  /// 1 when the parameter is kept out of the specification tree, 0 when it is shown. A storage that keeps
  /// no such mark in a document holds it for as long as it lives.
  virtual int ReadHidden() const { return hidden_; }
  virtual HRESULT WriteHidden(int hidden) {
    hidden_ = hidden ? 1 : 0;
    return S_OK;
  }

 private:
  int hidden_ = 0;
};

/// The parameter's own value.
class QORKnqOwnStorage : public QORKnqParmStorage {
 public:
  QORKnqValue Read() const override { return value_; }
  HRESULT Write(const QORKnqValue& value) override {
    value_ = value;
    return S_OK;
  }

 private:
  QORKnqValue value_;
};
