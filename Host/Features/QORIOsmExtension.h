#pragma once
// Feature extensions: a feature (the extension) that extends another (the extended feature). The pair is
// kept in the attributes "_Extensions" of the extended feature and "_Extended" of the extension, so it is
// saved with them and goes when either is removed.

#include "Host/Features/QORISpecObject.h"

class QORIOsmExtendable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOsmExtendable);

 public:
  /// Makes `extension` an extension of this feature; it leaves the feature it extended before.
  virtual HRESULT AddExtension(const QORISpecObject_var& extension) = 0;
  virtual HRESULT RemoveExtension(const QORISpecObject_var& extension) = 0;
  /// The extensions that answer `iid` (all for an invalid one), in the order they were added: a new list.
  virtual HRESULT ListExtensions(const QORIID& iid, std::unique_ptr<QORListValQORBaseUnknown_var>& extensions) = 0;
};
using QORIOsmExtendable_var = QORHandle<QORIOsmExtendable>;

/// Answered by a feature that extends another.
class QORIOsmExtension : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIOsmExtension);

 public:
  /// The extended feature, empty when this one extends none.
  virtual QORISpecObject_var GetExtendedObject() = 0;
};
using QORIOsmExtension_var = QORHandle<QORIOsmExtension>;
