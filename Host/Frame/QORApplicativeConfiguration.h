#pragma once
// Configurations of the application that change how parts are built. The application sets them at start;
// none is set by default.

class QORApplicativeConfiguration {
 public:
  QORApplicativeConfiguration() = delete;

  /// True when the application builds parts whose bodies hold volumes: elements with a volume go into
  /// sets that can hold them.
  static bool IsSolidPartBodyConfigSet();
  static void SetSolidPartBodyConfig(bool set);
};
