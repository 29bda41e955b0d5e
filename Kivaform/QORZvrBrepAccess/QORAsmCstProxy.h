#pragma once
// The assembly-constraint proxy: a light specification of a part's geometry-proxy container that stands for
// a face, an edge, a characteristic sub-element, a wireframe point, line or plane, or an axis system of the
// part, so that a constraint can point at it without the part's specification loaded. It copies its
// target's geometry into the proxy container's geometry container, records it as the scope of its ordinal
// in the container's B-rep container, keeps the target's orientation, favourite point, number and kind, and
// answers the connector, orientation and proxy-access interfaces from that copy.

#include <cstdint>

#include "Host/Features/QORIProxyFactory.h"
#include "Host/Features/QORSpecProxy.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Runtime/QORICreateInstance.h"

class QORBrpScope;

class QORAsmCstProxy : public QORSpecProxy, public QORIConnector, public QORIOrientation, public QORIProxyAccess {
  QOR_CLASS(QORAsmCstProxy);

 public:
  /// The specification type of the proxies.
  static constexpr const char* kSpecType = "AsmCstProxy";
  /// The version of the record written; 12 records carry no number, records below 11 may be byte-swapped.
  static constexpr std::int32_t kCurrentVersion = 13;
  static constexpr std::uint32_t kRecordLength = 36;

  /// An empty proxy, read back by its container.
  QORAsmCstProxy();
  /// A proxy of the target in the proxy container, under the container's next ordinal.
  QORAsmCstProxy(QORBaseUnknown* target, const QORBaseUnknown_var& container);
  using QORSpecProxy::GetOrdinal;
  using QORSpecProxy::IID;
  using QORSpecProxy::InterfaceName;

  /// Not in step while the record comes from a document saved before release 10 service pack 3.
  HRESULT IsSynchronized() override;
  /// Publishes the target's geometry again and rewrites the scope of the ordinal; a failure leaves the
  /// proxy as it was and is returned.
  HRESULT Synchronize() override;
  HRESULT StreamRecord(std::unique_ptr<QORStreamArea>& area, std::uint32_t& length) override;
  HRESULT UnstreamRecord(const QORStreamArea& area) override;
  std::vector<std::uint8_t> ComputeTimeStamp(const QORBaseUnknown_var& target) override;

  /// The target's number; E_FAIL below 1 (a B-rep access target).
  HRESULT GetDiezele(std::int32_t& diezele) override;
  HRESULT Reserved() override { return S_OK; }
  HRESULT GetOrdinal(std::uint32_t& ordinal) override;

  QORIConnectable_var GetConnectable() override { return {}; }
  /// A proxy finds its geometry from its own record: what is offered is not kept.
  void SetConnectable(const QORBaseUnknown_var&) override {}
  QORUnicodeString GetConnectorType() override { return {}; }
  int GetConnectorState() override { return 0; }
  int GetConnectorOptions() override { return 0; }
  std::unique_ptr<QORMathTransformation> GetConnectorTransformation() override { return nullptr; }
  /// The temporary geometry of the proxy's recorded geometry, moved by the transformation (none: as it
  /// lies); empty when the proxy's containers, ordinal or scope are missing.
  QORListValQORBaseUnknown_var& Evaluate(QORListValQORBaseUnknown_var& list, const QORUnicodeString& name,
                                         const QORMathTransformation* transformation) override;
  QORBaseUnknown_var GetConnectedObject() override { return {}; }

  int GetOrientation(const QORBody_var& context) override;
  /// Byte-reversed when the record came with the other byte order; the stored values stay as they are.
  void GetFavoritePoint(double point[3], const QORBody_var& context) override;

  /// Publishes the target's geometry into the proxy container's geometry container: S_OK with the
  /// published geometry and the target's number (0 for a B-rep access, -1 when not found), 1 for an axis
  /// system without scope, E_FAIL without geometry factory or geometry.
  static HRESULT PublishGeometry(QORBaseUnknown* target, const QORIContainer_var& container, QORGeometry_var& geometry,
                                 std::int32_t& diezele);
  /// Finishes a new proxy from its published geometry: orientation, favourite point, the scope of the
  /// ordinal, delegation, number and kind. E_FAIL when the scope cannot be made.
  HRESULT Record(QORBaseUnknown* target, const QORGeometry_var& geometry, std::int32_t diezele);
  /// The scope of the ordinal in the B-rep container and the geometries of its nodes; for an old record the
  /// byte-reversed ordinal is tried too.
  HRESULT FindProxyScope(const QORIContainer_var& brep, QORBrpScope*& scope, QORListValQORBaseUnknown_var& geometries);

  std::int32_t GetVersion() const { return version_; }
  /// The identifier of the wireframe interface the target answers; invalid for any other target.
  const QORIID& GetKind() const { return kind_; }
  bool IsResyncNeeded() const { return resyncNeeded_; }
  bool IsPointSwapped() const { return swappedPoint_; }

 private:
  /// The ordinal with its four bytes in the other order, as an old record may have written it.
  static std::uint32_t ReversedOrdinal(std::uint32_t ordinal);
  void CopyOrientation(QORBaseUnknown* target);
  /// Kind of the target from its specification's type; E_FAIL, the kind unchanged, for another target.
  HRESULT SetKindFrom(QORBaseUnknown* target);
  /// Rewrites the scope of the ordinal from the geometry, for Synchronize.
  HRESULT RewriteScope(const QORGeometry_var& geometry);
  /// Whether the document the proxy was read from was saved before release 10 service pack 3.
  bool SavedBeforeRelease10ServicePack3();

  std::int32_t orientation_ = 1;
  std::int32_t version_ = kCurrentVersion;
  double favouritePoint_[3] = {0.0, 0.0, 0.0};
  bool resyncNeeded_ = false;
  bool swappedPoint_ = false;
  std::int32_t diezele_ = 0;
  QORIID kind_;
};
using QORAsmCstProxy_var = QORHandle<QORAsmCstProxy>;

/// Makes the empty proxies that a proxy container reads back.
class QORAsmCstProxyExt : public QORICreateInstance {
  QOR_CLASS(QORAsmCstProxyExt);

 public:
  HRESULT CreateInstance(QORHandle<QORBaseUnknown>& object) override;
};

/// The proxy factory of B-rep accesses and of wireframe and axis-system features.
class QORBRepAccessProxyFactory : public QORIProxyFactory {
  QOR_CLASS(QORBRepAccessProxyFactory);

 public:
  HRESULT CreateLightProxy(const QORBaseUnknown_var&, QORBaseUnknown_var&) override { return E_FAIL; }
  HRESULT CreateProxy(const QORBaseUnknown_var& container, QORIProxyObject_var* proxy) override;
};

/// The number after the tag in a save-version text ("<Release>10/<Release>" gives 10); 0 when the tag is
/// not there twice.
int QORAsmCstProxyNumberAfterTag(const std::string& text, const char* tag);
