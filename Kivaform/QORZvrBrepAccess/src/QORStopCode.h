#pragma once
// The methods that stop deep in their helpers and leave one breadcrumb: a helper stops the method by
// throwing the code of its place, and the method's frame turns that code, or a thrown host error, into
// its failure.

#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"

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

/// Runs `work`; a host error it throws is flushed and stops it at `caught`.
template <class Work>
Outcome Run(int caught, Work&& work) {
  try {
    return {work(), false, 0};
  } catch (const Failure& failure) {
    return {E_FAIL, true, failure.code};
  } catch (const QORThrown& thrown) {
    thrown.Flush();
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

}  // namespace QORStopCode
