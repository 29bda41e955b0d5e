#pragma once
// Documents: made, saved to one file, opened again, closed.
//
// A file holds a signature, the format version, the length of its body, the body and a checksum of the
// body. A save writes a file beside its target, flushes it and renames it over the target, so that a save
// that fails or is killed leaves the old file whole. An open reads and checks the whole file, builds the
// document apart, and registers it only once every container has read its content: a file that is
// truncated, altered, foreign or newer gives a QORDocumentError naming it, and leaves nothing open.

#include <functional>
#include <string>
#include <vector>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIDocId.h"

class QORDocumentServices {
 public:
  /// Format version written, and the newest read. Minor 10 keeps every parameter of a feature's error.
  static constexpr std::uint16_t kVersionMajor = 5;
  static constexpr std::uint16_t kVersionMinor = 10;

  /// Makes a document of a type, with the containers of its type in order: "QORPart" and "QORShape" get
  /// "QORPrtCont", "RZLGeom", "QORMFBRP" and "QORBRepModeContainer"; "QORfct" gets "QORFeatCont"; "QORAssembly"
  /// (an assembly's products) gets "QORProductCont".
  static HRESULT New(const char* type, QORDocument_var& document);
  /// S_OK for a type of catalog document ("QORfct", "feat"), whose features other documents point at without
  /// holding them; S_FALSE for another type, E_INVALIDARG for none.
  static HRESULT IsCatalogType(const char* type);
  /// Opens a file; throws a QORDocumentError when it cannot.
  static QORDocument_var Open(const QORUnicodeString& path);
  /// The document of the identifier: the open one, else the one its file holds when that file holds a
  /// document of that identifier. E_FAIL, nothing left open, when neither; `mode` is kept for callers that
  /// ask for a document opened apart, which this host does not make.
  static HRESULT Open(QORIDocId* identifier, QORDocument_var& document, int mode);
  /// Opens a file and answers a status: E_FAIL, nothing left open, when the file cannot be opened or holds a
  /// document that is no kind of `type` (any type for null). With `reuse` 1 a document already open from
  /// that file is given instead of a second one.
  static HRESULT OpenDocument(const QORUnicodeString& path, const char* type, int reuse, QORDocument_var& document);
  /// The open document saved to or opened from that file, or empty.
  static QORDocument_var FindDocumentByPath(const QORUnicodeString& path);
  /// Saves to the document's storage name; fails with E_FAIL when it has none.
  static void Save(const QORDocument_var& document);
  /// Saves to `path`, which becomes the storage name; throws a QORDocumentError when it cannot.
  static void SaveAs(const QORDocument_var& document, const QORUnicodeString& path);
  /// Saves as a new document: the document takes a new identifier before it is written, so that the links
  /// of other documents to the old one do not follow it; a failed save gives the old identifier back.
  static void SaveAsNew(const QORDocument_var& document, const QORUnicodeString& path);
  /// Closes: the document's extensions learn that its component is removed, every container frees its content
  /// and the document leaves the open list.
  static void Close(const QORDocument_var& document);

  /// Brackets a batch of opens: until the outermost bracket closes, the documents already open hear of no
  /// document the batch opens (their containers resolve no link into it yet); then they hear of each one
  /// still open, in the order they were opened. Brackets nest; closing one that is not open does nothing.
  static void StartOpenBracket();
  static void EndOpenBracket();
  static int IsInOpenBracket();

  /// The open document of this identifier, or empty.
  static QORDocument_var FindDocument(const std::string& docId);
  /// The file that the document of this identifier was last saved to or opened from in this process, open or
  /// closed since; empty when it never was.
  static QORUnicodeString LastStorageName(const std::string& docId);
  static std::vector<QORDocument_var> ListOpenDocuments();

  /// Makes a container of a kind; a kind nobody registered gets a plain QORContainer.
  using ContainerMaker = std::function<QORContainer_var(const char* name)>;
  static void RegisterContainerKind(const char* lateType, ContainerMaker maker);
  /// Forgets a kind's maker: a library that registered one withdraws it before it is unloaded.
  static void UnregisterContainerKind(const char* lateType);
  static QORContainer_var MakeContainer(const char* name, const char* lateType);

  /// The version text of the document's last save (VersionText of the release that saved it); "" for a
  /// document never saved. E_POINTER without document.
  static HRESULT GetDocumentLastSaveVersion(const QORDocument* document, std::string& version);
  /// The text a save records as its version: "<Release>5/<Release><ServicePack>7/<ServicePack>".
  static std::string VersionText();

 private:
  static void Register(const QORDocument_var& document);
  /// Tells the containers of the other open documents that `document` is open.
  static void AnnounceOpened(const QORDocument_var& document);
};

/// S_OK while documents are being opened (within an open bracket), S_FALSE otherwise.
inline HRESULT QORIsOpenStarted() { return QORDocumentServices::IsInOpenBracket() ? S_OK : S_FALSE; }
