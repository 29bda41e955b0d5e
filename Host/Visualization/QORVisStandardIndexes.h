#pragma once
// The indexes of the visualization's standard line types, widths and point symbols. Standard numbers count
// from 1; a number outside the visualization's range gives its first entry.

unsigned int QORGetDashed(int standard);
unsigned int QORGetWeight(int standard);
unsigned int QORGetSymbol(int standard);
