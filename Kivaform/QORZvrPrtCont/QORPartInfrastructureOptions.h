#pragma once
// The part-infrastructure options that decide what the notifiers show, read through the host's setting
// controller at each call. A failed read counts as false.

#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"

class QORPartInfrastructureOptions {
 public:
  /// Creates the setting controller; `Available` tells whether that worked.
  QORPartInfrastructureOptions();
  bool Available() const { return settings_ != nullptr; }
  /// The option, false when it cannot be read. The second form says whether it could be read.
  bool IsOn(const char* name) const;
  bool Read(const char* name, bool& value) const;

  static constexpr const char* kCurrentBodyOnly = "CurrentBodyOnly";
  static constexpr const char* kCurrentSolidOnly = "CurrentSolidOnly";
  static constexpr const char* kSkipEndDisplay = "SkipEndDisplay";

 private:
  QORIZviPartInfrastructureSettingAtt_var settings_;
};
