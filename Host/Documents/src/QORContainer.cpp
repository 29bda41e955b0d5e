// Containers of documents.

#include "Host/Documents/QORContainer.h"

#include "Host/Documents/QORContainerOfContainers.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORLeakTracker.h"

QOR_REGISTER(QORContainer).Answers<QORIContainer, QORILinkableObject, QORIStoredProjectFlag, QORIUserId>();

QORContainer::QORContainer() : QORContainer("QORContainer", "") {}

QORContainer::QORContainer(const char* name, const char* lateType) : name_(name ? name : "") {
  QORLeakTracker::Add("QORContainer");
  // A named kind goes under the container class, so that the container's own bindings still answer.
  const char* kind = lateType ? lateType : name_.c_str();
  if (*kind) {
    const QORLateType* type = QORLateType::Find(kind);
    if (!type || !type->Parent()) QORLateType::Declare(kind, "QORContainer");
    SetLateType(QORLateType::Intern(kind));
  }
}

QORContainer::~QORContainer() { QORLeakTracker::Remove("QORContainer"); }

QORListValQORBaseUnknown_var QORContainer::ListMembers(const char*) { return {}; }

QORHandle<QORDocument> QORContainer::GetDocument() {
  // A member container belongs to its owner's document.
  if (!document_ && owner_) return owner_->GetDocument();
  return QORHandle<QORDocument>(document_);
}

QORHandle<QORContainer> QORContainer::Sibling(const char* name) const {
  if (auto* owner = dynamic_cast<QORContainerOfContainers*>(owner_)) return owner->Member(name);
  return document_ ? document_->Container(name) : QORContainer_var();
}

QORHandle<QORContainer> QORContainer::GetContainer() { return QORHandle<QORContainer>(this); }

HRESULT QORContainer::WriteContent(QORStreamWriter&) { return S_OK; }
HRESULT QORContainer::ReadContent(QORStreamReader&) { return S_OK; }
HRESULT QORContainer::GetStoredProjectFlags(QORListValQORUnicodeString& flags) {
  if (!flagsStored_) return E_FAIL;
  flags = storedFlags_;
  return S_OK;
}

void QORContainer::SetStoredProjectFlags(QORListValQORUnicodeString flags) {
  storedFlags_ = std::move(flags);
  flagsStored_ = true;
}

HRESULT QORContainer::AfterOpen() { return S_OK; }
void QORContainer::DocumentOpened(QORDocument*) {}
void QORContainer::Close() {}
