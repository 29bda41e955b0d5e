#pragma once
// The warm start of the object-modeler base: a record of the session kept as it goes, from which a session
// that ended abruptly is brought back. It is available when the installation provides it, and active once
// switched on. Its queries answer through their status (S_OK for yes, E_FAIL for no), the flag repeating it.

#include "Host/Runtime/QORTypes.h"

class QOROmbWarmStartServices {
 public:
  QOROmbWarmStartServices() = delete;

  /// S_OK when the installation provides the warm start, E_FAIL when it does not.
  static HRESULT IsAvailable(bool& available);
  /// S_OK when the warm start is available and switched on, E_FAIL otherwise.
  static HRESULT IsActive(bool& active);

  /// Whether the installation provides the warm start; without it, it cannot be switched on.
  static void SetAvailable(bool available);
  /// Switches the warm start on or off; E_FAIL when it is switched on without being available.
  static HRESULT SetActive(bool active);
};
