// What the workbench asks of B-rep features: their cells, the cells on a feature, the resolution scope and errors.

#include "Workbench/Features/WbReferenceServices.h"

#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Workbench/Features/WbFeatureServices.h"

namespace Workbench {

namespace {
[[noreturn]] void RaiseGone(const QORUnicodeString& why) {
  auto error = QORMake<QORMfErrBRepUpdate>();
  error->SetDiagnostic(why);
  error->Throw(__FILE__, __LINE__, 0);
}

bool CarriesAnError(const QORISpecObject_var& reference) {
  const auto errors = As<QORIUpdateError>(reference);
  return errors && errors->TestExistingUpdateError() == 1;
}

/// The result a shape feature gives out; the feature itself for any other.
QORISpecObject_var ResultOf(const QORISpecObject_var& feature) {
  const auto shape = As<QORIShapeFeatureBody>(feature);
  const QORISpecObject_var result = shape ? shape->GetResultOUT() : QORISpecObject_var();
  return result ? result : feature;
}

/// The cells the reference's last build resolved, where resolving it again in the scope it rests on now would
/// find the same, and that scope. The build's scope comes with them where it is provably the one the reference
/// rests on now; otherwise the reference is asked for that scope. False where they are not handed over,
/// `scope` then the reference's resolution scope, found on the way, or null.
bool TakeBuilt(QORMfBRep& brep, QORListValQORBaseUnknown_var& cells, QORBrpScope*& scope) {
  if (brep.TakeBuiltCells(cells, scope)) return true;
  if (scope) return false;
  scope = brep.GetResolutionScope(QORBaseUnknown_var());
  return brep.TakeBuiltCells(scope, cells);
}

}  // namespace

QORMfBRep* WbReferenceServices::BRepOf(const QORISpecObject_var& reference) {
  return reference ? dynamic_cast<QORMfBRep*>(As<QORIMechanicalFeature>(reference).Get()) : nullptr;
}

QORBrpScope* WbReferenceServices::ResolutionScope(const QORISpecObject_var& reference) {
  QORMfBRep* brep = BRepOf(reference);
  return brep ? brep->GetResolutionScope(QORBaseUnknown_var()) : nullptr;
}

QORListValQORBaseUnknown_var WbReferenceServices::Cells(const QORISpecObject_var& reference) {
  QORBrpScope* scope = nullptr;
  return Cells(reference, scope);
}

QORListValQORBaseUnknown_var WbReferenceServices::Cells(const QORISpecObject_var& reference, QORBrpScope*& scope) {
  scope = nullptr;
  QORMfBRep* brep = BRepOf(reference);
  if (!brep) RaiseGone(QORUnicodeString(L"The reference is no B-rep feature."));
  // A reference is mostly read right after the part's update built it, as a sketch reads its support: from the
  // first read on, every build of it keeps what it resolves for the next read here.
  brep->KeepBuiltCells(true);
  if (!CarriesAnError(reference))
    if (QORListValQORBaseUnknown_var built; TakeBuilt(*brep, built, scope)) return built;
  if (!scope) scope = brep->GetResolutionScope(QORBaseUnknown_var());
  return CellsIn(reference, *brep, scope);
}

QORListValQORBaseUnknown_var WbReferenceServices::CellsIn(const QORISpecObject_var& reference, QORMfBRep& brep,
                                                          QORBrpScope* scope) {
  if (!scope) RaiseGone(QORUnicodeString(L"The support of the reference has no result."));
  if (CarriesAnError(reference)) {
    const QORMfErrUpdate_var error = As<QORIUpdateError>(reference)->GetUpdateError();
    RaiseGone(error ? error->GetDiagnostic() : QORUnicodeString(L"The referenced element is gone."));
  }
  // The cells of the support's result itself, not the copies in the reference's internal body.
  QORListValQORBaseUnknown_var cells;
  QORRawCollint flags;
  brep.GNResolveCells(scope, WbFeatureServices::Configuration(), cells, flags, 0);
  if (cells.Size() == 0) RaiseGone(QORUnicodeString(L"The referenced element is gone."));
  return cells;
}

void WbReferenceServices::RestOn(const QORISpecObject_var& reference, const QORISpecObject_var& input) {
  QORMfBRep* brep = BRepOf(reference);
  if (!brep || !input) return;
  const QORISpecObject_var result = ResultOf(input);
  if (brep->GetSupport() == result) return;
  brep->SetInputSupport(result);
  reference->MarkForRebuild();
}

QORListValQORBaseUnknown_var WbReferenceServices::CellsOn(const QORISpecObject_var& reference,
                                                          const QORISpecObject_var& input) {
  QORBrpScope* scope = nullptr;
  return CellsOn(reference, input, scope);
}

QORListValQORBaseUnknown_var WbReferenceServices::CellsOn(const QORISpecObject_var& reference,
                                                          const QORISpecObject_var& input, QORBrpScope*& scope) {
  scope = nullptr;
  QORMfBRep* brep = BRepOf(reference);
  if (!brep || !input) return {};
  RestOn(reference, input);
  // The part's update mostly builds the reference before the feature that holds it, as one of its inputs:
  // from the first time on, every build of the reference keeps what it resolves for the next time here.
  brep->KeepBuiltCells(true);
  reference->Update(QORBaseUnknown_var());
  if (CarriesAnError(reference)) return {};
  QORBrpScope* resting = nullptr;
  if (QORListValQORBaseUnknown_var built; TakeBuilt(*brep, built, resting)) {
    scope = resting;
    return built;
  }
  try {
    scope = resting;
    return CellsIn(reference, *brep, resting);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    scope = nullptr;
    return {};
  }
}

}  // namespace Workbench
