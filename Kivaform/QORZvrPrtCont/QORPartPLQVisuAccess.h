#pragma once
// The part document's single source of tessellated-representation bytes: it reuses the bytes stored in the
// document (adapted to the current display settings) or computes them from the part's exported
// visualization, and writes them to a file or into a direct stream. A second extension keeps the scene
// graph read back from those bytes.

#include <cstdint>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILockBytes.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIPLQServices.h"
#include "Host/Visualization/QORIPLQVisuAccess.h"

class QORPartPLQVisuAccess : public QORIPLQVisuAccess, public QORIZviPartPLQInfos, public QORComponentStateHandler {
  QOR_CLASS(QORPartPLQVisuAccess);

 public:
  /// What the access is doing (`GetPLQState`).
  enum State { Idle = 0, SavingToFile = 1, WritingIntoStream = 2 };

  HRESULT GetPLQ(int retry, const std::uint8_t*& buffer, std::uint32_t& length, int mode) override;
  HRESULT SaveToFile(const QORUnicodeString& path) override;
  HRESULT WriteIntoStream(QORHostStream* stream) override;
  HRESULT FreeBuffer() override;
  HRESULT GetRep(int retry, QOR3DRep_var& sceneGraph, int mode, std::uint32_t* settings = nullptr) override;
  HRESULT ForceRecentDocument() override;
  HRESULT SetNoStoredPLQ() override;
  /// Writes the state and answers it.
  HRESULT GetPLQState(int& state) override;
  /// A document that closes takes the held bytes, the storage and the stored container along.
  HRESULT ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) override;

  /// Holds the bytes the document stored (none for an empty area): the container's stream hands them over.
  HRESULT SetBuffer(const std::uint8_t* bytes, std::uint32_t length);
  /// The container whose stream delivered the stored bytes.
  void SetStoredContainer(const QORIContainer_var& container) { container_ = container; }
  const QORIContainer_var& GetStoredContainer() const { return container_; }

  /// The display settings of a written representation: 54, 55 with level of detail, plus 8 when nothing
  /// is to be shown of it.
  static std::uint32_t DisplaySettings();

 private:
  QORDocument* Document();
  HRESULT FromStored(int retry, std::uint32_t settings, int mode, const std::uint8_t*& buffer, std::uint32_t& length);
  HRESULT AdaptToSettings(int retry, std::uint32_t settings, HRESULT readStatus, const std::uint8_t*& buffer,
                          std::uint32_t& length);
  HRESULT ComputeLineic(std::uint32_t settings, int mode, const std::uint8_t*& buffer, std::uint32_t& length);
  HRESULT Compute(std::uint32_t settings, int mode, const std::uint8_t*& buffer, std::uint32_t& length);
  HRESULT ReadStored();
  /// Reads the document's stored stream through its handle, as the older functions do.
  HRESULT ReadOldStream(QORDocument& document);
  HRESULT Generate(std::uint32_t settings, int mode);
  /// Writes the representation where the document's services are asked to: the file being saved, the
  /// storage of a direct stream, or the held bytes.
  HRESULT WriteThroughServices(QORIPLQServices& services, QORGeoFactory* factory, const QORRep* root,
                               std::uint32_t settings, int mode);
  /// Whether the document is recent enough for stored bytes, read from its version once.
  bool IsRecentDocument();
  void Output(const std::uint8_t*& buffer, std::uint32_t& length) const;

  QORIContainer_var container_;
  std::vector<std::uint8_t> buffer_;
  QORILockBytes_var storage_;
  const QORUnicodeString* filePath_ = nullptr;
  std::int32_t versionState_ = -1;
  std::uint8_t noStored_ = 0;
  std::int32_t state_ = Idle;
};

class QORPartPLQVisuAccessPriv : public QORIPLQVisuAccessPriv {
  QOR_CLASS(QORPartPLQVisuAccessPriv);

 public:
  HRESULT GetSceneGraph(QOR3DRep_var& sceneGraph) override;
  HRESULT ReleaseSceneGraph() override;
  HRESULT FindNode(std::uint32_t identifier, QOR3DRep_var& node) override;

  /// The node of that number in the tree below `root`, its children searched from the last.
  static HRESULT FindNodeIn(QOR3DRep* root, std::uint32_t identifier, QOR3DRep_var& node);

 private:
  QOR3DRep_var ReadSceneGraph();
  QOR3DRep_var sceneGraph_;
};
