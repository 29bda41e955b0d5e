#pragma once
// The guard that the delegation code puts around calls that may raise: a host error of the error class is
// flushed and becomes a status, any other error goes on to the caller.

#include <utility>

#include "Host/Runtime/QORError.h"

/// Runs `work`; a QORError thrown meanwhile runs `onError`, is flushed, and answers `failure`.
template <class Work, class OnError>
HRESULT QORZvrGuardHostErrors(HRESULT failure, Work&& work, OnError&& onError) {
  try {
    return work();
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    onError();
    thrown.Flush();
    return failure;
  }
}

template <class Work>
HRESULT QORZvrGuardHostErrors(HRESULT failure, Work&& work) {
  return QORZvrGuardHostErrors(failure, std::forward<Work>(work), [] {});
}
