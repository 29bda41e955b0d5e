/*
 * Resolves a reference to B-rep cells from the selector text it stores, and keeps the outcome on
 * the reference as an update error that is set or cleared. Build goes through Refresh, which calls
 * Resolve and turns what that throws into the error. Resolve needs both a selector and a scope to
 * search, which ResolutionScope derives from where the reference sits. Build returns S_OK even
 * when nothing was found, so the failure shows only in the update error.
 */
#include "Workbench/Features/WbReferenceFeature.h"

#include "Host/Modeler/QORIMechanicalTool.h"
#include "Host/Modeler/QORIShapeFeatureBody.h"
#include "Host/Modeler/QORIUpdateError.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace Workbench {

QOR_REGISTER(WbReferenceFeature).Kind(2).Extends(kReferenceType).Answers<QORIBuild>();

namespace {
[[noreturn]] void RaiseGone(const QORUnicodeString& why) {
  auto error = QORMake<QORMfErrBRepUpdate>();
  error->SetDiagnostic(why);
  error->Throw(__FILE__, __LINE__, 0);
}

QORUnicodeString SelectorText(const QORISpecObject_var& reference) {
  const auto access = WbFeatureServices::Access(reference);
  return access->GetString(access->GetAttrKey(kSelector));
}

/// The B-rep update error for a resolution that failed, its diagnostic the naming's own words.
QORMfErrUpdate_var GoneError(const QORThrown& thrown) {
  // An error already of this kind, such as those RaiseGone throws, is kept as it is, so its
  // diagnostic gets no second prefix.
  if (thrown->IsAKindOf(QORMfErrBRepUpdate::InterfaceName()))
    return QORMfErrUpdate_var(dynamic_cast<QORMfErrUpdate*>(thrown.Get()));
  auto error = QORMake<QORMfErrBRepUpdate>();
  error->SetDiagnostic(QORUnicodeString(L"The referenced element is gone: ") + thrown->GetMessageText());
  return QORMfErrUpdate_var(error.Get());
}
}  // namespace

QORBrpScope* WbReferenceFeature::ResolutionScope(const QORISpecObject_var& reference) {
  // A shape feature's own reference names an element of what the feature takes in.
  if (const auto owner = As<QORIShapeFeatureBody>(reference->GetFather())) {
    const auto previous = owner->GetPreviousShape();
    return WbFeatureServices::ScopeOf(As<QORISpecObject>(previous));
  }
  const QORISpecObject_var context = WbFeatureServices::GetObject(reference, kContext);
  const auto body = As<QORIMechanicalTool>(context);
  // For a body the scope is that of its last shape feature; a context that is no body is asked for
  // its own scope.
  return WbFeatureServices::ScopeOf(body ? body->GetLastShapeFeature() : context);
}

QORListValQORBaseUnknown_var WbReferenceFeature::Resolve(const QORISpecObject_var& reference) {
  const QORReportSelect_var selector = QORMfBRepResolve::GetSelector(SelectorText(reference));
  if (!selector) RaiseGone(L"The reference has no selector.");
  QORBrpScope* scope = ResolutionScope(reference);
  if (!scope) RaiseGone(L"The body of the reference has no result.");
  QORListValQORBaseUnknown_var cells;
  QORMfBRepResolve::Resolve(selector.Get(), scope, MfResolveMode_Default, cells);
  if (cells.Size() == 0) RaiseGone(L"The referenced element is gone.");
  return cells;
}

HRESULT WbReferenceFeature::Build() {
  Refresh(As<QORISpecObject>(Identity()));
  return S_OK;
}

// A failed resolution gives an empty list here, whereas Resolve throws.
QORListValQORBaseUnknown_var WbReferenceFeature::Refresh(const QORISpecObject_var& reference) {
  const auto errors = As<QORIUpdateError>(reference);
  try {
    QORListValQORBaseUnknown_var cells = Resolve(reference);
    if (errors && errors->TestExistingUpdateError() == 1) errors->UnsetUpdateError();
    return cells;
  } catch (const QORThrown& thrown) {
    // GoneError reads the thrown error's message, so it has to run before the flush.
    const QORMfErrUpdate_var error = GoneError(thrown);
    thrown.Flush();
    if (errors) errors->SetUpdateError(error.Get());
    return {};
  }
}

}  // namespace Workbench
