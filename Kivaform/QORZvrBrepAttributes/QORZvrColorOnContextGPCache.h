#pragma once
// The graphic-property records of one colour computation, by node key: the cache owns the records added to
// it, and keeps the first one of each node.

#include <memory>
#include <vector>

#include "Host/Naming/QORBrpBucketTable.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"

class QORZvrColorOnContextGPCache {
 public:
  QORZvrColorOnContextGPCache();
  QORZvrColorOnContextGPCache(const QORZvrColorOnContextGPCache&) = delete;
  QORZvrColorOnContextGPCache& operator=(const QORZvrColorOnContextGPCache&) = delete;
  ~QORZvrColorOnContextGPCache();

  /// Takes the record over (S_OK); S_FALSE, the record left to the caller, when its node already has one;
  /// E_INVALIDARG for null; E_FAIL once the cache was emptied.
  HRESULT Add(QORZvrColorOnContextGPSingleton* record);
  /// The cached record of the node; S_OK exactly when `record` holds one afterwards.
  HRESULT Find(QORBrpObject* node, QORZvrColorOnContextGPSingleton*& record);
  /// Releases every record, the list and the table.
  HRESULT Empty();
  int Count() const { return count_; }

 private:
  std::unique_ptr<std::vector<std::unique_ptr<QORZvrColorOnContextGPSingleton>>> records_;
  std::unique_ptr<QORBrpBucketTable> positions_;
  int count_ = 0;
};
