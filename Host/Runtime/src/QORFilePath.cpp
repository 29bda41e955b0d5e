// File names.

#include "Host/Runtime/QORFilePath.h"

#include <string>

HRESULT QORMakePath(const char* directory, const char* name, QORString& path) {
  path = QORString();
  if (!directory || !name) return E_INVALIDARG;
  std::string joined = directory;
  if (!joined.empty() && joined.back() != '/' && joined.back() != '\\') joined.push_back('/');
  joined.append(name);
  path = QORString(std::move(joined));
  return S_OK;
}
