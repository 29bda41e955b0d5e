// Containers made by a container, saved and read back with it.

#include "Host/Documents/QORContainerOfContainers.h"

#include <cstring>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORIContainerStream.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Runtime/QORAnswerer.h"

QOR_REGISTER(QORContainerOfContainers).Base("QORContainer").Answers<QORIFactoryOfContainers>();

namespace {
/// The format of the members in the owner's content.
constexpr std::uint32_t kMembersVersion = 1;

/// The container's kind goes under this class, so that its kind still answers as a factory of containers.
const char* KindUnderThisClass(const char* name, const char* lateType) {
  const char* kind = lateType && *lateType ? lateType : name;
  if (!kind || !*kind) return kind;
  const QORLateType* type = QORLateType::Find(kind);
  if (!type || !type->Parent()) QORLateType::Declare(kind, "QORContainerOfContainers");
  return kind;
}
}  // namespace

QORContainerOfContainers::QORContainerOfContainers() : QORContainerOfContainers("QORContainerOfContainers") {}
QORContainerOfContainers::QORContainerOfContainers(const char* name, const char* lateType)
    : QORContainer(name, KindUnderThisClass(name, lateType)) {}
QORContainerOfContainers::~QORContainerOfContainers() { Close(); }

QORListValQORBaseUnknown_var QORContainerOfContainers::ListMembers(const char* interfaceName) {
  QORListValQORBaseUnknown_var members;
  if (GetLoadState() == 0) return members;
  const bool any = !interfaceName || !*interfaceName || std::strcmp(interfaceName, "QORBaseUnknown") == 0;
  for (const QORContainer_var& member : members_) {
    if (any) {
      members.Append(QORBaseUnknown_var(static_cast<QORIContainer*>(member.Get())));
      continue;
    }
    if (QORBaseUnknown_var answer = QORQueryAnswerer(member.Get(), interfaceName)) members.Append(answer);
  }
  return members;
}

QORContainer_var QORContainerOfContainers::Member(const char* name) const {
  for (const QORContainer_var& member : members_)
    if (name && member->GetContainerName() == QORString(name)) return member;
  return {};
}

void QORContainerOfContainers::Adopt(const QORContainer_var& member) {
  member->owner_ = this;
  members_.push_back(member);
}

HRESULT QORContainerOfContainers::CreateContainer(const char* type, const char* interfaceName, const char* name,
                                                  QORBaseUnknown_var& container) {
  container = {};
  if (!type || !*type) return E_INVALIDARG;
  const char* memberName = name && *name ? name : type;
  if (Member(memberName)) return E_FAIL;
  const QORContainer_var made = QORDocumentServices::MakeContainer(memberName, type);
  QORBaseUnknown_var answer = interfaceName && *interfaceName ? QORQueryAnswerer(made.Get(), interfaceName) : made;
  if (!answer) return E_FAIL;
  Adopt(made);
  container = answer;
  return S_OK;
}

HRESULT QORContainerOfContainers::WriteContent(QORStreamWriter& out) {
  out.WriteU32(kMembersVersion);
  out.WriteU32(static_cast<std::uint32_t>(members_.size()));
  for (const QORContainer_var& member : members_) {
    out.WriteText(member->GetContainerName().Str());
    out.WriteText(member->IsA());
    QORStreamWriter content;
    if (FAILED(member->WriteContent(content))) return E_FAIL;
    out.WriteBlock(content.Bytes());
    QORStreamWriter payload;
    const QORIContainerStream_var stream = As<QORIContainerStream>(member);
    if (stream && FAILED(stream->StreamPayload(payload))) return E_FAIL;
    out.WriteU8(stream ? 1 : 0);
    out.WriteBlock(payload.Bytes());
  }
  return S_OK;
}

HRESULT QORContainerOfContainers::ReadContent(QORStreamReader& in) {
  if (in.ReadU32() != kMembersVersion) return E_FAIL;
  // Each member takes at least its two texts' lengths, two block lengths and its payload flag.
  const std::uint32_t count = in.ReadCount(4 * 4 + 1);
  for (std::uint32_t index = 0; index < count; ++index) {
    const std::string name = in.ReadText();
    const std::string kind = in.ReadText();
    if (Member(name.c_str())) return E_FAIL;
    const QORContainer_var member = QORDocumentServices::MakeContainer(name.c_str(), kind.c_str());
    const std::vector<std::uint8_t> content = in.ReadBlock();
    QORStreamReader contentReader(content);
    if (FAILED(member->ReadContent(contentReader))) return E_FAIL;
    const bool hasPayload = in.ReadU8() != 0;
    const std::vector<std::uint8_t> payload = in.ReadBlock();
    Adopt(member);
    if (!hasPayload) continue;
    const QORIContainerStream_var stream = As<QORIContainerStream>(member);
    QORStreamReader payloadReader(payload);
    if (!stream || FAILED(stream->UnstreamPayload(payloadReader))) return E_FAIL;
  }
  return S_OK;
}

HRESULT QORContainerOfContainers::AfterOpen() {
  for (const QORContainer_var& member : members_)
    if (FAILED(member->AfterOpen())) return E_FAIL;
  return S_OK;
}

void QORContainerOfContainers::DocumentOpened(QORDocument* opened) {
  for (const QORContainer_var& member : members_) member->DocumentOpened(opened);
}

void QORContainerOfContainers::Close() {
  // The members go first: they may still reach their owner while they free their content.
  for (const QORContainer_var& member : members_) member->Close();
  for (const QORContainer_var& member : members_) member->owner_ = nullptr;
  members_.clear();
}
