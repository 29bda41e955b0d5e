#pragma once
// The objects of a feature that others may connect to, by type.

#include <memory>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORDocument;

class QORIConnectable : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIConnectable);

 public:
  /// The connectable objects of the types named in `types` (all of them for none or an empty list).
  virtual std::unique_ptr<QORListValQORBaseUnknown_var> ListConnectables(QORListValQORUnicodeString* types) = 0;
  /// The same list as ListConnectables.
  virtual std::unique_ptr<QORListValQORBaseUnknown_var> ListConnectablesOfDocument(
      QORListValQORUnicodeString* types) = 0;
  /// The document of the feature, without a reference.
  virtual QORDocument* GetDocument() = 0;
};
using QORIConnectable_var = QORHandle<QORIConnectable>;
