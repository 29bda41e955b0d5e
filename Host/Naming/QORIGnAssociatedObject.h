#pragma once
// What the naming graph associates a scope with: a feature, named by its number, or a log node of a
// feature's construction log, named by the feature's number and the node's own.

#include "Host/Naming/QORGnIdentifier.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORMetaClass.h"

class QORIGnAssociatedObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIGnAssociatedObject);

 public:
  /// The identifier of the scopes made for the object: one word for a feature, two for a log node.
  virtual HRESULT GetGNIdentifier(QORGnIdentifier& identifier) = 0;
};
using QORIGnAssociatedObject_var = QORHandle<QORIGnAssociatedObject>;
using QORListValQORIGnAssociatedObject_var = QORList<QORIGnAssociatedObject_var>;
