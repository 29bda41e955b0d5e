#pragma once
// The modeler's raise hook: every raise of the library announces itself here before its error is
// thrown. The hook hands the announcement to the naming library's hook and does nothing else.

class QORZvrBftier {
 public:
  /// Announces a raise: the code and tag of its pair, the source line and the source file.
  static void ZyvaZvrBftier(int code, const char* tag, int line, const char* sourceFile);
};
