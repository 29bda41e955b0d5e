// Internal bodies: bodies made around a bare geometry, a cell, a body or a set of curves, for features that
// need a kernel body for what is not one yet; the cells forms and temporary geometry are the live modeler's.

#include <vector>

#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORGeoTemporary.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSurface.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr const char* kCreateInternalBody = "QORMfTopoServices::CreateInternalBody";
/// The kernel's completion flag of a body built here.
constexpr int kCompleted = 1;

/// Runs the operator and completes its body under the top data; an empty body when the operator is none.
QORBody_var RunAndComplete(QORTopOperator* make, QORTopData* topData) {
  if (!make) return {};
  make->Run();
  QORBody_var body = make->GetResult();
  if (body) body->Completed(kCompleted, kCreateInternalBody, topData);
  return body;
}

/// The body around one geometry: its own breadcrumb code when none is made.
struct Made {
  QORBody_var body;
  int failure = 0;
};

Made AroundGeometry(const QORGeoFactory_var& factory, const QORGeometry_var& geometry,
                    QORSoftwareConfiguration* configuration, QORTopData* topData) {
  QORGeoFactory* target = factory.Get();
  if (auto* surface = dynamic_cast<QORSurface*>(geometry.Get())) {
    auto make = QORPGMCreateTopSkin(target, topData, surface, surface->GetLimits());
    return {RunAndComplete(make.get(), topData), 1233};
  }
  if (auto* curve = dynamic_cast<QORCurve*>(geometry.Get())) {
    QORCurve* curves[] = {curve};
    auto make = QORPGMCreateTopOldWire(target, topData, 1, curves, nullptr);
    return {RunAndComplete(make.get(), topData), 1235};
  }
  if (auto* point = dynamic_cast<QORPoint*>(geometry.Get())) {
    auto make = QORPGMCreateTopVertex(target, topData, point);
    return {RunAndComplete(make.get(), topData), 1237};
  }
  if (auto* body = dynamic_cast<QORBody*>(geometry.Get()))
    return {QORMfTopoServices::DuplicateBody(QORBody_var(body), nullptr, nullptr, factory, nullptr, nullptr, 1,
                                             configuration, 0),
            0};
  if (auto* cell = CellOf(geometry))
    return {QORZvlTopoServices::CreateInternalBody(target, QORBody_var(), {QORBaseUnknown_var(cell)}, configuration),
            1239};
  return {};
}

}  // namespace

QORBody_var QORMfTopoServices::CreateInternalBody(QORGeoFactory* factory, const QORBody_var& body,
                                                  const QORListValQORBaseUnknown_var& cells,
                                                  const QORRawCollint& orientations,
                                                  const QORListValQORBaseUnknown_var& domains, int& axisSystemCode,
                                                  int& orientationMark, double version,
                                                  QORSoftwareConfiguration* configuration) {
  return QORZvlTopoServices::CreateInternalBody(factory, body, cells, orientations, domains, axisSystemCode,
                                                orientationMark, version, configuration);
}

QORBody_var QORMfTopoServices::CreateInternalBody(const QORGeoFactory_var& factory, const QORBody_var& body,
                                                  const QORListValQORBaseUnknown_var& cells,
                                                  QORSoftwareConfiguration* configuration) {
  return QORZvlTopoServices::CreateInternalBody(factory.Get(), body, cells, configuration);
}

QORBody_var QORMfTopoServices::CreateInternalBody(const QORGeoFactory_var& factory, const QORGeometry_var& geometry,
                                                  QORSoftwareConfiguration* configuration) {
  constexpr QORTrail trail{"QORMfTopoServices::CreateInternalBody_3 erreur, sortie NULL_var"};
  if (!factory) return trail.Leave(1230), QORBody_var();
  if (!geometry) return trail.Leave(1231), QORBody_var();
  QORMfScopedTopData topData(configuration);
  try {
    const Made made = AroundGeometry(factory, geometry, configuration, topData.Get());
    if (!made.body && made.failure) trail.Leave(made.failure);
    return made.body;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return trail.Leave(1245), QORBody_var();
  }
}

QORBody_var QORMfTopoServices::CreateInternalBodyFromCurves(const QORGeoFactory_var& factory,
                                                            QORListValQORBaseUnknown_var& curves,
                                                            QORSoftwareConfiguration* configuration) {
  constexpr QORTrail trail{"QORMfTopoServices::CreateInternalBodyFromCurves erreur, sortie NULL_var"};
  if (!factory) return trail.Leave(1250), QORBody_var();
  if (curves.Size() == 0) return trail.Leave(1251), QORBody_var();
  std::vector<QORCurve*> gathered;
  gathered.reserve(curves.Size());
  for (const auto& entry : curves)
    if (auto* curve = dynamic_cast<QORCurve*>(entry.Get())) gathered.push_back(curve);
  QORMfScopedTopData topData(configuration);
  try {
    auto make = QORPGMCreateTopOldWire(factory.Get(), topData.Get(), static_cast<int>(gathered.size()), gathered.data(),
                                       nullptr);
    QORBody_var body = RunAndComplete(make.get(), topData.Get());
    if (!body) trail.Leave(1255);
    return body;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return trail.Leave(1258), QORBody_var();
  }
}

HRESULT QORMfTopoServices::BuildJournalForPFR(QORListPtrQORCell* oldCells, QORListPtrQORCell* newCells,
                                              QORRZLJournalList* journal) {
  if (!oldCells || oldCells->Size() == 0 || !newCells || newCells->Size() != oldCells->Size() || !journal)
    return E_FAIL;
  for (int position = 1; position <= oldCells->Size(); ++position)
    journal->Report(QORRZLCreation, {(*oldCells)[position]}, {(*newCells)[position]});
  return 1;
}

int QORMfTopoServices::CreateTemporaryGeo(const QORBaseUnknown_var& object, const QORGeometry_var& geometry,
                                          QORSoftwareConfiguration* configuration, const QORUnicodeString& name,
                                          const QORMathTransformation* transformation, QORBaseUnknown_var& temporary) {
  return QORZvlGNServices::CreateTemporaryGeo(object, geometry, configuration, name, transformation, temporary);
}

int QORMfTopoServices::GetRZLGeometryTemporaryGeo(const QORBaseUnknown_var& object, QORGeometry_var& geometry) {
  try {
    if (!object || !object->IsAKindOf("QORGeoTemporary")) return 0;
    const auto* temporary = dynamic_cast<const QORGeoTemporary*>(object.Get());
    QORGeometry_var found;
    if (!temporary || temporary->GetRZLGeometry(found) != S_OK || !found) return 0;
    geometry = found;
    return 1;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    QORSysBftier(6234, "QORMfTopoServices::CreateTemporaryGeo erreur, sortie null", 0);
    return 0;
  }
}
