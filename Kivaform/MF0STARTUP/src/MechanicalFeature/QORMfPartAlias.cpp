// The shown name of a part: the alias from its product, or from its document name.

#include "Kivaform/MF0STARTUP/QORMfPartAlias.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORFilePath.h"
#include "Kivaform/MF0ROOT/QORZvrGetProductsFromPart.h"

QOR_REGISTER(QORMfPartAlias).Kind(2).Extends("MechanicalPart").Answers<QORIAlias>();

namespace {

constexpr const char* kShapeDocument = "QORShape";
constexpr const char* kShapeExtension = ".QORShape";

}  // namespace

QORUnicodeString QORMfPartAlias::GetAlias() {
  const QORBaseUnknown_var part(Identity());
  if (const auto product = QORZvrGetProductsFromPart(As<QORIPrtPart>(part))) {
    QORUnicodeString text;
    product->GetPartNumber(text);
    return text;
  }
  QORUnicodeString name;
  if (GetDocumentName(name)) return name;
  const QORISpecObject_var feature = As<QORISpecObject>(part);
  return feature->GetName();
}

bool QORMfPartAlias::GetDocumentName(QORUnicodeString& name) {
  const QORILinkableObject_var linkable = As<QORILinkableObject>(QORBaseUnknown_var(Identity()));
  const auto document = linkable->GetDocument();
  if (!document || !document->IsAKindOf(kShapeDocument)) return false;
  name = document->StorageName();
  QORString real;
  if (SUCCEEDED(QORGetRealPath(name.ConvertToChar().c_str(), real)) && real.GetLengthInChar() > 0)
    name = QORUnicodeString(real.CastToCharPtr());
  QORString directory, file;
  if (SUCCEEDED(QORSplitPath(name.ConvertToChar().c_str(), directory, file)))
    name = QORUnicodeString(file.CastToCharPtr());
  name.ReplaceAll(QORUnicodeString(kShapeExtension), QORUnicodeString());
  return true;
}
