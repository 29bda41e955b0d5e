// The building of an insertion diagnosis from the catalog, naming objects by their display names.

#include "Kivaform/QORZvrServices/src/QORZvrInsertDiagnosis.h"

#include <vector>

#include "Host/Features/QORIAlias.h"
#include "Host/Runtime/QORMsgCatalog.h"

QORUnicodeString QORZvrInsertDiagnosis::Build(const char* key, std::initializer_list<QORBaseUnknown_var> objects) {
  std::vector<QORUnicodeString> names;
  for (const auto& object : objects) {
    const auto alias = As<QORIAlias>(object);
    names.push_back(alias ? alias->GetAlias() : QORUnicodeString());
  }
  return QORMsgCatalog::BuildMessage("QORZvrInsertError", key, names.data(), static_cast<int>(names.size()),
                                     QORUnicodeString());
}
