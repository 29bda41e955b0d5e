// Documents and their containers.

#include "Host/Documents/QORDocument.h"
#include "Host/Runtime/QORAnswerer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Host/Documents/QORDocumentServices.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORComponentState.h"
#include "Host/Runtime/QORLeakTracker.h"
#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORDocument).Answers<QORICompoundContainer, QORIPartDoc, QORIContainerOfDocument>();

namespace {
/// Tells what a container holds (the features of a feature container, the members of a container of
/// containers and what these hold in turn) that it is removed with its document.
void TellMembersRemoved(QORContainer& container) {
  for (const QORBaseUnknown_var& member : container.ListMembers(nullptr)) {
    QORChangeComponentState(member.Get(), QORComponentState::Live, QORComponentState::Removed, nullptr);
    if (auto* inner = dynamic_cast<QORContainer*>(member->Identity())) TellMembersRemoved(*inner);
  }
}
}  // namespace

QORDocument::QORDocument() { QORLeakTracker::Add("QORDocument"); }
QORDocument::QORDocument(const char* type, std::string docId) : type_(type ? type : ""), docId_(std::move(docId)) {
  QORLeakTracker::Add("QORDocument");
  // The document's type goes under the document class, so that extensions of a type ("QORPart") reach its
  // documents and the class's own bindings still answer.
  if (!type_.empty()) {
    const QORLateType* late = QORLateType::Find(type_.c_str());
    if (!late || !late->Parent()) QORLateType::Declare(type_.c_str(), "QORDocument");
    SetLateType(QORLateType::Intern(type_.c_str()));
  }
}
QORDocument::~QORDocument() {
  CloseContainers();
  QORLeakTracker::Remove("QORDocument");
}

QORBaseUnknown_var QORDocument::GetCompoundContainer() { return QORBaseUnknown_var(this); }

QORListValQORBaseUnknown_var QORDocument::ListMembers(const char* interfaceName) {
  QORListValQORBaseUnknown_var members;
  const bool any = !interfaceName || !*interfaceName || std::strcmp(interfaceName, "QORBaseUnknown") == 0;
  const QORIID iid = any ? QORIID() : QORIID::Find(interfaceName);
  for (const QORContainer_var& container : containers_) {
    if (!any && !Answers(container.Get(), iid)) continue;
    members.Append(container);
  }
  return members;
}

QORBaseUnknown_var QORDocument::FindMember(const char* name) { return Container(name); }

QORContainer_var QORDocument::Container(const char* name) const {
  if (!name) return {};
  for (const QORContainer_var& container : containers_)
    if (container->name_ == name) return container;
  return {};
}

HRESULT QORDocument::GetSpecContainer(QORIContainer_var& container) {
  QORContainer_var features = Container("QORPrtCont");
  if (!features) features = Container("QORFeatCont");
  if (!features) return E_FAIL;
  container = As<QORIContainer>(features);
  return container ? S_OK : E_FAIL;
}

HRESULT QORDocument::AddContainer(const QORContainer_var& container) {
  if (!container || Container(container->name_.c_str()) || container->document_) return E_FAIL;
  container->document_ = this;
  containers_.push_back(container);
  return S_OK;
}

void QORDocument::SetDocumentToSave(QORDocument* other) {
  if (!other || other == this) return;
  if (std::find(toSave_.begin(), toSave_.end(), other->docId_) == toSave_.end()) toSave_.push_back(other->docId_);
}

void QORDocument::CloseContainers() {
  open_ = false;
  providers_.clear();
  // Those who keep a container tell by this event that it goes, before anything of it is freed.
  for (const QORContainer_var& container : containers_)
    GetDefaultCallbackManager(container.Get())->DispatchCallbacks(QORContainer::kEvtRemoveContainer, container.Get());
  // The containers are removed with their document: their extensions let go of what they keep, which may be
  // another container (the one a paste copied from, a clipboard that copied from this one).
  for (const QORContainer_var& container : containers_)
    QORChangeComponentState(container.Get(), QORComponentState::Live, QORComponentState::Removed, nullptr);
  // Then what they hold, while they still hold it: a feature's extensions let go of what they keep (the
  // modifications a part stored for the end of a transaction, the path a pasted body came by).
  for (const QORContainer_var& container : containers_) TellMembersRemoved(*container);
  for (const QORContainer_var& container : containers_) container->Close();
  for (const QORContainer_var& container : containers_) container->document_ = nullptr;
  containers_.clear();
}

void QORDocument::AddProvider(const QORIID& iid, QORBaseUnknown* provider) {
  if (provider) providers_.emplace_back(iid, QORBaseUnknown_var(provider));
}

void QORDocument::RemoveProvider(const QORIID& iid, QORBaseUnknown* provider) {
  std::erase_if(providers_, [&](const auto& entry) { return entry.first == iid && entry.second.Get() == provider; });
}

QORListValQORBaseUnknown_var QORDocument::ListProviders(const QORIID& iid) const {
  QORListValQORBaseUnknown_var providers;
  for (const auto& [answered, provider] : providers_)
    if (answered == iid) providers.Append(provider);
  return providers;
}

HRESULT QORDocument::GetVersion(int& major, int& minor) {
  if (lastSaveVersion_.empty()) {
    major = QORDocumentServices::kVersionMajor;
    minor = QORDocumentServices::kVersionMinor;
    return S_OK;
  }
  // "<Release>5/<Release><ServicePack>8/<ServicePack>", as QORDocumentServices::VersionText writes it.
  int release = 0, servicePack = 0;
  if (std::sscanf(lastSaveVersion_.c_str(), "<Release>%d/<Release><ServicePack>%d/<ServicePack>", &release,
                  &servicePack) != 2)
    return E_FAIL;
  major = release;
  minor = servicePack;
  return S_OK;
}
