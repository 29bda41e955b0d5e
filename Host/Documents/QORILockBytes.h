#pragma once
// Byte stores read and written at any offset: over bytes in memory, over a file, or over a stream a caller
// hands in to be used as a storage.

#include <cstdint>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORILockBytes : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORILockBytes);

 public:
  /// Reads up to `size` bytes at `offset` into `buffer`; `read` gets how many came (fewer at the end).
  /// E_INVALIDARG without a buffer, E_FAIL when the store cannot be read.
  virtual HRESULT ReadAt(std::uint64_t offset, void* buffer, std::uint32_t size, std::uint32_t& read) = 0;
  /// Writes `size` bytes at `offset`, growing the store as needed; E_FAIL when it cannot be written.
  virtual HRESULT WriteAt(std::uint64_t offset, const void* bytes, std::uint32_t size, std::uint32_t& written) = 0;
  /// The size of the store in bytes.
  virtual HRESULT Stat(std::uint64_t& size) = 0;
};
using QORILockBytes_var = QORHandle<QORILockBytes>;

/// The modes of opening a file's byte store, which combine.
enum QORLockBytesMode : std::uint32_t {
  QORLockBytesRead = 0x0,
  QORLockBytesWrite = 0x1,
  QORLockBytesCreate = 0x800000,   // the file is made, or emptied when it exists
  QORLockBytesDirect = 0x80000000  // every write goes to the file as it is made
};

/// A file's byte store: opened before use and closed after.
class QORIFileLockBytes : public QORILockBytes {
  QOR_INTERFACE(QORIFileLockBytes);

 public:
  /// Opens the file with a combination of QORLockBytesMode; `share` says what others may do with the file
  /// meanwhile, which this host, writing files for one process, does not restrict. E_FAIL when the file
  /// cannot be opened so, E_UNEXPECTED when it is open already.
  virtual HRESULT Open(std::uint32_t mode, int share) = 0;
  /// Closes the file; S_FALSE when it was not open, E_FAIL when what was written could not be kept.
  virtual HRESULT Close() = 0;
};
using QORIFileLockBytes_var = QORHandle<QORIFileLockBytes>;

/// A store over a copy of `length` bytes; E_INVALIDARG for a length without bytes.
HRESULT QORCreateMemILockBytes(const std::uint8_t* bytes, std::uint32_t length, QORILockBytes_var& store);
/// The store of the file at `path`, not open yet; E_INVALIDARG for an empty path.
HRESULT QORCreateFileILockBytes2(const QORUnicodeString& path, QORIFileLockBytes_var& store);
/// A store that writes into, and reads from, the caller's bytes, which must outlive it.
HRESULT QORCreateStreamILockBytes(std::vector<std::uint8_t>* stream, int writable, QORILockBytes_var& store);
