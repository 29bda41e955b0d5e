#pragma once
// The debug gates of the selector resolution, shared by its sources: whether it dumps its steps, and whether
// it dumps a failed resolution.

namespace QORMfBRepResolveTraces {

/// Whether the resolution dumps its steps: the generic-naming resolution gate is open.
bool Traced();
/// Whether a failed resolution is dumped: the error gate or either resolution gate is open.
bool FailureTraced();

}  // namespace QORMfBRepResolveTraces
