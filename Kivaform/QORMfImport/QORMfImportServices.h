#pragma once
// Services of the associative import: making the result of an import-like feature from elements of another
// result.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORList.h"

class QORSoftwareConfiguration;

/// How an imported result stays bound to its source.
enum QORMfImportOptions : std::int32_t {
  MfImportAssociative = 0,
  MfImportNotAssociative = 1,
  MfImportSynchro = 2,
  MfImportOption3 = 3,
  MfImportReplace = 4
};

class QORMfImportServices {
 public:
  QORMfImportServices() = delete;

  /// Makes the feature's result from exactly one element placed by the transformation; 1 on success.
  static int CreateResult(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& elements,
                          const QORMathTransformation& transformation, QORMfImportOptions option,
                          QORSoftwareConfiguration* configuration);
  /// The result of the import feature made from one element, transformed and limited to the box.
  static int CreateResult(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                          const QORMathTransformation& transformation, const QORMathBox& box, QORMfImportOptions option,
                          QORSoftwareConfiguration* configuration);
  /// Compares the import's result with the source placed by the transformation: `same` is set to 0 first,
  /// then to 1 when they match.
  static HRESULT CompareGeometricalImport(const QORISpecObject_var& import, const QORBaseUnknown_var& source,
                                          const QORMathTransformation& transformation, int& same);
  /// The import software-modification level stored in the configuration; a null configuration raises.
  static short GetImportLevelModif(QORSoftwareConfiguration* configuration);
  /// The current level of the import modification.
  static short GetCurrentImportLevelModif();
  /// Writes an import level no higher than the current one into the configuration.
  static void ForceImportLevelModif(QORSoftwareConfiguration* configuration, short level);
};
