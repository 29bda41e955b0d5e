// Message catalogs, read from the catalog files that ship beside the libraries.

#include "Host/Runtime/QORMsgCatalog.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "Host/Runtime/QOREnvironment.h"

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

namespace {

using Catalog = std::map<std::string, QORUnicodeString, std::less<>>;

struct Catalogs {
  std::vector<std::filesystem::path> roots;
  std::map<std::string, Catalog, std::less<>> loaded;
  bool defaultsAdded = false;
};

Catalogs& State() {
  static auto* state = new Catalogs;
  return *state;
}

/// Reads one quoted text, with \" \\ \n escapes; false when it is not closed.
bool ReadQuoted(std::string_view line, std::size_t& at, std::string& text) {
  if (at >= line.size() || line[at] != '"') return false;
  for (++at; at < line.size(); ++at) {
    const char character = line[at];
    if (character == '"') {
      ++at;
      return true;
    }
    if (character == '\\' && at + 1 < line.size()) {
      const char escaped = line[++at];
      text.push_back(escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped);
    } else {
      text.push_back(character);
    }
  }
  return false;
}

void ParseFile(const std::filesystem::path& file, Catalog& catalog) {
  std::ifstream input(file);
  std::string line;
  while (std::getline(input, line)) {
    std::size_t at = line.find_first_not_of(" \t\r");
    if (at == std::string::npos || line[at] == '#') continue;
    const std::size_t equals = line.find('=', at);
    if (equals == std::string::npos) continue;
    std::string key = line.substr(at, equals - at);
    key.erase(key.find_last_not_of(" \t") + 1);
    at = line.find_first_not_of(" \t", equals + 1);
    std::string text;
    if (at == std::string::npos || !ReadQuoted(line, at, text)) continue;
    catalog[key] = QORUnicodeString(std::string_view(text));
  }
}

void AddDefaults(Catalogs& state) {
  if (state.defaultsAdded) return;
  state.defaultsAdded = true;
  if (const char* path = QORGetEnv("QOR_MSG_PATH")) {
    std::stringstream list(path);
    for (std::string entry; std::getline(list, entry, ':');)
      if (!entry.empty()) state.roots.emplace_back(entry);
  }
#if !defined(_WIN32)
  // Every library's catalogs lie in share/<library>/msg beside the lib folder of the host.
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&AddDefaults), &info) && info.dli_fname) {
    std::error_code error;
    const auto share = std::filesystem::path(info.dli_fname).parent_path().parent_path() / "share";
    for (const auto& library : std::filesystem::directory_iterator(share, error))
      if (std::filesystem::is_directory(library.path() / "msg", error)) state.roots.push_back(library.path() / "msg");
  }
#endif
}

const Catalog& Load(const char* name) {
  Catalogs& state = State();
  AddDefaults(state);
  auto found = state.loaded.find(std::string_view(name));
  if (found != state.loaded.end()) return found->second;
  Catalog& catalog = state.loaded[name];
  const std::string fileName = std::string(name) + ".msg";
  for (const auto& root : state.roots) {
    std::error_code error;
    if (std::filesystem::is_regular_file(root / fileName, error)) ParseFile(root / fileName, catalog);
    for (auto walk = std::filesystem::recursive_directory_iterator(root, error);
         !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error))
      if (walk->is_regular_file(error) && walk->path().filename() == fileName && walk->path().parent_path() != root)
        ParseFile(walk->path(), catalog);
  }
  return catalog;
}

}  // namespace

int QORMsgCatalog::Lookup(const char* catalog, const char* key, QORUnicodeString& text) {
  if (!catalog || !key) return 0;
  const Catalog& entries = Load(catalog);
  auto found = entries.find(std::string_view(key));
  if (found == entries.end()) return 0;
  text = found->second;
  return 1;
}

QORUnicodeString QORMsgCatalog::Substitute(const QORUnicodeString& text, const QORUnicodeString* parameters,
                                           int count) {
  const std::wstring& source = text.Str();
  std::wstring out;
  for (std::size_t at = 0; at < source.size(); ++at) {
    if (source[at] == L'/' && at + 2 < source.size() && source[at + 1] == L'p' && source[at + 2] >= L'1' &&
        source[at + 2] <= L'9') {
      const int index = source[at + 2] - L'1';
      if (parameters && index < count) out += parameters[index].Str();
      at += 2;
      continue;
    }
    out.push_back(source[at]);
  }
  return QORUnicodeString(out);
}

QORUnicodeString QORMsgCatalog::BuildMessage(const char* catalog, const char* key, const QORUnicodeString* parameters,
                                             int count, const QORUnicodeString& defaultText) {
  QORUnicodeString text;
  if (!Lookup(catalog, key, text)) text = defaultText;
  return Substitute(text, parameters, count);
}

void QORMsgCatalog::AddSearchRoot(const std::string& directory) {
  Catalogs& state = State();
  AddDefaults(state);
  state.roots.emplace_back(directory);
  state.loaded.clear();
}

void QORMsgCatalog::AddRootBesideLibrary(const void* address, const char* library) {
#if !defined(_WIN32)
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) return;
  AddSearchRoot(
      (std::filesystem::path(info.dli_fname).parent_path().parent_path() / "share" / library / "msg").string());
#endif
}
