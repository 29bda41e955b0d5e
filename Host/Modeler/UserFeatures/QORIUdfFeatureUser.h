#pragma once
// What a user-feature instance is made of, as its users walk it: the features that belong to it, wherever
// they are held, also those its user-feature specification holds for it outside the instance's own tree.

#include <memory>

#include "Host/Features/QORISpecObject.h"

class QORIUdfFeatureUser : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIUdfFeatureUser);

 public:
  /// A new list of the instance's member features, in order, that the caller owns; E_FAIL and no list when
  /// the instance cannot tell them.
  virtual HRESULT GetMemberFeatures(std::unique_ptr<QORListValQORISpecObject_var>& members) = 0;
};
using QORIUdfFeatureUser_var = QORHandle<QORIUdfFeatureUser>;
