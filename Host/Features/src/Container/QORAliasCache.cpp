// The alias cache: finding objects by shown name in a container, and updating and forgetting entries.

#include "Host/Features/QORAliasCache.h"

#include <map>
#include <string>
#include <vector>

#include "Host/Runtime/QORWeakRef.h"

namespace {

using NamesOfContainer = std::map<std::wstring, std::vector<QORBaseUnknown_WR>>;

std::map<const QORBaseUnknown*, NamesOfContainer>& Cache() {
  // The map is made on first use and never destroyed, so a call made while the process tears down
  // its statics still finds it.
  static auto* cache = new std::map<const QORBaseUnknown*, NamesOfContainer>;
  return *cache;
}

/// Forgets the object, and every object gone, under the name.
void Forget(NamesOfContainer& names, const std::wstring& name, const QORBaseUnknown* object) {
  const auto found = names.find(name);
  if (found == names.end()) return;
  std::erase_if(found->second, [&](const QORBaseUnknown_WR& held) {
    const QORBaseUnknown_var live = held.Get();
    return !live || live.Get() == object;
  });
  // A name left without objects is dropped, so emptied names do not pile up in the container's
  // map.
  if (found->second.empty()) names.erase(found);
}

}  // namespace

void QORUpdateAliasCache(const QORUnicodeString& oldName, const QORUnicodeString& newName,
                         const QORBaseUnknown_var& object, const QORIContainer_var& container) {
  if (!object || !container) return;
  NamesOfContainer& names = Cache()[container->Identity()];
  // Both names are cleared before the object is added, so it stands once under the new name even
  // when both names are equal or the call is repeated. An entry under a third name would stay.
  Forget(names, oldName.Str(), object->Identity());
  Forget(names, newName.Str(), object->Identity());
  names[newName.Str()].emplace_back(object->Identity());
}

QORListValQORBaseUnknown_var QORFindInAliasCache(const QORUnicodeString& name, const QORIContainer_var& container) {
  QORListValQORBaseUnknown_var found;
  if (!container) return found;
  // Looked up with `find`, since indexing would add an empty entry for a container that has none.
  const auto names = Cache().find(container->Identity());
  if (names == Cache().end()) return found;
  const auto objects = names->second.find(name.Str());
  if (objects == names->second.end()) return found;
  // Objects gone are skipped here but stay listed until the next update under this name.
  for (const QORBaseUnknown_WR& held : objects->second)
    if (QORBaseUnknown_var live = held.Get()) found.Append(live);
  return found;
}
