// Lookup of an entry point by library and entry name, among the libraries already loaded in the process.

#include "Host/Runtime/QORFunctionAddress.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

#ifndef _WIN32
/// The path of the loaded object whose file is lib<name>.so, perhaps followed by its version.
struct Search {
  std::string file;
  std::string path;
};

int MatchLoaded(dl_phdr_info* info, size_t, void* data) {
  auto& search = *static_cast<Search*>(data);
  const std::string path = info->dlpi_name ? info->dlpi_name : "";
  const std::string base = path.substr(path.find_last_of('/') + 1);
  if (base.compare(0, search.file.size(), search.file) != 0) return 0;
  if (base.size() != search.file.size() && base[search.file.size()] != '.') return 0;
  search.path = path;
  return 1;
}
#endif

}  // namespace

void* QORGetFunctionAddress(const char* library, const char* entry) {
  if (!library || !*library || !entry || !*entry) return nullptr;
#ifdef _WIN32
  HMODULE module = GetModuleHandleA((std::string(library) + ".dll").c_str());
  return module ? reinterpret_cast<void*>(GetProcAddress(module, entry)) : nullptr;
#else
  Search search{"lib" + std::string(library) + ".so", {}};
  if (!dl_iterate_phdr(MatchLoaded, &search)) return nullptr;
  void* handle = dlopen(search.path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return nullptr;
  void* address = dlsym(handle, entry);
  if (!address) dlclose(handle);
  return address;
#endif
}
