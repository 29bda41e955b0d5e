// The report of the instances left alive when the library unloads, aborting when the environment names the class.

#include "Kivaform/MF0ROOT/QORMfLiveInstanceCounter.h"

#include <cstdio>
#include <cstdlib>

#include "Host/Runtime/QOREnvironment.h"

QORMfLiveInstanceCounter::~QORMfLiveInstanceCounter() {
  const std::int32_t left = count_;
  if (left == 0) return;
  std::fprintf(stderr, "%d %s stay in memory\n", static_cast<int>(left), name_.c_str());
  if (QORGetEnv(name_.c_str())) std::abort();
}
