// The base of proxies: target, container, time stamps, pointing objects and their stream.

#include "Host/Features/QORSpecProxy.h"

#include <bit>
#include <cstring>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Features/QOROmbLinkApplicativeServices.h"
#include "Host/Features/QORProxyContainer.h"

QOR_REGISTER(QORSpecProxy).Base("QORBaseUnknown").Answers<QORIProxyObject, QORILinkableObject, LifeCycleObject>();

namespace {

QORProxyContainer* ProxyContainerOf(const QORBaseUnknown_var& container) {
  return container ? dynamic_cast<QORProxyContainer*>(container->GetImpl(0)) : nullptr;
}

void PutLittle(std::vector<std::uint8_t>& buffer, std::size_t offset, std::uint64_t value, int width) {
  if (buffer.size() < offset + width) buffer.resize(offset + width);
  for (int byte = 0; byte < width; ++byte) buffer[offset + byte] = static_cast<std::uint8_t>(value >> (8 * byte));
}

bool GetLittle(const QORStreamArea& area, std::size_t offset, int width, std::uint64_t& value) {
  if (offset > area.GetLength() || area.GetLength() - offset < static_cast<std::size_t>(width)) return false;
  const std::uint8_t* bytes = area.GetBuffer() + offset;
  value = 0;
  for (int byte = width - 1; byte >= 0; --byte) value = (value << 8) | bytes[byte];
  return true;
}

}  // namespace

QORSpecProxy::QORSpecProxy(int flag) : flag_(flag) {}

QORSpecProxy::QORSpecProxy(QORBaseUnknown* target, const QORBaseUnknown_var& container, const char* specType)
    : specType_(specType ? specType : "") {
  target_.Bind(target);
  if (target) stamp_ = QORProxyTarget::StampOf(target);
  if (QORProxyContainer* proxies = ProxyContainerOf(container)) proxies->Adopt(this);
}

QORSpecProxy::~QORSpecProxy() = default;

HRESULT QORSpecProxy::IsProxyAlreadyThere(QORBaseUnknown* target, const QORBaseUnknown_var& container,
                                          QORIProxyObject_var& proxy) {
  const QORProxyContainer* proxies = ProxyContainerOf(container);
  const QORSpecProxy_var found = proxies ? proxies->FindProxyOf(target) : QORSpecProxy_var();
  if (!found) return E_FAIL;
  proxy = QORIProxyObject_var(static_cast<QORIProxyObject*>(found.Get()));
  return S_OK;
}

HRESULT QORSpecProxy::IsSynchronized() {
  QORBaseUnknown_var target;
  if (FAILED(target_.Find(QORBaseUnknown::IID(), target, 0))) return E_FAIL;
  return ComputeTimeStamp(target) == stamp_ ? 0 : 1;
}

HRESULT QORSpecProxy::Synchronize() {
  QORBaseUnknown_var target;
  if (FAILED(target_.Find(QORBaseUnknown::IID(), target, 0))) return E_FAIL;
  stamp_ = ComputeTimeStamp(target);
  return S_OK;
}

HRESULT QORSpecProxy::IsTargetLoaded() { return target_.IsLoaded(); }

HRESULT QORSpecProxy::GetTarget(const QORIID& iid, QORBaseUnknown_var& target, int mode) {
  return target_.Find(iid, target, mode);
}

HRESULT QORSpecProxy::FindPointingObjects(QORListValQORBaseUnknown_var& objects) {
  return QOROmbLinkApplicativeServices::FindPointingObjectsInSession(
      QORILinkableObject_var(static_cast<QORILinkableObject*>(this)), objects);
}

QORHandle<QORDocument> QORSpecProxy::GetDocument() {
  return container_ && container_->Document() ? QORHandle<QORDocument>(container_->Document())
                                              : QORHandle<QORDocument>();
}

QORHandle<QORContainer> QORSpecProxy::GetContainer() { return QORHandle<QORContainer>(container_); }

void QORSpecProxy::remove(int) {
  if (container_) container_->Drop(this);
}

QORIContainer_var QORSpecProxy::GetFeatContainer() const { return QORIContainer_var(container_); }

int QORSpecProxy::IsLocal() {
  const QORDocument_var document = GetDocument();
  return document && target_.IsSet() && target_.GetDocId() == document->GetDocId() ? 1 : 0;
}

HRESULT QORSpecProxy::StreamRecord(std::unique_ptr<QORStreamArea>& area, std::uint32_t& length) {
  if (!area) area = std::make_unique<QORStreamArea>();
  length = area->GetLength();
  return S_OK;
}

HRESULT QORSpecProxy::UnstreamRecord(const QORStreamArea&) { return S_OK; }

std::vector<std::uint8_t> QORSpecProxy::ComputeTimeStamp(const QORBaseUnknown_var& target) {
  return ComputeTimeStampOnLinkable(target);
}

std::vector<std::uint8_t> QORSpecProxy::ComputeTimeStampOnLinkable(const QORBaseUnknown_var& target) {
  return QORProxyTarget::StampOf(target.Get());
}

void QORSpecProxy::WriteLong(std::vector<std::uint8_t>& buffer, std::size_t offset, std::int32_t value) {
  PutLittle(buffer, offset, static_cast<std::uint32_t>(value), 4);
}

void QORSpecProxy::WriteDouble(std::vector<std::uint8_t>& buffer, std::size_t offset, double value) {
  PutLittle(buffer, offset, std::bit_cast<std::uint64_t>(value), 8);
}

HRESULT QORSpecProxy::ReadLong(const QORStreamArea& area, std::size_t offset, std::int32_t& value) {
  std::uint64_t bits = 0;
  if (!GetLittle(area, offset, 4, bits)) return E_FAIL;
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  return S_OK;
}

HRESULT QORSpecProxy::ReadDouble(const QORStreamArea& area, std::size_t offset, double& value) {
  std::uint64_t bits = 0;
  if (!GetLittle(area, offset, 8, bits)) return E_FAIL;
  value = std::bit_cast<double>(bits);
  return S_OK;
}
