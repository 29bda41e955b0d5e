#pragma once
// Undoable transactions of the frame on the document that the current editor shows, and the requests that
// take them back.

#include <cstdint>
#include <string>

#include "Host/Runtime/QORBaseUnknown.h"

/// Opens a transaction of the main application that an undo request can take back: the features of the
/// document that the current editor shows are kept as they are now, and so are they again when it is undone,
/// so that the application's redo makes it again. The redo is refused, and changes nothing, once the
/// document was edited after the undo: it would take that edit back. Once the document closes, what was kept
/// of it goes and the transaction is neither undone nor redone any more. `mode` is recorded with the
/// transaction.
/// Returns the transaction's identifier, 0 without a main application.
std::int64_t QORAfrNewTransaction(const char* name, int mode);

/// A request to undo one transaction, named as the frame shows it in its undo list.
class QORUndoRequest {
 public:
  /// `noEngine` is the editor's flag and `mode` the transaction's, both recorded with the request.
  QORUndoRequest(const char* name, const char* label, int noEngine, int mode)
      : name_(name ? name : ""), label_(label ? label : ""), noEngine_(noEngine), mode_(mode) {}

  void SetTransaction(std::int64_t transaction) { transaction_ = transaction; }
  std::int64_t GetTransaction() const { return transaction_; }
  const std::string& GetName() const { return name_; }
  const std::string& GetLabel() const { return label_; }
  int GetNoEngine() const { return noEngine_; }
  int GetMode() const { return mode_; }
  /// 0 when the request takes back a change that its own command refused, which is then no step to redo;
  /// 1, the default, leaves the transaction undone to the application's redo.
  void SetRedoable(int redoable) { redoable_ = redoable != 0; }
  int IsRedoable() const { return redoable_ ? 1 : 0; }

 private:
  std::string name_;
  std::string label_;
  int noEngine_ = 0;
  int mode_ = 0;
  std::int64_t transaction_ = 0;
  bool redoable_ = true;
};

/// Undoes the request's transaction: the features of its document are put back as they were when it opened
/// and are left to the next update; the transaction is left to redo unless the request says otherwise.
/// E_FAIL without a main application, or when the transaction is not the latest one still to undo.
HRESULT QORAfrExecuteUndo(QORUndoRequest& request);
