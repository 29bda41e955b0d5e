#pragma once
// Entry points of loaded libraries, found by the library's name and the entry's name.

/// The address of the entry point `entry` of the loaded library `library`, named as the application names
/// its libraries ("QORKivaform" for libQORKivaform.so or QORKivaform.dll); null when no such library is
/// loaded or it has no such entry. A library is never loaded here. A library whose entry was found stays
/// loaded for the rest of the process, so that the address stays good.
void* QORGetFunctionAddress(const char* library, const char* entry);
