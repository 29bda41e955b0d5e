// What the tessellated access makes of its bytes: a file, a direct stream, a scene graph.

#include <vector>

#include "Host/Documents/QORDocumentPersistancyServices.h"
#include "Host/Documents/QORILockBytes.h"
#include "Host/Visualization/QORTessellation.h"
#include "Kivaform/QORZvrPrtCont/QORPartPLQVisuAccess.h"

QOR_REGISTER(QORPartPLQVisuAccessPriv)
    .Kind(2)
    .Extends("QORPart", "QORShape")
    .Component("Kivaform")
    .Answers<QORIPLQVisuAccessPriv>();

namespace {

/// How the file of a saved representation is opened: written, made or emptied, each write kept at once.
constexpr std::uint32_t kFileWriteMode = QORLockBytesDirect | QORLockBytesCreate | QORLockBytesWrite;
constexpr int kFileShare = 2;

/// The whole content of a byte store, read into a zero-filled buffer.
HRESULT ReadWhole(QORILockBytes& store, std::vector<std::uint8_t>& bytes) {
  std::uint64_t size = 0;
  if (const HRESULT stat = store.Stat(size); FAILED(stat)) return stat;
  bytes.assign(size, 0);
  std::uint32_t read = 0;
  return store.ReadAt(0, bytes.data(), static_cast<std::uint32_t>(size), read);
}

/// Copies the bytes into the file through the host's byte stores, replacing it; the first failing step's
/// status.
HRESULT CopyToFile(const QORUnicodeString& path, const std::uint8_t* bytes, std::uint32_t length) {
  QORILockBytes_var memory;
  if (const HRESULT made = QORCreateMemILockBytes(bytes, length, memory); FAILED(made)) return made;
  QORIFileLockBytes_var file;
  if (const HRESULT made = QORCreateFileILockBytes2(path, file); FAILED(made)) return made;
  if (const HRESULT opened = file->Open(kFileWriteMode, kFileShare); FAILED(opened)) return opened;
  std::vector<std::uint8_t> copy;
  HRESULT status = ReadWhole(*memory, copy);
  std::uint32_t written = 0;
  if (SUCCEEDED(status)) status = file->WriteAt(0, copy.data(), static_cast<std::uint32_t>(copy.size()), written);
  const HRESULT closed = file->Close();
  return FAILED(status) ? status : closed;
}

/// A direct stream is used as a storage that is written, its former bytes dropped.
constexpr int kStorageMode = QORDocumentPersistancyServices::WriteStorage;
constexpr int kStorageCopyMode = QORDocumentPersistancyServices::ReplaceStream;

/// The mode of the stored bytes for the current settings, and of a computation into a stream.
constexpr int kStoredForSettings = 8;
constexpr int kIntoStream = 2;
/// The mode in which the scene graph is read: stored bytes, else a computation.
constexpr int kStoredElseFresh = 16;

}  // namespace

HRESULT QORPartPLQVisuAccess::SaveToFile(const QORUnicodeString& path) {
  state_ = SavingToFile;
  filePath_ = &path;
  const std::uint8_t* bytes = nullptr;
  std::uint32_t length = 0;
  HRESULT status = GetPLQ(1, bytes, length, kStoredForSettings);
  if (SUCCEEDED(status) && length) status = CopyToFile(path, bytes, length);
  FreeBuffer();
  state_ = Idle;
  filePath_ = nullptr;
  return status;
}

HRESULT QORPartPLQVisuAccess::WriteIntoStream(QORHostStream* stream) {
  state_ = WritingIntoStream;
  storage_ = QORILockBytes_var();
  if (FAILED(QORDocumentPersistancyServices::UseStreamAsAStorageWithModeAndCopyMode(stream, kStorageMode,
                                                                                    kStorageCopyMode, storage_))) {
    state_ = Idle;
    return E_FAIL;
  }
  const HRESULT status = Generate(DisplaySettings(), kIntoStream);
  storage_ = QORILockBytes_var();
  state_ = Idle;
  return status;
}

HRESULT QORPartPLQVisuAccess::GetRep(int retry, QOR3DRep_var& sceneGraph, int mode, std::uint32_t* settings) {
  const std::uint8_t* bytes = nullptr;
  std::uint32_t length = 0;
  const HRESULT status = GetPLQ(retry, bytes, length, mode);
  if (FAILED(status)) return status;
  const std::vector<std::uint8_t> read(bytes, bytes + length);
  std::uint32_t header = 0;
  const HRESULT parsed = QORReadPlq(read, sceneGraph, &header);
  FreeBuffer();
  // Bytes that do not parse give no scene graph, whatever the computation answered.
  if (FAILED(parsed)) {
    sceneGraph = QOR3DRep_var();
    return E_FAIL;
  }
  if (settings) *settings = header;
  return status;
}

QOR3DRep_var QORPartPLQVisuAccessPriv::ReadSceneGraph() {
  QOR3DRep_var read;
  if (const auto access = As<QORIPLQVisuAccess>(GetImpl(0))) access->GetRep(0, read, kStoredElseFresh);
  return read;
}

HRESULT QORPartPLQVisuAccessPriv::GetSceneGraph(QOR3DRep_var& sceneGraph) {
  HRESULT status = E_FAIL;
  if (!sceneGraph_) {
    sceneGraph_ = ReadSceneGraph();
    if (sceneGraph_) status = S_OK;
  }
  // A scene graph held from before is handed out too, with E_FAIL, as callers have always had it.
  sceneGraph = sceneGraph_;
  return status;
}

HRESULT QORPartPLQVisuAccessPriv::ReleaseSceneGraph() {
  if (!sceneGraph_) return E_FAIL;
  sceneGraph_ = nullptr;
  return S_OK;
}

HRESULT QORPartPLQVisuAccessPriv::FindNode(std::uint32_t identifier, QOR3DRep_var& node) {
  if (sceneGraph_) return FindNodeIn(sceneGraph_.Get(), identifier, node);
  const QOR3DRep_var read = ReadSceneGraph();
  return FindNodeIn(read.Get(), identifier, node);
}

HRESULT QORPartPLQVisuAccessPriv::FindNodeIn(QOR3DRep* root, std::uint32_t identifier, QOR3DRep_var& node) {
  // Depth first, the last child first, without recursion. A node numbered 0 ends its branch.
  std::vector<QOR3DRep*> pending{root};
  while (!pending.empty()) {
    QOR3DRep* visited = pending.back();
    pending.pop_back();
    if (!visited || visited->GetRZLId() == 0) continue;
    if (visited->GetRZLId() == identifier) {
      node = QOR3DRep_var(visited);
      return S_OK;
    }
    for (const QOR3DRep_var& child : visited->GetChildren()) pending.push_back(child.Get());
  }
  return E_FAIL;
}
