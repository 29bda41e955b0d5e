// The reading of mechanical extended labels: the mode letters, the length-prefixed view, version and level
// fields, the type letter and the generic-naming label that follows it; and the view forced on the next
// dynamic label that carries none.

#include <cwchar>
#include <optional>
#include <string>

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"

namespace {

/// The view served to the next dynamic label decoded without one; 0 when none is forced.
int forcedView = 0;

/// The one-letter mode flags, in the order a label writes them.
struct ModeLetter {
  wchar_t letter;
  std::uint32_t bit;
};
constexpr ModeLetter kTrailingModeLetters[] = {
    {L'M', MfMonoFond},
    {L'K', MfKoNoConnexResult},
    {L'D', MfDynamicFeatureSupport},
    {L'O', MfInSameToolFeatureSupport},
};

/// The type letters that end the prefix of a mechanical extended label.
bool IsTypeLetter(wchar_t c) { return c == L'B' || c == L'A' || c == L'X' || c == L'T'; }

/// A cursor over the label text; past its end it reads the character 0.
class LabelReader {
 public:
  explicit LabelReader(const std::wstring& text) : text_(text) {}

  wchar_t Current() const { return position_ < text_.size() ? text_[position_] : L'\0'; }
  void Drop(std::size_t count = 1) { position_ += count; }
  bool TakeIf(wchar_t letter) {
    if (Current() != letter) return false;
    Drop();
    return true;
  }
  std::wstring Rest() const { return position_ < text_.size() ? text_.substr(position_) : std::wstring(); }

  /// Reads a field whose letter has just been dropped: a length digit and that many characters. A digit 0
  /// leaves the cursor on the field's letter, as the writer never writes an empty field. Answers no value
  /// when the length is no digit or more characters are announced than the label holds.
  std::optional<std::wstring> Field() {
    const wchar_t digit = Current();
    if (digit < L'0' || digit > L'9') return std::nullopt;
    const std::size_t length = static_cast<std::size_t>(digit - L'0');
    if (length == 0) {
      --position_;
      return std::wstring();
    }
    Drop();
    if (text_.size() - position_ < length) return std::nullopt;
    std::wstring value = text_.substr(position_, length);
    Drop(length);
    return value;
  }

 private:
  const std::wstring& text_;
  std::size_t position_ = 0;
};

/// The leading decimal number of a field, 0 when it starts with no digit. A field's length is one digit, so its
/// nine characters at most always fit an `int`.
int LeadingNumber(const std::wstring& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }

double DecodedVersion(const std::wstring& text) {
  if (std::wcstod(text.c_str(), nullptr) != 15.0) return BRepAccessVersion_UNKNOWN;
  QORSysBftier(15,
               "QOREtiquetteServices::DecodeMechanicalExtendedLabel BRepAccessVersion non autorisee mais on "
               "assume le passe",
               0);
  return BRepAccessVersion_KVL15;
}

/// Reads the numeric field of `letter` when the cursor is on it; false when the field is malformed.
template <class Apply>
bool ReadField(LabelReader& reader, wchar_t letter, Apply apply) {
  if (!reader.TakeIf(letter)) return true;
  const std::optional<std::wstring> value = reader.Field();
  if (!value) return false;
  if (!value->empty()) apply(*value);
  return true;
}

void ReadModeLetters(LabelReader& reader, std::uint32_t& mode) {
  if (reader.TakeIf(L'F')) mode |= MfFunctionalFeaturization;
  if (reader.TakeIf(L'L'))
    mode |= MfLastFeatureSupport;
  else if (reader.TakeIf(L'I'))
    mode |= MfInitialFeatureSupport;
  for (const ModeLetter& flag : kTrailingModeLetters)
    if (reader.TakeIf(flag.letter)) mode |= flag.bit;
}

void ServeForcedView(std::uint32_t mode, int& view) {
  if (view != 0 || (mode & MfDynamicFeatureSupport) == 0 || forcedView == 0) return;
  view = forcedView;
  forcedView = 0;
}

}  // namespace

int QOREtiquetteServices::DecodeMechanicalExtendedLabel(const QORUnicodeString& label, QORUnicodeString& rest,
                                                        QORUnicodeString& type, std::uint32_t& mode, int& view,
                                                        double& version, int& level) {
  rest = QORUnicodeString();
  type = QORUnicodeString();
  mode = 0;
  view = 0;
  level = 0;
  version = BRepAccessVersion_UNKNOWN;
  const std::wstring text = label.Str();
  LabelReader reader(text);

  ReadModeLetters(reader, mode);
  if (!ReadField(reader, L'V', [&](const std::wstring& value) { view = LeadingNumber(value); })) return 1;
  ServeForcedView(mode, view);
  if (!ReadField(reader, L'Z', [&](const std::wstring& value) { version = DecodedVersion(value); })) return 1;
  if (!ReadField(reader, L'G', [&](const std::wstring& value) { level = LeadingNumber(value); })) return 1;

  const wchar_t letter = reader.Current();
  if (!IsTypeLetter(letter)) return 1;
  type = QORUnicodeString(std::wstring(1, letter));
  reader.Drop();
  rest = QORUnicodeString(reader.Rest());
  return 0;
}

void QOREtiquetteServices::ForceNumView(int view) {
  if (view == 1 || view == 2) forcedView = view;
}
