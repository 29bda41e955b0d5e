#pragma once
// The errors of the modeler's family, those of the host's error class, which the modeler's services, the
// B-rep features, their tools and their reroute catch and answer for: any other thrown object goes on to
// the caller.

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"

namespace QORMfFamilyErrors {

/// A thrown object whose error an inner handler already flushed holds none, and is not of the family.
inline bool IsFamilyError(const QORThrown& thrown) { return thrown.Get() && thrown->IsAKindOf("QORError"); }

/// Flushes a failure of the family; anything else is thrown on as it came, an emptied thrown object too.
inline void FlushFamilyError(const QORThrown& thrown) {
  if (!thrown.Get()) throw thrown;
  if (!IsFamilyError(thrown)) thrown.Rethrow();
  thrown.Flush();
}

/// Runs the work; a failure of the family is flushed and gives false, and what the work did so far stays.
template <class Work>
bool Guarded(Work&& work) {
  try {
    work();
    return true;
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    return false;
  }
}

/// Runs the work; a failure of the family is flushed and answers the breadcrumb's failure.
template <class Work>
HRESULT Guarded(const QORTrail& trail, int code, Work&& work) {
  try {
    return work();
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    return trail.Fail(code);
  }
}

}  // namespace QORMfFamilyErrors
