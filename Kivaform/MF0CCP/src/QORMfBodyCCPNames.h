#pragma once
// The names, marks and small tests that the copy and paste of bodies and geometrical sets share between its
// sources.

#include "Host/Features/QORFormat.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Kivaform/MF0CCP/src/ImplementationCCP_MechNames.h"
#include "Kivaform/MF0CCP/src/QORMf3DGeometricalElementCCPNames.h"

namespace QORMfBodyCCPNames {

using ImplementationCCP_MechNames::kContextKeepNames;
using ImplementationCCP_MechNames::kContextPasteOntoTarget;
using ImplementationCCP_MechNames::kProdCont;
using ImplementationCCP_MechNames::kPrtCont;
using ImplementationCCP_MechNames::kPrtResult;
using ImplementationCCP_MechNames::kPrtResultAllViews;
using ImplementationCCP_MechNames::kPrtResultFlat;
using ImplementationCCP_MechNames::kPrtResultWithLinkAllViews;
using ImplementationCCP_MechNames::kPrtResultWithOutLink;
using QORMf3DGeometricalElementCCPNames::ContextOf;
using QORMf3DGeometricalElementCCPNames::HasMark;
using QORMf3DGeometricalElementCCPNames::IsClipboard;
using QORMf3DGeometricalElementCCPNames::IsPublished;
using QORMf3DGeometricalElementCCPNames::kDatumToBeDeleted;
using QORMf3DGeometricalElementCCPNames::KivoMessage;
using QORMf3DGeometricalElementCCPNames::PathEndingAt;
using QORMf3DGeometricalElementCCPNames::PublishedOnly;
using QORMf3DGeometricalElementCCPNames::ReferencePlanesOf;
using QORMf3DGeometricalElementCCPNames::RemoveFrom;
using QORMf3DGeometricalElementCCPNames::RemoveMark;
using QORMf3DGeometricalElementCCPNames::SetMark;
using QORMf3DGeometricalElementCCPNames::ValuedAliasOf;

/// The paste marks of a copy that must be given a new father: an import that is a body, and the set made to
/// receive a multi-selection.
inline constexpr const char* kForHybridChangeFather = "ForHybridChangeFather";
inline constexpr const char* kForMOChangeFather = "ForMOChangeFather";
/// The late subtype of the geometrical set that holds a multi-selection.
inline constexpr const char* kMultiSelectionSet = "WFSMultiSel";

/// The import name codes of the flat view, of all views, and of all views with link.
inline constexpr int kFlatFormatCode = 16;
inline constexpr int kAllViewsFormatCode = 256;
inline constexpr int kLinkAllViewsFormatCode = 512;

/// The copy-paste context of a component to delete after the paste.
inline constexpr std::int32_t ZVCCPContext_ComponentToBeDeleted = 5;

/// The source file that the copy-paste errors of bodies name.
inline constexpr const char* kErrorFile = "Kivaform/MF0CCP/src/QORMfBodyCCP";

inline bool IsResultFormat(const QORFormat* format) {
  if (QORFormatIs(format, kPrtResult) || QORFormatIs(format, kPrtResultWithOutLink) ||
      QORFormatIs(format, kPrtResultFlat))
    return true;
  return QORUILevelManager::IRD_CCP_ALLVIEWS_MODE() &&
         (QORFormatIs(format, kPrtResultAllViews) || QORFormatIs(format, kPrtResultWithLinkAllViews));
}

}  // namespace QORMfBodyCCPNames
