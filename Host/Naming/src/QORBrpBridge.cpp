/*
 * Keeps a list of records, each a number with two keys: SetCachePair appends without looking for
 * duplicates, and CleanCache drops each record whose number is listed.
 */
#include "Host/Naming/QORBrpBridge.h"

#include <algorithm>

#include "Host/Runtime/QORMetaClass.h"

QOR_REGISTER(QORBrpBridge).Base("QORBaseUnknown");

HRESULT QORBrpBridge::CleanCache(const QORList<std::uint32_t>& numbers) {
  std::erase_if(cache_, [&](const CachePair& pair) { return numbers.Locate(pair.number) != 0; });
  return S_OK;
}

void QORBrpBridge::SetCachePair(std::uint32_t number, std::uint32_t sourceKey, std::uint32_t targetKey) {
  cache_.push_back({number, sourceKey, targetKey});
}
