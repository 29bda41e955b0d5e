#pragma once
// The features whose links point at a given feature, reported by their federated top.

#include <memory>

#include "Host/Features/QORISpecObject.h"

/// The qualities of pointing attributes to accept.
enum QORZvLinkType : std::int32_t { QORZvInputLinks = 1, QORZvOutputLinks = 2, QORZvNeutralLinks = 4 };

class QORZvSpecRelations {
 public:
  explicit QORZvSpecRelations(QORISpecObject* feature) : feature_(feature) {}

  /// The pointing features that answer `iid`, without duplicates; null when none or no feature.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetPointingElements(const QORIID& iid, QORZvLinkType mask);

 private:
  QORISpecObject_var feature_;
};
