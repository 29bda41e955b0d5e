#pragma once
// The tessellated-representation stream that documents of older releases kept beside their containers. It
// is read two ways: through a handle, its size first and then its bytes, or whole through the stream
// getter.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Documents/QORDocument.h"

/// A handle on the stream of one document; it keeps the document alive.
class QORPlqStream {
 public:
  explicit QORPlqStream(QORDocument_var document) : document_(std::move(document)) {}
  const QORDocument& Document() const { return *document_; }

 private:
  QORDocument_var document_;
};

/// The handle on the document's stream; null when there is no document or it keeps no stream.
std::unique_ptr<QORPlqStream> QORGetPlqStreamHandle(QORDocument* document);
/// The length of the stream in bytes; E_FAIL when the document keeps it no longer.
HRESULT QORGetPlqStreamSize(const QORPlqStream& stream, std::uint32_t& size);
/// Copies the stream into `buffer`, which holds `size` bytes: E_INVALIDARG without a buffer, E_FAIL when
/// `size` is not the stream's length or the document keeps it no longer.
HRESULT QORGetPlqStream(const QORPlqStream& stream, std::uint8_t* buffer, std::uint32_t size);

class QORPLQStreamGetter {
 public:
  /// The document's stream whole; E_FAIL, with `bytes` empty, when there is none.
  static HRESULT GetStream(QORDocument* document, std::vector<std::uint8_t>& bytes);
};
