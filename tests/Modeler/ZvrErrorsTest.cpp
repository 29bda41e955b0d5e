/*
 * Checks that registering a failure or a failing code returns that code and updates the shared
 * count and last-failure data, while success codes pass through unrecorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "Host/Modeler/Errors/QORZvrErrors.h"

TEST(ZvrErrors, AFailureIsRecordedWithItsSiteAndGivesEFail) {
  // The count is compared with an earlier reading, because other tests in the same process may
  // have registered failures.
  const auto before = QORZvrErrors::GetFailureCount();
  // The expected line is that of the next statement, so RegisterFailure must stay directly below
  // this one.
  const int line = __LINE__ + 1;
  EXPECT_EQ(QORZvrErrors::RegisterFailure(), E_FAIL);
  EXPECT_EQ(QORZvrErrors::GetFailureCount(), before + 1);
  EXPECT_EQ(QORZvrErrors::GetLastFailureLine(), line);
  EXPECT_NE(std::string(QORZvrErrors::GetLastFailureFile()).find("ZvrErrorsTest.cpp"), std::string::npos);
  EXPECT_EQ(QORZvrErrors::GetLastFailureCode(), E_FAIL);
}

TEST(ZvrErrors, ACodeComesBackAsGivenAndOnlyFailuresAreRecorded) {
  const auto before = QORZvrErrors::GetFailureCount();
  EXPECT_EQ(QORZvrErrors::RegisterCode(S_OK), S_OK);
  EXPECT_EQ(QORZvrErrors::RegisterCode(S_FALSE), S_FALSE);
  EXPECT_EQ(QORZvrErrors::GetFailureCount(), before);
  EXPECT_EQ(QORZvrErrors::RegisterCode(E_INVALIDARG), E_INVALIDARG);
  EXPECT_EQ(QORZvrErrors::GetFailureCount(), before + 1);
  EXPECT_EQ(QORZvrErrors::GetLastFailureCode(), E_INVALIDARG);
}
