#pragma once
// The edge between the builder and its callers, where what the host throws becomes what the builder says it
// throws.

namespace Workbench {

/// Called from a handler of a builder call that caught a QORThrown: throws the exception being handled on
/// to the caller, an error of the host as a HostError that carries it.
[[noreturn]] void ThrowToCaller();

}  // namespace Workbench
