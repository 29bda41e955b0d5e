// Monitoring points: stretches of one name nest, and a stop without a start adds nothing.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include "Host/Runtime/QORMonitorPoint.h"

TEST(MonitorPoint, EachStopClosesTheLatestStartOfItsName) {
  // Totals are kept by name for the whole process, so the counts from 0 need a process of their
  // own.
  QOR_TEST_IN_OWN_PROCESS();
  EXPECT_EQ(QORGetMonitorPoint("MonitorPointTest.nested").count, 0);
  QORMakeStopPoint("MonitorPointTest.nested");
  EXPECT_EQ(QORGetMonitorPoint("MonitorPointTest.nested").count, 0) << "a stop without a start";
  QORMakeStartPoint("MonitorPointTest.nested");
  QORMakeStartPoint("MonitorPointTest.nested");
  QORMakeStartPoint("MonitorPointTest.other");
  QORMakeStopPoint("MonitorPointTest.nested");
  EXPECT_EQ(QORGetMonitorPoint("MonitorPointTest.nested").count, 1);
  QORMakeStopPoint("MonitorPointTest.nested");
  // Two starts of this name meet three stops: the count goes to 1, then 2, and the last stop finds
  // nothing open and leaves it at 2.
  QORMakeStopPoint("MonitorPointTest.nested");
  const QORMonitorPointTotal total = QORGetMonitorPoint("MonitorPointTest.nested");
  EXPECT_EQ(total.count, 2);
  EXPECT_GE(total.seconds, 0.0);
  EXPECT_EQ(QORGetMonitorPoint("MonitorPointTest.other").count, 0) << "still open";
  // A null name is accepted and records nothing.
  QORMakeStartPoint(nullptr);
  EXPECT_EQ(QORGetMonitorPoint(nullptr).count, 0);
}
