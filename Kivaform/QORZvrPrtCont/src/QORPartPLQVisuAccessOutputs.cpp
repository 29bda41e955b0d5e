// What the tessellated access makes of its bytes: a file, a direct stream, a scene graph.

#include <fstream>
#include <vector>

#include "Host/Visualization/QORTessellation.h"
#include "Kivaform/QORZvrPrtCont/QORPartPLQVisuAccess.h"

QOR_REGISTER(QORPartPLQVisuAccessPriv)
    .Kind(2)
    .Extends("QORPart", "QORShape")
    .Component("Kivaform")
    .Answers<QORIPLQVisuAccessPriv>();

namespace {

/// Copies the bytes into the file, replacing it; the first failing step's status.
HRESULT CopyToFile(const QORUnicodeString& path, const std::uint8_t* bytes, std::uint32_t length) {
  std::ofstream file(path.ConvertToChar(), std::ios::binary | std::ios::trunc);
  if (!file) return E_FAIL;
  file.write(reinterpret_cast<const char*>(bytes), length);
  file.close();
  return file ? S_OK : E_FAIL;
}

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
  storage_ = stream;
  if (!storage_) {
    state_ = Idle;
    return E_FAIL;
  }
  const HRESULT status = Generate(DisplaySettings(), kIntoStream);
  storage_ = nullptr;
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
