// The main application, its transactions and its end-of-transaction event.

#include "Host/Frame/QORApplication.h"

#include <utility>

#include "Host/Runtime/QORWeakRef.h"

QOR_REGISTER(QORApplication);

namespace {
QORApplication_var& Main() {
  static QORApplication_var main;
  return main;
}
}  // namespace

QORApplication* QORApplication::MainApplication() { return Main().Get(); }

QORApplication_var QORApplication::Start(const char* name) {
  Main() = QORMake<QORApplication>(name);
  return Main();
}

void QORApplication::Stop() { Main().Reset(); }

std::int64_t QORApplication::Subscribe(int event, QORCommand* receiver, void* data, QORApplicationCallback callback) {
  if (!receiver || !callback) return 0;
  subscriptions_.push_back({++lastCookie_, event, QORWeakRef<QORCommand>(receiver), data, std::move(callback)});
  return lastCookie_;
}

int QORApplication::Unsubscribe(int event, QORCommand* receiver) {
  return static_cast<int>(std::erase_if(subscriptions_, [&](const Subscription& subscription) {
    return subscription.event == event && subscription.receiver.GetRaw() == receiver;
  }));
}

int QORApplication::CountSubscribers(int event) const {
  int count = 0;
  for (const Subscription& subscription : subscriptions_)
    count += subscription.event == event && subscription.receiver.IsAlive() ? 1 : 0;
  return count;
}

std::int64_t QORApplication::BeginTransaction(const char* name, std::function<void()> undo,
                                              std::function<HRESULT()> redo) {
  if (open_) EndTransaction();
  redoable_.clear();
  open_ = true;
  openForgotten_ = false;
  openName_ = name ? name : "";
  openUndo_ = std::move(undo);
  openRedo_ = std::move(redo);
  return ++lastTransaction_;
}

void QORApplication::EndTransaction() {
  transactions_.push_back(open_ ? openName_ : std::string());
  // A nameless end without an open transaction ends no step: it sends the event and is counted among the
  // ended transactions, but it has nothing to take back, so it goes on no undo list, and as no transaction
  // opened the undone ones are still to redo.
  if (open_) {
    redoable_.clear();
    if (!std::exchange(openForgotten_, false))
      undoable_.push_back(
          {lastTransaction_, transactions_.back(), std::exchange(openUndo_, {}), std::exchange(openRedo_, {})});
  }
  open_ = false;
  openName_.clear();
  Send(EndTransactionEvent);
  // Commands deleted during the transaction go now that it is over.
  QORCommandDeletion::Flush();
}

void QORApplication::Send(int event) {
  // A subscriber may subscribe or leave while it is called: walk the cookies of the moment.
  QORApplication_var self(this);
  std::vector<std::int64_t> cookies;
  for (const Subscription& subscription : subscriptions_)
    if (subscription.event == event) cookies.push_back(subscription.cookie);
  for (std::int64_t cookie : cookies) {
    for (const Subscription& subscription : subscriptions_) {
      if (subscription.cookie != cookie) continue;
      QORCommand_var receiver = subscription.receiver.Get();
      if (!receiver) break;
      QORApplicationCallback callback = subscription.callback;
      callback(receiver.Get(), subscription.data);
      break;
    }
  }
  std::erase_if(subscriptions_, [](const Subscription& subscription) { return !subscription.receiver.IsAlive(); });
}

HRESULT QORApplication::RequestUndo() { return UndoLast(true); }

HRESULT QORApplication::UndoLast(bool redoable) {
  if (undoable_.empty()) return E_FAIL;
  Undoable last = std::move(undoable_.back());
  undoable_.pop_back();
  undoRequests_.push_back(last.name);
  if (last.undo) last.undo();
  // The redo of a later transaction assumes this one made: once this one cannot be redone, neither can they.
  if (redoable)
    redoable_.push_back(std::move(last));
  else
    redoable_.clear();
  return S_OK;
}

HRESULT QORApplication::RequestRedo() {
  if (redoable_.empty() || !redoable_.back().redo) return E_FAIL;
  if (FAILED(redoable_.back().redo())) return E_FAIL;
  undoable_.push_back(std::move(redoable_.back()));
  redoable_.pop_back();
  return S_OK;
}

int QORApplication::ForgetTransaction(std::int64_t transaction) {
  // The steps go once the lists are whole again: freeing what they keep runs code of its own.
  std::vector<Undoable> forgotten;
  for (std::vector<Undoable>* steps : {&undoable_, &redoable_})
    for (auto step = steps->begin(); step != steps->end();)
      if (step->id == transaction) {
        forgotten.push_back(std::move(*step));
        step = steps->erase(step);
      } else {
        ++step;
      }
  if (open_ && !openForgotten_ && transaction == lastTransaction_) {
    openForgotten_ = true;
    forgotten.push_back({transaction, openName_, std::exchange(openUndo_, {}), std::exchange(openRedo_, {})});
  }
  return forgotten.empty() ? 0 : 1;
}

HRESULT QORApplication::RequestUndo(std::int64_t transaction, bool redoable) {
  if (open_ && transaction == lastTransaction_) EndTransaction();
  if (undoable_.empty() || undoable_.back().id != transaction) return E_FAIL;
  return UndoLast(redoable);
}
