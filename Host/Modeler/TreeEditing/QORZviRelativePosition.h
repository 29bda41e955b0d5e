#pragma once
// The place of a planned move against its target, as the ordering checks take it.

#include <cstdint>

/// Where moved objects go against their target.
using QORZviRelativePosition = std::int32_t;
enum : QORZviRelativePosition {
  QORZviPositionInvalid = 0,
  /// Just before the target, in the target's father.
  QORZviPositionBefore = 1,
  /// Just after the target, in the target's father; any value above 5 reads as this one.
  QORZviPositionAfter = 2,
  /// Inside the target, before everything in it.
  QORZviPositionInsideFirst = 3,
  /// Inside the target, after everything in it.
  QORZviPositionInsideLast = 4,
  /// Inside the target, without order against its content.
  QORZviPositionInside = 5,
};
