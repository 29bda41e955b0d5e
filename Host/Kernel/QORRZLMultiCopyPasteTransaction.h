#pragma once
// The kernel transaction of a copy and paste between two geometric factories: geometry copied from the
// source factory into the target one is copied within it.

#include <memory>

#include "Host/Kernel/QORRZLTransaction.h"

class QORGeoFactory;

class QORRZLMultiCopyPasteTransaction {
 public:
  /// The kind of kernel transaction it opens.
  static constexpr int kKind = 0x200;

  /// Opens the transaction between the two factories.
  QORRZLMultiCopyPasteTransaction(QORGeoFactory* source, QORGeoFactory* target);
  ~QORRZLMultiCopyPasteTransaction();
  QORRZLMultiCopyPasteTransaction(const QORRZLMultiCopyPasteTransaction&) = delete;
  QORRZLMultiCopyPasteTransaction& operator=(const QORRZLMultiCopyPasteTransaction&) = delete;

  /// The innermost open one, or null.
  static QORRZLMultiCopyPasteTransaction* Current();
  QORGeoFactory* GetSourceFactory() const { return source_; }
  QORGeoFactory* GetTargetFactory() const { return target_; }
  /// Closes it: the copy between the factories is over. Deleting it closes it too.
  void Clean();

 private:
  QORGeoFactory* source_;
  QORGeoFactory* target_;
  std::unique_ptr<QORRZLTransaction> bracket_;
};
