// The result of an import made from a B-rep access, one routine per import version: version 0 lets the
// container's body factory make the copy and names nothing by key, version 1 duplicates the sub-element's
// body and keys each cell, version 2 keys the copy by the import's type, names it through a naming bridge
// from the source's nodes, or keys it by cell dimension. The copy of one import's result onto another is
// here too.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORIRepBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Import/QORIMfBodyFactory.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORProcReportServices.h"
#include "Host/Naming/QORReportGNAccess.h"
#include "Host/Naming/QORReportTopoAccess.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORIGeometricalElementProtected.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/MF0GEOM/QORMfJournalToolsBox.h"
#include "Kivaform/QORMfImport/QORMfImportServices.h"
#include "Kivaform/QORMfImport/src/QORMfImportCells.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicAxis.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicExtremity.h"
#include "Kivaform/QORZvrBrepAccess/QORICharacteristicPlanarSubElement.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORZvrSubBodyExtraction.h"

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORMfImportServicesByVersion";

/// The naming-cell flag of a cell that is keyed as an accessed cell although the access does not hold it.
constexpr int kKeyedAsAccessed = 5;
/// The copy mode with which one import's result is copied onto another.
constexpr int kDuplicateCopyMode = 2;

QORIMfScopeAccess_var RequiredScopeAccess(const QORISpecObject_var& feature, const char* text) {
  const auto access = As<QORIMfScopeAccess>(feature);
  QORMfAssume(static_cast<bool>(access), text, kSource, __LINE__);
  return access;
}

/// The body of a characteristic axis, extremity or planar sub-element, which designate geometry rather than
/// cells; empty for any other access.
QORBody_var CharacteristicBody(const QORIBRepAccess_var& access, const char* factoryText,
                               QORSoftwareConfiguration* configuration) {
  QORGeoFactory* factory = QORMfBRepServices::GetGeoFactory(access->GetFeature());
  QORMfAssume(factory != nullptr, factoryText, kSource, __LINE__);
  const QORGeoFactory_var held(factory);
  const QORBaseUnknown_var object = access;
  QORGeometry_var geometry;
  if (As<QORICharacteristicAxis>(access))
    geometry = QORMfTopoServices::CreateAxis(held, object);
  else if (As<QORICharacteristicExtremity>(access))
    geometry = QORMfTopoServices::CreateExtremity(held, object);
  else if (As<QORICharacteristicPlanarSubElement>(access))
    geometry = QORMfTopoServices::CreatePlanarSubElem(held, object);
  return geometry ? QORMfTopoServices::CreateInternalBody(held, geometry, configuration) : QORBody_var();
}

bool IsCharacteristic(const QORIBRepAccess_var& access) {
  return As<QORICharacteristicAxis>(access) || As<QORICharacteristicExtremity>(access) ||
         As<QORICharacteristicPlanarSubElement>(access);
}

/// The body that holds the designated sub-element alone. The access's own body is its feature's whole
/// result, which the import must neither copy whole nor remove.
QORBody_var AccessBody(const QORIBRepAccess_var& access) {
  return IsCharacteristic(access) ? QORBody_var() : access->CreateInternalBody();
}

/// Takes a body made for the computation out of its factory.
void RemoveWorkingBody(const QORBody_var& body) {
  if (!body) return;
  if (QORGeoFactory* factory = body->GetFactory()) factory->Remove(body.Get());
}

bool IsPlaneLineOrPoint(const QORBaseUnknown_var& cell) {
  const QORGeometry_var geometry = QORMfTopoServices::GetCellGeometry(cell);
  return geometry && (geometry->IsATypeOf(QORGeometryType::Plane) || geometry->IsATypeOf(QORGeometryType::Line) ||
                      geometry->IsATypeOf(QORGeometryType::Point));
}

/// Keys of a line's copy: the empty key on its first edge, "1" and "2" on its start and end, swapped when
/// the edge runs against its domain.
void KeyLine(const QORBody_var& body, QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& keys) {
  const QORListPtrQORCell edges = body->GetAllCells(1);
  auto* edge = edges.Size() ? dynamic_cast<QOREdge*>(edges[1]) : nullptr;
  if (!edge) QORMfRaiseNull(kSource, L"EdgeCell");
  QORDomain_var domain;
  const bool forward = QORMfTopoServices::GetCellDomainOrientation(QORCell_var(edge), body, domain) == 1;
  cells.Append(QORBaseUnknown_var(edge));
  keys.Append(QORUnicodeString());
  cells.Append(edge->GetStartVertex());
  keys.Append(QORUnicodeString(forward ? L"1" : L"2"));
  cells.Append(edge->GetEndVertex());
  keys.Append(QORUnicodeString(forward ? L"2" : L"1"));
}

/// Keys by the import feature's type (version 2 without bridge).
void KeyByType(const QORISpecObject_var& feature, const QORBody_var& body, QORListValQORBaseUnknown_var& cells,
               QORListValQORUnicodeString& keys) {
  if (feature->IsSubTypeOf("WFSPoint") || feature->IsSubTypeOf("WFSZeroDim")) {
    const QORListPtrQORCell vertices = body->GetAllCells(0);
    if (vertices.Size() == 0) QORMfRaiseNull(kSource, L"Point");
    cells.Append(QORBaseUnknown_var(vertices[1]));
    keys.Append(QORUnicodeString());
  } else if (feature->IsSubTypeOf("WFSLine")) {
    KeyLine(body, cells, keys);
  } else if (feature->IsSubTypeOf("WFSPlane")) {
    QORListPtrQORCell followed;
    QORMfJournalToolsBox::GetFollowedCells(body.Get(), followed);
    for (QORCell* cell : followed) {
      if (cell->GetDimension() == 1) {
        cells.Append(QORBaseUnknown_var(cell));
        keys.Append(QORUnicodeString(L"1"));
      } else if (cell->GetDimension() == 2) {
        cells.Append(QORBaseUnknown_var(cell));
        keys.Append(QORUnicodeString());
      }
    }
  }
}

/// Keys by cell dimension of the copy's naming cells (version 2 through a bridge on a characteristic access);
/// false when a cell has a dimension that no key stands for.
bool KeyByDimension(const QORBody_var& body, QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& keys) {
  QORMfTopoServices::GetBodyGNCells(body, cells);
  for (const QORBaseUnknown_var& object : cells) {
    const auto cell = As<QORCell>(object);
    const short dimension = cell ? cell->GetDimension() : -1;
    if (dimension < 0 || dimension > 2) continue;
    keys.Append(QORUnicodeString(std::to_wstring(dimension).c_str()));
  }
  return keys.Size() == cells.Size();
}

/// How version 2 names the copy of a sub-element.
enum class ImportNaming { ByType, ProceduralReport, ByDimension };

/// The key that the naming by dimension gives a cell of that dimension.
bool IsDimensionKey(const QORUnicodeString& key) {
  return key == QORUnicodeString(L"0") || key == QORUnicodeString(L"1") || key == QORUnicodeString(L"2");
}

/// Whether the feature's result was named by the dimension of its cells: every node of a cell that its scope
/// made carries a dimension key and no history.
bool NamedByDimension(const QORISpecObject_var& feature) {
  const QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  if (!scope) return false;
  int keyed = 0;
  for (const QORBrpObject* node : scope->GetNodes(QORBrpScope::All)) {
    if (node->GetScope() != scope || node->GetTopologyType() != 0) continue;
    if (!node->GetFathers().empty() || !IsDimensionKey(QORReportGNAccess::GetName(node))) return false;
    ++keyed;
  }
  return keyed > 0;
}

ImportNaming ModeOf(const QORISpecObject_var& feature, const QORIBRepAccess_var& access) {
  if (!QORMfBRepUtils::IsElemWithBridge(QORBaseUnknown_var(feature), 0)) return ImportNaming::ByType;
  if (IsCharacteristic(access)) return ImportNaming::ByDimension;
  // An import whose cells were named by dimension before the report named imported sub-elements keeps that
  // naming: the references that parts saved then hold name its cells by those keys.
  if (NamedByDimension(feature)) return ImportNaming::ByDimension;
  return ImportNaming::ProceduralReport;
}

/// The report option that an import option gives the report of an imported sub-element; -1 outside the table.
int ReportOptionOf(QORMfImportOptions option) {
  switch (option) {
    case MfImportAssociative:
      return 3;
    case MfImportNotAssociative:
      return 4;
    case MfImportSynchro:
      return 6;
    case MfImportOption3:
      return 7;
    case MfImportReplace:
      return 5;
    case MfImportOption5:
      return 1;
    default:
      return -1;
  }
}

using QORMfFamilyErrors::IsFamilyError;

QORListPtrQORGeometry AsGeometries(const QORListPtrQORCell& cells) {
  QORListPtrQORGeometry geometries;
  for (QORCell* cell : cells) geometries.Append(cell);
  return geometries;
}

/// A body made for the computation, taken out of its factory on every path.
struct WorkingBody {
  QORBody_var body;
  ~WorkingBody() { Remove(); }
  void Remove() {
    RemoveWorkingBody(body);
    body = QORBody_var();
  }
};

/// One version-2 import of a sub-element: the copy of the access's body and its naming.
struct SubElementImport {
  SubElementImport(const QORISpecObject_var& importFeature, const QORIBRepAccess_var& importedAccess,
                   ImportNaming naming)
      : feature(importFeature), access(importedAccess), mode(naming), sourceScope(importedAccess->GetScope()) {}

  QORISpecObject_var feature;
  QORIBRepAccess_var access;
  ImportNaming mode;
  QORBrpScope* sourceScope;
  WorkingBody accessBody;
  QORBody_var copy;
  std::unique_ptr<QORRZLJournalList> journal;
  /// The source nodes the copy stands on.
  QORListPtrQORBrpObject nodes;
  /// An internal error found on the way, thrown once the working data are gone.
  const wchar_t* deferred = nullptr;

  void Collect(QORBrpObject* node) {
    if (node && !nodes.Locate(node)) nodes.Append(node);
  }

  /// The journal from the source's cells to the cells of the access's body, and the source nodes they come
  /// from.
  void BuildJournal(QORSoftwareConfiguration* configuration) {
    journal = std::make_unique<QORRZLJournalList>(configuration);
    QORList<QORTopology*> followed;
    if (QORMfJournalToolsBox::GetFollowedTopologies(accessBody.body.Get(), followed) == 0 || !sourceScope) return;
    const QORBody_var sourceBody = As<QORBody>(QORMfGNServices::GetAssociatedGeometry(sourceScope));
    if (sourceBody && QORMfTopoServices::IsAxisSystem(sourceBody))
      JournalOfAxisSystem(sourceBody);
    else
      JournalOfHistory(followed);
  }

  /// An axis system names its planes alone: the cells of the access come from the planes.
  void JournalOfAxisSystem(const QORBody_var& sourceBody) {
    QORListValQORCell_var cells;
    try {
      cells = access->GetBRepCells();
    } catch (const QORThrown& thrown) {
      if (!IsFamilyError(thrown)) throw;
      thrown.Flush();
    }
    const QORListPtrQORGeometry planes = AsGeometries(sourceBody->GetAllCells(2));
    if (cells.Size() == 1) {
      QORCell* cell = cells[1].Get();
      const QORListPtrQORGeometry faces = AsGeometries(accessBody.body->GetAllCells(2)),
                                  edges = AsGeometries(accessBody.body->GetAllCells(1)),
                                  vertices = AsGeometries(accessBody.body->GetAllCells(0));
      if (cell->GetDimension() == 2) {
        journal->Report(QORRZLCreation, QORListPtrQORGeometry{cell}, faces);
        journal->Report(QORRZLCreation, planes, edges);
      } else if (cell->GetDimension() == 1) {
        QORListPtrQORGeometry bounded;
        for (const QORBaseUnknown_var& object :
             QORMfTopoServices::GetBoundedCells(QORBaseUnknown_var(cell), sourceBody))
          if (auto* boundedCell = CellOf(object)) bounded.Append(boundedCell);
        journal->Report(QORRZLCreation, bounded, edges);
        journal->Report(QORRZLCreation, planes, vertices);
      } else {
        journal->Report(QORRZLCreation, planes, vertices);
      }
    }
    for (QORGeometry* plane : planes) {
      QORListPtrQORBrpObject found;
      sourceScope->FindNodesAssociatedToObject(QORBaseUnknown_var(plane), found);
      if (found.Size() > 0) Collect(found[1]);
    }
  }

  /// Each followed topology of the access's body stands on its history nodes in the source's scope: its
  /// own node, or the nodes of the cells it was cut from, which one order ties to it.
  void JournalOfHistory(const QORList<QORTopology*>& followed) {
    const bool withDomains = static_cast<bool>(As<QORIZviUseDomainAccess>(access));
    for (QORTopology* topology : followed) {
      auto* cell = CellOf(topology);
      if (!topology || (!cell && !withDomains)) continue;
      // The kernel lists every cell of a body for reporting; the naming gives nodes to fewer (not to the
      // ends of a wire, say), and only those need a history.
      if (cell && QORReportTopoAccess::GetCellKind(accessBody.body.Get(), cell) < 0) continue;
      QORListPtrQORBrpObject history;
      QORReportGNAccess::GetHistoNodes(QORBaseUnknown_var(topology), sourceScope, history);
      if (history.Size() == 0 || (history.Size() == 1 && history[1]->GetAssociatedObject(1).Get() != topology)) {
        deferred = L"trouble in GetHistoNodes";
        return;
      }
      if (history.Size() == 1) {
        Collect(history[1]);
        continue;
      }
      QORListPtrQORGeometry firsts;
      for (QORBrpObject* node : history) {
        if (auto* first = dynamic_cast<QORGeometry*>(node->GetAssociatedObject(1).Get());
            first && !firsts.Locate(first))
          firsts.Append(first);
        Collect(node);
      }
      journal->Report(QORRZLCreation, firsts, QORListPtrQORGeometry{topology});
    }
  }

  void Duplicate(const QORMathTransformation& transformation, QORGeoFactory* factory,
                 QORSoftwareConfiguration* configuration) {
    copy = QORMfTopoServices::DuplicateBody(accessBody.body, nullptr, &transformation, QORGeoFactory_var(factory),
                                            nullptr, journal.get(), 0, configuration, 1);
    if (!copy) QORMfRaiseNull(kSource, L"BodyImport");
    if (journal) KeepWhatTheReportFollows();
  }

  /// Brings the journal back to the cells that the copy and the access's body follow.
  void KeepWhatTheReportFollows() {
    QORMfJournalToolsBox::Tass(journal.get());
    QORMfJournalToolsBox::CleanUselessOrders(journal.get(), copy.Get());
    QORMfJournalToolsBox::Tass(journal.get());
    QORZvrSubBodyExtraction::ModifyJournalByTransformingCreationFromSomethingIntoCreationFromNone(journal.get(), copy,
                                                                                                  1);
    const HRESULT cleaned =
        QORZvrSubBodyExtraction::ModifyJournalToAvoidNonFollowedCells(copy, accessBody.body, journal.get(), 1);
    if (cleaned < 0 || cleaned > 1) QORMfRaiseNull(kSource, L"probleme modif journal des cellules non suivies");
  }

  void NameWithKeys(QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& keys) {
    const QORIMfScopeAccess_var scopeAccess = RequiredScopeAccess(feature, "!!ScopeAccess");
    scopeAccess->DeleteScope();
    scopeAccess->CreateScopeAndNodes(cells, keys, copy, 0);
  }

  void NameByType() {
    QORListValQORBaseUnknown_var cells;
    QORListValQORUnicodeString keys;
    KeyByType(feature, copy, cells, keys);
    if (cells.Size() != keys.Size()) {
      deferred = L"ImportCells.Size() != ImportKeys.Size()";
      return;
    }
    NameWithKeys(cells, keys);
  }

  void NameByDimension() {
    QORListValQORBaseUnknown_var cells;
    QORListValQORUnicodeString keys;
    if (!KeyByDimension(copy, cells, keys)) {
      deferred = L"ImportKeys.Size() != NbImportFollowedCells";
      return;
    }
    NameWithKeys(cells, keys);
  }

  /// The feature's new scope, made by the host's report from the source nodes and the journal. The old one
  /// comes back when no new one could be made.
  void NameThroughReport(QORMfImportOptions option) {
    // The option is read before the old scope goes, so that a refused option leaves the feature its result.
    const int reportOption = ReportOptionOf(option);
    if (reportOption < 0)
      QORMfRaise<QORMfErrImpossibleOperation>(QORRaiseSite::General, kSource, __LINE__,
                                              QORUnicodeString(L"invalide option for import"));
    QORBrpGraph* graph = QORMfFindBrpGraph(QORMfBRepServices::GetBRepContainer(QORBaseUnknown_var(feature)));
    const QORHandle<QORBrpScope> old(
        graph ? graph->FindScope(QORGnIdentifier(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(feature))))
              : nullptr);
    if (old) graph->DeleteScope(old.Get());
    QORBrpScope* made = nullptr;
    try {
      made = QORProcReportServices::ReportForImportSubElem(graph, QORBaseUnknown_var(feature), copy, sourceScope, nodes,
                                                           journal.get(), reportOption, QORBrpScope::All);
    } catch (...) {
      // Whatever ends the report, the feature keeps the result it had.
      if (old) graph->ReActivateScope(old.Get());
      throw;
    }
    if (!made) {
      if (old) graph->ReActivateScope(old.Get());
      QORMfRaiseNull(kSource, L"ScopeFtrImport");
    }
    QORMfBRepServices::Completed(QORBaseUnknown_var(feature), 0);
  }
};

}  // namespace

int QORMfImportServices::CreateResultV0(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                                        const QORMathTransformation& transformation) {
  QORMfAssume(static_cast<bool>(feature), "!!iFeatureImport", kSource, __LINE__);
  QORMfAssume(static_cast<bool>(access), "!!iSelectAImporter", kSource, __LINE__);
  const auto bodyFactory = As<QORIMfBodyFactory>(feature->GetFeatContainer());
  QORMfAssume(static_cast<bool>(bodyFactory), "!!MfBodyFactory", kSource, __LINE__);
  QORBody_var body = bodyFactory->CreateBodyFromAccess(access, transformation);
  QORMfAssume(static_cast<bool>(body), "!!bodyImport", kSource, __LINE__);
  const QORIMfScopeAccess_var scopeAccess = RequiredScopeAccess(feature, "!!scopeAccess");
  scopeAccess->DeleteScope();
  scopeAccess->CreateScopeAndNodes(body);
  return 1;
}

namespace {

/// The version-1 key of each naming cell of an access's body: "2" for a cell the access does not designate
/// (unless its flags key it as designated), the empty key for the one designated plane, line or point, "1"
/// otherwise.
QORListValQORUnicodeString KeysOfAccessedCells(const QORListValQORBaseUnknown_var& namingCells,
                                               const QORRawCollint& flags, const QORRawCollint& seconds,
                                               const QORListValQORCell_var& accessed) {
  QORListValQORUnicodeString keys;
  for (int index = 1; index <= namingCells.Size(); ++index) {
    const auto cell = As<QORCell>(namingCells[index]);
    QORMfAssume(static_cast<bool>(cell), "!!GNCell", kSource, __LINE__);
    const int flag = index <= flags.Size() ? flags[index] : 0;
    const bool keyedAsAccessed =
        Holds(accessed, cell) || flag == kKeyedAsAccessed || (flag == 0 && seconds.Size() > 0 && seconds[1] == 1);
    if (!keyedAsAccessed)
      keys.Append(QORUnicodeString(L"2"));
    else if (accessed.Size() == 1 && IsPlaneLineOrPoint(namingCells[index]))
      keys.Append(QORUnicodeString());
    else
      keys.Append(QORUnicodeString(L"1"));
  }
  return keys;
}

}  // namespace

int QORMfImportServices::CreateResultV1(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                                        const QORMathTransformation& transformation, QORGeoFactory* factory,
                                        QORSoftwareConfiguration* configuration) {
  if (!feature || !access) return 0;
  QORBody_var body = AccessBody(access);
  if (!body) body = CharacteristicBody(access, "!!factorySelect", nullptr);
  if (!body) return 1;

  QORListValQORBaseUnknown_var namingCells;
  QORRawCollint flags, seconds;
  QORMfTopoServices::GetBodyGNCells(body, namingCells, flags, seconds);
  const QORListValQORCell_var accessed = access->GetBRepCells();
  QORMfAssume(namingCells.Size() > 0, "nbGNcells > 0", kSource, __LINE__);
  QORMfAssume(accessed.Size() > 0, "nbCells > 0", kSource, __LINE__);

  QORListPtrQORCell sourceCells = QORMfImportAsCells(namingCells);
  QORListPtrQORCell images;
  QORBody_var copy = QORMfTopoServices::DuplicateBody(body, &sourceCells, &transformation, QORGeoFactory_var(factory),
                                                      &images, nullptr, 0, configuration, 0);
  // Without a copy the import keeps its former result: its scope is only replaced once there is one.
  if (!copy) {
    RemoveWorkingBody(body);
    QORMfRaiseNull(kSource, L"BodyImport");
  }
  QORListValQORUnicodeString keys = KeysOfAccessedCells(namingCells, flags, seconds, accessed);
  const QORIMfScopeAccess_var scopeAccess = RequiredScopeAccess(feature, "!!scopeAccess");
  scopeAccess->DeleteScope();
  QORListValQORBaseUnknown_var imageCells = AsObjects(images);
  scopeAccess->CreateScopeAndNodes(imageCells, keys, copy, 0);
  RemoveWorkingBody(body);
  return 1;
}

int QORMfImportServices::CreateResultV1(const QORISpecObject_var& feature, const QORIRepBRepAccess_var& access,
                                        const QORMathTransformation& transformation, QORGeoFactory* factory,
                                        QORSoftwareConfiguration* configuration) {
  // A representation access stands for a grid line or a grid point, whose axis or extremity would be its
  // body; the host offers neither kind, so the body has no naming cells.
  QORMfAssume(false, "nbGNcells > 0", kSource, __LINE__);
  return 1;
}

int QORMfImportServices::CreateResultV2(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                                        const QORMathTransformation& transformation, QORGeoFactory* factory,
                                        QORSoftwareConfiguration* configuration, QORMfImportOptions option) {
  if (!feature || !access) return 0;
  SubElementImport run(feature, access, ModeOf(feature, access));
  run.accessBody.body = AccessBody(access);
  if (!run.accessBody.body) run.accessBody.body = CharacteristicBody(access, "!!FactorySelect", configuration);
  if (!run.accessBody.body) QORMfRaiseNull(kSource, L"BRepBodyAImporter");
  if (run.mode == ImportNaming::ProceduralReport) run.BuildJournal(configuration);
  if (!run.deferred) {
    run.Duplicate(transformation, factory, configuration);
    switch (run.mode) {
      case ImportNaming::ByType:
        run.NameByType();
        break;
      case ImportNaming::ProceduralReport:
        run.NameThroughReport(option);
        break;
      case ImportNaming::ByDimension:
        run.NameByDimension();
        break;
    }
  }
  // The internal error waits for the clean-up: the working body and the journal go first.
  const wchar_t* deferred = run.deferred;
  run.accessBody.Remove();
  run.journal.reset();
  if (deferred) QORMfRaiseInternal(QORRaiseSite::Error, kSource, deferred);
  return 1;
}

int QORMfImportServices::DuplicateResult(const QORISpecObject_var& target, const QORISpecObject_var& source) {
  const auto protectedElement = As<QORIGeometricalElementProtected>(target);
  QORMfAssume(static_cast<bool>(protectedElement), "!!GeomiFeatureImport", kSource, __LINE__);
  QORSoftwareConfiguration_var held;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(target, held, toStore);
  QORSoftwareConfiguration* configuration = held.Get();
  PutImportVersion(GetCurrentImportLevelModif(), configuration);
  protectedElement->NewCopyBodyResultOf(QORBaseUnknown_var(source), QORMathTransformation(), QORMathBox(),
                                        static_cast<QORMfStoreProcReportNamingType>(kDuplicateCopyMode), configuration);
  if (toStore) QORMfAlgoConfigServices::StoreConfiguration(target, configuration);
  QORZvrBRepAttributeServices::SynchroAttributesOnCopyPaste(QORMfGNServices::GetScope(source, nullptr, 0),
                                                            QORMfGNServices::GetScope(target, nullptr, 0), 3, 0, 1);
  return 0;
}
