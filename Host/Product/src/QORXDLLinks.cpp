// Links across documents: creating, following, repointing and removing them, and their up-to-date state.

#include "Host/Product/QORXDLLinks.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORProxyTarget.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Product/QORPrdContexts.h"
#include "Host/Product/QORPrdPublications.h"
#include "Host/Runtime/QORCallbackManager.h"
#include "Host/Runtime/QORSession.h"

namespace {

constexpr const char* kLinkType = kXDLLinkType;
constexpr const char* kTarget = "XDLTarget";
constexpr const char* kKind = "XDLKind";
constexpr const char* kRole = "XDLRole";
constexpr const char* kName = "XDLName";
/// The update stamp of the target when the link's reader last took it; no value while it has not.
constexpr const char* kTaken = "XDLTaken";

}  // namespace

QOR_DECLARE_STARTUPS(XDLLinks, {kLinkType,
                                "",
                                "",
                                "",
                                {{kTarget, QORAttr::Octets, 0, QORAttr::Neutral},
                                 {kKind, QORAttr::String, 0, QORAttr::Neutral},
                                 {kRole, QORAttr::String, 0, QORAttr::Neutral},
                                 {kName, QORAttr::String, 0, QORAttr::Neutral},
                                 {kTaken, QORAttr::Integer, 0, QORAttr::Neutral}}});

QOR_REGISTER(QORXDLInputExt)
    .Kind(2)
    .Base("QORSpecObjectExt")
    .Extends(kLinkType)
    .Answers<QORISpecObject, QORISpecUpdate, LifeCycleObject, QORIXDLInput>();
QOR_REGISTER(QORXDLLinkFactoryExt).Kind(2).Extends("QORFeatCont").Answers<QORIXDLLinkFactory>();

namespace {

/// The target a link records; false for a link whose record cannot be read.
bool RecordOf(const QORISpecObject_var& link, QORProxyTarget& target) {
  const auto access = As<QORISpecAttrAccess>(link);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kTarget);
  if (!key) return false;
  const QOROctets record = access->GetOctets(key);
  if (record.empty()) return false;
  try {
    QORStreamReader in(record);
    target.Read(in);
    return in.AtEnd();
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return false;
  }
}

void Record(const QORISpecObject_var& link, const QORProxyTarget& target) {
  const auto access = As<QORISpecAttrAccess>(link);
  QORStreamWriter out;
  target.Write(out);
  access->SetOctets(AttributeKeyOf(access, kTarget), out.Bytes());
}

/// The target of a new link: an object of another document that can be found again.
bool CanTarget(QORBaseUnknown* element, const QORDocument_var& own) {
  const auto linkable = element ? As<QORILinkableObject>(element) : QORILinkableObject_var();
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  return document && document != own && !linkable->GetPersistentIdentifier().empty();
}

/// The name under which the product of the element's document publishes it; empty when it does not.
QORUnicodeString PublishedName(QORBaseUnknown* element) {
  const QORDocument_var document = DocumentOf(QORBaseUnknown_var(element));
  const QORIProduct_var product = document ? PrdGiveDocRootProduct(document.Get()) : QORIProduct_var();
  const auto publications = product ? As<QORIPrdPublications>(product) : QORIPrdPublications_var();
  if (!publications) return {};
  QORListValQORUnicodeString names;
  QORListValQORBaseUnknown_var objects;
  publications->ListPublications(names, objects);
  for (int index = 1; index <= objects.Size(); ++index)
    if (objects[index] && objects[index]->Identity() == element->Identity()) return names[index];
  return {};
}

/// Tells the features that point at the link, through the operation given.
void TellPointing(const QORISpecObject_var& link, HRESULT (QORIXDLPointingObject::*operation)()) {
  const auto access = As<QORISpecAttrAccess>(link);
  for (const QORBaseUnknown_var& pointing :
       access->ListPointingObjects(QORIXDLPointingObject::IID(), 0, QORISpecAttrKey_var()))
    if (const auto told = As<QORIXDLPointingObject>(pointing)) (told.Get()->*operation)();
}

/// The target the link records, when its document is open; empty otherwise.
QORBaseUnknown_var OpenTargetOf(const QORISpecObject_var& link) {
  QORProxyTarget target;
  QORBaseUnknown_var found;
  if (!RecordOf(link, target) || FAILED(target.Find(QORBaseUnknown::IID(), found, 0))) return {};
  return found;
}

std::int64_t StampOf(const QORBaseUnknown_var& target) {
  const auto feature = target ? As<QORISpecObject>(target) : QORISpecObject_var();
  return feature ? feature->GetUpdateStamp() : 0;
}

/// Whether the target is as the reader last took it. A target whose document is not open cannot have changed
/// since; it is compared again once that document opens.
bool StandsAsTaken(const QORISpecObject_var& link) {
  const auto access = As<QORISpecAttrAccess>(link);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kTaken);
  if (!key || !access->TestAttributeValue(key)) return false;
  const QORBaseUnknown_var target = OpenTargetOf(link);
  return !target || StampOf(target) == access->GetInteger(key);
}

/// Whether the target waits for no update; one whose document is not open waits for none.
bool TargetIsUpToDate(const QORISpecObject_var& link) {
  const auto target = As<QORISpecObject>(OpenTargetOf(link));
  return !target || target->IsUpToDate(QORBaseUnknown_var());
}

/// The reader has the target as it now is; nothing is taken of a target whose document is not open.
void Take(const QORISpecObject_var& link) {
  const QORBaseUnknown_var target = OpenTargetOf(link);
  if (!target) return;
  const auto access = As<QORISpecAttrAccess>(link);
  access->SetInteger(AttributeKeyOf(access, kTaken), StampOf(target));
}

void Forget(const QORISpecObject_var& link) {
  const auto access = As<QORISpecAttrAccess>(link);
  access->UnsetAttributeValue(AttributeKeyOf(access, kTaken));
}

// A link reads its target as an input, across documents: what puts the target out of date puts the link out
// of date, and whatever reads the link; the update of the link brings its target up to date first. A target
// rebuilt after its reader took it puts the link out of date again.

void Follow(const QORISpecObject_var& link, QORBaseUnknown* target) {
  QORSpecAddINAttribute(link.Get(), target);
  QORBaseUnknown* self = link->Identity();
  QORCallbackManager* manager = GetDefaultCallbackManager(target);
  manager->RemoveCallbacksOn(QORSpecEventNames::UpdateStamp, self);
  manager->AddCallback(QORSpecEventNames::UpdateStamp, self, [self](auto...) {
    const auto followed = As<QORISpecObject>(QORBaseUnknown_var(self));
    if (followed && !StandsAsTaken(followed)) followed->MarkForRebuild();
  });
}

void StopFollowing(const QORISpecObject_var& link, QORBaseUnknown* target) {
  if (!target) return;
  QORSpecRemoveINAttribute(link.Get(), target);
  GetDefaultCallbackManager(target)->RemoveCallbacksOf(link->Identity());
}

void StopWaiting(const QORISpecObject_var& link) {
  GetDefaultCallbackManager(QORSession::GetPtrSession())
      ->RemoveCallbacksOn(QORSession::kDocumentEvent, link->Identity());
}

/// The target's document came: the link binds its target again, goes out of date and tells what points at it.
void TargetArrived(const QORISpecObject_var& link) {
  const QORBaseUnknown_var target = OpenTargetOf(link);
  if (!target) return;
  StopWaiting(link);
  Follow(link, target.Get());
  link->MarkForRebuild();
  TellPointing(link, &QORIXDLPointingObject::TargetLoaded);
}

/// While its target's document is not open, a link listens to the session's documents for it.
void WaitForTarget(const QORISpecObject_var& link) {
  QORBaseUnknown* self = link->Identity();
  QORSession* session = QORSession::GetPtrSession();
  StopWaiting(link);
  GetDefaultCallbackManager(session)->AddCallback(QORSession::kDocumentEvent, self, [self](auto...) {
    TargetArrived(As<QORISpecObject>(QORBaseUnknown_var(self)));
  });
}

/// Points the link at an element, which its reader has yet to take.
void Aim(const QORISpecObject_var& link, QORBaseUnknown* element) {
  StopFollowing(link, OpenTargetOf(link).Get());
  Forget(link);
  QORProxyTarget target;
  target.Bind(element);
  Record(link, target);
  const auto access = As<QORISpecAttrAccess>(link);
  access->SetString(AttributeKeyOf(access, kName), PublishedName(element));
  StopWaiting(link);
  Follow(link, element);
}

}  // namespace

QORIXDLLinkFactory_var QORXDLLinkServices::GetLinkContainer(QORILinkableObject* inDocument, int) {
  const QORDocument_var document = inDocument ? inDocument->GetDocument() : QORDocument_var();
  QORIContainer_var container;
  if (!document || FAILED(document->GetSpecContainer(container))) return {};
  return As<QORIXDLLinkFactory>(container);
}

// The link.

QORISpecObject_var QORXDLInputExt::Link() const { return As<QORISpecObject>(QORBaseUnknown_var(Identity())); }

HRESULT QORXDLInputExt::GetPointedElement(QORBaseUnknown_var& element, int load) {
  element = {};
  const QORISpecObject_var link = Link();
  QORProxyTarget target;
  if (!RecordOf(link, target)) return E_FAIL;
  const bool wasOpen = static_cast<bool>(QORDocumentServices::FindDocument(target.GetDocId()));
  // Loaded here, the target is told of once, below, and not by the opening too.
  if (!wasOpen && load) StopWaiting(link);
  if (FAILED(target.Find(QORBaseUnknown::IID(), element, load ? 1 : 0))) {
    if (!wasOpen) WaitForTarget(link);
    return E_FAIL;
  }
  // The target's document may have been saved since the link was made: the link keeps its file, to
  // open it from there once it is closed.
  const QORDocument_var document = DocumentOf(element);
  if (document && !document->StorageName().IsEmpty() && document->StorageName() != target.GetStorageName()) {
    target.Bind(element.Get());
    Record(link, target);
  }
  Follow(link, element.Get());
  if (!wasOpen) TellPointing(link, &QORIXDLPointingObject::TargetLoaded);
  return S_OK;
}

int QORXDLInputExt::IsUpToDate(QORBaseUnknown_var context) {
  const QORISpecObject_var link = Link();
  if (!StandsAsTaken(link)) return 0;
  if (QORSpecObjectExt::IsUpToDate(context)) return 1;
  if (!TargetIsUpToDate(link)) return 0;
  // The link's own mark tells that its target changed, or that the target's document closed or opened: a
  // target as its reader took it that waits for no update has not changed since. The mark goes, so that the
  // target's next change puts the link out of date again, and what reads through it.
  QORSpecObjectExt::SetUpToDate(1);
  return 1;
}

void QORXDLInputExt::SetUpToDate(int upToDate) {
  if (upToDate)
    Take(Link());
  else
    Forget(Link());
  QORSpecObjectExt::SetUpToDate(upToDate);
}

HRESULT QORXDLInputExt::GetLinkName(QORUnicodeString& name) {
  const auto access = As<QORISpecAttrAccess>(Link());
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kName);
  const QORUnicodeString stored = key ? access->GetString(key) : QORUnicodeString();
  if (stored.IsEmpty()) return E_FAIL;
  name = stored;
  return S_OK;
}

HRESULT QORXDLInputExt::Repoint(QORILinkableObject* inDocument) {
  const QORDocument_var document = inDocument ? inDocument->GetDocument() : QORDocument_var();
  QORProxyTarget target;
  if (!document || !RecordOf(Link(), target)) return E_FAIL;
  target.MoveToDocument(document->GetDocId(), document->StorageName());
  QORBaseUnknown_var found;
  if (FAILED(target.Find(QORBaseUnknown::IID(), found, 0))) return E_FAIL;
  Aim(Link(), found.Get());
  TellPointing(Link(), &QORIXDLPointingObject::LinkRevaluated);
  return S_OK;
}

HRESULT QORXDLInputExt::SetPointedElement(QORBaseUnknown* element) {
  const QORISpecObject_var link = Link();
  if (!CanTarget(element, DocumentOf(link))) return E_INVALIDARG;
  Aim(link, element);
  TellPointing(link, &QORIXDLPointingObject::LinkRerouted);
  return S_OK;
}

HRESULT QORXDLInputExt::GetLinkKind(QORString& kind, QORString& role) {
  const auto access = As<QORISpecAttrAccess>(Link());
  kind = access->GetString(AttributeKeyOf(access, kKind)).ToString();
  role = access->GetString(AttributeKeyOf(access, kRole)).ToString();
  return S_OK;
}

HRESULT QORXDLInputExt::GetTargetMoniker(std::vector<std::uint8_t>& moniker) {
  QORProxyTarget target;
  if (!RecordOf(Link(), target) || target.GetDocId().empty()) return E_FAIL;
  moniker.assign(target.GetDocId().begin(), target.GetDocId().end());
  return S_OK;
}

// The factory.

HRESULT QORXDLLinkFactoryExt::CreateLink(const QORListValQORBaseUnknown_var& path, const char* kind, const char* role,
                                         QORBaseUnknown_var& link) {
  link = {};
  const QORIContainer_var container = As<QORIContainer>(QORBaseUnknown_var(Identity()));
  const auto own = As<QORILinkableObject>(QORBaseUnknown_var(Identity()));
  if (path.Size() == 0 || !container || !own) return E_INVALIDARG;
  QORBaseUnknown* element = path[path.Size()].Get();
  if (!CanTarget(element, own->GetDocument())) return E_INVALIDARG;
  const QORISpecObject_var startUp = FindStartUp("QORISpecObject", kLinkType, kLinkType, container);
  const QORISpecObject_var made =
      startUp ? startUp->Instanciate(QORUnicodeString(), container, 0) : QORISpecObject_var();
  if (!made) return E_FAIL;
  const auto access = As<QORISpecAttrAccess>(made);
  access->SetString(AttributeKeyOf(access, kKind), QORUnicodeString(kind ? kind : ""));
  access->SetString(AttributeKeyOf(access, kRole), QORUnicodeString(role ? role : ""));
  Aim(made, element);
  // Made for an element that its reader copies as it now is.
  As<QORISpecObject>(made)->SetUpToDate(1);
  link = made;
  return S_OK;
}

HRESULT QORXDLLinkFactoryExt::RemoveLink(const QORBaseUnknown_var& link) {
  const QORISpecObject_var feature = link ? As<QORISpecObject>(link) : QORISpecObject_var();
  if (!feature || !feature->IsSubTypeOf(kLinkType) || feature->GetFeatContainer() != QORBaseUnknown_var(Identity()))
    return E_INVALIDARG;
  As<LifeCycleObject>(feature)->remove(0);
  return S_OK;
}
