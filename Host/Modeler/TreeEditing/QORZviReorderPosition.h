#pragma once
// The place of reordered features against their target.

#include <cstdint>

/// 0 after the target, 1 before it, 2 inside it after its last member.
using QORZviReorderPosition = std::int32_t;
enum : QORZviReorderPosition {
  QORZviReorderAfter = 0,
  QORZviReorderBefore = 1,
  QORZviReorderInside = 2,
};
