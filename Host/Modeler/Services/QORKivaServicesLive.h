#pragma once
// The live modeler's services on features, as other libraries call them.

#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORKivaServicesLive {
 public:
  QORKivaServicesLive() = delete;

  /// The kinds of name: the internal name, the display name, the name shown to people (the alias when the
  /// object has one, else the display name).
  enum NameKind : int { InternalName = 1, DisplayName = 2, ShownName = 3 };

  /// The name of the object of that kind, after the names of its fathers up to the root (excluded), joined
  /// by "/", when `withFathers` is 1. `defaultText` when the object is no feature or its name is empty.
  static QORUnicodeString GetCorrectName(const QORBaseUnknown_var& object, const QORUnicodeString& defaultText,
                                         int withFathers, int kind);
};
