#pragma once
// A container of a document. The document names it and keeps it; its late type is its kind ("RZLGeom",
// "QORMFBRP", "QORPrtCont" ...), so that other layers extend it through the dictionary: an extension that
// answers QORIContainerStream on that late type keeps its data in the document.
//
// Derived containers (the feature containers) write their own content before any payload.

#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORIStoredProjectFlag.h"
#include "Host/Documents/QORIUserId.h"
#include "Host/Runtime/QORMetaClass.h"

class QORStreamWriter;
class QORStreamReader;

class QORContainer : public QORIContainer, public QORILinkableObject, public QORIStoredProjectFlag, public QORIUserId {
  QOR_CLASS(QORContainer);

 public:
  QORContainer();
  /// A container named `name`, of the late type `lateType` (the name when null).
  explicit QORContainer(const char* name, const char* lateType = nullptr);
  ~QORContainer() override;

  QORString GetContainerName() override { return QORString(name_); }
  /// The name under which the document keeps the container.
  QORUnicodeString GetUserId() override { return QORUnicodeString(name_.c_str()); }
  /// A plain container has no members of its own.
  QORListValQORBaseUnknown_var ListMembers(const char* interfaceName) override;
  QORHandle<QORDocument> GetDocument() override;

  /// The event that a container's callback manager sends when its document removes it (on closing).
  static constexpr const char* kEvtRemoveContainer = "EvtRemoveContainer";
  QORHandle<QORContainer> GetContainer() override;

  /// The document without a reference, null once closed.
  QORDocument* Document() const { return document_; }
  /// The container that made this one as its member; null for a container of the document itself.
  QORContainer* Owner() const { return owner_; }
  /// The container of that name beside this one: among its owner's members, else among its document's.
  QORHandle<QORContainer> Sibling(const char* name) const;

  /// The container's own content, written at save before the payload of its extensions.
  virtual HRESULT WriteContent(QORStreamWriter& out);
  virtual HRESULT ReadContent(QORStreamReader& in);
  /// Called once every container of an opened document has read its content and payload, in document
  /// order: references between containers and documents are resolved here.
  virtual HRESULT AfterOpen();
  /// Called on the containers of every open document once another document `opened` has opened, so that
  /// references into it are found again.
  virtual void DocumentOpened(QORDocument* opened);
  /// Frees the content: called when the document closes, and when an open fails half way.
  virtual void Close();

  /// The project flags stored with the container by the save it was read from.
  HRESULT GetStoredProjectFlags(QORListValQORUnicodeString& flags) override;
  void SetStoredProjectFlags(QORListValQORUnicodeString flags);

  /// Load state: 0 not loaded (every query fails), 1 loaded without rebuild on save, 2 loaded.
  int GetLoadState() const { return loadState_; }
  void SetLoadState(int state) { loadState_ = state; }

 private:
  friend class QORDocument;
  friend class QORContainerOfContainers;
  QORContainer* owner_ = nullptr;
  std::string name_;
  QORDocument* document_ = nullptr;
  int loadState_ = 2;
  bool flagsStored_ = false;
  QORListValQORUnicodeString storedFlags_;
};
using QORContainer_var = QORHandle<QORContainer>;
