#pragma once
// A kernel transaction: a bracket that callers open around a batch of kernel work and close when it
// ends, so that code inside can ask whether it runs within one of a given kind (it then leaves
// completions to the end of the batch). Transactions nest; the innermost is closed first.

#include <memory>

class QORRZLTransaction {
 public:
  /// Opens a transaction of `kind` (a bit of the kinds in use); `flags` are the caller's.
  static std::unique_ptr<QORRZLTransaction> Create(int kind, int flags);
  /// 1 while any transaction is open.
  static int IsInUse();
  /// The kinds of the open transactions, or-ed.
  static int GetKindsInUse();
  /// The innermost open transaction of `kind`, or null.
  static QORRZLTransaction* Find(int kind);

  ~QORRZLTransaction();
  QORRZLTransaction(const QORRZLTransaction&) = delete;
  QORRZLTransaction& operator=(const QORRZLTransaction&) = delete;

  /// Closes it now; deleting it closes it too.
  void End();
  int GetKind() const { return kind_; }
  int IsOpen() const { return open_ ? 1 : 0; }

 private:
  QORRZLTransaction(int kind, int flags) : kind_(kind), flags_(flags) {}
  int kind_;
  int flags_;
  bool open_ = true;
};
