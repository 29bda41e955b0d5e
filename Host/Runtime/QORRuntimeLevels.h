#pragma once
// The stage the host runs in and its named levels. A development stage turns on extra output and checks;
// levels let the application switch whole behaviours on by name. Both are set by the application.

/// Non-zero when the host runs in a development stage. The argument is reserved and passed as 0.
int QORDevelopmentStage(int reserved);
/// Sets the stage that QORDevelopmentStage answers; 0, the default, is production.
void QORSetDevelopmentStage(int stage);

/// Non-zero when the named level is active. No level is active unless the application activates it.
int QORIsActiveLevel(const char* name);
/// Activates (non-zero) or deactivates (0) a named level.
void QORSetActiveLevel(const char* name, int active);
