// The graphic-property records of one colour computation by node key, the first one of each node kept.

#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPCache.h"

#include "Host/Naming/QORBrpObject.h"

QORZvrColorOnContextGPCache::QORZvrColorOnContextGPCache()
    : records_(std::make_unique<std::vector<std::unique_ptr<QORZvrColorOnContextGPSingleton>>>()),
      positions_(std::make_unique<QORBrpBucketTable>()) {}

QORZvrColorOnContextGPCache::~QORZvrColorOnContextGPCache() { Empty(); }

// The cache owns the record only after S_OK. On S_FALSE, when its key is already filed, or on an
// error, the caller still owns it.
HRESULT QORZvrColorOnContextGPCache::Add(QORZvrColorOnContextGPSingleton* record) {
  if (!record) return E_INVALIDARG;
  if (!records_ || !positions_) return E_FAIL;
  int position = 0;
  if (positions_->Find(record->GetKey(), position)) return S_FALSE;
  records_->emplace_back(record);
  // Positions count from 1: the first record lies at index 0 of the vector and is filed under 1,
  // and Find subtracts 1 again.
  positions_->Put(record->GetKey(), ++count_);
  return S_OK;
}

HRESULT QORZvrColorOnContextGPCache::Find(QORBrpObject* node, QORZvrColorOnContextGPSingleton*& record) {
  if (!node) return E_INVALIDARG;
  if (!records_ || !positions_ || records_->empty()) return E_FAIL;
  int position = 0;
  if (positions_->Find(node->GetKey(), position) && position >= 1 && position <= static_cast<int>(records_->size()))
    record = (*records_)[position - 1].get();
  return record ? S_OK : E_FAIL;
}

// Releases both tables instead of clearing them, so Add and Find answer E_FAIL from then on. A
// second call, such as the one from the destructor, finds nothing left to release.
HRESULT QORZvrColorOnContextGPCache::Empty() {
  positions_.reset();
  if (records_)
    for (const auto& record : *records_) record->ResetCache();
  records_.reset();
  count_ = 0;
  return S_OK;
}
