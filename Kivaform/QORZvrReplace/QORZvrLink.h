#pragma once
// What an input of a generic edit points at: an object a caller gives, a specification, or the current
// value of an attribute, which the link reads on first demand and keeps.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttrKey.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORZvrReplace/QORIZviGenericEdit.h"
#include "Kivaform/QORZvrReplace/QORZvrLeakTracked.h"

class QORZvrLink : public QORZvrLeakTracked<QORZvrLink, QORIZviLink> {
  QOR_CLASS(QORZvrLink);

 public:
  /// A link to `object`, with a new specification on it.
  explicit QORZvrLink(const QORBaseUnknown_var& object);
  explicit QORZvrLink(const QORIZviSpecification_var& specification);
  /// The link that attribute `key` of `access` holds.
  QORZvrLink(const QORISpecAttrAccess_var& access, const QORISpecAttrKey_var& key);
  QORZvrLink(const QORZvrLink&) = delete;
  QORZvrLink& operator=(const QORZvrLink&) = delete;
  ~QORZvrLink() override;

  HRESULT GetPointedSpecification(QORIZviSpecification_var& specification) override;
  HRESULT SetPointedSpecification(const QORIZviSpecification_var& specification) override;
  HRESULT GetPointedObject(QORBaseUnknown_var& object) override;
  bool IsLinkBroken() override;

 private:
  bool HasAttribute() const { return key_ && access_; }

  QORISpecAttrKey_var key_;
  QORISpecAttrAccess_var access_;
  QORIZviSpecification_var pointedSpecification_;
  QORBaseUnknown_var pointedObject_;
};
using QORZvrLink_var = QORHandle<QORZvrLink>;
