#pragma once
// The absorption information of features by number: for each feature number recorded, the feature that
// absorbs it (held weakly, as the manager lives beside the model) and an integer flag.

#include <cstdint>
#include <map>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORWeakRef.h"

struct QORZvrInfoAbsoptionFeature {
  QORWeakRef<QORBaseUnknown> feature;
  int flag = 0;
};

class QORZvrInfoAbsoptionManager {
 public:
  /// Records the information of the feature number, in place of what it had.
  void StoreQORZvrInfoAbsoptionFeature(std::uint32_t number, const QORZvrInfoAbsoptionFeature& record) {
    records_[number] = record;
  }
  /// The information recorded for the feature number: S_OK when there is some, E_FAIL and the record
  /// untouched otherwise.
  HRESULT RetrieveQORZvrInfoAbsoptionFeature(std::uint32_t number, QORZvrInfoAbsoptionFeature& record) const {
    const auto found = records_.find(number);
    if (found == records_.end()) return E_FAIL;
    record = found->second;
    return S_OK;
  }

 private:
  std::map<std::uint32_t, QORZvrInfoAbsoptionFeature> records_;
};
