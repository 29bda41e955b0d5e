#pragma once
// What a dump writes to the trace stream, caught in a string, with the addresses it prints masked.

#include <sstream>
#include <string>

#include "Kivaform/Diagnostics/QORMfTrace.h"

namespace DumpTesting {

/// The text that `dump` writes to the process-wide trace stream.
template <class Dump>
std::string Capture(Dump&& dump) {
  std::ostringstream text;
  QORMfTrace::trace.SetOstream(&text, 0);
  try {
    dump();
  } catch (...) {
    QORMfTrace::trace.ResetOstream();
    throw;
  }
  QORMfTrace::trace.ResetOstream();
  return text.str();
}

/// Every "0x" followed by lower-case hex digits becomes `mark`.
inline std::string Masked(const std::string& text, const std::string& mark = "0x@") {
  const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  std::string masked;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at + 2;
    if (text.compare(at, 2, "0x") == 0) {
      while (end < text.size() && isDigit(text[end])) ++end;
    }
    if (text.compare(at, 2, "0x") == 0 && end > at + 2) {
      masked += mark;
      at = end;
    } else {
      masked += text[at++];
    }
  }
  return masked;
}

/// Every run from `open` to the next `close`, both included, becomes `mark`.
inline std::string MaskedBetween(const std::string& text, char open, char close, const std::string& mark) {
  std::string masked;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text[at] == open ? text.find(close, at + 1) : std::string::npos;
    if (end != std::string::npos) {
      masked += mark;
      at = end + 1;
    } else {
      masked += text[at++];
    }
  }
  return masked;
}

template <class Dump>
std::string CaptureMasked(Dump&& dump) {
  return Masked(Capture(std::forward<Dump>(dump)));
}

}  // namespace DumpTesting
