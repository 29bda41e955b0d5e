#pragma once
// The host's fatal-error service: the last word of a program that must not go on.

/// Writes the text and the position to the standard error stream and ends the process abnormally.
[[noreturn]] void QORSysFatalError(const char* text, const char* file, int line);
