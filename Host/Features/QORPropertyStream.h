#pragma once
// The stored form of a property value, shared by the features and the products that keep properties.

#include "Host/Documents/QORStreamReader.h"
#include "Host/Documents/QORStreamWriter.h"
#include "Host/Features/QORIProperty.h"

/// Writes and reads one property value: a tag for its kind, then the value; an unset value is a bare mark.
class QORPropertyStream {
 public:
  static void Write(QORStreamWriter& out, const QORPropertyValue& value);
  /// Throws a stream error saying `unknownKind` when the tag names no kind.
  static QORPropertyValue Read(QORStreamReader& in, const char* unknownKind);
};
