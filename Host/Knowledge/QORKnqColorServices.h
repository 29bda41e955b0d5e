#pragma once
// Colours as the knowledge language writes them: "R,G,B" with each component from 0 to 255.

#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

class QORKnqColorServices {
 public:
  static HRESULT RGBToString(unsigned int red, unsigned int green, unsigned int blue, QORUnicodeString& text);
  /// E_INVALIDARG, with the components left alone, for a text that is not three components in range.
  static HRESULT StringToRGB(const QORUnicodeString& text, unsigned int& red, unsigned int& green, unsigned int& blue);
};
