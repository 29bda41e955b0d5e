// The theme colours of new geometry.

#include "Host/Modeler/Colors/QORZvlDefaultVisProperties.h"

namespace {
struct Rgb {
  unsigned int red, green, blue;
};

void Give(const Rgb& colour, unsigned int& red, unsigned int& green, unsigned int& blue) {
  red = colour.red;
  green = colour.green;
  blue = colour.blue;
}

constexpr Rgb kWireByTheme[] = {{0, 0, 0}, {64, 64, 64}, {128, 128, 128}, {0, 64, 128}, {96, 0, 96}};
}  // namespace

void QORZvlDefaultVisProperties::GetDefaultColorforSurface(unsigned int& red, unsigned int& green, unsigned int& blue) {
  Give({128, 191, 255}, red, green, blue);
}

void QORZvlDefaultVisProperties::GetDefaultColorforSolid(unsigned int& red, unsigned int& green, unsigned int& blue) {
  Give({165, 170, 180}, red, green, blue);
}

void QORZvlDefaultVisProperties::GetDefaultColorforVolume(unsigned int& red, unsigned int& green, unsigned int& blue) {
  Give({150, 120, 190}, red, green, blue);
}

void QORZvlDefaultVisProperties::GetDefaultColorforWire(unsigned int& red, unsigned int& green, unsigned int& blue,
                                                        int themeIndex) {
  const int count = static_cast<int>(sizeof kWireByTheme / sizeof kWireByTheme[0]);
  Give(kWireByTheme[themeIndex >= 0 && themeIndex < count ? themeIndex : 0], red, green, blue);
}
