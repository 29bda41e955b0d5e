#pragma once
// Environment access. Switches are read once a process and cached by their readers.

/// The value of a variable, or null when it is not defined.
const char* QORGetEnv(const char* name);
/// 0 when the variable is defined (its value in `value`, when given), 1 when it is not.
int QORGetEnvValue(const char* name, const char** value);
/// Sets or, with a null value, removes a variable of this process.
void QORSetEnv(const char* name, const char* value);
