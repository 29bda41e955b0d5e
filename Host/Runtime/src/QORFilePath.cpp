// File names.

#include "Host/Runtime/QORFilePath.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

HRESULT QORMakePath(const char* directory, const char* name, QORString& path) {
  path = QORString();
  if (!directory || !name) return E_INVALIDARG;
  std::string joined = directory;
  if (!joined.empty() && joined.back() != '/' && joined.back() != '\\') joined.push_back('/');
  joined.append(name);
  path = QORString(std::move(joined));
  return S_OK;
}

HRESULT QORSplitPath(const char* path, QORString& directory, QORString& name) {
  directory = QORString();
  name = QORString();
  if (!path) return E_INVALIDARG;
  const std::string_view whole = path;
  const auto separator = whole.find_last_of("/\\");
  if (separator == std::string_view::npos) {
    name = QORString(whole);
    return S_OK;
  }
  directory = QORString(whole.substr(0, separator));
  name = QORString(whole.substr(separator + 1));
  return S_OK;
}

HRESULT QORGetRealPath(const char* path, QORString& realPath) {
  realPath = QORString();
  if (!path) return E_INVALIDARG;
  std::error_code failure;
  const auto resolved = std::filesystem::canonical(path, failure);
  if (failure) return E_FAIL;
  realPath = QORString(resolved.string());
  return S_OK;
}
