#pragma once
// Questions on a part document that hold whether its specification is loaded or only its B-rep data.

#include "Host/Documents/QORDocument.h"

/// The sheet-metal answers of a part document.
namespace QORZvrSheetMetalAnswer {
inline constexpr int None = -1;
inline constexpr int NotRecorded = 0;
inline constexpr int SheetMetal = 1;
inline constexpr int NotSheetMetal = 2;
}  // namespace QORZvrSheetMetalAnswer

class QORZvrSwitchModeServices {
 public:
  QORZvrSwitchModeServices() = delete;

  /// Whether the document's part is a sheet-metal part: from the part when its specification is loaded,
  /// else from the answer its B-rep mode container keeps.
  static HRESULT IsItASheetMetalPart(QORDocument* document, int& answer);
};
