#pragma once
// A document: a type ("QORPart", "QORShape", "QORfct"), an identifier, the file it was saved to or opened
// from, and its containers in order. The document is its own compound container.

#include <cstdint>
#include <string>
#include <vector>

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORICompoundContainer.h"
#include "Host/Documents/QORIContainerOfDocument.h"
#include "Host/Documents/QORIPartDoc.h"
#include "Host/Runtime/QORMetaClass.h"

class QORDocument : public QORICompoundContainer, public QORIPartDoc, public QORIContainerOfDocument {
  QOR_CLASS(QORDocument);

 public:
  QORDocument();
  QORDocument(const char* type, std::string docId);
  ~QORDocument() override;

  const char* GetType() const { return type_.c_str(); }
  /// The identifier of the document, kept over save and open.
  const std::string& GetDocId() const { return docId_; }
  /// The file the document was last saved to or opened from; empty for a new document.
  const QORUnicodeString& StorageName() const { return storageName_; }
  /// Names the file of the next plain save.
  void SetStorageName(const QORUnicodeString& name) { storageName_ = name; }
  /// The compound container: the document itself.
  QORBaseUnknown_var GetCompoundContainer();

  QORListValQORBaseUnknown_var ListMembers(const char* interfaceName) override;
  QORBaseUnknown_var FindMember(const char* name) override;
  /// Read from the version text of the last save.
  HRESULT GetVersion(int& major, int& minor) override;
  /// Its "QORPrtCont" container, or its "QORFeatCont" one; E_FAIL without either.
  HRESULT GetSpecContainer(QORIContainer_var& container) override;
  /// The container of this name, empty when there is none.
  QORContainer_var Container(const char* name) const;
  const std::vector<QORContainer_var>& Containers() const { return containers_; }
  /// Adds a container at the end; fails when one of the same name is there.
  HRESULT AddContainer(const QORContainer_var& container);

  /// Asks that `other` be saved whenever this document is.
  void SetDocumentToSave(QORDocument* other);
  const std::vector<std::string>& DocumentsToSave() const { return toSave_; }

  /// Objects that serve the document for one interface (update providers, parameter providers ...), in the
  /// order they were added.
  void AddProvider(const QORIID& iid, QORBaseUnknown* provider);
  void RemoveProvider(const QORIID& iid, QORBaseUnknown* provider);
  QORListValQORBaseUnknown_var ListProviders(const QORIID& iid) const;

  /// 1 from creation or opening until closing.
  int IsOpen() const { return open_ ? 1 : 0; }
  /// The tessellated-representation stream that documents of older releases kept beside their containers:
  /// null when the document has none. It is saved with the document and read back with it.
  const std::vector<std::uint8_t>* GetStoredPlqStream() const { return hasPlqStream_ ? &plqStream_ : nullptr; }
  void SetStoredPlqStream(std::vector<std::uint8_t> bytes) {
    plqStream_ = std::move(bytes);
    hasPlqStream_ = true;
  }

  /// The version text of the last save ("" for a document never saved).
  const std::string& LastSaveVersion() const { return lastSaveVersion_; }
  void SetLastSaveVersion(std::string version) { lastSaveVersion_ = std::move(version); }

 private:
  friend class QORDocumentServices;
  void CloseContainers();
  std::string type_;
  std::string docId_;
  QORUnicodeString storageName_;
  std::vector<QORContainer_var> containers_;
  std::vector<std::string> toSave_;
  std::string lastSaveVersion_;
  std::vector<std::uint8_t> plqStream_;
  bool hasPlqStream_ = false;
  std::vector<std::pair<QORIID, QORBaseUnknown_var>> providers_;
  bool open_ = true;
};
using QORDocument_var = QORHandle<QORDocument>;
