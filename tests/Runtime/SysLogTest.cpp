// The error log and the failed checks reach every recorder that listens, and a check lets its caller fail.

#include <gtest/gtest.h>

#include "Host/Runtime/QORSysLog.h"

TEST(SysLog, EveryRecorderSeesTheErrorsAndChecksOfItsLifetime) {
  QORSysLogRecorder outer;
  QORSysLogError("before");
  {
    QORSysLogRecorder inner;
    QORSysLogError("inside");
    EXPECT_EQ(QORSysCheckFailure("ExpressionCheck:oPath"), 0);
    EXPECT_EQ(inner.Errors(), std::vector<std::string>{"inside"});
    EXPECT_EQ(inner.FailedChecks(), std::vector<std::string>{"ExpressionCheck:oPath"});
  }
  QORSysLogError("after");
  EXPECT_EQ(outer.Errors(), (std::vector<std::string>{"before", "inside", "after"}));
  EXPECT_EQ(outer.FailedChecks().size(), 1u);
}
