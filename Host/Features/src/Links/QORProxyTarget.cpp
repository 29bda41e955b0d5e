// Proxy targets: binding, locating and moving what a proxy stands for, and reading and writing it.

#include "Host/Features/QORProxyTarget.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QOROmbBindServices.h"
#include "Host/Runtime/QORAnswerer.h"

// Records the target twice: as a weak live pointer for quick access, and as document, container
// and identifier for finding it again later. Everything of the former target is cleared first, so
// an object that is not linkable is known by its live pointer alone, and null leaves the target
// empty.
void QORProxyTarget::Bind(QORBaseUnknown* target) {
  live_ = QORBaseUnknown_WR(target ? target->Identity() : nullptr);
  docId_.clear();
  path_ = QORUnicodeString();
  container_.clear();
  identifier_.clear();
  const auto object = target ? As<QORILinkableObject>(target) : QORILinkableObject_var();
  if (!object) return;
  const QORDocument_var document = object->GetDocument();
  const QORContainer_var container = object->GetContainer();
  if (document) {
    docId_ = document->GetDocId();
    path_ = document->StorageName();
  }
  if (container) container_ = container->GetContainerName().Str();
  const std::vector<unsigned char> identifier = object->GetPersistentIdentifier();
  identifier_.assign(identifier.begin(), identifier.end());
}

// Sets the names without any object; the live pointer is filled in by the first Locate that
// succeeds.
void QORProxyTarget::Name(std::string docId, QORUnicodeString path, std::string container,
                          std::vector<std::uint8_t> identifier) {
  live_.Clear();
  docId_ = std::move(docId);
  path_ = std::move(path);
  container_ = std::move(container);
  identifier_ = std::move(identifier);
}

void QORProxyTarget::MoveToDocument(const std::string& docId, const QORUnicodeString& path) {
  // The live object belongs to the former document. Left in place, it would be returned by Locate
  // in preference to the one in the new document.
  live_.Clear();
  docId_ = docId;
  path_ = path;
}

// Tries the live pointer first, then the names. It opens no document; that is left to Find.
QORBaseUnknown_var QORProxyTarget::Locate() const {
  if (const QORBaseUnknown_var live = live_.Get()) {
    const auto linkable = As<QORILinkableObject>(live);
    // An object that left its document is no target any longer.
    if (!linkable || linkable->GetDocument()) return live;
  }
  // Without an identifier only the live pointer could have led to the object.
  if (identifier_.empty()) return {};
  const QORDocument_var document = QORDocumentServices::FindDocument(docId_);
  const QORContainer_var container = document ? document->Container(container_.c_str()) : QORContainer_var();
  const auto context = container ? As<QORINamingContext>(container) : QORINamingContext_var();
  if (!context) return {};
  try {
    const QORBaseUnknown_var found = QOROmbBindServices::BindFromContext(
        std::vector<unsigned char>(identifier_.begin(), identifier_.end()), context);
    // The object found is kept as the live pointer, so the next call needs no search.
    live_ = QORBaseUnknown_WR(found.Get());
    return found;
  } catch (const QORThrown& thrown) {
    // Errors leave as QORThrown: a bind error is tested for by its class.
    if (!thrown->IsAKindOf("QORBindError")) thrown.Rethrow();
    // A failed bind is an ordinary outcome here: the error is flushed and the caller gets an empty
    // handle.
    thrown.Flush();
    return {};
  }
}

// Compares identities while the live object exists, otherwise the names, without locating
// anything. The path is left out of the comparison, so a document stored under another path still
// matches.
bool QORProxyTarget::Designates(QORBaseUnknown* object) const {
  if (!object) return false;
  if (live_.IsAlive()) return live_.GetRaw()->Identity() == object->Identity();
  if (identifier_.empty()) return false;
  QORProxyTarget other;
  other.Bind(object);
  return other.docId_ == docId_ && other.container_ == container_ && other.identifier_ == identifier_;
}

HRESULT QORProxyTarget::IsLoaded() const { return Locate() ? S_OK : E_FAIL; }

// E_FAIL means that the object was not found, E_NOINTERFACE that it was found but does not answer
// the interface. The target is emptied first, so no old object remains after a failure.
HRESULT QORProxyTarget::Find(const QORIID& iid, QORBaseUnknown_var& target, int mode) const {
  target = {};
  QORBaseUnknown_var found = Locate();
  // The document's latest file in this process is where it now lies, even when it was saved after the
  // target was bound.
  QORUnicodeString file = QORDocumentServices::LastStorageName(docId_);
  if (file.IsEmpty()) file = path_;
  // A file is opened only in mode 1 and only when the document is not open yet. If it is open,
  // Locate has already searched it and opening its file would add nothing.
  if (!found && mode == 1 && !identifier_.empty() && !file.IsEmpty() && !QORDocumentServices::FindDocument(docId_)) {
    QORDocument_var opened;
    // The file at that path may by now hold a different document, so its identifier is checked
    // before the search is repeated.
    if (SUCCEEDED(QORDocumentServices::OpenDocument(file, nullptr, 1, opened)) && opened->GetDocId() == docId_)
      found = Locate();
  }
  if (!found) return E_FAIL;
  target = QORQueryAnswerer(found.Get(), iid.Name());
  return target ? S_OK : E_NOINTERFACE;
}

// Made of the modification time and the update stamp, so a change in either makes it differ; the
// creation time is read but left out. An object that is no feature gives an empty stamp.
std::vector<std::uint8_t> QORProxyTarget::StampOf(QORBaseUnknown* object) {
  const auto feature = object ? As<QORISpecObject>(object) : QORISpecObject_var();
  std::int64_t created = 0;
  std::int64_t modified = 0;
  if (!feature || FAILED(feature->GetTimeStamps(created, modified))) return {};
  QORStreamWriter out;
  out.WriteI64(modified);
  out.WriteI64(feature->GetUpdateStamp());
  return out.Bytes();
}

// Writes the names only, since a live pointer means nothing outside this session. Read takes the
// four fields in the same order, and the linkable names and the proxy container both store targets
// in this form.
void QORProxyTarget::Write(QORStreamWriter& out) const {
  out.WriteText(docId_);
  out.WriteText(path_);
  out.WriteText(container_);
  out.WriteBlock(identifier_);
}

void QORProxyTarget::Read(QORStreamReader& in) {
  // The pointer belongs to the names about to be replaced and would otherwise win over them in
  // Locate.
  live_.Clear();
  docId_ = in.ReadText();
  path_ = in.ReadUnicode();
  container_ = in.ReadText();
  identifier_ = in.ReadBlock();
}
