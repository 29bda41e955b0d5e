#pragma once
// A feature taken as a level of resolution of the naming: what designations made at that feature are known
// by.

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORUuid.h"

class QORZvrSpecLevel {
 public:
  QORZvrSpecLevel() = default;
  explicit QORZvrSpecLevel(const QORISpecObject_var& feature) : feature_(feature) {}

  bool HasInformation() const { return !!feature_; }
  const QORISpecObject_var& GetSpecLevelFeature() const { return feature_; }
  /// The level's UUID: it names the feature within its document, the same in every session; E_FAIL for an
  /// empty level or a feature outside any document.
  HRESULT GetUuid(QORUuid& uuid) const;

 private:
  QORISpecObject_var feature_;
};
