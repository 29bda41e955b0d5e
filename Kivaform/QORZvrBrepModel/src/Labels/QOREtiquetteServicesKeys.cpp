// The key syntax of faces: the keyword that names a face by its role in the feature that made it (top,
// bottom, extruded from, start, end, outside or inside thickness) turned into the modeler code that the
// feature's naming writes, and back, for the kind of that feature; and the keyword of a naming node.

#include <cctype>
#include <cstdio>
#include <source_location>
#include <string>

#include "Host/Naming/QORMfKeys.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"

namespace {

/// What the key syntax needs to know of a feature's kind. A feature of none of these kinds, or no
/// specification object at all, is a basic primitive.
struct FeatureKind {
  bool prism = false;
  bool sweep = false;
  bool stiffener = false;
  bool revolution = false;
  bool shell = false;

  explicit FeatureKind(const QORISpecObject_var& feature) {
    if (!feature) return;
    prism = feature->IsSubTypeOf("Prism") != 0;
    sweep = feature->IsSubTypeOf("Sweep") != 0;
    stiffener = feature->IsSubTypeOf("Stiffener") != 0;
    revolution = feature->IsSubTypeOf("Revol") != 0 || feature->IsSubTypeOf("Hole") != 0;
    shell = feature->IsSubTypeOf("Shell") != 0;
  }
  /// A prism, a sweep or a stiffener: the kinds whose faces have a top and a bottom.
  bool Extruded() const { return prism || sweep || stiffener; }
  bool Basic() const { return !Extruded() && !revolution && !shell; }
};

/// The decimal text of a label's leading number, as "%d" prints the number, whatever its size: a label whose
/// number lies beyond `int` names a code of its own, not the one its low bits would make; "0" when the label
/// starts with no digit.
std::string LeadingNumberText(const char* label) {
  const char* at = label;
  while (std::isspace(static_cast<unsigned char>(*at))) ++at;
  const bool negative = *at == '-';
  if (*at == '-' || *at == '+') ++at;
  while (*at == '0') ++at;
  const char* const digits = at;
  while (std::isdigit(static_cast<unsigned char>(*at))) ++at;
  if (at == digits) return "0";
  return (negative ? "-" : "") + std::string(digits, at);
}

/// Raises the refusal of a keyword or a code, from the caller's line.
[[noreturn]] void RaiseSyntax(const QORUnicodeString& text,
                              std::source_location where = std::source_location::current()) {
  QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, where.file_name(), static_cast<int>(where.line()), text);
}

QORUnicodeString Quoted(const wchar_t* head, const QORUnicodeString& value, const wchar_t* tail) {
  return QORUnicodeString(head) + value + QORUnicodeString(tail);
}

const wchar_t* const kExtrudedOnly = L"' is valid for prism, sweep or stiffner surface definition only";
const wchar_t* const kRevoluteOnly = L"' is valid for revolute surface only";
const wchar_t* const kShellOnly = L"' is valid for shell surface only";

/// The code of a top or bottom face: a prism, sweep or stiffener decides before a shell or revolution refuses.
QORString CapCode(const FeatureKind& kind, const QORUnicodeString& keyword, const char* code) {
  if (kind.Extruded() || kind.Basic()) return code;
  RaiseSyntax(Quoted(L"Keyword '", keyword, kExtrudedOnly));
}

QORString RevolutionCode(const FeatureKind& kind, const QORUnicodeString& keyword, const char* code) {
  if (kind.revolution || kind.Basic()) return code;
  RaiseSyntax(Quoted(L"Keyword '", keyword, kRevoluteOnly));
}

QORString ThicknessCode(const FeatureKind& kind, const QORUnicodeString& keyword, const char* code) {
  if (kind.shell || kind.Basic()) return code;
  RaiseSyntax(Quoted(L"Keyword '", keyword, kShellOnly));
}

QORString OwnKeyword(const FeatureKind& kind, const QORUnicodeString& keyword) {
  if (!kind.Basic()) RaiseSyntax(Quoted(L"Keyword '", keyword, L"' is unknown for basic primitive"));
  if (keyword.IsEmpty()) RaiseSyntax(Quoted(L"Keyword '", keyword, L"' is unknown "));
  return keyword.ToString();
}

[[noreturn]] void RaiseUnknownCode(const QORString& code) {
  RaiseSyntax(Quoted(L"ModelerCode '", QORUnicodeString(code), L"' is unknown for basic primitive"));
}

/// The keyword of a face code 0, 1 or 2 by kind, in the order prism-like, revolution, shell.
QORUnicodeString FaceKeyword(const FeatureKind& kind, int code) {
  struct Row {
    QORUnicodeString extruded, revolution, shell;
  };
  static const Row rows[] = {
      {MfKeyExtrudedFrom, MfKeyExtrudedFrom, {}},
      {MfKeyBottom, MfKeyStart, MfKeyInsideThickness},
      {MfKeyTop, MfKeyEnd, MfKeyOutsideThickness},
  };
  const Row& row = rows[code];
  if (kind.Extruded()) return row.extruded;
  if (kind.revolution) return row.revolution;
  if (code == 0) RaiseSyntax(L"Modeler Code '0' is invalid for shell surface");
  return row.shell;
}

}  // namespace

QORString QOREtiquetteServices::SyntaxeFsurKey(const QORISpecObject_var& feature, const QORUnicodeString& keyword) {
  const FeatureKind kind(feature);
  if (keyword == MfKeyTop || keyword == MfKeyTopGeometry) return CapCode(kind, keyword, "2");
  if (keyword == MfKeyBottom || keyword == MfKeyBottomGeometry) return CapCode(kind, keyword, "1");
  if (keyword == MfKeyExtrudedFrom) {
    if (kind.shell && !kind.Extruded() && !kind.revolution) RaiseSyntax(L"Invalid keyword for surface definition");
    return "0";
  }
  if (keyword == MfKeyStart) return RevolutionCode(kind, keyword, "1");
  if (keyword == MfKeyEnd) return RevolutionCode(kind, keyword, "2");
  if (keyword == MfKeyOutsideThickness) return ThicknessCode(kind, keyword, "2");
  if (keyword == MfKeyInsideThickness) return ThicknessCode(kind, keyword, "1");
  return OwnKeyword(kind, keyword);
}

QORUnicodeString QOREtiquetteServices::SyntaxeFsurKey(const QORISpecObject_var& feature, const QORString& code) {
  const FeatureKind kind(feature);
  if (kind.Basic()) return QORUnicodeString(code);
  if (code == "0" || code == "1" || code == "2") return FaceKeyword(kind, code.Str()[0] - '0');
  if ((code == "3" || code == "4" || code == "5") && kind.prism) return MfKeyExtrudedFrom;
  RaiseUnknownCode(code);
}

int QOREtiquetteServices::SyntaxeFsur(const QORISpecObject_var& feature, const QORUnicodeString& keyword) {
  const QORString code = SyntaxeFsurKey(feature, keyword);
  int number = 0;
  if (std::sscanf(code.c_str(), "%d", &number) == 1) return number;
  QORMfRaise<QORMfErrInternalError>(QORRaiseSite::ErrorTrace, __FILE__, __LINE__,
                                    Quoted(L"Keyword '", keyword, L"' is unknown "));
}

QORUnicodeString QOREtiquetteServices::SyntaxeFsur(const QORISpecObject_var& feature, int code) {
  return SyntaxeFsurKey(feature, QORString(std::to_string(code)));
}

QORUnicodeString QOREtiquetteServices::GetKey(const QORISpecObject_var& feature, const QORBrpObject* node) {
  if (!feature) QORMfRaiseNull(L"Feature");
  if (!node) QORMfRaiseNull(L"Node");
  const QORString& label = node->GetLabel();
  if (label.IsEmpty()) return MfKeyNone;
  return SyntaxeFsurKey(feature, QORString(LeadingNumberText(label.c_str())));
}
