#pragma once
// The generic edit of a feature: a specification lists the feature's inputs (one per attribute kept) and
// its literals (the parameters it publishes); each input holds the link that its attribute designates and
// can be re-pointed to another object through the replace engine.
//
//   QORIZviSpecification_var specification;
//   QORZvrGenericSpecFactory::CreateSpecAndInputsFromFeature(feature, 1, 1, 1, 1, specification);
//   QORIZviInput_var input;
//   QORIZviLink_var link;
//   if (SUCCEEDED(specification->GetInput("Profile", input)) &&
//       SUCCEEDED(QORZvrGenericSpecFactory::CreateLinkFromPointedObject(newSketch, link)))
//     input->SetLink(link, 0);

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORMcoReplaceObject;
class QORIZviSpecification;
class QORIZviInput;
class QORIZviLink;
using QORIZviSpecification_var = QORHandle<QORIZviSpecification>;
using QORIZviInput_var = QORHandle<QORIZviInput>;
using QORIZviLink_var = QORHandle<QORIZviLink>;

class QORIZviSpecification : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviSpecification);

 public:
  /// The described object as a user designates it: a B-rep feature gives its one sub-element, a feature
  /// that is not shown on its own the father of the root set shown in its place.
  virtual HRESULT GetAssociatedObject(QORBaseUnknown_var& object) = 0;
  /// The display name of the associated object; E_FAIL when it has none.
  virtual HRESULT GetIdentifier(QORUnicodeString& identifier) = 0;
  /// Appends the inputs; E_FAIL when there are none or `inputs` was not empty.
  virtual HRESULT GetListOfInputs(QORListValQORBaseUnknown_var& inputs) = 0;
  /// The input of that identifier; an input error when there is none.
  virtual HRESULT GetInput(const QORUnicodeString& identifier, QORIZviInput_var& input) = 0;
  /// Every entry must be an input; otherwise nothing changes.
  virtual HRESULT SetListOfInputs(const QORListValQORBaseUnknown_var& inputs) = 0;
  virtual bool HasNoInput() = 0;
  /// Appends the parameters that the associated object publishes, collected once.
  virtual HRESULT GetListOfLiterals(QORListValQORBaseUnknown_var& literals) = 0;
  /// Cleans the colours and attributes of an editable datum import whose product input is broken.
  virtual HRESULT Clean() = 0;
};

class QORIZviInput : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviInput);

 public:
  /// The name of the attribute key; E_FAIL for an input without key.
  virtual HRESULT GetIdentifier(QORUnicodeString& identifier) = 0;
  /// The name to show for the attribute.
  virtual HRESULT GetNlsName(QORUnicodeString& name) = 0;
  /// The owning specification, empty once it is gone.
  virtual HRESULT GetRefSpecification(QORIZviSpecification_var& specification) = 0;
  /// The link set on the input, or the one that the attribute holds now.
  virtual HRESULT GetLink(QORIZviLink_var& link) = 0;
  virtual bool IsInputValuated() = 0;
  /// True when the attribute may be re-pointed to the link's object; the object's path is then kept for the
  /// replace.
  virtual bool IsLinkAcceptable(const QORIZviLink_var& link) = 0;
  /// Re-points the attribute to the link's object, with its sub-elements' users when `propagate` is set and
  /// the document's editor allows it.
  virtual HRESULT SetLink(const QORIZviLink_var& link, unsigned char propagate) = 0;
  /// 1 when sub-elements of the pointed element have users to re-point too.
  virtual HRESULT IsManualRerouteNeeded(unsigned char& needed) = 0;
  /// Releases the replace object of the input.
  virtual void Reset() = 0;
  /// The input's replace object, without a reference: the input keeps it.
  virtual HRESULT GetReplaceObjectForReplaceLinkCmd(QORMcoReplaceObject*& replace) = 0;
};

class QORIZviLink : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviLink);

 public:
  virtual HRESULT GetPointedSpecification(QORIZviSpecification_var& specification) = 0;
  /// Stores even an empty specification, which it then reports as E_FAIL.
  virtual HRESULT SetPointedSpecification(const QORIZviSpecification_var& specification) = 0;
  /// The pointed object as a user designates it (see `QORIZviSpecification::GetAssociatedObject`).
  virtual HRESULT GetPointedObject(QORBaseUnknown_var& object) = 0;
  /// True when the link designates nothing that a specification can be made on.
  virtual bool IsLinkBroken() = 0;
};
