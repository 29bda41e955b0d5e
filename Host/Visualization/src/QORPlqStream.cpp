// The stored representation stream of a document.

#include "Host/Visualization/QORPlqStream.h"

#include <algorithm>
#include <limits>

// Hands out the stored representation bytes of a document, through a handle or as a copied vector.
// A handle exists only for a document that has such bytes. Its user asks QORGetPlqStreamSize first
// and provides a buffer of that size, because QORGetPlqStream copies nothing unless the size
// matches exactly.
std::unique_ptr<QORPlqStream> QORGetPlqStreamHandle(QORDocument* document) {
  if (!document || !document->GetStoredPlqStream()) return nullptr;
  return std::make_unique<QORPlqStream>(QORDocument_var(document));
}

HRESULT QORGetPlqStreamSize(const QORPlqStream& stream, std::uint32_t& size) {
  size = 0;
  const std::vector<std::uint8_t>* bytes = stream.Document().GetStoredPlqStream();
  // A length that 32 bits cannot hold is refused rather than cut, and size stays 0.
  if (!bytes || bytes->size() > std::numeric_limits<std::uint32_t>::max()) return E_FAIL;
  size = static_cast<std::uint32_t>(bytes->size());
  return S_OK;
}

HRESULT QORGetPlqStream(const QORPlqStream& stream, std::uint8_t* buffer, std::uint32_t size) {
  if (!buffer) return E_INVALIDARG;
  const std::vector<std::uint8_t>* bytes = stream.Document().GetStoredPlqStream();
  if (!bytes || bytes->size() != size) return E_FAIL;
  std::copy(bytes->begin(), bytes->end(), buffer);
  return S_OK;
}

HRESULT QORPLQStreamGetter::GetStream(QORDocument* document, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const std::vector<std::uint8_t>* stored = document ? document->GetStoredPlqStream() : nullptr;
  if (!stored) return E_FAIL;
  bytes = *stored;
  return S_OK;
}
