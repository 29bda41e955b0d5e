// The scope guard: what a scope changed is put back when the scope returns and when it throws.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Host/Runtime/QORScopeGuard.h"

namespace {

/// Pushes `value`, runs `work` and leaves the stack as it found it.
int PushedWhile(std::vector<int>& stack, int value, bool fail) {
  stack.push_back(value);
  const QORScopeGuard pop([&] { stack.pop_back(); });
  if (fail) throw std::runtime_error("work failed");
  return static_cast<int>(stack.size());
}

}  // namespace

TEST(ScopeGuard, PutsBackOnReturnAndOnThrowOnce) {
  std::vector<int> stack{1};
  EXPECT_EQ(PushedWhile(stack, 2, false), 2) << "the change holds while the scope runs";
  EXPECT_EQ(stack, (std::vector<int>{1}));
  EXPECT_THROW(PushedWhile(stack, 3, true), std::runtime_error);
  EXPECT_EQ(stack, (std::vector<int>{1}));

  int restores = 0;
  {
    const QORScopeGuard count([&] { ++restores; });
  }
  EXPECT_EQ(restores, 1);
}
