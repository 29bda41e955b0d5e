// The target of the kernel's output stream.

#include "Host/Kernel/QORRZLOutput.h"

#include <iostream>

namespace {
std::ostream*& Target() {
  static std::ostream* target = nullptr;
  return target;
}
}  // namespace

std::ostream& QORRZLOutput::GetOut() { return Target() ? *Target() : std::cout; }

void QORRZLOutput::Redirect(std::ostream* stream) { Target() = stream; }
