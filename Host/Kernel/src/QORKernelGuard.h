#pragma once
// The one way from the host into Open CASCADE: work that calls the kernel runs inside QORKernelGuard, which
// turns the kernel's own exceptions (Standard_Failure and its kind, which are neither host errors nor standard
// exceptions, so that no caller's handler would catch them) into the host's kernel error, "The geometric kernel
// could not complete the operation.", with the kernel's message as its diagnostic. Host errors thrown inside
// pass as they are, so guards nest. `.ci/lint` refuses a kernel call outside a guard in any function of the
// kernel that the rest of the host can reach. The guard is also where the kernel's time is counted, when the
// process asks for it (see QORKernelClock).

#include <Standard_Failure.hxx>

#include <source_location>
#include <utility>

#include "Host/Kernel/QORKernelClock.h"

/// Throws the kernel error that stands for `failure`, from the guarded source.
[[noreturn]] void QORThrowKernelFailure(const Standard_Failure& failure, const char* file, int line);

/// Runs `work` and gives what it gives; a failure of the kernel inside leaves as the host's kernel error.
template <class Work>
decltype(auto) QORKernelGuard(Work&& work, const std::source_location where = std::source_location::current()) {
  try {
    if (QORKernelClock::On()) {
      const QORKernelClock::Span span;
      return std::forward<Work>(work)();
    }
    return std::forward<Work>(work)();
  } catch (const Standard_Failure& failure) {
    QORThrowKernelFailure(failure, where.file_name(), static_cast<int>(where.line()));
  }
}
