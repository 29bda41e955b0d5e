// Environment access.

#include "Host/Runtime/QOREnvironment.h"

#include <cstdlib>
#include <string>

// Lookups return the environment's own storage, so a pointer obtained here may become invalid once
// QORSetEnv changes that variable.
const char* QORGetEnv(const char* name) { return name ? std::getenv(name) : nullptr; }

int QORGetEnvValue(const char* name, const char** value) {
  const char* found = QORGetEnv(name);
  if (value) *value = found;
  return found ? 0 : 1;
}

void QORSetEnv(const char* name, const char* value) {
  if (!name) return;
#if defined(_WIN32)
  // On Windows an empty value removes the variable, so null and "" both unset it.
  _putenv_s(name, value ? value : "");
#else
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
#endif
}
