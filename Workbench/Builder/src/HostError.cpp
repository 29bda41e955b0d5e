// The host's errors as the builder's callers catch them.

#include "Workbench/Builder/HostError.h"

#include <string>

#include "Workbench/Builder/src/ThrowToCaller.h"

namespace Workbench {

namespace {
/// The error's whole message: request, diagnostic and advice. A catalog that cannot give it leaves the class
/// of the error, so that what() never reads empty.
std::string MessageOf(const QORThrown& thrown) {
  QORError* error = thrown.Get();
  if (!error) return "an error of the host that carries nothing";
  try {
    return error->GetMessageText().ConvertToChar();
  } catch (const QORThrown& failure) {
    failure.Flush();
    return error->IsA();
  }
}
}  // namespace

HostError::HostError(const QORThrown& thrown) : std::runtime_error(MessageOf(thrown)), QORThrown(thrown) {}

void ThrowToCaller() {
  try {
    throw;
  } catch (const HostError&) {
    throw;
  } catch (const QORThrown& thrown) {
    throw HostError(thrown);
  }
}

}  // namespace Workbench
