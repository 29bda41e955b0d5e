// The visualization's standard line types (7), widths (8) and point symbols (13), numbered from 1.

#include "Host/Visualization/QORVisStandardIndexes.h"

namespace {
unsigned int Index(int standard, int count) {
  return standard >= 1 && standard <= count ? static_cast<unsigned int>(standard) : 1u;
}
}  // namespace

unsigned int QORGetDashed(int standard) { return Index(standard, 7); }
unsigned int QORGetWeight(int standard) { return Index(standard, 8); }
unsigned int QORGetSymbol(int standard) { return Index(standard, 13); }
