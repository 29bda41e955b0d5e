#pragma once
// The modeler's debug gate and its dumps.

#include <iosfwd>

#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Runtime/QORTypes.h"

class QORError;
class QORMathVector;
class QORMathPoint;
class QORMathDirection;
class QORMath3x3Matrix;
class QORMathTransformation;
class QORMathLine;
class QORMathPlane;
class QORGeometry;
class QORPoint;
class QORLine;
class QORPlane;
class QORCircle;
class QORCylinder;
class QORCone;
class QORSphere;
class QORCell;
class QORDomain;
class QORBody;
class QORSoftwareConfiguration;
using QORSoftwareConfiguration_var = QORHandle<QORSoftwareConfiguration>;
class QORRZLJournalList;
class QORBrpRoot;
class QORBrpGraph;
class QORBrpScope;
class QORBrpObject;
class QORBrpBridge;
class QORBrpLocation;
class QORGnIdentifier;
class QORReportSelect;
class QORNamingReference;
class QORINamingContext;
class QORIBindParameters;
class QORIContainer;
class QORISpecObject;
class QORISpecAttribute;
class QORISpecAttrKey;
class QORISpecAttrAccess;
class QORIBRepAccess;
class QORIZviGeometryAccess;
class QORIMechanicalImportInternal;
class QORPathElement;
class CORBAAny;

using QORGeometry_var = QORHandle<QORGeometry>;
using QORPoint_var = QORHandle<QORPoint>;
using QORLine_var = QORHandle<QORLine>;
using QORPlane_var = QORHandle<QORPlane>;
using QORCircle_var = QORHandle<QORCircle>;
using QORCylinder_var = QORHandle<QORCylinder>;
using QORCone_var = QORHandle<QORCone>;
using QORSphere_var = QORHandle<QORSphere>;
using QORCell_var = QORHandle<QORCell>;
using QORDomain_var = QORHandle<QORDomain>;
using QORBody_var = QORHandle<QORBody>;
using QORINamingContext_var = QORHandle<QORINamingContext>;
using QORIContainer_var = QORHandle<QORIContainer>;
using QORISpecObject_var = QORHandle<QORISpecObject>;
using QORISpecAttribute_var = QORHandle<QORISpecAttribute>;
using QORISpecAttrAccess_var = QORHandle<QORISpecAttrAccess>;
using QORIBRepAccess_var = QORHandle<QORIBRepAccess>;
using QORIZviGeometryAccess_var = QORHandle<QORIZviGeometryAccess>;
using QORIMechanicalImportInternal_var = QORHandle<QORIMechanicalImportInternal>;
using QORListValQORISpecObject_var = QORList<QORHandle<QORISpecObject>>;
using QORListPtrQORBrpScope = QORList<QORBrpScope*>;
using QORListPtrQORBrpObject = QORList<QORBrpObject*>;

/// The result of the naming-data checks and of the check forms of the dumps: 0 when nothing was found.
enum QORMfCheckCode : int;
/// The state of a feature's algorithm configuration.
enum QORMfConfigStatus : int;

/// @name Debug categories
/// One bit each of the debug word. Callers pass one, or an OR of several, to QORZvrBrepDump::Debug.
///@{
inline constexpr unsigned long ZVRDebug_Actif = 0x1;  ///< marks a forced word; answers whenever debug is set
inline constexpr unsigned long ZVRDebug_GNLight = 0x2;
inline constexpr unsigned long ZVRDebug_GNNode = 0x4;
inline constexpr unsigned long ZVRDebug_GNLocation = 0x8;
inline constexpr unsigned long ZVRDebug_FeatCont = 0x10;
inline constexpr unsigned long ZVRDebug_Error = 0x20;         ///< failures
inline constexpr unsigned long ZVRDebug_Report = 0x40;        ///< procedural reports
inline constexpr unsigned long ZVRDebug_JournalTopo = 0x80;   ///< topological journals
inline constexpr unsigned long ZVRDebug_Scope = 0x100;        ///< creation and deletion of naming scopes
inline constexpr unsigned long ZVRDebug_Build = 0x200;        ///< build of B-rep features
inline constexpr unsigned long ZVRDebug_Update = 0x400;       ///< part update
inline constexpr unsigned long ZVRDebug_Delete = 0x800;       ///< deletion of features and scopes
inline constexpr unsigned long ZVRDebug_Select = 0x1000;      ///< selectors of access objects
inline constexpr unsigned long ZVRDebug_InitSelect = 0x2000;  ///< selector initialisation, three stages
inline constexpr unsigned long ZVRDebug_InitSelect2 = 0x4000;
inline constexpr unsigned long ZVRDebug_InitSelect3 = 0x8000;
inline constexpr unsigned long ZVRDebug_BRep = 0x20000;            ///< B-rep features
inline constexpr unsigned long ZVRDebug_SymbolicLink = 0x10000;    ///< symbolic links
inline constexpr unsigned long ZVRDebug_ResolutionGN = 0x40000;    ///< resolution of selectors and labels
inline constexpr unsigned long ZVRDebug_ResolutionGNKO = 0x80000;  ///< failed resolutions
inline constexpr unsigned long ZVRDebug_Delegation = 0x100000;     ///< delegated geometry
inline constexpr unsigned long ZVRDebug_OLE = 0x200000;
inline constexpr unsigned long ZVRDebug_Evaluate = 0x400000;  ///< evaluation of geometry accesses
inline constexpr unsigned long ZVRDebug_Reroute = 0x800000;
inline constexpr unsigned long ZVRDebug_Config = 0x1000000;  ///< algorithm configurations
inline constexpr unsigned long ZVRDebug_Import = 0x2000000;  ///< associative import
inline constexpr unsigned long ZVRDebug_DumpGN = 0x4000000;  ///< naming-reference detail in dumps
inline constexpr unsigned long ZVRDebug_Events = 0x8000000;
inline constexpr unsigned long ZVRDebug_DumpNodesProperty = 0x10000000;  ///< node properties in dumps
///@}

/// The modeler's debug switches and its dumps, all static. The gate Debug(category) tells whether output
/// of a category is wanted: callers ask it before they build a dump. The dumps write to the process-wide
/// trace stream and never test the gate themselves, except for their detail categories (DumpGN,
/// DumpNodesProperty) and the light or full mode.
///
/// The debug word is governed by the variable QORMfDebug (a level "1" to "5", or the code of one category)
/// until a program forces it; from then on only the forced word counts. QORMfLightDebug asks for light dumps.
class QORZvrBrepDump {
 public:
  QORZvrBrepDump() = delete;

  /// Kinds of software modification levels of a configuration.
  enum MF_SoftwareModification_type {
    MF_SoftwareModification_Topo = 1,
    MF_SoftwareModification_GN = 2,
    MF_SoftwareModification_Import = 3,
    MF_SoftwareModification_BRep = 4,
  };

  /// History types of naming nodes, as the cards and node dumps name them.
  enum MFDebugReportType {
    MFDebugReport_Modification = 0,
    MFDebugReport_Generation = 1,
    MFDebugReport_GenerationCovering = 2,
    MFDebugReport_Covering = 3,
    MFDebugReport_PseudoCovering = 4,
    MFDebugReport_Simplification = 5,
    MFDebugReport_NotTyped = 6,
    MFDebugReport_TWBCovering = 7,
    MFDebugReport_Unlisted = 8,
  };

  // QORZvrBrepDumpGate.cpp: the debug gate of the modeler.
  /// @name Debug gate and dump modes
  ///@{
  /// 1 when at least one of the categories is on, else 0.
  static int Debug(unsigned long categories);
  /// The forced word, after turning a level of QORMfDebug into a forced word.
  static unsigned long GetDebug();
  /// Forces on the first of the categories, in the forcing order; forces the word.
  static void ForceDebug(unsigned long categories);
  /// Forces off the first of the categories, in the forcing order; forces the word.
  static void RazDebug(unsigned long categories);
  /// Forces every category off, whatever QORMfDebug says.
  static void RazDebug();
  /// Writes the categories of the forced word to the trace stream, on one line.
  static void DumpDebug();
  /// Light dumps leave detail out: forced, or asked for by QORMfLightDebug.
  static bool LightMode();
  /// Always the negation of LightMode.
  static bool FullMode();
  static void ForceLightMode();
  /// Cancels a forced light mode, in a development stage of the host only.
  static void ForceFullMode();
  /// True in a development stage of the host.
  static bool WithDebugMode();
  /// Hands a debug level to the naming library.
  static void ActiveDebugGN(int level);
  /// Switch the process-wide trace stream on and off, and ask whether it is on (0 without a named trace).
  static void TraceActivate();
  static void TraceUnactivate();
  static int TraceIsActive();
  /// Kept for callers that still ask for this debug: they do nothing and answer 0.
  static void DebugOLE(QORBaseUnknown* object, int level);
  static int DebugOLEActif(const QORBaseUnknown* object);
  static void SetDebugOLE(const QORString& name, int level);
  static int GetDebugOLE(QORString& name, int& level);
  ///@}

  /// @name Value and geometry dumps
  /// Reals are written with "%8.3f". Titled forms write their title first; a null or empty title writes
  /// nothing. Kernel-handle forms read the values and write what the value forms write; a null handle
  /// throws. The appending forms append to the caller's text and write nothing.
  ///@{
  // QORZvrBrepDumpValues.cpp: the value and geometry dumps.
  static void DumpVector(const QORMathVector& vector);
  static void DumpVector(double x, double y, double z);
  static void DumpVector(const char* title, const QORMathVector& vector);
  static void DumpVector(const char* title, double x, double y, double z);
  static void DumpPoint(const QORMathPoint& point);
  static void DumpPoint(const char* title, const QORMathPoint& point);
  static void DumpPoint(const QORPoint_var& point);
  static void DumpMatrix(const QORMath3x3Matrix& matrix);
  static void DumpMatrix(double a11, double a12, double a13, double a21, double a22, double a23, double a31, double a32,
                         double a33);
  static void DumpMatrix(const char* title, const QORMath3x3Matrix& matrix);
  static void DumpMatrix(const char* title, double a11, double a12, double a13, double a21, double a22, double a23,
                         double a31, double a32, double a33);
  static void DumpMatrix(const QORMath3x3Matrix& matrix, QORListValQORUnicodeString& lines);
  static void DumpTransfo(const QORMathTransformation& transformation);
  static void DumpTransfo(const QORMathTransformation* transformation);
  static void DumpTransfo(const char* title, const QORMathTransformation& transformation);
  static void DumpTransfo(const char* title, const QORMathTransformation* transformation);
  static void DumpLine(const QORMathLine& line);
  static void DumpLine(const QORMathPoint& origin, const QORMathDirection& direction);
  static void DumpLine(const char* title, const QORMathLine& line);
  static void DumpLine(const QORLine_var& line);
  static void DumpPlane(const QORMathPlane& plane);
  static void DumpPlane(const char* title, const QORMathPlane& plane);
  static void DumpPlane(const QORPlane_var& plane);
  static void DumpCircle(const QORMathPoint& centre, const double& radius);
  static void DumpCircle(const QORCircle_var& circle);
  static void DumpCylinder(const QORMathPoint& origin, const QORMathVector& axis, const double& radius);
  static void DumpCylinder(const QORCylinder_var& cylinder);
  static void DumpCone(const QORMathPoint& origin, const QORMathVector& axis, const double& radius,
                       const QORMathPoint& apex, const double& semiAngle);
  static void DumpCone(const QORCone_var& cone);
  static void DumpSphere(const QORMathPoint& centre, const double& radius);
  static void DumpSphere(const QORSphere_var& sphere);
  static void DumpAff(double value, QORString& text);
  static void DumpAff(double value, QORUnicodeString& text);
  /// "%5i" unless a format is given.
  static void DumpInt(int value, QORString& text);
  static void DumpInt(int value, QORUnicodeString& text);
  static void DumpInt(int value, const char* format, QORUnicodeString& text);
  static void DumpCell(const QORCell_var& cell, const QORBody_var& body);
  static void DumpCell(const QORCell_var& cell);
  static void DumpDomain(const QORDomain_var& domain);
  static void DumpSolid(const QORBody_var& body);
  static void DumpEvaluate(const QORBaseUnknown_var& object, const QORGeometry_var& geometry, const char* interfaceName,
                           QORMathTransformation* transformation, const QORListValQORBaseUnknown_var& results);
  static void DumpGnIdentifier(QORGnIdentifier& identifier);
  static void DumpIdentifier(const _SEQUENCE_octet& identifier, const QORBaseUnknown_var& object);
  static void DumpSequence(const _SEQUENCE_octet& sequence);
  static void DumpRC(const char* title, HRESULT code);
  /// Appends what the stream holds to the text.
  static void DumpOstrstream(std::ostringstream& stream, QORUnicodeString& text);
  // QORZvrBrepDumpGraphicOctets.cpp: the graphic-property octets of the "VPGlobal" property.
  /// Decodes the graphic-property octets of a feature property.
  static void DecodeBinary(QORUnicodeString& name, CORBAAny& value);
  ///@}

  /// @name Software configurations and modification levels
  ///@{
  // QORZvrBrepDumpConfig.cpp: software configurations.
  static HRESULT GetSoftwareModificationLevel(QORSoftwareConfiguration* configuration,
                                              MF_SoftwareModification_type kind, int& level);
  /// The highest level of a kind that the running software knows.
  static HRESULT GetMaxSoftwareModificationLevel(MF_SoftwareModification_type kind, int& level);
  static unsigned char SameSoftwareModificationLevel(QORSoftwareConfiguration* configuration,
                                                     QORSoftwareConfiguration* other,
                                                     MF_SoftwareModification_type kind);
  static HRESULT ForceSoftwareModificationLevel(QORSoftwareConfiguration* configuration,
                                                MF_SoftwareModification_type kind, int level);
  static QORUnicodeString DumpSoftwareModificationLevel(QORSoftwareConfiguration* configuration, int withCount);
  static void DumpConfig(QORSoftwareConfiguration* configuration, int mode);
  static void DumpConfig(const char* title, QORSoftwareConfiguration* configuration);
  static void DumpConfig(const QORBaseUnknown_var& object);
  static void DumpFTRConfig(const char* title, const QORBaseUnknown_var& object);
  static void DumpFeatureConfig(const QORISpecObject_var& feature, int unused);
  static HRESULT GetRZLConfigLevelFromBody(const QORBody_var& body, int& level);
  /// The configuration that governs a feature, the feature that holds it, its status and the feature's body.
  static HRESULT GetConfigInfos(const QORISpecObject_var& feature, QORBody_var& body,
                                QORSoftwareConfiguration_var& configuration, QORISpecObject_var& configurationFeature,
                                QORMfConfigStatus& status);
  static HRESULT GetConfigInfos(const QORISpecObject_var& feature, QORBody_var& body,
                                QORSoftwareConfiguration_var& configuration);
  static HRESULT GetConfigInfos(const QORISpecObject_var& feature, QORBody_var& body,
                                QORSoftwareConfiguration_var& configuration, QORISpecObject_var& configurationFeature,
                                QORUnicodeString& status);
  // QORZvrBrepDumpPartConfig.cpp: the algorithm configurations stored on a part.
  static void DumpPartConfig(const QORISpecObject_var& part);
  ///@}

  // QORZvrBrepDumpFeatureCards.cpp: feature cards.
  /// @name Feature cards
  /// The comparable fingerprint of a feature: a header line and card lines, by card mode.
  ///@{
  /// Appends the card lines to `lines` (not emptied first); answers 0.
  static QORMfCheckCode GetFeatureCard(const QORISpecObject_var& feature, QORBrpGraph* graph, QORUnicodeString& header,
                                       QORListValQORUnicodeString& lines, int mode);
  static QORUnicodeString GetNodeCard(const QORISpecObject_var& feature, QORBrpObject* node, int unused);
  static QORUnicodeString GetSelectCard(const QORISpecObject_var& feature, const QORIBRepAccess_var& access, int mode);
  static HRESULT DumpCardFeature(QORBrpGraph* graph, const QORISpecObject_var& feature, int mode);
  static HRESULT DumpContainerFeatureCard(const QORIContainer_var& container, int mode);
  ///@}

  /// @name Reference card files and card comparison
  ///@{
  // QORZvrBrepDumpCardCheck.cpp: the regression checks built on feature cards.
  static HRESULT CreateFileReferenceCard(const QORIContainer_var& container, int mode, const QORUnicodeString& path);
  /// 1 when no compared feature differs from its card in the file.
  static unsigned char CompareCardToReferenceFile(const QORIContainer_var& container, const QORUnicodeString& path);
  static unsigned char CompareCardToReferenceFile(const QORIContainer_var& container, const QORUnicodeString& path,
                                                  std::ostream& output);
  /// Takes the snapshot of cards (and, when the flags ask, bodies) that PerformCardCheck compares with.
  static HRESULT InitCardCheck(const QORIContainer_var& container, int mode, int flags);
  /// 1 when every compared feature is the same as in the snapshot.
  static unsigned char PerformCardCheck(const QORIContainer_var& container, std::ostream& output);
  // QORZvrBrepDumpCardCompare.cpp: the comparison of two feature cards.
  static unsigned char IsSameFeatureCards(const QORINamingContext_var& context, QORUnicodeString& name,
                                          QORUnicodeString& referenceHeader, QORListValQORUnicodeString& referenceLines,
                                          QORUnicodeString& currentHeader, QORListValQORUnicodeString& currentLines,
                                          int mode, int& state, int isBRep);
  static unsigned char IsSameFeatureCards(const QORINamingContext_var& context, QORUnicodeString& referenceHeader,
                                          QORListValQORUnicodeString& referenceLines, QORUnicodeString& currentHeader,
                                          QORListValQORUnicodeString& currentLines, int mode, int& state);
  ///@}

  // QORZvrBrepDumpObjects.cpp: the generic dumps.
  /// @name Object, error, delegation and list dumps
  ///@{
  static void DumpOBJ(const QORBaseUnknown_var& object, int mode);
  static void DumpOBJ(const char* title, const QORBaseUnknown_var& object, int mode);
  static void DumpGEO(const QORBaseUnknown_var& object);
  static void DumpGEO(const char* title, const QORBaseUnknown_var& object);
  static void DumpGN(QORBrpRoot* object);
  static void DumpGN(const char* title, QORBrpRoot* object);
  static void DumpOBJSEL(const QORIBRepAccess_var& access, int mode);
  static void DumpDELEGATE(const QORIZviGeometryAccess_var& access, int mode);
  static void DumpDEL(const char* title, const QORBaseUnknown_var& object, int mode);
  static void DumpDeleg(const char* title, const QORBaseUnknown_var& object, const QORBaseUnknown_var& geometry);
  /// The delegate may be null.
  static void DumpDelegatedGeometry(const QORBaseUnknown_var& object, const QORBaseUnknown_var& delegate);
  static void DumpGeometry(const QORGeometry_var& geometry);
  static void DumpKNQ(const char* title, const QORBaseUnknown_var& object);
  static void DumpERR(QORError* error);
  static void DumpERR(const char* title, QORError* error);
  static void DumpOBJS(const char* title, const QORListValQORBaseUnknown_var& objects);
  static void DumpOBJSP(const char* title, const QORListValQORBaseUnknown_var* objects);
  static void DumpOBJPS(const char* title, const QORListPtrQORBaseUnknown& objects);
  static void DumpINTS(const char* title, const QORRawCollint& values);
  static void DumpINTSP(const char* title, const QORRawCollint* values);
  static void DumpSTRINGS(const char* title, const QORListValQORUnicodeString& texts);
  static void DumpSTRINGSP(const char* title, const QORListValQORUnicodeString* texts);
  /// The short identity text of an object.
  static QORUnicodeString GetObjectInfo(const QORBaseUnknown_var& object);
  static void GetObjectInfo(const QORBaseUnknown_var& object, QORString& text);
  ///@}

  // QORZvrBrepDumpGraph.cpp: the dumps of the naming graph and of its scopes.
  /// @name Naming graph and scope dumps
  /// Modes: 1 one line per scope, 2 nodes, 3 locations and bridges, 4 the nodes' own dumps; the graph also
  /// knows 5 (the naming library's dumps) and 6 (sorted scopes). A check level of 1 or more checks each scope.
  ///@{
  static QORMfCheckCode DumpGraph(QORBrpGraph* graph, int mode, int check);
  /// Appends each scope with a finding, and its code, to the lists.
  static QORMfCheckCode DumpGraph(QORBrpGraph* graph, int mode, int check, QORListPtrQORBrpScope& scopes,
                                  QORRawCollint& codes);
  static QORMfCheckCode DumpScope(QORBrpScope* scope, int index, int mode, int check);
  static void DumpScope(const char* title, const QORBaseUnknown_var& object, QORBrpScope* scope);
  static QORMfCheckCode CheckScope(QORBrpScope* scope, int level, int unused);
  static QORMfCheckCode DumpBridge(QORBrpScope* scope, QORBrpBridge* bridge, const QORISpecObject_var& feature,
                                   int index, int mode, int check);
  static void DumpSCOPES(const char* title, const QORListPtrQORBrpScope& scopes, int level);
  static void DumpSCOPESP(const char* title, const QORListPtrQORBrpScope* scopes, int level);
  static QORMfCheckCode DumpGeometry(QORBrpGraph* graph, const QORBaseUnknown_var& object, int index, int mode,
                                     int check);
  ///@}

  // QORZvrBrepDumpSelector.cpp: the dumps of the modeler's persistent names.
  /// @name Selector, label, journal and orientation dumps
  /// Mode 2 asks a location for its flat text, 9 selectors and locations for their own descriptions.
  ///@{
  /// Appends the selector text; writes nothing.
  static void DumpSelector(QORReportSelect* selector, const QORINamingContext_var& context, QORUnicodeString& text,
                           int mode);
  static void DumpSelector(QORReportSelect* selector, const QORINamingContext_var& context, int mode);
  static void DumpSelector(QORReportSelect* selector, QORBrpScope* scope, int mode);
  static void DumpResultOfSelectorResolution(const QORIBRepAccess_var& access);
  static void DumpResultOfSelectorResolution(QORReportSelect* selector, QORBrpScope* scope,
                                             const QORINamingContext_var& context);
  static void DumpLabel(const QORBaseUnknown_var& object, int mode);
  static void DumpLabel(const QORBaseUnknown_var& object, int mode, int retry);
  static void DumpJN(const char* title, QORNamingReference* reference, int mode);
  static void DumpIndentedJN(QORNamingReference* reference, int indentation);
  static void DumpBrpLocation(const QORBrpLocation* location, const QORINamingContext_var& context, int mode);
  static void DumpSymbolicLink(unsigned int featureNumber, QORIBindParameters* parameters,
                               const QORBaseUnknown_var& object, const QORUnicodeString& label);
  /// Appends the identifier text; writes nothing.
  static void DumpSequenceZVSymbolicLink(const _SEQUENCE_octet& identifier, const QORINamingContext_var& context,
                                         QORUnicodeString& text);
  static void DumpSequenceZVSymbolicLink(const _SEQUENCE_octet& identifier, const QORINamingContext_var& context);
  /// The journal before and after compaction.
  static void DumpJournalTopo(QORRZLJournalList* journal);
  static void DumpQORIOrientation(const QORBaseUnknown_var& object);
  static void DumpPATH(const char* title, QORPathElement* path);
  /// Gathers the body, cells, orientations and domains of an object's orientation; writes nothing.
  static HRESULT DumpOrientationsTopoGN(const QORBaseUnknown_var& object, QORBody_var& body,
                                        QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
                                        QORListValQORBaseUnknown_var& domains);
  ///@}

  // QORZvrBrepDumpNode.cpp: the dumps of one node of the naming graph.
  /// @name Naming node dumps
  /// Modes: 1 node detail; 4 detail, history, creating scopes and membership; 3 the same without detail;
  /// 2, 6 and 9 the location; 100 a compact line.
  ///@{
  static QORMfCheckCode DumpNode(QORBrpObject* node);
  /// 1 for a null node, else 0.
  static QORMfCheckCode DumpNode(QORBrpObject* node, QORBrpScope* scope, int mode, int check);
  static void DumpNODES(const char* title, const QORListPtrQORBrpObject& nodes);
  static void DumpNODESP(const char* title, const QORListPtrQORBrpObject* nodes);
  static void DumpGNNamingType(const char* title, int namingType);
  ///@}

  /// @name Feature dumps
  ///@{
  // QORZvrBrepDumpFeature.cpp: the feature dump.
  static void DumpFTRInfo(const QORISpecObject_var& feature);
  static void DumpFTR(const QORISpecObject_var& feature, int completePath);
  static void DumpFTR(const char* title, const QORBaseUnknown_var& object, int completePath);
  /// One line per feature while a part, container or tool is walked; the check code of what it found.
  static QORMfCheckCode DumpFeature(const QORISpecObject_var& feature, QORBrpGraph* graph, int index, int mode,
                                    int checkOnly);
  /// Appends the feature and its code to the lists when the code is not 0.
  static QORMfCheckCode DumpFeature(const QORISpecObject_var& feature, QORBrpGraph* graph, int index, int mode,
                                    int checkOnly, QORListValQORISpecObject_var& features, QORRawCollint& codes);
  static QORUnicodeString GetUuidFeature(const QORISpecObject_var& feature);
  static QORUnicodeString GetUuidSyncStampFeature(const QORISpecObject_var& feature);
  static HRESULT ReformatUuidString(const QORUnicodeString& input, QORUnicodeString& output);
  // QORZvrBrepDumpFeatureFull.cpp: the full feature dump.
  /// Everything the modeler knows of one feature, section by section.
  static void DumpFeature(const QORISpecObject_var& feature, int mode);
  // QORZvrBrepDumpImport.cpp: the dump of an import feature.
  static void DumpFeatureImport(const QORIMechanicalImportInternal_var& import, int unused);
  static void DumpMfImportOption(const char* title, int option);
  // QORZvrBrepDumpFeatureProperties.cpp: the sections of the full feature dump exported on their own.
  static void DumpFeatureProperties(const QORISpecObject_var& feature, int mode);
  static void DumpFeaturePublicInfo(const QORISpecObject_var& feature, int mode);
  ///@}

  // QORZvrBrepDumpAttributes.cpp: the attribute dumps.
  /// @name Attribute dumps
  ///@{
  /// All attributes of a feature, by quality (neutral, IN, OUT).
  static void DumpFeatureAttributes(const QORISpecObject_var& feature, int mode);
  static void DumpAttr(const QORISpecAttribute_var& attribute);
  static void DumpAttr(QORISpecAttrKey* key, const QORISpecObject_var& feature);
  ///@}

  // QORZvrBrepDumpContainer.cpp: the container, part and tool dumps.
  /// @name Container, part and tool dumps
  /// The walks append each feature whose dump found something, and its code, to the caller's lists.
  ///@{
  static QORMfCheckCode DumpContainer(const QORIContainer_var& container, int mode, int checkOnly,
                                      const QORUnicodeString& filter);
  static QORMfCheckCode DumpContainer(const QORIContainer_var& container, int mode, int checkOnly,
                                      const QORUnicodeString& filter, QORListValQORISpecObject_var& features,
                                      QORRawCollint& codes);
  static QORMfCheckCode DumpPart(const QORIContainer_var& part, int mode, int checkOnly,
                                 QORListValQORISpecObject_var& features, QORRawCollint& codes);
  /// 1 when the object is not a mechanical tool.
  static QORMfCheckCode DumpTool(const QORISpecObject_var& tool, QORBrpGraph* graph, int index, int mode, int checkOnly,
                                 QORListValQORISpecObject_var& features, QORRawCollint& codes);
  static QORMfCheckCode DumpBRepCont(const QORBaseUnknown_var& object, int unused1, int unused2);
  static void DumpCONTAINER(const QORIContainer_var& container, int withDocument);
  static void DumpFTRS(const char* title, const QORListValQORISpecObject_var& features);
  static void DumpFTRSP(const char* title, const QORListValQORISpecObject_var* features);
  ///@}

 private:
  /// The helpers of the attribute dumps, which write through the private value forms.
  struct AttributeDumps;

  // QORZvrBrepDumpConfig.cpp
  static HRESULT GetConfigurationForWFS(const QORISpecObject_var& feature, QORSoftwareConfiguration_var& configuration,
                                        QORISpecObject_var& configurationFeature, QORMfConfigStatus& status);
  static HRESULT GetConfigurationForSkecth(const QORISpecObject_var& feature,
                                           QORSoftwareConfiguration_var& configuration,
                                           QORISpecObject_var& configurationFeature, QORMfConfigStatus& status);

  // QORZvrBrepDumpCards.cpp: the history type of a naming node.
  static void GetNodeTypeAndInfos(QORBrpObject* node, int& parentCount, QORListPtrQORBrpObject& parents, int& a, int& b,
                                  int& q, int& c, MFDebugReportType& type, QORUnicodeString& typeText,
                                  QORUnicodeString& info);

  // QORZvrBrepDumpCardCompare.cpp
  static unsigned char IsSameEnteteCards(const QORINamingContext_var& context, QORUnicodeString& name,
                                         QORUnicodeString& referenceHeader, QORUnicodeString& currentHeader, int mode,
                                         int& featureNumber, int& state, int isBRep);
  static unsigned char IsSameSuiteCards(const QORINamingContext_var& context, QORUnicodeString& name,
                                        QORListValQORUnicodeString& referenceLines,
                                        QORListValQORUnicodeString& currentLines, int mode, int featureNumber,
                                        int& state, int isBRep);
  static QORHandle<QORBrpLocation> GetBrpLocationFromCard(const QORINamingContext_var& context, QORUnicodeString& line);
  static QORHandle<QORReportSelect> GetSelectorFromCard(const QORINamingContext_var& context, QORUnicodeString& line);
  static QORHandle<QORNamingReference> GetNamingReferenceFromCard(const QORINamingContext_var& context,
                                                                  QORUnicodeString& line, int unused);

  // QORZvrBrepDumpFeature.cpp
  static void DumpFTR0(const QORISpecObject_var& feature);
  static void DumpCompletePathFTR(const QORISpecObject_var& feature);
  static void DumpEarlyFeature(const QORISpecObject_var& feature);
  static QORUnicodeString GetDiezeleString(const QORISpecObject_var& feature);
  static int GetSpecTag(const QORISpecObject_var& feature);

  // QORZvrBrepDumpAttributes.cpp
  static void DumpAttrValue(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, int index, int noLabel);
  static void DumpAttrValues(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, int noLabel);
  static void DumpAttrValues0(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, const QORUnicodeString& label,
                              int noLabel);
  static void DumpAttrValueSequence(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access);
  static void DumpAttrValueSequenceAlgoConfig(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access);
  static void DumpAttrValueExternalObjectName(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, int index,
                                              int noLabel);
  static void DumpAttrValueSymbolicLink(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access, int index,
                                        int noLabel);
  static unsigned char AttrIsUpToDate(QORISpecAttrKey* key, const QORISpecAttrAccess_var& access);
};
