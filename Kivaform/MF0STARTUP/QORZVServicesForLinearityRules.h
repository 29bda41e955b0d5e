#pragma once
// The linearity-rule exceptions for other libraries: the types that may stay under a father against its
// aggregation rules, grouped under switches "CHECK_<group>_For_QORIZviAggregationRules" that enforce the
// rules for a group again. Each switch is read once a process, on first use.

#include "Host/Features/QORISpecObject.h"

class QORZVServicesForLinearityRules {
 public:
  /// S_OK when an exception lets the child stay under the father; E_FAIL when none does or an argument is
  /// null. Every group that matches leaves its breadcrumb.
  static HRESULT CheckLinearityRulesExceptions(const QORISpecObject_var& child, const QORISpecObject_var& father);
};
