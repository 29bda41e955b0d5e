// The process-wide graph domain context.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpGraphDomainContext.h"

// Checks that Instance gives one shared context, and that activation is a flag rather than a
// count: two activations end with one deactivation.
TEST(GraphDomainContext, IsOneContextThatOneDeactivationEnds) {
  auto& context = QORBrpGraphDomainContext::Instance();
  EXPECT_EQ(&context, &QORBrpGraphDomainContext::Instance());
  EXPECT_EQ(context.IsActive(), 0);
  context.Activate();
  context.Activate();
  EXPECT_EQ(QORBrpGraphDomainContext::Instance().IsActive(), 1);
  context.Deactivate();
  EXPECT_EQ(context.IsActive(), 0);
}
