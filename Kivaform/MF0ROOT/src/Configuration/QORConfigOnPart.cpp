// A part configuration and its kind's identifier: construction, the short text of the identifier and its
// parsing, and the streaming of the identifier in the current and legacy forms.

#include "Kivaform/MF0ROOT/QORConfigOnPart.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "Host/Modeler/Configuration/QORIZviPartAlgoConfigs.h"
#include "Host/Runtime/QORBreadcrumb.h"

namespace {

using Image = std::array<std::uint8_t, 16>;

/// The identifier's 16 bytes in the standard layout: the three fields little-endian, then Data4.
Image ImageOf(const GUID& id) {
  Image image{};
  for (int shift = 0; shift < 4; ++shift) image[shift] = static_cast<std::uint8_t>(id.Data1 >> (8 * shift));
  for (int shift = 0; shift < 2; ++shift) {
    image[4 + shift] = static_cast<std::uint8_t>(id.Data2 >> (8 * shift));
    image[6 + shift] = static_cast<std::uint8_t>(id.Data3 >> (8 * shift));
  }
  for (int index = 0; index < 8; ++index) image[8 + index] = id.Data4[index];
  return image;
}

GUID IdOf(const Image& image) {
  GUID id{};
  for (int shift = 0; shift < 4; ++shift) id.Data1 |= static_cast<std::uint32_t>(image[shift]) << (8 * shift);
  for (int shift = 0; shift < 2; ++shift) {
    id.Data2 = static_cast<std::uint16_t>(id.Data2 | image[4 + shift] << (8 * shift));
    id.Data3 = static_cast<std::uint16_t>(id.Data3 | image[6 + shift] << (8 * shift));
  }
  for (int index = 0; index < 8; ++index) id.Data4[index] = image[8 + index];
  return id;
}

/// Group `group` (0 to 3) of the image as a number whose most significant byte comes first.
std::uint32_t GroupOf(const Image& image, int group) {
  std::uint32_t value = 0;
  for (int index = 0; index < 4; ++index) value = value << 8 | image[4 * group + index];
  return value;
}

void SetGroup(Image& image, int group, std::uint32_t value) {
  for (int index = 3; index >= 0; --index, value >>= 8) image[4 * group + index] = static_cast<std::uint8_t>(value);
}

/// An identifier written once by the standard writer and once by a writer that kept the fields' own order.
struct LegacyForm {
  const char* text;
  const GUID* id;
};
constexpr LegacyForm kLegacyForms[] = {
    {"6575e464_6a531a4e_bda87890_c815a87", &IID_VISU_3D_SOFT_CONFIGURATION},
    {"64e47565_536a4e1a_bda87890_c815a87", &IID_VISU_3D_SOFT_CONFIGURATION},
    {"e86e241_1fb8_51963263_91", &IID_COLOR_SOFT_CONFIGURATION},
    {"41e2860e_b81f_51963263_91", &IID_COLOR_SOFT_CONFIGURATION},
    {"f5649df3_f88b584a_b8081fc5_930fc509", &IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION},
    {"f39d64f5_8bf84a58_b8081fc5_930fc509", &IID_APPLICATIVE_ATTRIBUTES_SOFT_CONFIGURATION},
    {"d65b94fc_8be2a14d_826fa252_cc4ab5a5", &IID_PXNLIVE_SOFT_CONFIGURATION},
    {"fc945bd6_e28b4da1_826fa252_cc4ab5a5", &IID_PXNLIVE_SOFT_CONFIGURATION},
};

bool IsHexDigit(char letter) {
  return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f') || (letter >= 'A' && letter <= 'F');
}

int HexValue(char letter) {
  if (letter >= '0' && letter <= '9') return letter - '0';
  if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
  return letter - 'A' + 10;
}

/// Parses the standard text: up to four groups cut at "_", each read as hexadecimal up to its first other
/// character; a missing group reads as 0.
GUID ParseStandard(const char* text) {
  char buffer[QORConfigOnPart::kStoredLength + 1] = {};
  std::size_t length = 0;
  while (length < static_cast<std::size_t>(QORConfigOnPart::kStoredLength) && text[length]) ++length;
  std::memcpy(buffer, text, length);

  Image image{};
  const char* cursor = buffer;
  for (int group = 0; group < 4 && *cursor; ++group) {
    std::uint32_t value = 0;
    const char* digit = cursor;
    for (; IsHexDigit(*digit); ++digit) value = value << 4 | static_cast<std::uint32_t>(HexValue(*digit));
    SetGroup(image, group, value);
    const char* separator = std::strchr(cursor, '_');
    if (!separator) break;
    cursor = separator + 1;
  }
  return IdOf(image);
}

}  // namespace

QORConfigOnPart::QORConfigOnPart() = default;

QORConfigOnPart::QORConfigOnPart(GUID id, QORSoftwareConfiguration_var configuration)
    : configuration_(std::move(configuration)), id_(id) {}

QORConfigOnPart::QORConfigOnPart(const QORConfigOnPart& other) = default;

QORConfigOnPart& QORConfigOnPart::operator=(const QORConfigOnPart& other) = default;

QORConfigOnPart::~QORConfigOnPart() { configuration_.Reset(); }

void QORConfigOnPart::setQORSoftwareConfiguration(QORSoftwareConfiguration_var configuration) {
  configuration_ = std::move(configuration);
}

int QORConfigOnPart::streamIID(QORRawBytes& out) const {
  char buffer[kStoredLength] = {};
  if (const int failed = streamIID(buffer)) {
    QORSysBftier(failed, "QORConfigOnPart::streamIID(QORRawBytes &oStreamIID)", 0);
    return 100;
  }
  try {
    out.assign(buffer, buffer + kStoredLength);
  } catch (const std::bad_alloc&) {
    QORSysBftier(200, "QORConfigOnPart::streamIID(QORRawBytes &oStreamIID)", 0);
    return 200;
  }
  return 0;
}

int QORConfigOnPart::unstreamIID(const QORRawBytes& in) {
  // The stored form may lack its padding: read no further than its length.
  std::string text(in.begin(), in.end());
  // The text variant leaves the breadcrumb of a failure.
  return unstreamIID(in.empty() ? nullptr : text.c_str()) ? 100 : 0;
}

int QORConfigOnPart::streamIID(char* out) const {
  if (!out) {
    QORSysBftier(100, "QORConfigOnPart::streamIID(char *oStreamIID)", 0);
    return 100;
  }
  const Image image = ImageOf(id_);
  std::snprintf(out, kStoredLength, "%x_%x_%x_%x", GroupOf(image, 0), GroupOf(image, 1), GroupOf(image, 2),
                GroupOf(image, 3));
  return 0;
}

int QORConfigOnPart::unstreamIID(const char* in) {
  if (!in) {
    id_ = GUID{};
    QORSysBftier(100, "QORConfigOnPart::unstreamIID", 0);
    return 100;
  }
  if (manageStreamLegacy(in) == S_OK) return 0;
  id_ = ParseStandard(in);
  return 0;
}

int QORConfigOnPart::manageStreamLegacy(const char* in) {
  if (!in) return E_INVALIDARG;
  for (const LegacyForm& form : kLegacyForms) {
    if (std::strcmp(form.text, in) != 0) continue;
    id_ = *form.id;
    return S_OK;
  }
  return S_FALSE;
}
