// The result of an import made from a B-rep access, one routine per import version: version 0 lets the
// container's body factory make the copy and names nothing by key, version 1 duplicates the sub-element's
// body and keys each cell, version 2 keys the copy by the import's type or by cell dimension. The copy of
// one import's result onto another is here too.

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/QORIBRepAccess.h"
#include "Host/Modeler/QORIMfBodyFactory.h"
#include "Host/Modeler/QORIMfScopeAccess.h"
#include "Host/Modeler/QORIRepBRepAccess.h"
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
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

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
  const QORBaseUnknown_var object(access.Get());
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

bool Holds(const QORListValQORCell_var& cells, const QORCell* cell) {
  for (const QORCell_var& held : cells)
    if (held.Get() == cell) return true;
  return false;
}

/// Keys of a line's copy: the empty key on its first edge, "1" and "2" on its start and end, swapped when
/// the edge runs against its domain.
void KeyLine(const QORBody_var& body, QORListValQORBaseUnknown_var& cells, QORListValQORUnicodeString& keys) {
  const QORListPtrQORCell edges = body->GetAllCells(1);
  auto* edge = edges.Size() ? dynamic_cast<QOREdge*>(edges[1]) : nullptr;
  if (!edge)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, __LINE__, QORUnicodeString(L"EdgeCell"));
  QORDomain_var domain;
  const bool forward = QORMfTopoServices::GetCellDomainOrientation(QORCell_var(edge), body, domain) == 1;
  cells.Append(QORBaseUnknown_var(edge));
  keys.Append(QORUnicodeString());
  cells.Append(QORBaseUnknown_var(edge->GetStartVertex().Get()));
  keys.Append(QORUnicodeString(forward ? L"1" : L"2"));
  cells.Append(QORBaseUnknown_var(edge->GetEndVertex().Get()));
  keys.Append(QORUnicodeString(forward ? L"2" : L"1"));
}

/// Keys by the import feature's type (version 2 without bridge).
void KeyByType(const QORISpecObject_var& feature, const QORBody_var& body, QORListValQORBaseUnknown_var& cells,
               QORListValQORUnicodeString& keys) {
  if (feature->IsSubTypeOf("WFSPoint") || feature->IsSubTypeOf("WFSZeroDim")) {
    const QORListPtrQORCell vertices = body->GetAllCells(0);
    if (vertices.Size() == 0)
      QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, __LINE__, QORUnicodeString(L"Point"));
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

}  // namespace

int QORMfImportServices::CreateResultV0(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                                        const QORMathTransformation& transformation) {
  QORMfAssume(static_cast<bool>(feature), "!!iFeatureImport", kSource, __LINE__);
  QORMfAssume(static_cast<bool>(access), "!!iSelectAImporter", kSource, __LINE__);
  const auto bodyFactory = As<QORIMfBodyFactory>(feature->GetFeatContainer());
  QORMfAssume(static_cast<bool>(bodyFactory), "!!MfBodyFactory", kSource, __LINE__);
  QORBody_var body = bodyFactory->CreateBodyFromAccess(QORBaseUnknown_var(access.Get()), transformation);
  QORMfAssume(static_cast<bool>(body), "!!bodyImport", kSource, __LINE__);
  const QORIMfScopeAccess_var scopeAccess = RequiredScopeAccess(feature, "!!scopeAccess");
  scopeAccess->DeleteScope();
  scopeAccess->CreateScopeAndNodes(body);
  return 1;
}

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
  QORListValQORUnicodeString keys;
  for (int index = 1; index <= namingCells.Size(); ++index) {
    const auto cell = As<QORCell>(namingCells[index]);
    QORMfAssume(static_cast<bool>(cell), "!!GNCell", kSource, __LINE__);
    const int flag = index <= flags.Size() ? flags[index] : 0;
    const bool keyedAsAccessed =
        Holds(accessed, cell.Get()) || flag == kKeyedAsAccessed || (flag == 0 && seconds.Size() > 0 && seconds[1] == 1);
    if (!keyedAsAccessed)
      keys.Append(QORUnicodeString(L"2"));
    else if (accessed.Size() == 1 && IsPlaneLineOrPoint(namingCells[index]))
      keys.Append(QORUnicodeString());
    else
      keys.Append(QORUnicodeString(L"1"));
  }
  const QORIMfScopeAccess_var scopeAccess = RequiredScopeAccess(feature, "!!scopeAccess");
  scopeAccess->DeleteScope();
  QORListValQORBaseUnknown_var imageCells = QORMfImportAsObjects(images);
  if (copy) scopeAccess->CreateScopeAndNodes(imageCells, keys, copy, 0);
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
  // With a bridge, a sub-element that is no characteristic one would be named by a procedural report for
  // imported sub-elements, which the host's report services do not make; it is keyed by cell dimension as
  // a characteristic one is.
  const bool withBridge = QORMfBRepUtils::IsElemWithBridge(QORBaseUnknown_var(feature), 0) != 0;
  QORBody_var body = AccessBody(access);
  if (!body) body = CharacteristicBody(access, "!!FactorySelect", configuration);
  if (!body)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, __LINE__,
                                          QORUnicodeString(L"BRepBodyAImporter"));
  QORBody_var copy = QORMfTopoServices::DuplicateBody(body, nullptr, &transformation, QORGeoFactory_var(factory),
                                                      nullptr, nullptr, 0, configuration, 1);
  if (!copy) {
    RemoveWorkingBody(body);
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, __LINE__, QORUnicodeString(L"BodyImport"));
  }
  QORListValQORBaseUnknown_var cells;
  QORListValQORUnicodeString keys;
  const wchar_t* mismatch = nullptr;
  try {
    if (!withBridge) {
      KeyByType(feature, copy, cells, keys);
      if (cells.Size() != keys.Size()) mismatch = L"ImportCells.Size() != ImportKeys.Size()";
    } else if (!KeyByDimension(copy, cells, keys)) {
      mismatch = L"ImportKeys.Size() != NbImportFollowedCells";
    }
  } catch (const QORThrown&) {
    RemoveWorkingBody(body);
    throw;
  }
  if (!mismatch) {
    const QORIMfScopeAccess_var scopeAccess = RequiredScopeAccess(feature, "!!ScopeAccess");
    scopeAccess->DeleteScope();
    scopeAccess->CreateScopeAndNodes(cells, keys, copy, 0);
  }
  RemoveWorkingBody(body);
  if (mismatch) QORMfRaise<QORMfErrInternalError>(QORRaiseSite::Error, kSource, __LINE__, QORUnicodeString(mismatch));
  (void)option;
  return 1;
}

int QORMfImportServices::DuplicateResult(const QORISpecObject_var& target, const QORISpecObject_var& source) {
  const auto protectedElement = As<QORIGeometricalElementProtected>(target);
  QORMfAssume(static_cast<bool>(protectedElement), "!!GeomiFeatureImport", kSource, __LINE__);
  QORSoftwareConfiguration* configuration = nullptr;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(target, configuration, toStore);
  const QORSoftwareConfiguration_var held(configuration);
  if (configuration) configuration->Release();
  PutImportVersion(GetCurrentImportLevelModif(), configuration);
  protectedElement->NewCopyBodyResultOf(QORBaseUnknown_var(source), QORMathTransformation(), QORMathBox(),
                                        static_cast<QORMfStoreProcReportNamingType>(kDuplicateCopyMode), configuration);
  if (toStore) QORMfAlgoConfigServices::StoreConfiguration(target, configuration);
  QORZvrBRepAttributeServices::SynchroAttributesOnCopyPaste(QORMfGNServices::GetScope(source, nullptr, 0),
                                                            QORMfGNServices::GetScope(target, nullptr, 0), 3, 0, 1);
  return 0;
}
