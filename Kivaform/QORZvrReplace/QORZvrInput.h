#pragma once
// One attribute of a feature in a generic edit specification: the key, the feature that holds it, the link
// it holds or the new one a caller set, and the replace object that re-points the attribute.
//
// The replace object is made on first need from the input itself, and reused by every later check and
// replace until `Reset`. The input refers to its specification without holding it.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/QORZvrReplace/QORIZviGenericEdit.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceObject.h"
#include "Kivaform/QORZvrReplace/QORZvrLeakTracked.h"

class QORZvrInput : public QORZvrLeakTracked<QORZvrInput, QORIZviInput> {
  QOR_CLASS(QORZvrInput);

 public:
  /// An input on the specification alone: it accepts every link and only stores it.
  explicit QORZvrInput(QORIZviSpecification* specification);
  /// The input of attribute `key` of `access`, named after the key.
  QORZvrInput(QORIZviSpecification* specification, const QORISpecAttrAccess_var& access,
              const QORISpecAttrKey_var& key);
  QORZvrInput(const QORZvrInput&) = delete;
  QORZvrInput& operator=(const QORZvrInput&) = delete;
  ~QORZvrInput() override;

  HRESULT GetIdentifier(QORUnicodeString& identifier) override;
  HRESULT GetNlsName(QORUnicodeString& name) override;
  HRESULT GetRefSpecification(QORIZviSpecification_var& specification) override;
  HRESULT GetLink(QORIZviLink_var& link) override;
  bool IsInputValuated() override;
  bool IsLinkAcceptable(const QORIZviLink_var& link) override;
  HRESULT SetLink(const QORIZviLink_var& link, unsigned char propagate) override;
  HRESULT IsManualRerouteNeeded(unsigned char& needed) override;
  void Reset() override;
  HRESULT GetReplaceObjectForReplaceLinkCmd(QORMcoReplaceObject*& replace) override;

  HRESULT GetRefSpecAttributeKey(QORISpecAttrKey_var& key) const;
  HRESULT GetRefSpecAttributeAccess(QORISpecAttrAccess_var& access) const;
  /// True when the editor of the feature's document lets a replace propagate to sub-element users.
  bool CanReplaceViewerBeLaunched();

 private:
  /// Makes the replace object when missing; E_FAIL when it cannot be made.
  HRESULT InitReplaceObject();
  /// Re-points the attribute and then, as the replace viewer would, the users of its sub-elements.
  HRESULT SetLinkAndPropagate();
  /// Re-points the attribute alone.
  HRESULT SetLinkWithoutPropagation();
  bool HasAttribute() const { return key_ && access_; }

  QORUnicodeString identifier_;
  QORBaseUnknown_WR specification_;
  QORISpecAttrKey_var key_;
  QORISpecAttrAccess_var access_;
  QORIZviLink_var link_;
  QORMcoReplaceObject_var replace_;
};
using QORZvrInput_var = QORHandle<QORZvrInput>;
