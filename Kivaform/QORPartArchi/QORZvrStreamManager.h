#pragma once
// Batch operations on part documents (new, open, save, name, close), for the library's own callers such as
// copy and paste. Each answers a status; none throws.

#include <string>

#include "Host/Documents/QORDocument.h"

class QORZvrStreamManager {
 public:
  virtual ~QORZvrStreamManager() = default;

  /// A new part document; E_FAIL when none was made.
  static HRESULT NewPart(QORDocument_var& document);
  /// Opens the file as a document of that type; with `reuse` 1 a document open from that file is given.
  static HRESULT OpenPart(const QORUnicodeString& path, QORDocument_var& document, const char* type, int reuse);
  /// The document of that identifier; E_FAIL without identifier or when none is open.
  static HRESULT OpenPart(const std::string& identifier, QORDocument_var& document);
  /// Opens the file, whatever its document's type.
  static HRESULT OpenPart(const QORUnicodeString& path, QORDocument_var& document, int reuse);
  /// Saves to the file, which becomes the document's; E_FAIL without document or when the save fails.
  static HRESULT SavePartAs(const QORDocument_var& document, const QORUnicodeString& path);
  /// Saves to the file as a new document, under a new identifier.
  static HRESULT SavePartAsNew(const QORDocument_var& document, const QORUnicodeString& path);
  /// Saves `toSave` whenever `document` is saved.
  static HRESULT SetDocumentToSave(const QORDocument_var& document, const QORDocument_var& toSave);
  /// Names the file of the document's next plain save.
  static HRESULT SetName(const QORDocument_var& document, const QORUnicodeString& name);
  /// The file the document was saved to or opened from.
  static HRESULT GetName(const QORDocument_var& document, QORUnicodeString& name);
  /// Removes the document from the session.
  static HRESULT ClosePart(const QORDocument_var& document);
};
