// Linkable names: building the name of an object, reading it back, and the document identifier it holds.

#include "Host/Features/QORLinkableNames.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QOROmbBindServices.h"
#include "Host/Features/QORProxyTarget.h"
#include "Host/Features/QORSpecAttribute.h"
#include "Host/Features/QORSpecObject.h"

namespace {

QOROctets BytesOf(const QORProxyTarget& target) {
  QORStreamWriter out;
  target.Write(out);
  return out.Bytes();
}

/// The target a name records; false for bytes that are no name.
bool ReadName(const QOROctets& name, QORProxyTarget& target) {
  // No bytes at all is the ordinary case of an object without a name, answered before a reader is
  // made.
  if (name.empty()) return false;
  try {
    QORStreamReader in(name);
    target.Read(in);
    // Bytes left over after the target mean that this is no name, even though the target itself
    // could be read.
    return in.AtEnd();
  } catch (const QORThrown& thrown) {
    // A read error only means false here, so it is flushed and not passed on. The target may be
    // partly filled by then, and callers use it only after true.
    thrown.Flush();
    return false;
  }
}

/// The persistent identifier of feature `number` of a container, as QORSpecObject gives it.
std::vector<std::uint8_t> FeatureIdentifier(const std::string& container, std::int32_t number) {
  // The layout is the container's name, a zero byte, then the number in four bytes with the
  // highest first. For container "Part" and number 258 that is P, a, r, t, 0, 0, 0, 1, 2.
  std::vector<std::uint8_t> identifier(container.begin(), container.end());
  identifier.push_back(0);
  for (int shift = 24; shift >= 0; shift -= 8) identifier.push_back(static_cast<std::uint8_t>(number >> shift));
  return identifier;
}

// Builds the name from the recorded place alone, since a pending link has no object to bind to.
// The path stays empty, so the document has to be found by its identifier.
QOROctets NameOfPending(const QORSpecTarget& pending, const QORSpecObject& owner) {
  const QORDocument* own = owner.Container() ? owner.Container()->Document() : nullptr;
  const QORSpecPlace& place = pending.Place();
  std::string docId = place.docId;
  // A place without a document identifier lies in the owner's own document. An owner outside any
  // document leaves the identifier empty.
  if (docId.empty() && own) docId = own->GetDocId();
  QORProxyTarget target;
  target.Name(docId, QORUnicodeString(), place.container, FeatureIdentifier(place.container, place.number));
  return BytesOf(target);
}

}  // namespace

// An object without a persistent identifier gets an empty name: QORProxyTarget could not find it
// again from the other fields.
QOROctets QORGetLinkableName(QORBaseUnknown* object) {
  const auto linkable = object ? As<QORILinkableObject>(object) : QORILinkableObject_var();
  if (!linkable || linkable->GetPersistentIdentifier().empty()) return {};
  QORProxyTarget target;
  target.Bind(object);
  return BytesOf(target);
}

QOROctets GetSpecObjectName(const QORISpecObject_var& feature, const QORISpecAttrKey_var& key, int index) {
  auto* owner = feature ? dynamic_cast<QORSpecObject*>(feature->GetImpl(0)) : nullptr;
  // The key lends only its name; the attribute is looked up on the feature given, so a key taken
  // from another feature works when the names agree.
  const QORSpecAttribute* attribute = owner && key ? owner->FindAttribute(key->GetName().Str()) : nullptr;
  const QORSpecValue* value = attribute ? attribute->Value(index) : nullptr;
  const auto* target = value ? std::get_if<QORSpecTarget>(value) : nullptr;
  if (!target) return {};
  // Pending comes first because such a target is named from its place. A resolved one is named
  // from the feature it leads to, and only without one from the foreign object.
  if (target->IsPending()) return NameOfPending(*target, *owner);
  QORSpecObject* pointed = QORSpecAttribute::FeatureOf(*target);
  if (pointed) return QORGetLinkableName(pointed);
  return target->foreign ? QORGetLinkableName(target->foreign.Get()) : QOROctets();
}

// Gives an empty string for bytes that cannot be read as a name.
std::string QORGetDocIdOfName(const QOROctets& name) {
  QORProxyTarget target;
  return ReadName(name, target) ? target.GetDocId() : std::string();
}

// Only the document's identifier and path change. The container and the feature identifier stay,
// so the name then means the feature with the same identifier in the other document. On
// E_INVALIDARG the name is left as it was.
HRESULT QORReplaceDocInfo(QOROctets& name, QORIDocId* document) {
  QORProxyTarget target;
  if (!document || !ReadName(name, target)) return E_INVALIDARG;
  target.MoveToDocument(document->GetIdentifier(), document->GetStorageName());
  name = BytesOf(target);
  return S_OK;
}

// Never returns null: an unreadable name, a document other than the bound one, a missing object
// and an interface it does not answer all end in a QORBindError carrying the document identifier.
QORBaseUnknown_var QORBindInterface_B(const QOROctets& name, const QORIID& iid, QORIBindParameters* parameters) {
  QORProxyTarget target;
  QORBaseUnknown_var found;
  // With a bound document the name must belong to it and Find gets mode 0; without one, mode 1
  // lets Find open the document's file.
  const QORDocument_var bound = parameters ? parameters->GetBoundDocument() : QORDocument_var();
  // Bound in a document of their own, the parameters open nothing else.
  if (ReadName(name, target) && (!bound || bound->GetDocId() == target.GetDocId()))
    target.Find(iid, found, bound ? 0 : 1);
  if (!found) QORThrowError<QORBindError>(__FILE__, __LINE__, QORUnicodeString(target.GetDocId().c_str()));
  return found;
}
