#pragma once
// A colour and opacity packed in one 32-bit value: red in bits 24 to 31, green 16 to 23, blue 8 to 15 and
// opacity 0 to 7, each 0 to 255.

#include <cstdint>

struct QORZvrPackedColor {
  explicit QORZvrPackedColor(std::uint32_t packed)
      : red((packed >> 24) & 0xFF), green((packed >> 16) & 0xFF), blue((packed >> 8) & 0xFF), opacity(packed & 0xFF) {}
  QORZvrPackedColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a)
      : red(r & 0xFF), green(g & 0xFF), blue(b & 0xFF), opacity(a & 0xFF) {}

  std::uint32_t Packed() const { return (red << 24) | (green << 16) | (blue << 8) | opacity; }

  unsigned int red = 0;
  unsigned int green = 0;
  unsigned int blue = 0;
  unsigned int opacity = 0;
};
