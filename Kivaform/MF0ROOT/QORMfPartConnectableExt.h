#pragma once
// Offers the part's direct children as the objects that others connect to, filtered by type.
//
// A cache extension of the late type "MechanicalPart".

#include "Host/Modeler/ExternalLinks/QORIConnectable.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPartConnectableExt : public QORIConnectable {
  QOR_CLASS(QORMfPartConnectableExt);

 public:
  std::unique_ptr<QORListValQORBaseUnknown_var> ListConnectables(QORListValQORUnicodeString* types) override;
  std::unique_ptr<QORListValQORBaseUnknown_var> ListConnectablesOfDocument(QORListValQORUnicodeString* types) override;
  QORDocument* GetDocument() override;
};
