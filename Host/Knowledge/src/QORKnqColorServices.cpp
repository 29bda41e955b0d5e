// Colours of the knowledge language.

#include "Host/Knowledge/QORKnqColorServices.h"

#include <cstdio>

// Converts a colour to and from text of the form "255,128,0"; both directions use decimal
// components in the order red, green, blue.
HRESULT QORKnqColorServices::RGBToString(unsigned int red, unsigned int green, unsigned int blue,
                                         QORUnicodeString& text) {
  char written[40];
  std::snprintf(written, sizeof written, "%u,%u,%u", red, green, blue);
  text = QORUnicodeString(written);
  return S_OK;
}

HRESULT QORKnqColorServices::StringToRGB(const QORUnicodeString& text, unsigned int& red, unsigned int& green,
                                         unsigned int& blue) {
  const std::string input = text.ConvertToChar();
  unsigned int read[3] = {0, 0, 0};
  int consumed = 0;
  // The count of 3 does not cover %n, so the length is compared separately: "1,2,3x" reads three
  // numbers but consumes 5 of 6 characters and is refused.
  if (std::sscanf(input.c_str(), "%u,%u,%u%n", &read[0], &read[1], &read[2], &consumed) != 3 ||
      consumed != static_cast<int>(input.size()))
    return E_INVALIDARG;
  for (const unsigned int component : read)
    if (component > 255) return E_INVALIDARG;
  // The outputs are set only after all checks have passed.
  red = read[0];
  green = read[1];
  blue = read[2];
  return S_OK;
}
