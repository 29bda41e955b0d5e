#pragma once
// The names and values that the part container's copy-paste shares between its sources.

#include <cstdint>

#include "Host/Documents/QORIContainer.h"

namespace ImplementationCCP_MechNames {

inline constexpr const char* kPrtCont = "QORPrtCont";
inline constexpr const char* kLink = "QORLink";
inline constexpr const char* kMaterialCont = "QORMaterialCont";
inline constexpr const char* kAsMaterialLink = "AsMaterialLink";
inline constexpr const char* kMechProdCont = "QORMechProdCont";
inline constexpr const char* kProdCont = "QORProdCont";
inline constexpr const char* kPrtResult = "QORPrtResult";
inline constexpr const char* kPrtResultWithOutLink = "QORPrtResultWithOutLink";
inline constexpr const char* kPrtResultFlat = "QORPrtResultFlat";
inline constexpr const char* kPrtResultAllViews = "QORPrtResultAllViews";
inline constexpr const char* kPrtResultWithLinkAllViews = "QORPrtResultWithLinkAllViews";
inline constexpr const char* kRep = "Rep";
inline constexpr const char* kVeloxSpec = "VELOX_SPEC";
inline constexpr const char* kVeloxResult = "VELOX_RESULT";

/// Copy-paste contexts of a container: names kept, a paste onto a designated target, copies being made.
inline constexpr std::int32_t kContextKeepNames = 1;
inline constexpr std::int32_t kContextPasteOntoTarget = 2;
inline constexpr std::int32_t kContextCreating = 4;

/// The source file that the container's copy-paste errors name.
inline constexpr const char* kErrorFile = "Kivaform/MF0CCP/src/ImplementationCCP_Mech";

}  // namespace ImplementationCCP_MechNames

class QORGeoFactory;

/// The geometric factories between which copies come from the clipboard `origin` into `container`: that of
/// the container holding the clipboard's geometry (the source container its paste management kept, else the
/// clipboard itself) and the container's own. Both null when either is missing.
void ImplementationCCP_MechFactories(const QORBaseUnknown_var& origin, QORBaseUnknown* container,
                                     QORGeoFactory*& source, QORGeoFactory*& target);
