// The computation of an initial edge: the faces of each operand are copied into a body of their own and the
// two shells intersected; when they do not meet, the whole surfaces under them are intersected instead.
// Everything is made in the geometry factory of the first operand's body, and every body made on the way
// is taken out of it again: only the answered edge body stays.

#include <memory>

#include "Host/Kernel/QORCloneManager.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORIPGMIntersectionSurSur.h"
#include "Host/Kernel/QORIPGMTopologicalOperator.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORSurface.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Kernel/QORTopGeometryBodyOperator.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfInitialEdge.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfInitialEdge";

/// The resolution of the operands: relimited faces, as the feature that holds them has them.
constexpr int kRelimitedType = 1;
constexpr int kRelimitedResolution = 1;
/// The clone level that copies surfaces too, so that the copies share no geometry with the operands.
constexpr int kCopyEverything = 100;

using QORMfFamilyErrors::IsFamilyError;

void RemoveFrom(QORGeoFactory* factory, const QORBody_var& body) {
  if (factory && body) factory->Remove(body.Get());
}

/// The faces of a body, which the shell intersection reads.
void RefillWithFaces(QORListPtrQORFace& faces, const QORBody_var& body) {
  faces.RemoveAll();
  for (QORCell* cell : body->GetAllCells(QORCellDimension::Face))
    if (auto* face = dynamic_cast<QORFace*>(cell)) faces.Append(face);
}

}  // namespace

/// What one computation works with, per operand and shared.
struct QORMfInitialEdge::Computation {
  Computation() = default;
  Computation(const Computation&) = delete;
  Computation& operator=(const Computation&) = delete;

  QORListPtrQORFace faces[2];
  QORBody_var supports[2];
  QORBody_var copies[2];
  QORDomain* shells[2] = {nullptr, nullptr};
  QORGeoFactory* factory = nullptr;
  QORSoftwareConfiguration_var configuration;
  QORBody_var answer;
  /// E_FAIL for shells that meet in no edge and surfaces that do not mend it.
  HRESULT status = S_OK;
};

QORBody_var QORMfInitialEdge::ComputeBody() {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::ComputeBody;"};
  Computation work;
  int code = 0;
  try {
    code = CopyOperands(work);
    if (code == 0) code = IntersectCopies(work);
  } catch (const QORThrown& thrown) {
    if (IsFamilyError(thrown)) RemoveCopies(work);
    thrown.Rethrow();
  }
  if (code) trail.Leave(code);
  RemoveCopies(work);
  if (work.status == E_FAIL)
    QORMfRaise<QORMfErrInvalidBRepFeature>(QORRaiseSite::General, kSource, 2480, QORUnicodeString(L"Invalid body"));
  return work.answer;
}

int QORMfInitialEdge::CopyOperands(Computation& work) {
  const QORIMfBRep_var operands[2] = {As<QORIMfBRep>(GetBRep1()), As<QORIMfBRep>(GetBRep2())};
  if (GetCellsAndBody(operands[0], work.faces[0], work.supports[0]) != 0) return 1000;
  if (GetCellsAndBody(operands[1], work.faces[1], work.supports[1]) != 0) return 2000;
  work.factory = work.supports[0]->GetFactory();
  if (!work.factory) return 3000;
  int storeFlag = 0;
  work.configuration = GetConfiguration(storeFlag);
  if (!work.configuration) return 4000;
  for (int side = 0; side < 2; ++side)
    CreateBodyFromFaces(work.factory, work.supports[side], work.faces[side], work.copies[side],
                        work.configuration.Get());
  if (!work.copies[0] || !work.copies[1]) return 5000;
  for (int side = 0; side < 2; ++side) {
    work.shells[side] = work.copies[side]->GetDomain(1);
    RefillWithFaces(work.faces[side], work.copies[side]);
  }
  return 0;
}

int QORMfInitialEdge::IntersectCopies(Computation& work) {
  if (work.faces[0].IsEmpty() || work.faces[1].IsEmpty()) return 6000;
  QORBody_var result;
  BooleanOperation(result, work.copies[0], work.copies[1], work.shells[0], work.shells[1], work.faces[0], work.faces[1],
                   work.configuration.Get());
  if (!result) return 7000;
  if (result->GetNbCells(QORCellDimension::Edge) > 0) {
    work.answer = result;
    return 0;
  }
  // Faces that do not overlap may still lie on surfaces that meet: the edge is where those do.
  work.status = E_FAIL;
  RemoveFrom(work.factory, result);
  QORBody_var fallback;
  FondsIntersection(fallback, work.factory, work.faces[0], work.faces[1], work.configuration.Get());
  if (!fallback) return 9000;
  if (fallback->GetNbCells(QORCellDimension::Edge) == 0) {
    RemoveFrom(work.factory, fallback);
    return 0;
  }
  work.answer = fallback;
  work.status = S_OK;
  return 0;
}

void QORMfInitialEdge::RemoveCopies(Computation& work) {
  for (QORBody_var& copy : work.copies) {
    RemoveFrom(work.factory, copy);
    copy = nullptr;
  }
}

// ---- The operands' faces ------------------------------------------------------------------------------------

int QORMfInitialEdge::GetCellsAndBody(const QORIMfBRep_var& operand, QORListPtrQORFace& faces,
                                      QORBody_var& supportBody) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::GetCellsAndBody;"};
  const auto fail = [&](int code) { return trail.Leave(code), code; };
  if (!operand) return fail(1000);
  const QORISpecObject_var support = operand->GetSupport();
  if (!support) return fail(2000);
  const QORISpecObject_var resolving = QORMfProceduralServices::GetResolveScopeAccess(
      kRelimitedType, kRelimitedResolution, support, QORISpecObject_var());
  if (!resolving) return fail(4000);
  QORBrpScope* scope = QORMfGNServices::GetScope(resolving, nullptr, 0);
  if (!scope) return fail(5000);
  const QORListValQORBaseUnknown_var cells = operand->GetCells(QORISpecObject_var());
  if (cells.IsEmpty()) return fail(6000);
  supportBody = AssociatedBodyOf(scope);
  if (!supportBody) return fail(7000);
  for (const QORBaseUnknown_var& cell : cells)
    if (auto* face = dynamic_cast<QORFace*>(cell.Get()); face && !faces.Locate(face)) faces.Append(face);
  if (faces.IsEmpty()) return fail(8000);
  return 0;
}

int QORMfInitialEdge::CreateBodyFromFaces(QORGeoFactory* factory, const QORBody_var& supportBody,
                                          const QORListPtrQORFace& faces, QORBody_var& copied,
                                          QORSoftwareConfiguration* configuration) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::CreateBodyFromFaces;"};
  if (!factory) return trail.Leave(500), 500;
  if (faces.IsEmpty()) return trail.Leave(1000), 1000;
  QORListValQORBaseUnknown_var cells;
  for (QORFace* face : faces) cells.Append(QORBaseUnknown_var(face));
  const QORBody_var internal =
      QORMfTopoServices::CreateInternalBody(QORGeoFactory_var(factory), supportBody, cells, configuration);
  int code = 0;
  if (!internal)
    code = 2000;
  else if (CloneBody(factory, internal, copied); !copied)
    code = 3000;
  if (code) trail.Leave(code);
  // Only the copy stays: it shares no cell with the operand's body.
  RemoveFrom(factory, internal);
  return code;
}

int QORMfInitialEdge::CloneBody(QORGeoFactory* factory, const QORBody_var& body, QORBody_var& copy) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::CloneBody;"};
  if (!factory) return trail.Leave(1000), 1000;
  if (!body) return trail.Leave(2000), 2000;
  QORCloneManager clones(factory, kCopyEverything);
  clones.Add(body.Get());
  clones.Run();
  copy = QORMfKernelCast<QORBody>(clones.ReadImage(body.Get()));
  return 0;
}

// ---- The intersections ----------------------------------------------------------------------------------------

QORBody_var QORMfInitialEdge::BooleanOperation(QORBody_var& result, const QORBody_var& firstBody,
                                               const QORBody_var& secondBody, QORDomain* firstShell,
                                               QORDomain* secondShell, const QORListPtrQORFace& firstFaces,
                                               const QORListPtrQORFace& secondFaces,
                                               QORSoftwareConfiguration* configuration) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::BooleanOperation;"};
  result = nullptr;
  if (!firstBody || !secondBody) return trail.Leave(1000), result;
  if (!firstShell || !secondShell) return trail.Leave(2000), result;
  if (!configuration) return trail.Leave(3000), result;
  QORTopData topData(configuration, nullptr);
  QORGeoFactory* factory = firstBody->GetFactory();
  if (!factory) return trail.Leave(4000), result;
  const QORBody_var target = factory->CreateBody();
  if (!target) return trail.Leave(5000), result;
  const auto intersection = QORPGMCreateTopologicalOperator(factory, &topData, target.Get());
  if (!intersection) return trail.Leave(6000), result;
  int wires = 0;
  try {
    result = intersection->IntersectShells(firstShell, secondShell, firstBody.Get(), secondBody.Get(), wires,
                                           firstFaces, secondFaces);
  } catch (const QORThrown& thrown) {
    if (IsFamilyError(thrown)) factory->Remove(target.Get());
    thrown.Rethrow();
  }
  // Several wires are answered all the same: the edge is then not one chain.
  if (wires > 1) trail.Leave(7000);
  return result;
}

int QORMfInitialEdge::SurfaceOf(const QORListPtrQORFace& faces, QORSurface_var& surface) {
  surface = nullptr;
  for (QORFace* face : faces) {
    const QORSurface_var own = face ? face->GetSurface() : QORSurface_var();
    if (!own) continue;
    if (!surface)
      surface = own;
    else if (!surface->IsSameSurface(*own))
      return 1;
  }
  return 0;
}

QORBody_var QORMfInitialEdge::FondsIntersection(QORBody_var& result, QORGeoFactory* factory,
                                                const QORListPtrQORFace& firstFaces,
                                                const QORListPtrQORFace& secondFaces,
                                                QORSoftwareConfiguration* configuration) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::FondsIntersection;"};
  result = nullptr;
  if (!factory) return trail.Leave(1000), result;
  QORSurface_var surfaces[2];
  if (SurfaceOf(firstFaces, surfaces[0])) return trail.Leave(2000), result;
  if (SurfaceOf(secondFaces, surfaces[1])) return trail.Leave(3000), result;
  if (!surfaces[0] || !surfaces[1]) return trail.Leave(4000), result;
  for (QORSurface_var& surface : surfaces) {
    surface = surface->GetUnderlyingSurface();
    if (!surface) return trail.Leave(5000), result;
    surface->SetLimits(surface->GetMaxLimits());
  }
  const auto intersection = QORPGMCreateIntersection(factory, configuration, surfaces[0].Get(), surfaces[1].Get(), 0);
  if (!intersection) return trail.Leave(6000), result;
  const int curves = intersection->GetNumberOfCurves();
  if (curves == 0) return result;
  const QORBody_var body = factory->CreateBody();
  if (!body) return trail.Leave(7000), result;
  // What the loop added goes with the body, whether a curve fails or the kernel raises on one.
  int failure = 0;
  try {
    int more = intersection->BeginningCurve();
    for (int index = 1; index <= curves && more; ++index, more = intersection->NextCurve())
      if ((failure = AddCurveAsWire(factory, body.Get(), intersection->GetCurve(), configuration)) != 0) break;
  } catch (...) {
    factory->Remove(body.Get());
    throw;
  }
  if (failure != 0) {
    factory->Remove(body.Get());
    return trail.Leave(failure), result;
  }
  body->Completed(1, "Unknown");
  result = body;
  return result;
}

int QORMfInitialEdge::AddCurveAsWire(QORGeoFactory* factory, QORBody* body, const QORCurve_var& curve,
                                     QORSoftwareConfiguration* configuration) {
  if (!curve) return 8000;
  double start = 0, end = 0;
  curve->GetLimits(start, end);
  const std::pair<double, double> limits{start, end};
  QORCurve* const curves[] = {curve.Get()};
  QORTopData topData(configuration, nullptr);
  const auto wire = QORPGMCreateTopOldWire(factory, &topData, 1, curves, &limits);
  wire->Run();
  const QORBody_var made = wire->GetResult();
  if (!made || made->GetNbCells(QORCellDimension::Edge) == 0) return 8005;
  QORDomain* domain = made->GetDomain(1);
  if (!domain) return 8006;
  body->AddDomain(domain);
  // The wire's own body only carried the domain over.
  factory->Remove(made.Get());
  return 0;
}

HRESULT QORMfInitialEdge::CheckBody(const QORBody_var& body) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::CheckBody;"};
  if (!body) return trail.Fail(1000);
  if (body->GetNbCells(QORCellDimension::Edge) == 0) return trail.Fail(2000);
  if (body->GetNbDomains() != 1) return trail.Fail(3000);
  return S_OK;
}
