#pragma once
// What a dump writes to the trace stream, caught in a string, with the addresses it prints masked.

#include <regex>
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

/// Every "0x..." address becomes "0x@".
inline std::string Masked(const std::string& text) {
  return std::regex_replace(text, std::regex("0x[0-9a-f]+"), "0x@");
}

template <class Dump>
std::string CaptureMasked(Dump&& dump) {
  return Masked(Capture(std::forward<Dump>(dump)));
}

}  // namespace DumpTesting
