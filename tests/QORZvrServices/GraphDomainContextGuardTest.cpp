// The graph domain context guard: activation, deactivation at the end of its scope, and their breadcrumbs.

#include <gtest/gtest.h>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrServices/QORZvrGraphDomainContext.h"

namespace {
// Compared with the text the guard records, so both constants have to follow the guard's wording
// exactly.
constexpr const char* kActivation = "QORZvrGraphDomainContext::ActiveGraphDomainContext activation";
constexpr const char* kDeactivation = "QORZvrGraphDomainContext::destructor et donc desactivation";
}  // namespace

TEST(GraphDomainContextGuard, ActivatesAndDeactivatesAtTheEndOfItsScope) {
  QORBreadcrumbRecorder recorder;
  // The state is read without a guard and is shared by all of them, so an activation left by
  // another test would show here.
  EXPECT_EQ(QORZvrGraphDomainContext::IsGraphDomainContextActive(), 0);
  {
    QORZvrGraphDomainContext guard;
    EXPECT_EQ(QORZvrGraphDomainContext::IsGraphDomainContextActive(), 0);
    guard.ActiveGraphDomainContext();
    EXPECT_EQ(QORZvrGraphDomainContext::IsGraphDomainContextActive(), 1);
    EXPECT_TRUE(recorder.Has(-12345, kActivation));
    // The deactivation breadcrumb belongs to the end of the scope, so it must not be there yet.
    EXPECT_FALSE(recorder.Has(-98765));
  }
  EXPECT_EQ(QORZvrGraphDomainContext::IsGraphDomainContextActive(), 0);
  EXPECT_TRUE(recorder.Has(-98765, kDeactivation));
}

TEST(GraphDomainContextGuard, NeverActivatedDeactivatesWithoutBreadcrumb) {
  QORBreadcrumbRecorder recorder;
  QORZvrGraphDomainContext outer;
  outer.ActiveGraphDomainContext();
  { QORZvrGraphDomainContext inner; }
  // Activations do not nest: the inner guard was never activated, yet its end switched off the
  // context that the outer one had activated.
  EXPECT_EQ(QORZvrGraphDomainContext::IsGraphDomainContextActive(), 0);
  EXPECT_EQ(recorder.Count(-98765), 1);
  recorder.Clear();
  { QORZvrGraphDomainContext unused; }
  // No context was active this time. The breadcrumb thus depends on whether a context is active,
  // not on which guard activated it.
  EXPECT_EQ(recorder.Count(-98765), 0);
  EXPECT_EQ(QORZvrGraphDomainContext::IsGraphDomainContextActive(), 0);
}
