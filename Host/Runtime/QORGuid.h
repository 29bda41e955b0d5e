#pragma once
// The platform's 128-bit identifier: a 32-bit Data1, two 16-bit fields and eight octets.

#include <cstdint>
#include <cstdio>
#include <string>

#if defined(_WIN32)
#include <guiddef.h>
#else
struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};
#endif

/// Field-by-field equality, the same on every platform.
constexpr bool QORGuidEqual(const GUID& left, const GUID& right) {
  if (left.Data1 != right.Data1 || left.Data2 != right.Data2 || left.Data3 != right.Data3) return false;
  for (int index = 0; index < 8; ++index)
    if (left.Data4[index] != right.Data4[index]) return false;
  return true;
}

/// True of the all-zero identifier, which names nothing.
constexpr bool QORGuidIsNull(const GUID& id) { return QORGuidEqual(id, GUID{}); }

/// The registry form of an identifier: "64E47565-536A-4E1A-BDA8-78900C815A87".
inline std::string QORGuidText(const GUID& id) {
  char text[37];
  std::snprintf(text, sizeof text, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X", static_cast<unsigned>(id.Data1),
                id.Data2, id.Data3, id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5],
                id.Data4[6], id.Data4[7]);
  return text;
}
