#pragma once
// What the dumps share: the error guard that writes a caught host error and goes on, the printf formats
// of their numbers, written into strings of the size they need, and the feature of a scope as the dumps look
// it up (only where its container is authorised).

#include <cstdio>
#include <string>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"

namespace QORZvrDump {

/// Runs `body`; a host error thrown inside is handed to `report` and flushed, and the dump ends normally.
/// Anything else passes on to the caller.
template <class Body, class Report>
void Guard(Body&& body, Report&& report) {
  try {
    body();
  } catch (const QORThrown& thrown) {
    report(thrown.Get());
    thrown.Flush();
  }
}

/// A dump's text, written in UTF-8, as the host's text.
inline QORUnicodeString Text(const std::string& text) { return QORUnicodeString(std::string_view(text)); }

/// One value in a printf format, as long as it needs to be.
template <class Value>
std::string Format(const char* format, Value value) {
  const int length = std::snprintf(nullptr, 0, format, value);
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, value);
  text.resize(static_cast<size_t>(length));
  return text;
}

/// A real as every value and geometry dump writes it.
inline std::string Real(double value) { return Format("%8.3f", value); }

/// The number that the naming library gives a scope or a node, written after a "*"; 0 for other roots.
inline std::uint32_t RootNumber(QORBrpRoot* root) {
  if (const auto* scope = dynamic_cast<QORBrpScope*>(root)) return scope->GetKey();
  if (const auto* node = dynamic_cast<QORBrpObject*>(root)) return node->GetKey();
  return 0;
}

/// What the dump of a naming location writes: one line (its label, or in mode 2 its naming reference), or,
/// in the other modes, the indented dump of the naming reference given here.
struct LocationDump {
  std::string line;
  QORHandle<QORNamingReference> indented;
};
LocationDump DescribeLocation(const QORBrpLocation& location, const QORINamingContext_var& context, int mode);

/// The feature whose naming scope the scope is, when its container is authorised; null for none.
QORISpecObject_var AuthorizedFeatureOfScope(QORBrpScope* scope);

}  // namespace QORZvrDump
