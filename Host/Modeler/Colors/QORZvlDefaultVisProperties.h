#pragma once
// The colours that the themes of the current product generation give to new surfaces, solids, volumes and
// wireframe.

class QORZvlDefaultVisProperties {
 public:
  static void GetDefaultColorforSurface(unsigned int& red, unsigned int& green, unsigned int& blue);
  static void GetDefaultColorforSolid(unsigned int& red, unsigned int& green, unsigned int& blue);
  static void GetDefaultColorforVolume(unsigned int& red, unsigned int& green, unsigned int& blue);
  /// The wire colour of a theme index (0 to 4); another index gives that of index 0.
  static void GetDefaultColorforWire(unsigned int& red, unsigned int& green, unsigned int& blue, int themeIndex);
};
