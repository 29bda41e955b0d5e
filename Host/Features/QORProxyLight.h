#pragma once
// The light proxy that the host keeps in a publication's cache when the published object's part is not
// loaded: it stands for the object through its record (the number of its feature and the scope number of
// its geometry in the proxies' B-rep container) and is brought back in step with it when asked. It answers
// no proxy interface itself: the libraries that use it bind those to its own operations.

#include <cstdint>
#include <vector>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORProxyTarget.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QORProxyLight : public QORILinkableObject {
  QOR_CLASS(QORProxyLight);

 public:
  /// A proxy kept in `container` for the target, in step with it now. A target that is no linkable object
  /// is found only while it lives.
  QORProxyLight(QORContainer* container, QORBaseUnknown* target, std::int32_t diezele, std::uint32_t ordinal);

  /// 0 in step with the target, 1 not, E_FAIL when the target cannot be reached.
  virtual HRESULT IsSynchronized();
  /// Takes the target's present state as the one it is in step with; E_FAIL when it cannot be reached.
  virtual HRESULT Synchronize();
  /// S_OK when the target's document is loaded.
  virtual HRESULT IsTargetLoaded();
  /// The target asked for the interface; `mode` 1 loads its document when needed.
  virtual HRESULT GetTarget(const QORIID& iid, QORBaseUnknown_var& target, int mode);
  /// The number of the target's feature; E_FAIL below 1.
  virtual HRESULT GetDiezele(std::int32_t& diezele);
  virtual HRESULT Reserved() { return S_OK; }
  /// The scope number of the target's geometry.
  virtual HRESULT GetOrdinal(std::uint32_t& ordinal);

  QORHandle<QORDocument> GetDocument() override;
  QORHandle<QORContainer> GetContainer() override;

 private:
  QORBaseUnknown_WR container_;
  QORProxyTarget target_;
  std::vector<std::uint8_t> stamp_;
  std::int32_t diezele_;
  std::uint32_t ordinal_;
};
using QORProxyLight_var = QORHandle<QORProxyLight>;
