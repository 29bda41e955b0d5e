#pragma once
// The main application of the interactive frame. A batch process has none. Work is done in named
// transactions; at the end of each the application calls the subscribers of event 1, so that whoever kept
// modifications back can send them. A transaction opened with an undo can be taken back: the undo runs
// and the request is recorded with the transaction it undoes. One opened with a redo too can be made again
// once undone, until a new transaction opens, unless its undo took back what its own command refused, and
// as long as its redo finds nothing changed that it would take back. A transaction over a document that
// closed is forgotten: it is neither undone nor redone any more.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Host/Frame/QORCommand.h"
#include "Host/Runtime/QORWeakRef.h"

class QORApplication;
using QORApplication_var = QORHandle<QORApplication>;

/// Called with the receiver given at subscription and its data.
using QORApplicationCallback = std::function<void(QORCommand* receiver, void* data)>;

class QORApplication : public QORBaseUnknown {
  QOR_CLASS(QORApplication);

 public:
  /// The events an application sends.
  enum Event : int { EndTransactionEvent = 1 };

  /// The main application, or null in a batch process.
  static QORApplication* MainApplication();
  /// Starts the main application of this process (one at a time); it lives until `Stop`.
  static QORApplication_var Start(const char* name);
  /// Ends the main application: the process is a batch process again.
  static void Stop();

  explicit QORApplication(const char* name = nullptr) : name_(name ? name : "") {}
  QORApplication(const QORApplication&) = delete;
  QORApplication& operator=(const QORApplication&) = delete;
  const char* GetName() const { return name_.c_str(); }

  /// Subscribes a receiver to an event; the receiver is held weakly. Returns a cookie, 0 when refused.
  std::int64_t Subscribe(int event, QORCommand* receiver, void* data, QORApplicationCallback callback);
  /// Removes the receiver's subscriptions to the event; returns how many went.
  int Unsubscribe(int event, QORCommand* receiver);
  int CountSubscribers(int event) const;

  /// Opens a transaction; transactions do not nest, so an open one is ended first. `undo`, when given,
  /// puts back what the transaction changes, and `redo` makes it again after an undo, or fails and changes
  /// nothing when that would take back what changed since. The transactions undone so far can no longer be
  /// redone. Returns the transaction's identifier.
  std::int64_t BeginTransaction(const char* name, std::function<void()> undo = {}, std::function<HRESULT()> redo = {});
  /// Ends the open transaction and sends event 1 to its subscribers. Without one open, the end is a nameless
  /// one: it is counted among the ended transactions and sends the event, but it is no step to undo and
  /// leaves the undone transactions to redo.
  void EndTransaction();
  int IsInTransaction() const { return open_; }
  /// The names of the ended transactions, in order.
  const std::vector<std::string>& Transactions() const { return transactions_; }

  /// Undoes the last ended transaction that was not undone yet: its undo runs and the request is recorded;
  /// E_FAIL when none is left.
  HRESULT RequestUndo();
  /// Undoes the transaction of that identifier, ending it first when it is open. Only the latest transaction
  /// not undone yet can be: E_FAIL for another, an unknown one or one undone already. A command that takes
  /// back a change it refused passes `redoable` false: what it refused is then no step to redo.
  HRESULT RequestUndo(std::int64_t transaction, bool redoable = true);
  /// The names of the transactions whose undo was requested, in order.
  const std::vector<std::string>& UndoRequests() const { return undoRequests_; }
  /// Redoes the last undone transaction: its redo runs and it can be undone again; E_FAIL when none is
  /// left, when the last undone one has no redo, or when its redo fails, which leaves it to redo.
  HRESULT RequestRedo();
  /// Forgets a transaction, as when the document it changed closes: it is no longer to undo nor to redo, and
  /// the open one leaves nothing to undo when it ends. Returns 1 when it was there, 0 otherwise.
  int ForgetTransaction(std::int64_t transaction);

 private:
  struct Subscription {
    std::int64_t cookie;
    int event;
    QORWeakRef<QORCommand> receiver;
    void* data;
    QORApplicationCallback callback;
  };
  void Send(int event);
  /// Undoes the last transaction not undone yet; it is left to redo when `redoable`.
  HRESULT UndoLast(bool redoable);
  std::string name_;
  std::vector<Subscription> subscriptions_;
  std::int64_t lastCookie_ = 0;
  bool open_ = false;
  bool openForgotten_ = false;
  std::string openName_;
  std::vector<std::string> transactions_;
  std::vector<std::string> undoRequests_;
  struct Undoable {
    std::int64_t id;
    std::string name;
    std::function<void()> undo;
    std::function<HRESULT()> redo;
  };
  std::int64_t lastTransaction_ = 0;
  std::function<void()> openUndo_;
  std::function<HRESULT()> openRedo_;
  std::vector<Undoable> undoable_;
  std::vector<Undoable> redoable_;
};
