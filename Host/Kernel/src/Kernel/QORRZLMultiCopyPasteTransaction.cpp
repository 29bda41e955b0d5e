// The copy and paste transaction between geometric factories: opening, the current one and its cleaning.

#include "Host/Kernel/QORRZLMultiCopyPasteTransaction.h"

#include <algorithm>
#include <vector>

namespace {
// Holds the transactions not yet cleaned, oldest first, without owning them; the last is the
// current one.
std::vector<QORRZLMultiCopyPasteTransaction*>& Open() {
  static std::vector<QORRZLMultiCopyPasteTransaction*> open;
  return open;
}
}  // namespace

QORRZLMultiCopyPasteTransaction::QORRZLMultiCopyPasteTransaction(QORGeoFactory* source, QORGeoFactory* target)
    : source_(source), target_(target), bracket_(QORRZLTransaction::Create(kKind, 0)) {
  Open().push_back(this);
}

QORRZLMultiCopyPasteTransaction::~QORRZLMultiCopyPasteTransaction() { Clean(); }

QORRZLMultiCopyPasteTransaction* QORRZLMultiCopyPasteTransaction::Current() {
  return Open().empty() ? nullptr : Open().back();
}

// Runs once: the reset bracket makes a later call, such as the destructor's after an explicit one,
// return at once.
void QORRZLMultiCopyPasteTransaction::Clean() {
  if (!bracket_) return;
  bracket_->End();
  bracket_.reset();
  auto& open = Open();
  // Erases by value, not from the end: with A then B open, cleaning A leaves B current.
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
}
