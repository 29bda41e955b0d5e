#pragma once
// The base of the proxies that a proxy container keeps: light specifications that stand for an object of
// a document (the target) without loading it. The base binds the target, gives the proxy its ordinal in
// its container, keeps the stamp of the target it was last in step with, and saves and reads the proxy
// with its container; a derived proxy adds its own record through the stream hooks, which the base's long
// and double writers and readers fill in a fixed byte order (little-endian).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORIStream.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORIProxyObject.h"
#include "Host/Features/QORProxyTarget.h"
#include "Host/Runtime/QORMetaClass.h"

class QORProxyContainer;

class QORSpecProxy : public QORIProxyObject, public QORILinkableObject, public LifeCycleObject {
  QOR_CLASS(QORSpecProxy);

 public:
  /// An empty proxy, which its container fills when it reads it back; `flag` is kept for the derived class.
  explicit QORSpecProxy(int flag = 0);
  /// A proxy of the target, of the specification type, kept in the proxy container (an object whose
  /// implementation is a QORProxyContainer) under the next ordinal, in step with the target now. Without
  /// such a container the proxy belongs to none and its ordinal is 0.
  QORSpecProxy(QORBaseUnknown* target, const QORBaseUnknown_var& container, const char* specType);
  ~QORSpecProxy() override;
  using QORIProxyObject::IID;
  using QORIProxyObject::InterfaceName;

  /// The proxy of the target in the container, when there is one: S_OK with it in `proxy`, else E_FAIL.
  static HRESULT IsProxyAlreadyThere(QORBaseUnknown* target, const QORBaseUnknown_var& container,
                                     QORIProxyObject_var& proxy);

  /// 0 when the target's stamp is the one last synchronized, 1 when not, E_FAIL when the target is out of reach.
  HRESULT IsSynchronized() override;
  /// Takes the target's stamp as the one the proxy is in step with; E_FAIL when the target is out of reach.
  HRESULT Synchronize() override;
  HRESULT IsTargetLoaded() override;
  HRESULT GetTarget(const QORIID& iid, QORBaseUnknown_var& target, int mode) override;
  HRESULT FindPointingObjects(QORListValQORBaseUnknown_var& objects) override;

  QORHandle<QORDocument> GetDocument() override;
  QORHandle<QORContainer> GetContainer() override;
  /// Takes the proxy out of its container.
  void remove(int mode) override;

  /// The proxy's number in its container, from 1; 0 for a proxy of no container.
  std::uint32_t GetOrdinal() const { return ordinal_; }
  /// The proxy container; empty for a proxy of none.
  QORIContainer_var GetFeatContainer() const;
  /// 1 when the target lies in the proxy's own document.
  int IsLocal();
  const std::string& GetSpecType() const { return specType_; }
  int GetFlag() const { return flag_; }

  /// Writes the proxy's own record into `area`, made when null, and says its length; S_OK by default with
  /// nothing written.
  virtual HRESULT StreamRecord(std::unique_ptr<QORStreamArea>& area, std::uint32_t& length);
  /// Reads the proxy's own record back, once the proxy is in its container; a failure refuses the container.
  virtual HRESULT UnstreamRecord(const QORStreamArea& area);
  /// The stamp that tells whether the target changed; by default that of the target itself.
  virtual std::vector<std::uint8_t> ComputeTimeStamp(const QORBaseUnknown_var& target);
  std::vector<std::uint8_t> ComputeTimeStampOnLinkable(const QORBaseUnknown_var& target);

  /// Integers of 4 bytes and doubles of 8, at an offset of the buffer, which grows to hold them.
  static void WriteLong(std::vector<std::uint8_t>& buffer, std::size_t offset, std::int32_t value);
  static void WriteDouble(std::vector<std::uint8_t>& buffer, std::size_t offset, double value);
  /// E_FAIL, the value left as it is, when the area ends before the value does.
  static HRESULT ReadLong(const QORStreamArea& area, std::size_t offset, std::int32_t& value);
  static HRESULT ReadDouble(const QORStreamArea& area, std::size_t offset, double& value);

 private:
  friend class QORProxyContainer;
  QORProxyContainer* container_ = nullptr;
  QORProxyTarget target_;
  std::vector<std::uint8_t> stamp_;
  std::string specType_;
  std::uint32_t ordinal_ = 0;
  int flag_ = 0;
};
using QORSpecProxy_var = QORHandle<QORSpecProxy>;
