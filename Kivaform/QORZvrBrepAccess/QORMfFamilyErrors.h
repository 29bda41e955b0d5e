#pragma once
// The errors of the modeler's family, which the B-rep features, their tools and their reroute catch and
// answer for: any other thrown object goes on to the caller.

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"

namespace QORMfFamilyErrors {

inline bool IsFamilyError(const QORThrown& thrown) { return thrown->IsAKindOf("QORError"); }

/// Runs the work; a failure of the family is flushed and answers the breadcrumb's failure.
template <class Work>
HRESULT Guarded(const QORTrail& trail, int code, Work&& work) {
  try {
    return work();
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) throw;
    thrown.Flush();
    return trail.Fail(code);
  }
}

}  // namespace QORMfFamilyErrors
