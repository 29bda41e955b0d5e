#pragma once
// The naming library's raise hook: every raise of the modeler passes here before its error is thrown.

class QORGNBftier {
 public:
  /// Announces a raise (code, tag, source line and file) to whoever records raises.
  static void ZyvaGNBftier(int code, const char* tag, int line, const char* file);
};
