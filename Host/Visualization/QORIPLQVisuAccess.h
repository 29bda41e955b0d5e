#pragma once
// The tessellated representation of a part document: the stored form of its representation tree
// (Host/Visualization/QORTessellation.h), taken from the document or computed from the part, and the scene
// graph read back from it.

#include <cstdint>
#include <vector>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORRep.h"

/// A byte sink that a document's direct stream writes into.
using QORHostStream = std::vector<std::uint8_t>;

class QORIPLQVisuAccess : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPLQVisuAccess);

 public:
  /// The bytes of the representation: `buffer` must be null on entry and points, on success, at the
  /// access's own buffer, which the access keeps. `retry` lets the access compute when the stored bytes
  /// cannot be used; `mode` says where the bytes come from (1 a fresh computation, 8 the stored bytes for
  /// the current settings, 4, 16 and 32 stored bytes, 2 a computation into the direct stream).
  virtual HRESULT GetPLQ(int retry, const std::uint8_t*& buffer, std::uint32_t& length, int mode) = 0;
  virtual HRESULT SaveToFile(const QORUnicodeString& path) = 0;
  virtual HRESULT WriteIntoStream(QORHostStream* stream) = 0;
  virtual HRESULT FreeBuffer() = 0;
  /// Reads the bytes of GetPLQ into a scene graph; `settings`, when given, receives the settings they were
  /// written with.
  virtual HRESULT GetRep(int retry, QOR3DRep_var& sceneGraph, int mode, std::uint32_t* settings = nullptr) = 0;
  /// Takes the document as recent enough for stored bytes, whatever its version.
  virtual HRESULT ForceRecentDocument() = 0;
  /// Never uses stored bytes again.
  virtual HRESULT SetNoStoredPLQ() = 0;
};
using QORIPLQVisuAccess_var = QORHandle<QORIPLQVisuAccess>;

/// The scene graph of the tessellated representation, held between calls.
class QORIPLQVisuAccessPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPLQVisuAccessPriv);

 public:
  virtual HRESULT GetSceneGraph(QOR3DRep_var& sceneGraph) = 0;
  virtual HRESULT ReleaseSceneGraph() = 0;
  /// The node of that number in the scene graph.
  virtual HRESULT FindNode(std::uint32_t identifier, QOR3DRep_var& node) = 0;
};
using QORIPLQVisuAccessPriv_var = QORHandle<QORIPLQVisuAccessPriv>;

/// What the tessellated access of a part is doing: 0 idle, 1 saving to a file, 2 writing into a stream.
class QORIZviPartPLQInfos : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviPartPLQInfos);

 public:
  virtual HRESULT GetPLQState(int& state) = 0;
};
using QORIZviPartPLQInfos_var = QORHandle<QORIZviPartPLQInfos>;

/// The direct stream of a container: written straight into the document's stream, without an area.
class QORINewStream : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORINewStream);

 public:
  virtual HRESULT WriteIntoStream(QORHostStream* stream) = 0;
  virtual HRESULT ReadFromStream(const QORHostStream* stream) = 0;
};
using QORINewStream_var = QORHandle<QORINewStream>;
