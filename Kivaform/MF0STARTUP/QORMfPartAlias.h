#pragma once
// The name under which a part is shown: its product's identifying text when it heads a product, else
// the file name of its shape document, else its own name. It cannot be set.
//
// An extension of the late type "MechanicalPart".

#include "Host/Features/QORIAlias.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPartAlias : public QORIAlias {
  QOR_CLASS(QORMfPartAlias);

 public:
  QORUnicodeString GetAlias() override;
  void SetAlias(const QORUnicodeString&) override {}

 private:
  /// The file name of the shape document that holds the part, without folders or extension; false when
  /// the part lies in no shape document.
  bool GetDocumentName(QORUnicodeString& name);
};
