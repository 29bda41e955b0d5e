#pragma once
// Services of the associative import: making the result of an import-like feature from elements of another
// result, and the two software modifications that record in a part which import behaviour built it.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Math/QORMathBox.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORSoftwareConfiguration;
class QORBrpScope;
class QORGeoFactory;
class QORIBRepAccess;
class QORIRepBRepAccess;

/// How an imported result stays bound to its source.
enum QORMfImportOptions : std::int32_t {
  MfImportAssociative = 0,
  MfImportNotAssociative = 1,
  MfImportSynchro = 2,
  MfImportOption3 = 3,
  MfImportReplace = 4,
  MfImportOption5 = 5
};

/// Why the element form of CreateResult built nothing, for a caller that catches its error.
enum QORMfImportDiagnostic : std::int32_t {
  MfImportDiagnosticNone = 0,
  MfImportDiagnosticInvalidOption = 1,
  MfImportDiagnosticExtractionFailed = 2,
  MfImportDiagnosticNoResultPart = 4
};

/// The geometric type of a result, as the import compares a source with its copy.
enum QORMfTypeGeom : std::int32_t {
  MfTypeGeomNone = 0,
  MfTypeGeomInfiniteSurface = 1,
  MfTypeGeomSurface = 2,
  MfTypeGeomLine = 3,
  MfTypeGeomCircle = 4,
  MfTypeGeomOtherCurve = 5,
  MfTypeGeomPoint = 6
};

class QORMfImportServices {
 public:
  QORMfImportServices() = delete;

  // QORMfImportServicesResult.cpp: the result of an import feature.
  /// Makes the feature's result from exactly one element placed by the transformation; 1 on success.
  static int CreateResult(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& elements,
                          const QORMathTransformation& transformation, QORMfImportOptions option,
                          QORSoftwareConfiguration* configuration);
  /// The result of the import feature made from one element, transformed and limited to the box (an empty
  /// box imports the whole element); 1 when built, 0 when nothing was.
  static int CreateResult(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                          const QORMathTransformation& transformation, const QORMathBox& box, QORMfImportOptions option,
                          QORSoftwareConfiguration* configuration);
  /// As CreateResult; `diagnostic` says why nothing was built (set before an error is raised).
  static int CreateResultWithDiagnostic(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                        const QORMathTransformation& transformation, const QORMathBox& box,
                                        QORMfImportOptions option, QORSoftwareConfiguration* configuration,
                                        QORMfImportDiagnostic& diagnostic);

  // QORMfImportServicesByVersion.cpp: a copied result, and the result by import version.
  /// Copies the source import's result onto the target, stamped with the current import level; 0.
  static int DuplicateResult(const QORISpecObject_var& target, const QORISpecObject_var& source);

  // QORMfImportServicesCompare.cpp: an import's result against its placed source.
  /// Compares the import's result with the source placed by the transformation: `same` is set to 0 first,
  /// then to 1 when they match.
  static HRESULT CompareGeometricalImport(const QORISpecObject_var& import, const QORBaseUnknown_var& source,
                                          const QORMathTransformation& transformation, int& same);

  // QORMfImportServicesChecks.cpp: whether an import still fits its source; geometric types.
  /// Whether the import still fits its one source: a B-rep access of the dimension of the import's body.
  static bool CheckResult(const QORISpecObject_var& import, const QORListValQORBaseUnknown_var& sources);
  /// Whether the import still fits its source: compatible geometric types and dimensions.
  static bool CheckResult(const QORISpecObject_var& import, const QORBaseUnknown_var& source);
  /// The geometric type of the object's result, classified by the result interfaces it answers;
  /// `dimension` is the low dimension of its body, -1 without.
  static QORMfTypeGeom GetTypeGeom_Result(const QORBaseUnknown_var& object, int& dimension);
  /// The geometric type of the object as kernel geometry, or with `withBodyGeometry` 1 of its body's
  /// geometry.
  static QORMfTypeGeom GetTypeGeom_Deleg(const QORBaseUnknown_var& object, int& dimension, int withBodyGeometry);

  // QORMfImportServicesQueries.cpp: the import behind an element, and its first name.
  /// The import feature that stands behind the element (the element itself, or the last 2D datum of a
  /// sketch); 1 when found. `import` must come empty.
  static int GetImportedFeature(const QORBaseUnknown_var& element, QORISpecObject_var& import);
  /// Names the import after the last token of the publication it points at; S_FALSE when it points at
  /// none.
  static HRESULT InitImportNameWitPubName(const QORISpecObject_var& import);

  // QORMfImportServicesSynchro.cpp: the features to synchronise, and a part's inputs at update.
  /// Hands the flag to every input the part lists among its external part inputs, as whether the input
  /// follows its import's activity and as its activity mode. S_OK.
  static HRESULT ManageSynchroAtUpdate(const QORISpecObject_var& part, int& flag);
  /// The pairs to synchronise for an import of the source: the import and the source itself, or for a
  /// mechanical tool the per-view features of both, or the tool's bodies of the import's view. E_FAIL when
  /// either is null.
  static HRESULT RetrieveSourceAndTargetFeaturesToSynchronize(const QORISpecObject_var& import,
                                                              const QORBaseUnknown_var& source,
                                                              QORListValQORBaseUnknown_var& targets,
                                                              QORListValQORBaseUnknown_var& sources);

  // QORMfImportServicesVersions.cpp: the two software modifications of the import.
  /// The import software-modification level stored in the configuration; a null configuration raises.
  static short GetImportLevelModif(QORSoftwareConfiguration* configuration);
  /// Stamps the configuration with the import modification at that version, which must be the current
  /// level; a null configuration raises.
  static void PutImportVersion(short version, QORSoftwareConfiguration* configuration);
  /// The current level of the import modification.
  static short GetCurrentImportLevelModif();
  /// Writes an import level no higher than the current one into the configuration.
  static void ForceImportLevelModif(QORSoftwareConfiguration* configuration, short level);
  /// Puts the update-with-synchro-setting modification into the configuration: S_FALSE when it holds it
  /// already, E_FAIL without configuration.
  static HRESULT AddImportUpdateWithSynchroSettingModif(QORSoftwareConfiguration* configuration);
  static short GetCurrentImportLevelUpdateWithSynchroSettingModif();
  /// The level of the update-with-synchro-setting modification in the configuration; a null one raises.
  static short GetImportLevelUpdateWithSynchroSettingModif(QORSoftwareConfiguration* configuration);

 private:
  // QORMfImportServicesVersions.cpp
  /// The import version that the configuration's import level stands for; 0 without configuration.
  static int GetImportVersion(QORSoftwareConfiguration* configuration);

  // QORMfImportServicesResult.cpp: the element form's decisions.
  static bool WithBridge(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                         QORMfImportOptions option, bool& hasBridge);
  static int WithNewImportNaming(const QORISpecObject_var& feature, const QORListValQORBaseUnknown_var& cells,
                                 const QORListValQORUnicodeString& keys, QORMfImportOptions option,
                                 QORSoftwareConfiguration* configuration);
  static HRESULT ReviseImportKeys(const QORISpecObject_var& feature, const QORBody_var& body,
                                  QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& keys);
  static HRESULT AnalyseKey(const QORListValQORBaseUnknown_var& cells, const QORListValQORUnicodeString& keys,
                            QORListValQORUnicodeString& keys2, QORListValQORUnicodeString& keys1,
                            QORListValQORUnicodeString& keys0);
  static int CreateResultThroughBridge(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                       const QORMathTransformation& transformation, const QORMathBox& box,
                                       QORMfImportOptions option, bool hasBridge,
                                       QORSoftwareConfiguration* configuration, QORMfImportDiagnostic& diagnostic);
  static int CreateResultWithKeys(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                  QORBrpScope* sourceScope, const QORBody_var& sourceBody,
                                  const QORMathTransformation& transformation, const QORMathBox& box,
                                  QORMfImportOptions option, QORSoftwareConfiguration* configuration,
                                  QORMfImportDiagnostic& diagnostic);
  static int CreateResultWithoutGeometry(const QORISpecObject_var& feature, const QORMathBox& box,
                                         QORMfImportOptions option, QORMfImportDiagnostic& diagnostic);

  // QORMfImportServicesByVersion.cpp: the list form's routines, one per import version.
  static int CreateResultV0(const QORISpecObject_var& feature, const QORHandle<QORIBRepAccess>& access,
                            const QORMathTransformation& transformation);
  static int CreateResultV1(const QORISpecObject_var& feature, const QORHandle<QORIBRepAccess>& access,
                            const QORMathTransformation& transformation, QORGeoFactory* factory,
                            QORSoftwareConfiguration* configuration);
  static int CreateResultV1(const QORISpecObject_var& feature, const QORHandle<QORIRepBRepAccess>& access,
                            const QORMathTransformation& transformation, QORGeoFactory* factory,
                            QORSoftwareConfiguration* configuration);
  static int CreateResultV2(const QORISpecObject_var& feature, const QORHandle<QORIBRepAccess>& access,
                            const QORMathTransformation& transformation, QORGeoFactory* factory,
                            QORSoftwareConfiguration* configuration, QORMfImportOptions option);
};
