#pragma once
// The child types that may break the aggregation rules under a father.

#include "Host/Features/QORISpecObject.h"

class QORZVLinearityRulesExceptionsCollection {
 public:
  QORZVLinearityRulesExceptionsCollection(const QORISpecObject_var& child, const QORISpecObject_var& father);
  /// Sets `accepted` non-zero when the child may be aggregated under the father against the rules.
  HRESULT CheckRules(unsigned char& accepted);

 private:
  QORISpecObject_var child_;
  QORISpecObject_var father_;
};
