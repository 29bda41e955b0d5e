#pragma once
// The failure registry of the live modeler: services that give up register the failure here and return
// what it gives, so that one place sees every refusal of the structure services.

#include <cstdint>

#include "Host/Runtime/QORTypes.h"

class QORZvrErrors {
 public:
  QORZvrErrors() = delete;

  /// Records a failure at the caller's site and gives E_FAIL.
  static HRESULT RegisterFailure(const char* file = __builtin_FILE(), int line = __builtin_LINE());
  /// Records a failing code (a success is not recorded) and gives the code back.
  static HRESULT RegisterCode(HRESULT code, const char* file = __builtin_FILE(), int line = __builtin_LINE());

  /// What was recorded: how many failures, and where the last one was registered.
  static std::int64_t GetFailureCount();
  static const char* GetLastFailureFile();
  static int GetLastFailureLine();
  static HRESULT GetLastFailureCode();
};
