#pragma once
// The methods that stop deep in their helpers and leave one breadcrumb: a helper stops the method by
// throwing the code of its place, and the method's frame turns that code, or a thrown error of the modeler's
// family, into its failure. Anything else thrown passes on to the caller.

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"

namespace QORStopCode {

/// Thrown where a method stops, with the code its breadcrumb gives that place.
struct Failure {
  int code;
};

/// What a run gave: the answer of the work, or E_FAIL and the code it stopped at.
struct Outcome {
  HRESULT status;
  bool stopped;
  int code;
};

/// Runs `work`; an error of the family it throws is flushed and stops it at `caught`.
template <class Work>
Outcome Run(int caught, Work&& work) {
  try {
    return {work(), false, 0};
  } catch (const Failure& failure) {
    return {E_FAIL, true, failure.code};
  } catch (const QORThrown& thrown) {
    QORMfFamilyErrors::FlushFamilyError(thrown);
    return {E_FAIL, true, caught};
  }
}

/// Runs `work`, and leaves the breadcrumb `text` with the code when it stopped.
template <class Work>
HRESULT RunLeaving(const char* text, int caught, Work&& work) {
  const Outcome outcome = Run(caught, work);
  if (outcome.stopped) QORSysBftier(outcome.code, text, 0);
  return outcome.status;
}

/// Runs `work`, which answers 0 or the code of the place it stopped at, as `Run` does: the code it stopped
/// at, 0 when it ran through.
template <class Work>
int FailureOf(int caught, Work&& work) {
  int failure = 0;
  const Outcome outcome = Run(caught, [&] {
    failure = work();
    return S_OK;
  });
  return outcome.stopped ? outcome.code : failure;
}

/// Runs `work` as `FailureOf` does: S_OK when it ran through, else the trail's breadcrumb with the code it
/// stopped at and E_FAIL.
template <class Work>
HRESULT FailureLeaving(const QORTrail& trail, int caught, Work&& work) {
  const int failure = FailureOf(caught, work);
  return failure == 0 ? S_OK : trail.Fail(failure);
}

}  // namespace QORStopCode
