#pragma once
// A part that holds imports of other parts of an assembly depends on those parts: the extension lists its
// imports, the parts they come from and the products through which they are reached, so that an import
// that would make a part its own ancestor can be refused. Only a part whose product is instantiated is a
// contextual part.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORIMfContextualPart.h"

class QORMfContextualPartExt : public QORIMfContextualPart {
  QOR_CLASS(QORMfContextualPartExt);

 public:
  HRESULT CheckContextualPart() override { return S_OK; }
  HRESULT ListContextualImports(QORListValQORISpecObject_var& imports) override;
  HRESULT ListSourceParts(QORListValQORISpecObject_var& parts) override;
  HRESULT ListSourceProducts(QORListValQORBaseUnknown_var& products) override;
};

/// 1 for the contextual-part interface, or the constraint modeler's partition, of a part whose product has
/// instances; 0 otherwise.
int QORMfContextualPartPreCond(QORBaseUnknown* object, const QORIID& iid);
