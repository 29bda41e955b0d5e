// Byte stores over memory, over a caller's bytes and over a file.

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "Host/Documents/QORILockBytes.h"
#include "Host/Runtime/QORMetaClass.h"

namespace {

/// Reading and writing over a vector of bytes, owned or the caller's.
class QORVectorLockBytes : public QORILockBytes {
  QOR_CLASS(QORVectorLockBytes);

 public:
  QORVectorLockBytes() = default;
  QORVectorLockBytes(std::vector<std::uint8_t>* bytes, bool writable) : bytes_(bytes), writable_(writable) {}
  void Own(std::vector<std::uint8_t> bytes) {
    owned_ = std::move(bytes);
    bytes_ = &owned_;
    writable_ = true;
  }

  HRESULT ReadAt(std::uint64_t offset, void* buffer, std::uint32_t size, std::uint32_t& read) override {
    read = 0;
    if (!buffer) return E_INVALIDARG;
    if (offset >= bytes_->size()) return S_OK;
    read = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, bytes_->size() - offset));
    std::memcpy(buffer, bytes_->data() + offset, read);
    return S_OK;
  }
  HRESULT WriteAt(std::uint64_t offset, const void* bytes, std::uint32_t size, std::uint32_t& written) override {
    written = 0;
    if (!bytes && size) return E_INVALIDARG;
    if (!writable_) return E_FAIL;
    if (bytes_->size() < offset + size) bytes_->resize(offset + size);
    if (size) std::memcpy(bytes_->data() + offset, bytes, size);
    written = size;
    return S_OK;
  }
  HRESULT Stat(std::uint64_t& size) override {
    size = bytes_->size();
    return S_OK;
  }

 private:
  std::vector<std::uint8_t> owned_;
  std::vector<std::uint8_t>* bytes_ = &owned_;
  bool writable_ = true;
};

QOR_REGISTER(QORVectorLockBytes).Answers<QORILockBytes>();

/// A file read and written in place.
class QORFileLockBytes : public QORIFileLockBytes {
  QOR_CLASS(QORFileLockBytes);

 public:
  explicit QORFileLockBytes(std::string path = {}) : path_(std::move(path)) {}

  HRESULT Open(std::uint32_t mode, int /*share*/) override {
    if (file_.is_open()) return E_UNEXPECTED;
    writable_ = (mode & QORLockBytesWrite) != 0;
    std::ios::openmode how = std::ios::binary | std::ios::in;
    if (writable_) how |= std::ios::out;
    if (mode & QORLockBytesCreate) how |= std::ios::trunc;
    file_.open(path_, how);
    return file_.is_open() ? S_OK : E_FAIL;
  }
  HRESULT Close() override {
    if (!file_.is_open()) return S_FALSE;
    file_.close();
    return file_.fail() ? E_FAIL : S_OK;
  }
  HRESULT ReadAt(std::uint64_t offset, void* buffer, std::uint32_t size, std::uint32_t& read) override {
    read = 0;
    if (!buffer) return E_INVALIDARG;
    if (!file_.is_open()) return E_FAIL;
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(offset));
    file_.read(static_cast<char*>(buffer), size);
    read = static_cast<std::uint32_t>(file_.gcount());
    file_.clear();
    return S_OK;
  }
  HRESULT WriteAt(std::uint64_t offset, const void* bytes, std::uint32_t size, std::uint32_t& written) override {
    written = 0;
    if (!bytes && size) return E_INVALIDARG;
    if (!file_.is_open() || !writable_) return E_FAIL;
    file_.clear();
    file_.seekp(static_cast<std::streamoff>(offset));
    file_.write(static_cast<const char*>(bytes), size);
    if (!file_) return E_FAIL;
    file_.flush();
    written = size;
    return S_OK;
  }
  HRESULT Stat(std::uint64_t& size) override {
    size = 0;
    if (!file_.is_open()) return E_FAIL;
    file_.clear();
    file_.seekg(0, std::ios::end);
    size = static_cast<std::uint64_t>(file_.tellg());
    return S_OK;
  }

 private:
  std::string path_;
  std::fstream file_;
  bool writable_ = false;
};

QOR_REGISTER(QORFileLockBytes).Answers<QORIFileLockBytes, QORILockBytes>();

}  // namespace

HRESULT QORCreateMemILockBytes(const std::uint8_t* bytes, std::uint32_t length, QORILockBytes_var& store) {
  store = QORILockBytes_var();
  if (length && !bytes) return E_INVALIDARG;
  const auto memory = QORMake<QORVectorLockBytes>();
  memory->Own(std::vector<std::uint8_t>(bytes, bytes + length));
  store = QORILockBytes_var(memory.Get());
  return S_OK;
}

HRESULT QORCreateFileILockBytes2(const QORUnicodeString& path, QORIFileLockBytes_var& store) {
  store = QORIFileLockBytes_var();
  if (path.IsEmpty()) return E_INVALIDARG;
  store = QORIFileLockBytes_var(QORMake<QORFileLockBytes>(path.ConvertToChar()).Get());
  return S_OK;
}

HRESULT QORCreateStreamILockBytes(std::vector<std::uint8_t>* stream, int writable, QORILockBytes_var& store) {
  store = QORILockBytes_var();
  if (!stream) return E_INVALIDARG;
  store = QORILockBytes_var(QORMake<QORVectorLockBytes>(stream, writable != 0).Get());
  return S_OK;
}
