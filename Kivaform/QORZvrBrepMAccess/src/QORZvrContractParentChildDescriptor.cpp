// The parent-child descriptors of contracts: the attributes the dependency analysis ignores.

#include "Kivaform/QORZvrBrepMAccess/QORZvrContractParentChildDescriptor.h"

#include <initializer_list>

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORZvrContractDynamicParentChildDescriptor)
    .Kind(2)
    .Component("Kivaform")
    .Extends("ZvrContractHighestTool", "ZvrContractLowestTool")
    .Answers<QORIZvrParentChildDescriptor>();

QOR_REGISTER(QORZvrContractStaticParentChildDescriptor)
    .Kind(2)
    .Component("Kivaform")
    .Extends("ZvrContractInitial", "ZvrContractLast", "ZvrContractSelecting")
    .Answers<QORIZvrParentChildDescriptor>();

namespace {

/// 1 for a key named as one of `ignored`, 0 for a null key, -1 for a key that the adapter must judge.
int Judge(const QORISpecAttrKey_var& key, std::initializer_list<const char*> ignored) {
  if (!key) return 0;
  const QORString name = key->GetName();
  for (const char* each : ignored)
    if (name == each) return 1;
  return -1;
}

}  // namespace

int QORZvrContractDynamicParentChildDescriptor::IsAnIgnoredAttribute(QORISpecAttrKey_var& key) {
  const int answer = Judge(key, {"ResolutionFeature"});
  return answer >= 0 ? answer : QORZvrParentChildDescriptorAdapter::IsAnIgnoredAttribute(key);
}

int QORZvrContractStaticParentChildDescriptor::IsAnIgnoredAttribute(QORISpecAttrKey_var& key) {
  const int answer = Judge(key, {"InitialFeature", "ResolutionTool"});
  return answer >= 0 ? answer : QORZvrParentChildDescriptorAdapter::IsAnIgnoredAttribute(key);
}
