#pragma once
// A container of proxies: it keeps the proxies of its document (each under its ordinal) beside the member
// containers of the structure they record their targets in, and saves and reads both. A proxy is read back
// as an empty instance of its class, made through the class's QORICreateInstance, which then reads its own
// record.

#include <vector>

#include "Host/Documents/QORContainerOfContainers.h"
#include "Host/Features/QORSpecProxy.h"

class QORProxyContainer : public QORContainerOfContainers {
  QOR_CLASS(QORProxyContainer);

 public:
  QORProxyContainer();
  explicit QORProxyContainer(const char* name, const char* lateType = nullptr);
  ~QORProxyContainer() override;

  const std::vector<QORSpecProxy_var>& Proxies() const { return proxies_; }
  /// The proxy of that ordinal, empty when none.
  QORSpecProxy_var FindProxy(std::uint32_t ordinal) const;
  /// The proxy of the target, empty when none.
  QORSpecProxy_var FindProxyOf(QORBaseUnknown* target) const;

  HRESULT WriteContent(QORStreamWriter& out) override;
  HRESULT ReadContent(QORStreamReader& in) override;
  void Close() override;

 private:
  friend class QORSpecProxy;
  /// Keeps the proxy under the next ordinal (or the one it carries), which it returns.
  std::uint32_t Adopt(QORSpecProxy* proxy, std::uint32_t ordinal = 0);
  void Drop(QORSpecProxy* proxy);
  HRESULT ReadProxy(QORStreamReader& in);

  std::vector<QORSpecProxy_var> proxies_;
  std::uint32_t lastOrdinal_ = 0;
};
using QORProxyContainer_var = QORHandle<QORProxyContainer>;
