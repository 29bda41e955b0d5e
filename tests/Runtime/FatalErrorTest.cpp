// The fatal-error service ends the process after saying why and where.

#include <gtest/gtest.h>

#include "Host/Runtime/QORFatalError.h"

TEST(FatalError, EndsTheProcessAfterWritingTheTextAndThePosition) {
  EXPECT_DEATH(QORSysFatalError("AssertionFailed:0", "engine.cpp", 42), "AssertionFailed:0 \\(engine.cpp:42\\)");
}
