// Kernel transactions: opening, finding and ending them, and the kinds in use.

#include "Host/Kernel/QORRZLTransaction.h"

#include <algorithm>
#include <vector>

namespace {
// The list does not own its transactions: End takes each one out before its memory goes, so no
// entry dangles. New ones go at the back, so the order is that of creation.
std::vector<QORRZLTransaction*>& Open() {
  static std::vector<QORRZLTransaction*> open;
  return open;
}
}  // namespace

std::unique_ptr<QORRZLTransaction> QORRZLTransaction::Create(int kind, int flags) {
  std::unique_ptr<QORRZLTransaction> transaction(new QORRZLTransaction(kind, flags));
  Open().push_back(transaction.get());
  return transaction;
}

int QORRZLTransaction::IsInUse() { return Open().empty() ? 0 : 1; }

int QORRZLTransaction::GetKindsInUse() {
  int kinds = 0;
  for (const QORRZLTransaction* transaction : Open()) kinds |= transaction->kind_;
  return kinds;
}

// Searches from the newest back and wants all the bits of `kind` present. With kinds 1 and then 3
// open, Find(1) returns the second.
QORRZLTransaction* QORRZLTransaction::Find(int kind) {
  auto& open = Open();
  for (auto at = open.rbegin(); at != open.rend(); ++at)
    if (((*at)->kind_ & kind) == kind) return *at;
  return nullptr;
}

QORRZLTransaction::~QORRZLTransaction() { End(); }

void QORRZLTransaction::End() {
  // The destructor calls End again after an explicit End, and this makes that second call do
  // nothing.
  if (!open_) return;
  open_ = false;
  auto& open = Open();
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
}
