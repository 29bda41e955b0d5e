#pragma once
// The one escaping function for text that goes into HTML or XML.

#include <string>
#include <string_view>

#include "Host/Runtime/QORString.h"

/// Replaces & < > " and ' by their entities, so that the text reads as text in HTML and XML.
std::string QOREscapeMarkup(std::string_view text);
inline std::string QOREscapeMarkup(const QORUnicodeString& text) { return QOREscapeMarkup(text.ConvertToChar()); }
