#pragma once
// The identifier of a document as a link names it: the document's identifier, kept over save and open, and
// the file it was last saved to, where it can be opened from while it is not open.

#include <string>

#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

class QORDocument;

class QORIDocId : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDocId);

 public:
  virtual std::string GetIdentifier() = 0;
  /// The file of the document; empty for a document never saved.
  virtual QORUnicodeString GetStorageName() = 0;
};
using QORIDocId_var = QORHandle<QORIDocId>;

/// A document identifier taken from a document, or given by its parts.
class QORDocId : public QORIDocId {
  QOR_CLASS(QORDocId);

 public:
  QORDocId() = default;
  QORDocId(std::string identifier, QORUnicodeString storageName)
      : identifier_(std::move(identifier)), storageName_(std::move(storageName)) {}

  /// The identifier of an open document; empty without document.
  static QORIDocId_var Of(const QORDocument* document);

  std::string GetIdentifier() override { return identifier_; }
  QORUnicodeString GetStorageName() override { return storageName_; }

 private:
  std::string identifier_;
  QORUnicodeString storageName_;
};
