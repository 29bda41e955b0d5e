// The result of an import feature. The list form takes one B-rep access and hands it to the routine of the
// feature's import version; the element form copies a whole element's geometry through a naming bridge, as
// a duplicated body named by the source's initiating keys, or as plain geometry.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIRepBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORImportedTR.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/MF0GEOM/QORIGeometricalElementProtected.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/src/QORMfImportCells.h"
#include "Kivaform/QORZvrBrepAccess/QORIZviAccess.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrServices/QORZvrSubBodyExtraction.h"

namespace {

// Builds the result of an import feature and names its cells so that later synchronisations can
// find them again. The element form reads the geometry held by the source's scope and then takes
// one of four roads: no geometry, geometry without a body, a copy through a bridge, or a
// duplicated body with keys. WithBridge chooses between the last two, and the imported
// transformation is recorded only after a road has built something. Cells and keys travel as
// parallel lists, matched by position. Before raising an error of its own, a road sets the
// diagnostic, so a caller that catches the error can still read the cause.
constexpr const char* kSource = "Kivaform/QORMfImport/src/QORMfImportServicesResult";

/// The answer of IsElemWithScope for a feature whose result is named in a scope of its own.
constexpr int kOwnScope = 3;
/// The import level from which a zero-dimensional feature no longer goes through a bridge.
constexpr short kZeroDimBridgeLevel = 3;
/// The extraction mode that keeps the extracted piece as a body.
constexpr int kExtractAsBody = 2;

bool Dumping() { return QORZvrBrepDump::Debug(ZVRDebug_Import) != 0; }

// The feature must not be null; an empty list of types gives false.
bool IsAnyOf(const QORISpecObject_var& feature, std::initializer_list<const char*> types) {
  for (const char* type : types)
    if (feature->IsSubTypeOf(type)) return true;
  return false;
}

/// The copy mode that an option gives on the bridge road; -1 for an option outside the table.
int CopyModeOf(QORMfImportOptions option) {
  // CreateResultThroughBridge casts these numbers to the naming type of the copy, so they are tied
  // to that type and not to the order of the options. The -1 makes it raise an error.
  switch (option) {
    case MfImportAssociative:
      return 1;
    case MfImportNotAssociative:
      return 3;
    case MfImportSynchro:
      return 4;
    case MfImportOption3:
      return 6;
    case MfImportReplace:
      return 5;
    case MfImportOption5:
      return 2;
    default:
      return -1;
  }
}

/// The import level of the feature's own configuration; 0 without one.
short FeatureImportLevel(const QORISpecObject_var& feature) {
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(feature, configuration, toStore);
  // Level 0 lies below kZeroDimBridgeLevel, so a feature without a configuration is treated as one
  // of an early level.
  if (!configuration) return 0;
  return QORMfImportServices::GetImportLevelModif(configuration.Get());
}

/// Whether the feature's graph holds a bridge for the feature's number, over every scope it had.
bool GraphHoldsBridgeFor(const QORISpecObject_var& feature) {
  QORBrpGraph* graph = QORMfGNServices::GetGraph(QORBaseUnknown_var(feature));
  if (!graph) return false;
  QORListPtrQORBrpScope scopes;
  // Passive scopes are searched too, so a bridge left in a scope that is no longer active still
  // counts as one the feature had.
  graph->FindAllPassiveOrActiveScopes(QORGnIdentifier(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature))),
                                      scopes);
  for (QORBrpScope* scope : scopes)
    if (graph->GetBridge(scope, 0)) return true;
  return false;
}

void DumpBranch(const char* title, const QORISpecObject_var& feature, QORMfImportOptions option, const char* label,
                const QORBaseUnknown_var& element, const QORMathTransformation& transformation) {
  // The test comes first, so nothing is written unless import dumping is switched on.
  if (!Dumping()) return;
  Out() << title;
  QORZvrBrepDump::DumpFTR(feature, 0);
  QORZvrBrepDump::DumpMfImportOption("Import Option ", option);
  Out() << "  " << label;
  QORZvrBrepDump::DumpFTR("     Feature a Importer :", element, 0);
  QORZvrBrepDump::DumpTransfo("     Transfo", transformation);
  Out() << "\n";
}

/// The vertex at one end of an edge: its start when `start`, else its end.
QORBaseUnknown_var EndOf(QOREdge* edge, bool start) { return start ? edge->GetStartVertex() : edge->GetEndVertex(); }

/// Whether the edge runs along its domain (orientation 1).
bool Forward(QOREdge* edge, const QORBody_var& body) {
  // The call has to fill in a domain, but only the orientation it returns is used.
  QORDomain_var domain;
  return QORMfTopoServices::GetCellDomainOrientation(QORCell_var(edge), body, domain) == 1;
}

/// Whether one key occurs again later in conflict: the empty key repeated, or two cells of different
/// dimensions under the same key.
bool KeysConflict(const QORListValQORBaseUnknown_var& cells, const QORListValQORUnicodeString& keys) {
  // Lists count from 1, and each pair is compared once. The cells are read at the positions of the
  // keys, so there must be at least as many cells as keys.
  for (int first = 1; first <= keys.Size(); ++first)
    for (int later = first + 1; later <= keys.Size(); ++later) {
      if (keys[first] != keys[later]) continue;
      // An empty key may occur once, as LineKeys uses it for the edge. A second one is a conflict
      // whatever the dimensions of the cells.
      if (keys[first].GetLengthInChar() == 0) return true;
      const auto one = As<QORCell>(cells[first]);
      const auto other = As<QORCell>(cells[later]);
      // The same key on two vertices is accepted, but "1" on both an edge and a vertex is a
      // conflict, because the key alone no longer tells which is meant.
      if (one && other && one->GetDimension() != other->GetDimension()) return true;
    }
  return false;
}

/// Keys of a line rebuilt from its body: the empty key on the first edge, "1" and "2" on its two ends.
void LineKeys(const QORBody_var& body, QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& keys) {
  const QORListPtrQORCell edges = body->GetAllCells(1);
  // A body without edges leaves both lists as they came in, which is empty when ReviseImportKeys
  // calls.
  if (edges.Size() == 0) return;
  auto* first = dynamic_cast<QOREdge*>(edges[1]);
  auto* last = dynamic_cast<QOREdge*>(edges[edges.Size()]);
  if (!first || !last) return;
  const bool forward = Forward(first, body);
  cells.Append(QORBaseUnknown_var(first));
  keys.Append(QORUnicodeString());
  // The outer end of the first edge is its start vertex if the edge runs forward, and its end
  // vertex if it is reversed.
  cells.Append(EndOf(first, forward));
  keys.Append(QORUnicodeString(L"1"));
  if (edges.Size() == 1) {
    cells.Append(EndOf(first, !forward));
  } else {
    // For the last edge the choice is turned round. With three edges, the first forward and the
    // last reversed, "1" goes to the start vertex of the first and "2" to the start vertex of the
    // last.
    cells.Append(EndOf(last, !Forward(last, body)));
  }
  keys.Append(QORUnicodeString(L"2"));
}

}  // namespace

// The list form accepts exactly one element: an empty list fails the assumption and a longer one
// raises "not yet implemented". The import version then selects the routine, whose result is
// returned unchanged.
int QORMfImportServices::CreateResult(const QORISpecObject_var& feature, QORListValQORBaseUnknown_var& elements,
                                      const QORMathTransformation& transformation, QORMfImportOptions option,
                                      QORSoftwareConfiguration* configuration) {
  QORMfAssume(static_cast<bool>(feature), "!!iFeatureImport", kSource, __LINE__);
  QORMfAssume(elements.Size() > 0, "ElementsAImporter.Size() > 0", kSource, __LINE__);
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(feature);
  QORMfAssume(factory != nullptr, "!!geoFactoryImport", kSource, __LINE__);
  QORMfAssume(elements.Size() != 0, "NbElementsAImporter", kSource, __LINE__);
  const auto access = As<QORIBRepAccess>(elements[1]);
  // The representation is looked up only when there is no direct access, so at most one of the two
  // is set and the choice below is unambiguous.
  const auto representation = access ? QORIRepBRepAccess_var() : As<QORIRepBRepAccess>(elements[1]);
  QORMfAssume(access || representation, "!!repselect", kSource, __LINE__);
  if (elements.Size() > 1)
    QORMfRaise<QORMfErrNotYetImplemented>(QORRaiseSite::General, kSource, __LINE__,
                                          QORUnicodeString(L" impossible sur cette version "));

  const int version = GetImportVersion(configuration);
  const char* routine = " version V2 ";
  int result = 0;
  // A representation goes to V1 whatever the version. For a direct access, version 3 and above
  // gives V2, 1 and 2 give V1, and anything lower gives V0. Only V2 receives the option.
  if (representation) {
    routine = " version V1 ";
    result = CreateResultV1(feature, representation, transformation, factory, configuration);
  } else if (version >= 3) {
    result = CreateResultV2(feature, access, transformation, factory, configuration, option);
  } else if (version >= 1) {
    routine = " version V1 ";
    result = CreateResultV1(feature, access, transformation, factory, configuration);
  } else {
    routine = " version V0 ";
    result = CreateResultV0(feature, access, transformation);
  }
  if (Dumping()) {
    Out() << " ==> Partial Import ";
    QORZvrBrepDump::DumpFTR(feature, 0);
    QORZvrBrepDump::DumpMfImportOption("Import Option ", option);
    Out() << "  " << routine;
    QORZvrBrepDump::DumpOBJS("     Object a Importer ", elements);
    QORZvrBrepDump::DumpTransfo("     Transfo", transformation);
    Out() << "\n";
  }
  return result;
}

int QORMfImportServices::CreateResult(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                      const QORMathTransformation& transformation, const QORMathBox& box,
                                      QORMfImportOptions option, QORSoftwareConfiguration* configuration) {
  // This form is for callers that do not need the cause of a failure; the diagnostic is filled and
  // dropped.
  QORMfImportDiagnostic dropped = MfImportDiagnosticNone;
  return CreateResultWithDiagnostic(feature, element, transformation, box, option, configuration, dropped);
}

int QORMfImportServices::CreateResultWithDiagnostic(const QORISpecObject_var& feature,
                                                    const QORBaseUnknown_var& element,
                                                    const QORMathTransformation& transformation, const QORMathBox& box,
                                                    QORMfImportOptions option, QORSoftwareConfiguration* configuration,
                                                    QORMfImportDiagnostic& diagnostic) {
  // The reset comes before anything can raise, so the caller never reads a cause left over from an
  // earlier import.
  diagnostic = MfImportDiagnosticNone;
  QORMfAssume(static_cast<bool>(feature), "!!iFeatureImport", kSource, __LINE__);
  QORMfAssume(QORMfBRepServices::GetGeoFactory(feature) != nullptr, "!!geoFactoryImport", kSource, __LINE__);

  QORBrpScope* sourceScope = QORMfBRepServices::GetElementScope(element);
  // A source without a scope is handled like one whose scope has no geometry.
  const QORBaseUnknown_var geometry = sourceScope ? QORMfGNServices::GetAssociatedGeometry(sourceScope) : nullptr;
  int built = 0;
  if (!geometry) {
    built = CreateResultWithoutGeometry(feature, box, option, diagnostic);
  } else {
    // If the geometry is not itself a body, the access is asked for one. A failed call resets the
    // variable, so a half-filled answer cannot lead into the roads that need a body.
    QORBody_var sourceBody = As<QORBody>(geometry);
    if (!sourceBody)
      if (const auto access = As<QORIZviAccess>(element)) {
        int status = 0;
        if (FAILED(access->GetBody(sourceBody, status, 0))) sourceBody = nullptr;
      }
    bool hasBridge = false;
    if (!sourceBody) {
      // Without a body there is nothing to cut by a box. An empty box means the plain geometry is
      // copied; any other box is reported and leaves built at 0.
      if (box.IsEmpty()) {
        const auto geometrical = As<QORIGeometricalElement>(feature);
        QORMfAssume(static_cast<bool>(geometrical), "!!GeomiFeatureImport", kSource, __LINE__);
        geometrical->CopyGeometryResultOf(element, transformation, configuration);
        DumpBranch(" ==> Import ", feature, option, " geometry ", element, transformation);
        built = 1;
      } else {
        QORSysBftier(9002, "QORMfImportServices::CreateResult IMPORT_RELIMITE particulier KO cas_2", 0);
      }
    } else if (WithBridge(feature, element, option, hasBridge)) {
      built = CreateResultThroughBridge(feature, element, transformation, box, option, hasBridge, configuration,
                                        diagnostic);
    } else {
      built = CreateResultWithKeys(feature, element, sourceScope, sourceBody, transformation, box, option,
                                   configuration, diagnostic);
    }
  }
  if (!built) {
    // A branch that built nothing dumps too, without a label of its own.
    DumpBranch(" ==> Import ", feature, option, "", element, transformation);
    QORSysBftier(12345, "QORMfImportServices::CreateResult ayayay", 0);
    return 0;
  }
  // Reached only after a successful build, so a failed import leaves the recorded transformation
  // untouched.
  QORCreateOrSynchroniseImportedTR(feature, element, transformation);
  return 1;
}

int QORMfImportServices::CreateResultThroughBridge(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                                   const QORMathTransformation& transformation, const QORMathBox& box,
                                                   QORMfImportOptions option, bool hasBridge,
                                                   QORSoftwareConfiguration* configuration,
                                                   QORMfImportDiagnostic& diagnostic) {
  int mode = CopyModeOf(option);
  // The diagnostic has to be set before the raise, because nothing after the raise is executed.
  if (mode < 0) {
    diagnostic = MfImportDiagnosticInvalidOption;
    QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, kSource, __LINE__,
                                            QORUnicodeString(L"invalide option for import"));
  }
  // A first synchronisation of a feature that never had a bridge copies as an associative import.
  if (option == MfImportSynchro && !hasBridge && !QORMfGNServices::GetScope(feature, nullptr, 0) &&
      QORMfBRepUtils::IsElemWithScope(QORBaseUnknown_var(feature), 1) == kOwnScope && !GraphHoldsBridgeFor(feature))
    mode = 1;
  const auto protectedElement = As<QORIGeometricalElementProtected>(feature);
  QORMfAssume(static_cast<bool>(protectedElement), "!!GeomiFeatureImport", kSource, __LINE__);
  // The box is handed to the copy itself, so this road does no extraction beforehand, unlike
  // CreateResultWithKeys.
  protectedElement->NewCopyBodyResultOf(element, transformation, box, static_cast<QORMfStoreProcReportNamingType>(mode),
                                        configuration);
  DumpBranch(" ==> Import ", feature, option, " StoreInCopy ", element, transformation);
  return 1;
}

int QORMfImportServices::CreateResultWithKeys(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                              QORBrpScope* sourceScope, const QORBody_var& sourceBody,
                                              const QORMathTransformation& transformation, const QORMathBox& box,
                                              QORMfImportOptions option, QORSoftwareConfiguration* configuration,
                                              QORMfImportDiagnostic& diagnostic) {
  if (!box.IsEmpty()) {
    QORSysBftier(9001, "QORMfImportServices::CreateResult IMPORT_RELIMITE particulier cas_1: point/line/plane", 0);
    // Only the success of the extraction matters: the whole body is duplicated below.
    QORBody_var inside;
    QORListPtrQORBrpObject nodes;
    if (FAILED(QORZvrSubBodyExtraction::ServiceSubBodyExtraction(sourceBody, sourceScope, box, inside, nodes, nullptr,
                                                                 kExtractAsBody))) {
      // If the kernel left an error pending, it is cleared and thrown itself, so its own message
      // reaches the caller. The extraction diagnostic is set only when there is no such error.
      if (const QORError_var pending = QORError::QORGetLastError()) {
        QORError::ClearLastError();
        pending->Throw(kSource, __LINE__, 0);
      }
      diagnostic = MfImportDiagnosticExtractionFailed;
      QORMfRaiseNull(kSource, L"bodyReference impossible");
    }
  }
  QORListValQORBaseUnknown_var cells;
  QORListValQORUnicodeString keys;
  QORMfGNServices::GetInitiatingScopeKey(sourceScope, cells, keys);
  // The images come back through a list of their own and are later paired with the keys by
  // position, so they must follow the order of the source cells.
  QORListPtrQORCell sourceCells = QORMfImportAsCells(cells);
  QORListPtrQORCell images;
  // The copy is made in the factory of the importing feature and placed by the transformation, so
  // the source body is not shared with the feature.
  QORBody_var body = QORMfTopoServices::DuplicateBody(sourceBody, &sourceCells, &transformation,
                                                      QORGeoFactory_var(QORMfBRepServices::GetGeoFactory(feature)),
                                                      &images, nullptr, 0, configuration, 0);
  // A duplication that gives nothing would leave the feature with a scope on no body.
  if (!body) return 0;
  const char* label = " CreateScopeAndNode (plan/line/Point)";
  if (const auto scopeAccess = As<QORIMfScopeAccess>(feature)) {
    // This must run before DeleteScope, because it compares the new keys with those still stored
    // in the feature's old scope.
    const int newNaming = WithNewImportNaming(feature, cells, keys, option, configuration);
    scopeAccess->DeleteScope();
    if (newNaming) {
      QORListValQORBaseUnknown_var imageCells = AsObjects(images);
      // Revision may replace both lists together, so it has to come before the nodes are created
      // from them.
      ReviseImportKeys(feature, body, imageCells, keys);
      scopeAccess->CreateScopeAndNodes(imageCells, keys, body, 0);
      // A replacement marks the feature in its graph as changed by the last synchronisation; the
      // other options leave that mark alone.
      if (option == MfImportReplace)
        if (QORBrpGraph* graph = QORMfGNServices::GetGraph(QORBaseUnknown_var(feature)))
          graph->SetModifiedByLastSynchro(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature)));
      label = " CreateScopeAndNode With Key (plan/line/Point new Naming )";
    } else {
      // The old naming passes only the body, without the keys read from the source.
      scopeAccess->CreateScopeAndNodes(body);
      label = " CreateScopeAndNode (plan/line/Point Old Naming)";
    }
  }
  DumpBranch(" ==> Import ", feature, option, label, element, transformation);
  return 1;
}

// This road never reports success: it returns 0 or raises. It raises only for an associative,
// synchronising or replacing import with an empty box whose feature has no scope of its own.
int QORMfImportServices::CreateResultWithoutGeometry(const QORISpecObject_var& feature, const QORMathBox& box,
                                                     QORMfImportOptions option, QORMfImportDiagnostic& diagnostic) {
  if (!box.IsEmpty()) {
    QORSysBftier(9003, "QORMfImportServices::CreateResult IMPORT_RELIMITE particulier KO cas_3", 0);
    return 0;
  }
  if (option != MfImportAssociative && option != MfImportSynchro && option != MfImportReplace) return 0;
  if (QORMfBRepUtils::IsElemWithScope(QORBaseUnknown_var(feature), 1) == kOwnScope) {
    // The source has lost its geometry, so the scope of the earlier result is deleted rather than
    // left describing it.
    if (QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0))
      QORMfGNServices::DeleteScope(feature, nullptr, scope, nullptr);
    return 0;
  }
  diagnostic = MfImportDiagnosticNoResultPart;
  QORMfRaise<QORMfErrAssociativeImportCreation>(QORRaiseSite::General, kSource, __LINE__,
                                                QORUnicodeString(L"Pas de partie result sur le feature a importer"));
}

bool QORMfImportServices::WithBridge(const QORISpecObject_var& feature, const QORBaseUnknown_var& element,
                                     QORMfImportOptions /*option*/, bool& hasBridge) {
  if (!feature) {
    QORSysBftier(1501, "QORMfImportServices::WithBridge", 0);
    return false;
  }
  if (!element) {
    QORSysBftier(1502, "QORMfImportServices::WithBridge", 0);
    return false;
  }
  hasBridge = false;
  // An existing bridge settles the question before the source is examined, so a feature that has
  // one stays on the bridge road.
  if (QORMfGNServices::GetBridge(feature)) {
    hasBridge = true;
    return true;
  }
  // An access that stands for a feature not at hand (a feature access, the access to a published result) is
  // no feature, about which IsElemWithBridge would raise: its copy is named by the keys of its scope.
  if (!As<QORISpecObject>(element)) return false;
  const short level = FeatureImportLevel(feature);
  if (!QORMfBRepUtils::IsElemWithBridge(element, level)) return false;
  if (!IsAnyOf(feature, {"WFSPoint", "WFSLine", "WFSPlane", "WFSZeroDim"})) return true;
  // Of the types listed above, only a WFSZeroDim may still use a bridge, and only at a low level:
  // level 2 gives true and level 3 gives false.
  return feature->IsSubTypeOf("WFSZeroDim") && level < kZeroDimBridgeLevel;
}

int QORMfImportServices::WithNewImportNaming(const QORISpecObject_var& feature,
                                             const QORListValQORBaseUnknown_var& cells,
                                             const QORListValQORUnicodeString& keys, QORMfImportOptions option,
                                             QORSoftwareConfiguration* configuration) {
  // The old naming is possible only for a synchronisation at import version 0; every other case
  // gets keys at once.
  if (option != MfImportSynchro || GetImportVersion(configuration) != 0) return 1;
  const auto scopeAccess = As<QORIMfScopeAccess>(feature);
  QORBrpScope* scope = scopeAccess ? scopeAccess->GetScope() : nullptr;
  if (!scope) return 1;
  QORListValQORBaseUnknown_var oldCells;
  QORListValQORUnicodeString oldKeys;
  QORMfGNServices::GetInitiatingScopeKey(scope, oldCells, oldKeys);
  QORMfAssume(oldCells.Size() == oldKeys.Size(), "nbGNcellsOldImport == nbGNKeysOldImport", kSource, __LINE__);
  QORMfAssume(cells.Size() == keys.Size(), "nbGNcellsAImporter == nbGNKeysAImporter", kSource, __LINE__);
  // A different number of cells means the old and new keys cannot match one to one, so the new
  // naming is used.
  if (oldCells.Size() != cells.Size()) return 1;

  // The arrays are indexed by dimension, while AnalyseKey takes its lists from dimension 2 down to
  // 0, which is why the arguments run backwards.
  QORListValQORUnicodeString oldByDimension[3], newByDimension[3];
  AnalyseKey(oldCells, oldKeys, oldByDimension[2], oldByDimension[1], oldByDimension[0]);
  AnalyseKey(cells, keys, newByDimension[2], newByDimension[1], newByDimension[0]);
  for (int dimension = 0; dimension < 3; ++dimension) {
    int removed = 0;
    for (const QORUnicodeString& key : newByDimension[dimension]) {
      bool known = false;
      for (const QORUnicodeString& old : oldByDimension[dimension]) known = known || old == key;
      if (known) ++removed;
    }
    // Despite its name, the counter holds the new keys that were already known. With old vertex
    // keys "1" and "2" and new ones "1" and "3", it reaches 1 of 2, so 0 is returned and the old
    // naming is kept.
    if (removed != newByDimension[dimension].Size()) return 0;
  }
  return 1;
}

// Sorts keys into three lists by the dimension of their cells, keeping their order. The lists are
// appended to, not cleared, so the caller must pass them empty.
HRESULT QORMfImportServices::AnalyseKey(const QORListValQORBaseUnknown_var& cells,
                                        const QORListValQORUnicodeString& keys, QORListValQORUnicodeString& keys2,
                                        QORListValQORUnicodeString& keys1, QORListValQORUnicodeString& keys0) {
  if (cells.Size() != keys.Size()) {
    QORSysBftier(8001, "QORMfImportServices::AnalyseKey erreur", 0);
    return E_INVALIDARG;
  }
  for (int index = 1; index <= cells.Size(); ++index) {
    const auto cell = As<QORCell>(cells[index]);
    if (!cell) {
      QORSysBftier(8005, "QORMfImportServices::AnalyseKey erreur", 0);
      // Keys sorted before the bad cell stay in the output lists, so after a failure these may be
      // partly filled.
      return E_INVALIDARG;
    }
    switch (cell->GetDimension()) {
      case 2:
        keys2.Append(keys[index]);
        break;
      case 1:
        keys1.Append(keys[index]);
        break;
      case 0:
        keys0.Append(keys[index]);
        break;
      // Cells of any other dimension are skipped without an error.
      default:
        break;
    }
  }
  return S_OK;
}

HRESULT QORMfImportServices::ReviseImportKeys(const QORISpecObject_var& feature, const QORBody_var& body,
                                              QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& keys) {
  if (!feature || !body) return E_FAIL;
  if (!IsAnyOf(feature, {"WFSMonoDim", "WFSLine", "WFSPlane", "AxisSystem"})) return S_OK;
  // Keys without a conflict are kept as they came from the source, so the names stay comparable
  // with it.
  if (!KeysConflict(cells, keys)) return S_OK;
  // Both lists are emptied together, because the rebuilt ones must again match position by
  // position.
  cells = QORListValQORBaseUnknown_var();
  keys = QORListValQORUnicodeString();
  if (IsAnyOf(feature, {"WFSMonoDim", "WFSLine"})) {
    LineKeys(body, cells, keys);
  } else if (feature->IsSubTypeOf("AxisSystem")) {
    int index = 0;
    // The faces are numbered in the order the body lists them, so three faces receive "1", "2" and
    // "3". The order must be stable for the names to last.
    for (QORCell* face : body->GetAllCells(2)) {
      cells.Append(QORBaseUnknown_var(face));
      keys.Append(QORUnicodeString(std::to_wstring(++index).c_str()));
    }
  }
  return S_OK;
}
