#pragma once
// What the adhesion and result checks of implementations share: their catalog and levels, the interfaces
// they know, found by name, and how the answers of one check over many objects add up.

#include <cstring>

#include "Host/Runtime/QORBaseUnknown.h"
#include "Kivaform/QORZvrChecks/QORZvrCheckInvalidity.h"

namespace QORZvrImplementationCheckInterfaces {

inline constexpr const char* kCatalog = "QORZvrImplementationCheck";
inline constexpr QORZvrCheckInvalidity::Level kWarning = 0x200;
inline constexpr QORZvrCheckInvalidity::Level kError = 4;

inline constexpr const char* kNames[] = {"QORIInputDescription", "QORIMf3DBehavior", "QORIMechanicalTool",
                                         "QORISpecVisibleChild", "QORIReplace",      "QORIShapeInOutPlugs"};
inline constexpr unsigned int kCount = 6;

/// The interface of the name; the listed interfaces are known by name even before any object has been
/// asked for them. Invalid for an unknown name or none.
inline QORIID Named(const char* name) {
  QORIID interface = name ? QORIID::Find(name) : QORIID();
  for (const char* listed : kNames)
    if (!interface.IsValid() && name && std::strcmp(name, listed) == 0) interface = QORIID::Intern(listed);
  return interface;
}

/// The answer so far after one more object's: a failure stands, and a finding (1) turns a clean answer
/// (0) into 1.
inline HRESULT Accumulated(HRESULT result, HRESULT checked) {
  if (checked < 0) return E_FAIL;
  if (checked == 1 && result == 0) return 1;
  return result;
}

}  // namespace QORZvrImplementationCheckInterfaces
