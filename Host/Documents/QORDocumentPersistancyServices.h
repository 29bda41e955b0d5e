#pragma once
// The use of a caller's stream as the storage that a document part is written into.

#include <cstdint>
#include <vector>

#include "Host/Documents/QORILockBytes.h"

class QORDocumentPersistancyServices {
 public:
  QORDocumentPersistancyServices() = delete;

  /// Access modes of a storage over a stream.
  enum StorageMode : int { ReadStorage = 0, WriteStorage = 2 };
  /// What becomes of the bytes the stream holds: kept and written over, or dropped first.
  enum CopyMode : int { KeepStream = 0, ReplaceStream = 3 };

  /// A storage over the stream, writable in WriteStorage mode. E_INVALIDARG without a stream or for another
  /// mode or copy mode.
  static HRESULT UseStreamAsAStorageWithModeAndCopyMode(std::vector<std::uint8_t>* stream, int mode, int copyMode,
                                                        QORILockBytes_var& storage);
};
