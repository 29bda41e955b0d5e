#pragma once
// The naming library's byte stream: fixed-width values, byte blocks and nested blocks, read back through one
// bounds-checked reader. A reader never goes past the end of its bytes or of the block it is in: a read that
// would answers E_FAIL, leaves its output alone and puts the stream in a failed state that every later read
// keeps.

#include <cstdint>
#include <string>
#include <vector>

#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORTypes.h"

class QORBrpStream {
 public:
  /// An empty stream to write into.
  QORBrpStream() = default;
  /// A stream that reads `bytes`; with `byteSwap` set, multi-byte values are read in the other byte order.
  explicit QORBrpStream(_SEQUENCE_octet bytes, bool byteSwap = false);

  // Writing, in the writer's native byte order.
  void WriteUChar(std::uint8_t value);
  void WriteUShort(std::uint16_t value);
  void WriteULong(std::uint32_t value);
  void WriteLong(std::int32_t value);
  void WriteDouble(double value);
  /// A block of bytes that ReadBytes gives back whole.
  void WriteBytes(const _SEQUENCE_octet& bytes);
  void WriteString(const std::string& text);
  /// Opens a nested block; every value written until the matching EndBlock belongs to it.
  void BeginBlock();
  void EndBlock();

  // Reading.
  HRESULT ReadUChar(std::uint8_t& value);
  HRESULT ReadUShort(std::uint16_t& value);
  HRESULT ReadULong(std::uint32_t& value);
  HRESULT ReadLong(std::int32_t& value);
  HRESULT ReadDouble(double& value);
  HRESULT ReadBytes(_SEQUENCE_octet& bytes);
  HRESULT ReadString(std::string& text);
  /// Enters the next nested block; reads stay inside it until CloseBlock, which skips what was not read.
  HRESULT OpenBlock();
  HRESULT CloseBlock();
  /// 1 when the reader is at the end of the current block (or of the bytes outside any block).
  bool AtEnd() const;
  bool Failed() const { return failed_; }

  void SetByteSwap(bool byteSwap) { byteSwap_ = byteSwap; }
  bool GetByteSwap() const { return byteSwap_; }
  const _SEQUENCE_octet& Bytes() const { return bytes_; }

 private:
  HRESULT Take(void* out, std::size_t size, bool swap);
  std::size_t Limit() const { return limits_.empty() ? bytes_.size() : limits_.back(); }

  _SEQUENCE_octet bytes_;
  std::size_t position_ = 0;
  std::vector<std::size_t> openBlocks_;  // writer: positions of the length words still to fill
  std::vector<std::size_t> limits_;      // reader: end of each block entered
  bool byteSwap_ = false;
  bool failed_ = false;
};
