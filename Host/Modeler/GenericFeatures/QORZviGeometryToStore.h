#pragma once
// What an operation engine hands over to be stored as naming data: the result body, the kernel journal of
// the operation that made it, and that operation's operands, each with its key and copy mode.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORZviGeometryToStoreOperand {
 public:
  /// The role of the operand in the operation, as the naming report knows it.
  enum Key : int { Key1 = 1, Key2 = 2, Key3 = 3, Key4 = 4 };
  /// Whether the result copies the operand's cells or shares them.
  enum CopyMode : int { Copy = 1, NoCopy = 2 };

  virtual ~QORZviGeometryToStoreOperand() = default;
  void SetBody(const QORBaseUnknown_var& body) { body_ = body; }
  HRESULT GetBody(QORBaseUnknown_var& body) const {
    body = body_;
    return body_ ? S_OK : E_FAIL;
  }
  void SetKey(Key key) { key_ = key; }
  HRESULT GetKey(Key& key) const {
    key = key_;
    return S_OK;
  }
  void SetCopyMode(CopyMode mode) { copyMode_ = mode; }
  HRESULT GetCopyMode(CopyMode& mode) const {
    mode = copyMode_;
    return S_OK;
  }

 private:
  QORBaseUnknown_var body_;
  Key key_ = Key1;
  CopyMode copyMode_ = Copy;
};
using QORListPtrQORZviGeometryToStoreOperand = QORList<QORZviGeometryToStoreOperand*>;

class QORZviGeometryToStore {
 public:
  virtual ~QORZviGeometryToStore() = default;
  virtual HRESULT SetBody(const QORBaseUnknown_var& body) = 0;
  virtual HRESULT SetJournal(QORRZLJournalList* journal) = 0;
  /// A new empty operand, appended and kept by this object.
  virtual HRESULT CreateOperand(QORZviGeometryToStoreOperand*& operand) = 0;
  /// Appends an operand, which this object then owns.
  virtual HRESULT SetOperand(QORZviGeometryToStoreOperand* operand) = 0;
  virtual HRESULT GetBody(QORBaseUnknown_var& body) = 0;
  virtual HRESULT GetJournal(QORRZLJournalList*& journal) = 0;
  virtual HRESULT GetNbOperands(int& count) = 0;
  /// The operand at the index, from 1.
  virtual HRESULT GetOperand(int index, QORZviGeometryToStoreOperand*& operand) = 0;
};
