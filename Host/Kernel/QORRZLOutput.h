#pragma once
// The kernel's output stream, where traces of kernel-side operations go (the standard output unless a
// test or a host redirects it).

#include <iosfwd>

class QORRZLOutput {
 public:
  static std::ostream& GetOut();
  /// Sends the output to `stream` (null: back to the standard output).
  static void Redirect(std::ostream* stream);
};
