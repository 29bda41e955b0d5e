// The naming graph's debug switches, read once from the environment.

#include "Host/Naming/QORBrpFLAGS.h"

#include <cstdlib>

#include "Host/Runtime/QOREnvironment.h"

namespace {

// The fallback counts only when the variable is unset: text that does not start with a number,
// such as "on", gives 0 even where the fallback is 1.
int ReadNumber(const char* name, int fallback = 0) {
  const char* text = QORGetEnv(name);
  return text ? static_cast<int>(std::strtol(text, nullptr, 10)) : fallback;
}

}  // namespace

int QORBrpFLAGS::GN_EMPTY_HTAB_LOCATE() {
  static const int value = ReadNumber("GN_EMPTY_HTAB_LOCATE");
  return value;
}

int QORBrpFLAGS::GN_DBG_ACTIVE_PCS() {
  static const int value = ReadNumber("GN_DBG_ACTIVE_PCS");
  return value;
}

int QORBrpFLAGS::GN_SCOPES_PARENTS() {
  static const int value = ReadNumber("GN_SCOPES_PARENTS", 1);
  return value;
}

int QORBrpFLAGS::GN_DBG_ACHTUNG_GROSSE_LOCATION() {
  // Presence alone decides, as the text is not parsed: a value of "0" also gives 1.
  static const int value = QORGetEnv("GN_DBG_ACHTUNG_GROSSE_LOCATION") ? 1 : 0;
  return value;
}

int QORBrpFLAGS::GetBufferisationBucketActive() {
  // Unset means 1; at 0, GetCacheBrpEleSourceTarget returns null even for a bridge with cached
  // pairs.
  static const int value = ReadNumber("GN_BUFFERISATION_BUCKET", 1);
  return value;
}
