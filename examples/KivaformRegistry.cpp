// Lists what the loaded libraries registered with the host's dictionary: per component the counts of
// classes, bindings and late types, then every class of the library with its kind and late type.
//
//   kivaform-registry [component]     the classes of one component ("Kivaform" when none is given)

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Host/Runtime/QORMetaClass.h"

namespace {

const char* KindName(QORClassKind kind) {
  switch (kind) {
    case QORClassKind::Implementation:
      return "implementation";
    case QORClassKind::DataExtension:
      return "data extension";
    case QORClassKind::CodeExtension:
      return "code extension";
    case QORClassKind::CacheExtension:
      return "cache extension";
    case QORClassKind::TransientExtension:
      return "transient extension";
  }
  return "unknown kind";
}

/// The components that registered classes, in the order they first did, and the one asked about.
std::vector<std::string> Components(const char* asked) {
  std::vector<std::string> components;
  for (const QORMetaClass* meta : QORListClasses()) {
    const std::string component = meta->GetComponent() ? meta->GetComponent() : "";
    if (std::find(components.begin(), components.end(), component) == components.end()) components.push_back(component);
  }
  if (std::find(components.begin(), components.end(), asked) == components.end()) components.push_back(asked);
  return components;
}

void PrintCounts(const char* asked) {
  std::printf("%-16s %8s %9s %11s\n", "component", "classes", "bindings", "late types");
  for (const std::string& component : Components(asked)) {
    const QORDictionaryCounts counts = QORGetDictionaryCounts(component.c_str());
    std::printf("%-16s %8d %9d %11d\n", component.empty() ? "(none)" : component.c_str(), counts.classes,
                counts.bindings, counts.lateTypes);
  }
}

void PrintClasses(const char* component) {
  const std::vector<const QORMetaClass*> classes = QORListClasses(component);
  std::printf("\n%zu classes of %s\n", classes.size(), component);
  std::size_t width = 5;
  for (const QORMetaClass* meta : classes) width = std::max(width, std::strlen(meta->GetName()));
  if (!classes.empty()) std::printf("  %-*s  %-21s %s\n", static_cast<int>(width), "class", "kind", "late type");
  for (const QORMetaClass* meta : classes) {
    const QORClassKind kind = meta->GetKind();
    std::printf("  %-*s  %d %-19s %s\n", static_cast<int>(width), meta->GetName(), static_cast<int>(kind),
                KindName(kind), meta->GetLateTypeName());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* component = argc > 1 ? argv[1] : "Kivaform";
  PrintCounts(component);
  PrintClasses(component);
  return 0;
}
