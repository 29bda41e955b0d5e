#pragma once
// The classic stream of a container: the container's extension writes its data into a stream area that the
// document then keeps under the container, and reads it back from one when the document is opened. The
// document asks for it only where the container has no QORIContainerStream.

#include <cstdint>
#include <memory>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"

/// A block of bytes handed between a container's stream and its document; the area owns its buffer.
class QORStreamArea {
 public:
  QORStreamArea() = default;
  explicit QORStreamArea(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::uint32_t GetLength() const { return static_cast<std::uint32_t>(bytes_.size()); }
  /// The bytes; null for an empty area.
  const std::uint8_t* GetBuffer() const { return bytes_.empty() ? nullptr : bytes_.data(); }
  /// The area takes the buffer, whose size is its length.
  void SetBuffer(std::vector<std::uint8_t> bytes) { bytes_ = std::move(bytes); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

class QORIStream : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIStream);

 public:
  /// Makes a new area holding the data, handed to the caller even when writing fails.
  virtual HRESULT Write(std::unique_ptr<QORStreamArea>& area) = 0;
  /// Reads the data back; E_FAIL without an area.
  virtual HRESULT Read(const QORStreamArea* area) = 0;
};
using QORIStream_var = QORHandle<QORIStream>;
