// The use of a caller's stream as the storage a document part is written into.

#include "Host/Documents/QORDocumentPersistancyServices.h"

HRESULT QORDocumentPersistancyServices::UseStreamAsAStorageWithModeAndCopyMode(std::vector<std::uint8_t>* stream,
                                                                               int mode, int copyMode,
                                                                               QORILockBytes_var& storage) {
  storage = QORILockBytes_var();
  if (!stream || (mode != ReadStorage && mode != WriteStorage) || (copyMode != KeepStream && copyMode != ReplaceStream))
    return E_INVALIDARG;
  if (copyMode == ReplaceStream) stream->clear();
  return QORCreateStreamILockBytes(stream, mode == WriteStorage ? 1 : 0, storage);
}
