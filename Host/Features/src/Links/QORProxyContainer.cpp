// The proxy container: adopting, finding and dropping proxies, and reading and writing its content.

#include "Host/Features/QORProxyContainer.h"

#include <algorithm>

#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Runtime/QORICreateInstance.h"
#include "Host/Runtime/QORStoredCounter.h"

// The container holds its proxies by counted handles while each proxy points back through
// container_. Adopt sets that pointer, and Drop and Close must clear it, since a proxy may be held
// elsewhere and outlive its place here.
QOR_REGISTER(QORProxyContainer).Base("QORContainerOfContainers");

namespace {
/// The format of the proxies, written after the members.
constexpr std::uint32_t kProxiesVersion = 1;
}  // namespace

QORProxyContainer::QORProxyContainer() : QORProxyContainer("QORProxyContainer") {}
QORProxyContainer::QORProxyContainer(const char* name, const char* lateType)
    : QORContainerOfContainers(name, lateType) {}
// Close is called here so that no surviving proxy keeps a pointer to a destroyed container.
QORProxyContainer::~QORProxyContainer() { Close(); }

QORSpecProxy_var QORProxyContainer::FindProxy(std::uint32_t ordinal) const {
  for (const QORSpecProxy_var& proxy : proxies_)
    if (proxy->GetOrdinal() == ordinal) return proxy;
  return {};
}

// Gives the first match in the order of adoption, should several proxies stand for the same
// target.
QORSpecProxy_var QORProxyContainer::FindProxyOf(QORBaseUnknown* target) const {
  for (const QORSpecProxy_var& proxy : proxies_)
    if (proxy->target_.Designates(target)) return proxy;
  return {};
}

// Ordinal 0 asks for the next free number, any other is taken as given and may raise the counter.
// With lastOrdinal_ at 3, Adopt(p, 0) gives 4, and a later Adopt(q, 9) makes the next one 10. A
// given ordinal is not tested for duplicates here; ReadProxy does that beforehand.
std::uint32_t QORProxyContainer::Adopt(QORSpecProxy* proxy, std::uint32_t ordinal) {
  proxy->container_ = this;
  proxy->ordinal_ = ordinal ? ordinal : ++lastOrdinal_;
  lastOrdinal_ = std::max(lastOrdinal_, proxy->ordinal_);
  proxies_.push_back(QORSpecProxy_var(proxy));
  return proxy->ordinal_;
}

// A proxy that is not in the list is ignored. The counter is not lowered, so the ordinal of a
// dropped proxy is not handed out again.
void QORProxyContainer::Drop(QORSpecProxy* proxy) {
  const auto found =
      std::find_if(proxies_.begin(), proxies_.end(), [&](const QORSpecProxy_var& kept) { return kept.Get() == proxy; });
  if (found == proxies_.end()) return;
  // The proxy may be held by nothing else: it stays alive until it is out of the list.
  const QORSpecProxy_var keep = *found;
  proxies_.erase(found);
  proxy->container_ = nullptr;
}

// The order of the fields is the stored format: ReadContent and ReadProxy take them back in the
// same sequence, so a change here needs the same change there and a new kProxiesVersion.
HRESULT QORProxyContainer::WriteContent(QORStreamWriter& out) {
  if (FAILED(QORContainerOfContainers::WriteContent(out))) return E_FAIL;
  out.WriteU32(kProxiesVersion);
  // Stored besides the proxies because the highest ordinals may belong to proxies already dropped,
  // which must not be numbered again after loading.
  out.WriteU32(lastOrdinal_);
  out.WriteU32(static_cast<std::uint32_t>(proxies_.size()));
  for (const QORSpecProxy_var& proxy : proxies_) {
    std::unique_ptr<QORStreamArea> area;
    std::uint32_t length = 0;
    // One proxy without a record, or whose reported length disagrees with its area, fails the
    // whole write.
    if (FAILED(proxy->StreamRecord(area, length)) || !area || length != area->GetLength()) return E_FAIL;
    out.WriteText(proxy->GetMetaObject()->GetName());
    out.WriteText(proxy->specType_);
    out.WriteU32(proxy->ordinal_);
    out.WriteI32(proxy->flag_);
    proxy->target_.Write(out);
    out.WriteBlock(proxy->stamp_);
    out.WriteBlock(area->Bytes());
  }
  return S_OK;
}

HRESULT QORProxyContainer::ReadContent(QORStreamReader& in) {
  if (FAILED(QORContainerOfContainers::ReadContent(in))) return E_FAIL;
  if (in.ReadU32() != kProxiesVersion) return E_FAIL;
  const std::uint32_t lastOrdinal = in.ReadU32();
  if (!QORStoredCounterInRange(lastOrdinal)) return E_FAIL;  // proxies made later are numbered on from it
  // Each proxy takes at least ten words: its class, type, ordinal, flag, target (four), stamp and record.
  const std::uint32_t count = in.ReadCount(4 * 10);
  for (std::uint32_t index = 0; index < count; ++index)
    if (FAILED(ReadProxy(in))) return E_FAIL;
  // Adopting has raised lastOrdinal_ to the highest ordinal read. A stored counter below that
  // contradicts the proxies: a counter of 4 beside a proxy numbered 7 is refused.
  if (lastOrdinal < lastOrdinal_) return E_FAIL;
  lastOrdinal_ = lastOrdinal;
  return S_OK;
}

HRESULT QORProxyContainer::ReadProxy(QORStreamReader& in) {
  const std::string className = in.ReadText();
  QORBaseUnknown_var made;
  if (FAILED(QORCreateFromLateType(className.c_str(), made)) || !made) return E_FAIL;
  auto* proxy = dynamic_cast<QORSpecProxy*>(made->GetImpl(0));
  // The stored class name may create any late type, so the object must prove to be a proxy before
  // its fields are filled.
  if (!proxy) return E_FAIL;
  const QORSpecProxy_var kept(proxy);
  proxy->specType_ = in.ReadText();
  const std::uint32_t ordinal = in.ReadU32();
  proxy->flag_ = in.ReadI32();
  proxy->target_.Read(in);
  proxy->stamp_ = in.ReadBlock();
  const QORStreamArea area(in.ReadBlock());
  // Zero would make Adopt choose a number of its own, and a repeated ordinal would make FindProxy
  // ambiguous; both fail the read.
  if (ordinal == 0 || FindProxy(ordinal)) return E_FAIL;
  // Adopted before its record is read, so UnstreamRecord runs on a proxy that already has its
  // container and ordinal.
  Adopt(proxy, ordinal);
  return proxy->UnstreamRecord(area);
}

// Back pointers are cleared before the list lets go of the proxies. A second call, as from the
// destructor after an explicit Close, finds the list empty.
void QORProxyContainer::Close() {
  for (const QORSpecProxy_var& proxy : proxies_) proxy->container_ = nullptr;
  proxies_.clear();
  QORContainerOfContainers::Close();
}
