#pragma once
// Links across documents. A feature of one document that points at an object of another holds a link
// object in place of that object: the link lives in the pointing document, as a feature of its
// specification container, so that it is saved and read with it; it names its target by the target
// document's identifier and file, the target's container and its persistent identifier there, and binds to
// the target whenever that document is open, however late it is opened. A link reads its target as an input
// across documents, so that what reads the link follows the target's changes, and a link whose target's
// document was not open tells what points at it once that document opens.
//
// A link is up to date while its target is as its reader last took it: the target's changes put it out of
// date, whatever its own updates, and the reader, having taken the target anew, sets it up to date. A new
// link stands for its target as it is made; a link pointed elsewhere waits for its reader.

#include <cstdint>
#include <vector>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORString.h"

/// The start-up of links across documents.
inline constexpr const char* kXDLLinkType = "QORXDLLink";

/// A link to an object of another document.
class QORIXDLInput : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIXDLInput);

 public:
  /// The object the link points at; E_FAIL while its document is not open, unless `load` is 1: the document
  /// is then opened from its file first.
  virtual HRESULT GetPointedElement(QORBaseUnknown_var& element, int load) = 0;
  /// The name the target was published under by its document's product when the link was made; E_FAIL for
  /// a link to an object that was not published.
  virtual HRESULT GetLinkName(QORUnicodeString& name) = 0;
  /// Points the link at the object of the same container and persistent identifier in the document of
  /// `inDocument` (any object of that document); E_FAIL, the link unchanged, when that document holds none.
  virtual HRESULT Repoint(QORILinkableObject* inDocument) = 0;
  /// Points the link at another object of another document; E_INVALIDARG, the link unchanged, for an object
  /// that cannot be named or lies in the link's own document.
  virtual HRESULT SetPointedElement(QORBaseUnknown* element) = 0;
  /// The kind and role the link was made with ("RefRef", "Geometry").
  virtual HRESULT GetLinkKind(QORString& kind, QORString& role) = 0;
  /// The identifier of the target's document, as the document framework names the documents of links, even
  /// while that document is not open; E_FAIL for a link that records no target.
  virtual HRESULT GetTargetMoniker(std::vector<std::uint8_t>& moniker) = 0;
};
using QORIXDLInput_var = QORHandle<QORIXDLInput>;

/// An object that points at a link across documents, told when the link changes. The link tells the
/// features that point at it through their attributes.
class QORIXDLPointingObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIXDLPointingObject);

 public:
  /// The target's document was opened to reach it.
  virtual HRESULT TargetLoaded() = 0;
  /// The link points at another object.
  virtual HRESULT LinkRerouted() = 0;
  /// The link points at the same object in another document.
  virtual HRESULT LinkRevaluated() = 0;
};
using QORIXDLPointingObject_var = QORHandle<QORIXDLPointingObject>;

/// Makes and removes the links of a document; answered by its specification container.
class QORIXDLLinkFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIXDLLinkFactory);

 public:
  /// A new link to the last object of `path` (the objects from the target's document down to the target),
  /// of a kind and role; E_INVALIDARG for an empty path, or a target that cannot be named or lies in this
  /// container's document.
  virtual HRESULT CreateLink(const QORListValQORBaseUnknown_var& path, const char* kind, const char* role,
                             QORBaseUnknown_var& link) = 0;
  /// Removes a link of this container; E_INVALIDARG for anything else.
  virtual HRESULT RemoveLink(const QORBaseUnknown_var& link) = 0;
};
using QORIXDLLinkFactory_var = QORHandle<QORIXDLLinkFactory>;

class QORXDLLinkServices {
 public:
  QORXDLLinkServices() = delete;
  /// The factory of the links of the document that `inDocument` lives in: its specification container.
  /// Every document with one has it, so `create` changes nothing; empty without such a document.
  static QORIXDLLinkFactory_var GetLinkContainer(QORILinkableObject* inDocument, int create);
};

/// The link behaviour of a link feature.
class QORXDLInputExt : public QORSpecObjectExt, public QORIXDLInput {
  QOR_CLASS(QORXDLInputExt);

 public:
  int IsUpToDate(QORBaseUnknown_var context) override;
  /// Up to date: the reader has the target as it now is, which the link takes note of.
  void SetUpToDate(int upToDate) override;
  HRESULT GetPointedElement(QORBaseUnknown_var& element, int load) override;
  HRESULT GetLinkName(QORUnicodeString& name) override;
  HRESULT Repoint(QORILinkableObject* inDocument) override;
  HRESULT SetPointedElement(QORBaseUnknown* element) override;
  HRESULT GetLinkKind(QORString& kind, QORString& role) override;
  HRESULT GetTargetMoniker(std::vector<std::uint8_t>& moniker) override;

 private:
  QORISpecObject_var Link() const;
};

/// The link factory of a specification container.
class QORXDLLinkFactoryExt : public QORIXDLLinkFactory {
  QOR_CLASS(QORXDLLinkFactoryExt);

 public:
  HRESULT CreateLink(const QORListValQORBaseUnknown_var& path, const char* kind, const char* role,
                     QORBaseUnknown_var& link) override;
  HRESULT RemoveLink(const QORBaseUnknown_var& link) override;
};
