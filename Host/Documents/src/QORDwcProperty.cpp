// The origin of documents, declared and answered by document identifier.

#include "Host/Documents/QORDwcProperty.h"

#include <map>
#include <utility>

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORDwcProperty).Answers<QORIQORBack>().Creatable();

namespace {

std::map<std::string, std::pair<int, std::string>>& Origins() {
  static std::map<std::string, std::pair<int, std::string>> origins;
  return origins;
}

}  // namespace

HRESULT QORDwcProperty::GetProperty(const std::string& docId, int& flag, std::string& text) {
  flag = 0;
  text.clear();
  const auto found = Origins().find(docId);
  if (found == Origins().end()) return S_FALSE;
  flag = found->second.first;
  text = found->second.second;
  return S_OK;
}

void QORDwcProperty::Declare(const std::string& docId, int flag, const std::string& text) {
  if (flag == 0)
    Origins().erase(docId);
  else
    Origins()[docId] = {flag, text};
}
