// The tessellated-representation services of part documents, over the host's writer and byte stores.

#include <filesystem>

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIPLQServices.h"
#include "Host/Visualization/QORTessellation.h"

namespace {

/// A part document's writer of its representation wherever the frame wants it.
class QORPLQServicesExt : public QORIPLQServices {
  QOR_CLASS(QORPLQServicesExt);

 public:
  HRESULT WritePlqToFile(QORGeoFactory* factory, const QORRep* root, const QORUnicodeString& path,
                         std::uint32_t settings, const void* colourMap, int flags) override;
  HRESULT WritePlqIntoStorage(QORGeoFactory* factory, const QORRep* root, QORILockBytes* storage,
                              std::uint32_t settings, const void* colourMap) override;
  HRESULT WritePlqIntoMemory(QORGeoFactory* factory, const QORRep* root, std::vector<std::uint8_t>& bytes,
                             std::uint32_t settings, const void* colourMap) override;
};

QOR_REGISTER(QORPLQServicesExt).Kind(2).Extends("QORPart").Answers<QORIPLQServices>();

/// Writes all of `bytes` at the start of the store.
HRESULT WriteWhole(QORILockBytes& store, const std::vector<std::uint8_t>& bytes) {
  std::uint32_t written = 0;
  const auto size = static_cast<std::uint32_t>(bytes.size());
  const HRESULT status = store.WriteAt(0, bytes.data(), size, written);
  if (FAILED(status)) return status;
  return written == size ? S_OK : E_FAIL;
}

HRESULT QORPLQServicesExt::WritePlqIntoMemory(QORGeoFactory*, const QORRep* root, std::vector<std::uint8_t>& bytes,
                                              std::uint32_t settings, const void* colourMap) {
  if (!root) return E_INVALIDARG;
  if (colourMap) return E_NOTIMPL;
  std::vector<std::uint8_t> written;
  const HRESULT status = QORWritePlq(root, settings, written);
  if (status != S_OK) return FAILED(status) ? status : E_FAIL;
  bytes = std::move(written);
  return S_OK;
}

HRESULT QORPLQServicesExt::WritePlqIntoStorage(QORGeoFactory* factory, const QORRep* root, QORILockBytes* storage,
                                               std::uint32_t settings, const void* colourMap) {
  if (!storage) return E_INVALIDARG;
  std::vector<std::uint8_t> bytes;
  const HRESULT status = WritePlqIntoMemory(factory, root, bytes, settings, colourMap);
  return FAILED(status) ? status : WriteWhole(*storage, bytes);
}

HRESULT QORPLQServicesExt::WritePlqToFile(QORGeoFactory* factory, const QORRep* root, const QORUnicodeString& path,
                                          std::uint32_t settings, const void* colourMap, int flags) {
  if (path.IsEmpty()) return E_INVALIDARG;
  std::error_code error;
  if (!(flags & ReplaceFile) && std::filesystem::exists(path.ConvertToChar(), error)) return E_FAIL;
  std::vector<std::uint8_t> bytes;
  const HRESULT status = WritePlqIntoMemory(factory, root, bytes, settings, colourMap);
  if (FAILED(status)) return status;
  QORIFileLockBytes_var file;
  if (FAILED(QORCreateFileILockBytes2(path, file))) return E_FAIL;
  if (FAILED(file->Open(QORLockBytesWrite | QORLockBytesCreate, 0))) return E_FAIL;
  const HRESULT written = WriteWhole(*file, bytes);
  const HRESULT closed = file->Close();
  return FAILED(written) ? written : closed;
}

}  // namespace
