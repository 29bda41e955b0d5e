// Resolution of mechanical extended labels: the scope in which a support's label resolves, the accesses that
// a label designates there (the sub-element itself, or its characteristic axis, extremity or planar
// sub-element), stamped with the featurize modes and the view that the label carries.

#include <new>
#include <source_location>
#include <string>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Frame/QORZvrLevelManagerLumo.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORZvrBftier.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// The configuration level from which an access keeps a copy of the label's selector.
constexpr int kSharedSelectorLevel = 9;
/// The option with which a selector is rebuilt for a single cell.
constexpr int kSingleCellSelectorOption = 8;

// Each text is shared by several refusals of one method; the number passed with it tells them
// apart.
const char* const kFinalDiezeleError = "Erreur QORMfBRepResolve::GetFinalDiezele";
const char* const kSymbolicLinkError = "Erreur QORMfBRepResolve::ResolveMechanicalExtendedLabelForSymbolicLink";

/// The decoded fields of a mechanical extended label.
struct DecodedLabel {
  // The defaults describe a label without mode, view, version or level. The fields are meant to be
  // read only after Decode has answered true, and the callers return when it does not.
  QORUnicodeString selectorLabel;
  QORUnicodeString kind;
  std::uint32_t mode = 0;
  int view = 0;
  double version = 0;
  int level = 0;

  // The decoder reports success as 0, which is turned here into true.
  bool Decode(const QORUnicodeString& label) {
    return QOREtiquetteServices::DecodeMechanicalExtendedLabel(label, selectorLabel, kind, mode, view, version,
                                                               level) == 0;
  }
};

/// The characteristic element that a kind letter other than B asks for, from the first resolved access.
QORIBRepAccess_var Characteristic(QORBRepAccessFactory* factory, const QORUnicodeString& kind,
                                  const QORIBRepAccess_var& support) {
  // A letter other than A, X or T gives a null access, which ResolveByKind then leaves out.
  if (kind == QORUnicodeString(L"A")) return factory->GetCharacteristicAxis(support);
  if (kind == QORUnicodeString(L"X")) return factory->GetCharacteristicExtremity(support);
  if (kind == QORUnicodeString(L"T")) return factory->GetCharacteristicPlanarSubElement(support);
  return {};
}

/// Appends to the caller's list what a kind letter designates: for B the resolved accesses themselves, for A,
/// X and T the characteristic element of the first of them.
template <class ResolveInto>
void ResolveByKind(const QORUnicodeString& kind, QORBRepAccessFactory* factory, QORListValQORBaseUnknown_var& accesses,
                   ResolveInto resolveInto) {
  // Kind B resolves straight into the caller's list, behind whatever it already holds.
  if (kind == QORUnicodeString(L"B")) {
    resolveInto(accesses);
    return;
  }
  // The supports go into a separate list because they only serve to find the characteristic
  // element and must not reach the caller.
  QORListValQORBaseUnknown_var supports;
  resolveInto(supports);
  if (supports.IsEmpty()) return;
  // Three supports still yield at most one element, taken from the first. The empty test above
  // protects the read at position 1.
  const QORIBRepAccess_var characteristic = Characteristic(factory, kind, As<QORIBRepAccess>(supports[1]));
  if (characteristic) accesses.Append(characteristic);
}

/// Whether the resolved cells may be kept under the mono-fond resolve mode.
bool KeepsToOneFond(std::uint32_t mode, const QORListValQORBaseUnknown_var& cells) {
  if (!QORZvrLevelManagerLumo::ZVR_RESOLVE_WITH_FOND()) return true;
  // The comparison with the full mask requires all its bits, not just one of them. Fewer than two
  // cells cannot disagree, so they are accepted without asking the topology services.
  if ((mode & MfResolveMode_MonoFondResult) != MfResolveMode_MonoFondResult || cells.Size() < 2) return true;
  QORGeometry_var fond;
  return QORMfTopoServices::WithSameFond(cells, fond) != 0;
}

/// The featurize-mode word a symbolic link's accesses are stamped with: a link names its selecting feature's
/// element unless its label says otherwise.
std::uint32_t SymbolicLinkMode(std::uint32_t mode) {
  // With the level on, both 0 and MfMonoFond alone receive the selecting-feature flag, and
  // MfMonoFond is kept beside it. With the level off, only 0 is replaced and MfMonoFond passes
  // through unchanged.
  if (QORZvrLevelManagerLumo::ZVR_RESOLVE_WITH_FOND()) {
    if (mode == 0 || mode == MfMonoFond) mode |= MfSelectingFeatureSupport;
    return mode;
  }
  return mode == 0 ? MfSelectingFeatureSupport : mode;
}

}  // namespace

// Two routes lead to a scope. With an option or an authorized container, the key is looked up as a
// feature and the view goes to GetScope; otherwise the key is first turned into its final number,
// using mode and view. A null result is possible on both.
QORBrpScope* QORMfBRepResolve::GetResolutionScope(std::uint32_t key, QORBrpGraph* graph,
                                                  const QORBaseUnknown_var& context, std::uint32_t mode, int view,
                                                  int option) {
  if (key == 0) QORMfRaiseInternal(L"iDiezele == 0");
  if (!graph) QORMfRaiseNull(L"iGraph");
  if (!context) QORMfRaiseNull(L"iContext");
  if (option || QORMfBRepServices::SpecContainerAuthorized(context)) {
    const QORINamingContext_var naming = As<QORINamingContext>(QORMfBRepUtils::GetSpecContainer(context));
    if (!naming) QORMfRaiseInternal(L"namingContext not found");
    const QORISpecObject_var feature = As<QORISpecObject>(QORMfBRepServices::FindFeature(key, naming, 0, 1));
    // No feature is not an error: the null scope tells the symbolic-link caller that there is
    // nothing to resolve.
    if (!feature) return nullptr;
    return QORMfGNServices::GetScope(feature, graph, view);
  }
  const std::uint32_t final = GetFinalDiezele(key, As<QORINamingContext>(context), mode, view);
  // When the final number has no scope of its own, that of its master feature is tried, and this
  // may also be null.
  if (QORBrpScope* scope = QORMfGNServices::GetScope(final, graph)) return scope;
  return QORMfGNServices::GetScope(QORMfBRepUtils::GetMasterFeatureDiezele(context, final), graph);
}

std::uint32_t QORMfBRepResolve::GetFinalDiezele(std::uint32_t key, const QORINamingContext_var& context,
                                                std::uint32_t mode, int view) {
  // Raises from the line of the refusal, which the breadcrumb's code alone does not tell apart in a trace.
  const auto fail = [](int code, std::source_location where = std::source_location::current()) {
    QORSysBftier(code, "QORMfRaise", 0);
    QORMfRaise<QORMfErrInternalError>(QORRaiseSite::Error, __FILE__, static_cast<int>(where.line()),
                                      QORUnicodeString(kFinalDiezeleError));
  };
  if (key == 0) fail(2001);
  // Unless every bit of the dynamic-support mask is set in the mode, the key is already final and
  // comes back unchanged.
  if ((mode & MfDynamicFeatureSupport) != MfDynamicFeatureSupport) return key;
  const std::uint32_t final = QORMfBRepUtils::GetFinalFeatureDiezele(context, key, view);
  // A result of 0 means that no final feature was found. It is refused here, so callers never
  // receive 0 as a key.
  if (final == 0) fail(2002);
  return final;
}

// Works like ResolveBRep, but hands the factory a selector for each cell, may reject cells that do
// not share one fond, and can stop at the first access obtained.
void QORMfBRepResolve::ResolveForMechanicalExtendedLabel(QORReportSelect* selector, QORBrpScope* scope,
                                                         std::uint32_t mode, QORMfBRepSelectInitMode initMode,
                                                         double version, QORListValQORBaseUnknown_var& accesses,
                                                         int firstOnly) {
  // Declared outside the try so that the handler can release it before the error goes on.
  QORReportSelect_var cellSelector;
  try {
    if (!selector) QORMfRaiseNull(L"Selector");
    if (!scope) QORMfRaiseNull(L"Scope");
    QORListValQORBaseUnknown_var cells;
    Resolve(selector, scope, mode, cells);
    // Rejected cells end the call quietly, with nothing appended and no error.
    if (!KeepsToOneFond(mode, cells)) return;
    QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
    if (!factory) QORMfRaiseNull(L"factory");
    const int level = selector->GetSoftConfig();
    for (int i = 1; i <= cells.Size(); ++i) {
      const QORTopology_var topology = As<QORTopology>(cells[i]);
      // The level is compared with 9: a selector at level 8 is replaced by one rebuilt for this
      // cell alone, while one at level 9 is duplicated whole for each cell.
      cellSelector = level < kSharedSelectorLevel
                         ? GetSelectorForTopology(scope, topology, GetBRepType(topology, selector, scope),
                                                  kSingleCellSelectorOption)
                         : selector->Duplicate();
      const QORMfBRepAccessElementType type = GetBRepAccessElementType(topology, selector, scope);
      const QORIBRepAccess_var access =
          factory->GetBRep(topology, scope, cellSelector.Get(), type, MfSelectRelimited, initMode, version);
      accesses.Append(access);
      cellSelector = {};
      // The access is appended before this test, and a null one does not stop the loop: the search
      // goes on to the next cell until an access is obtained.
      if (firstOnly && access) {
        // Leaves a mark with the negated cell count when more than two cells were found: stopping
        // early among 5 cells records -5.
        if (cells.Size() > 2) QORSysBftier(-cells.Size(), "ResolveForMechanicalExtendedLabel perfos break", 0);
        break;
      }
    }
  } catch (const QORThrown&) {
    cellSelector = {};
    QORSysBftier(-12345, "QORMfBRepResolve::ResolveForMechanicalExtendedLabel ya un throw", 0);
    // The same exception goes on. Accesses appended before the failure are still in the list, and
    // the symbolic-link caller clears them.
    throw;
  }
}

void QORMfBRepResolve::ResolveMechanicalExtendedLabel(const QORUnicodeString& label, QORBrpScope* scope,
                                                      QORMfBRepSelectInitMode initMode,
                                                      QORListValQORBaseUnknown_var& accesses) {
  // Tested outside the try, so a null scope raises without the announcement made for failures
  // further down.
  if (!scope) QORMfRaiseNull(L"iScope");
  try {
    DecodedLabel decoded;
    // A label that cannot be decoded, like a missing factory below, returns with the list
    // unchanged and no error.
    if (!decoded.Decode(label)) return;
    QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(scope);
    if (!factory) return;
    ResolveMechanicalExtendedLabel(decoded.selectorLabel, decoded.kind, decoded.mode, decoded.view, scope, factory,
                                   initMode, decoded.version, decoded.level, accesses);
  } catch (const QORThrown&) {
    QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    throw;
  }
}

void QORMfBRepResolve::ResolveMechanicalExtendedLabel(const QORUnicodeString& selectorLabel,
                                                      const QORUnicodeString& kind, std::uint32_t mode, int view,
                                                      QORBrpScope* scope, QORBRepAccessFactory* factory,
                                                      QORMfBRepSelectInitMode initMode, double version, int level,
                                                      QORListValQORBaseUnknown_var& accesses) {
  if (!scope) QORMfRaiseNull(L"iScope");
  if (!factory) QORMfRaiseNull(L"iFactory");
  QORReportSelect_var selector;
  try {
    selector = GetSelector(selectorLabel);
    // The label's mode serves twice: converted here for the resolution, and passed unconverted to
    // InitializeBReps afterwards.
    const std::uint32_t resolveMode = QORMfBRepUtils::GetBRepResolveMode(mode);
    ResolveByKind(kind, factory, accesses, [&](QORListValQORBaseUnknown_var& into) {
      ResolveBRep(selector.Get(), scope, resolveMode, initMode, version, into);
    });
    selector = {};
    // Receives the whole list, including accesses the caller had put there before the call.
    QORMfBRepUtils::InitializeBReps(mode, view, level, 0, accesses);
  } catch (const QORThrown&) {
    selector = {};
    throw;
  }
}

// Reports in three ways: E_FAIL for bad arguments, a missing factory or exhausted memory while
// decoding; S_OK, possibly with nothing added; and an exception for errors met while resolving.
// S_OK alone therefore does not prove that an access was found.
HRESULT QORMfBRepResolve::ResolveMechanicalExtendedLabelForSymbolicLink(const QORUnicodeString& label,
                                                                        std::uint32_t key, QORBrpGraph* graph,
                                                                        const QORBaseUnknown_var& context,
                                                                        QORMfBRepSelectInitMode initMode,
                                                                        QORListValQORBaseUnknown_var& accesses) {
  if (key == 0 || !graph || !context) {
    QORSysBftier(1001, kSymbolicLinkError, 0);
    return E_FAIL;
  }
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(context);
  if (!factory) {
    QORSysBftier(1002, kSymbolicLinkError, 0);
    return E_FAIL;
  }
  DecodedLabel decoded;
  try {
    // Only the decoding is guarded against std::bad_alloc; one raised later, during the
    // resolution, is not turned into E_FAIL.
    if (!decoded.Decode(label)) return S_OK;
  } catch (const std::bad_alloc&) {
    QORSysBftier(1475, kSymbolicLinkError, 0);
    return E_FAIL;
  }
  QORReportSelect_var selector;
  try {
    QORBrpScope* scope = GetResolutionScope(key, graph, context, decoded.mode, decoded.view, 0);
    if (!scope) return S_OK;
    selector = GetSelector(decoded.selectorLabel);
    const std::uint32_t resolveMode = QORMfBRepUtils::GetBRepResolveMode(decoded.mode);
    ResolveByKind(decoded.kind, factory, accesses, [&](QORListValQORBaseUnknown_var& into) {
      // The final 1 asks for the first access only, since a link needs a single element.
      ResolveForMechanicalExtendedLabel(selector.Get(), scope, resolveMode, initMode, decoded.version, into, 1);
    });
    selector = {};
    // The adjusted mode is used for this last step only; the scope and the resolve mode above come
    // from the mode as decoded.
    QORMfBRepUtils::InitializeBReps(SymbolicLinkMode(decoded.mode), decoded.view, decoded.level, 1, accesses);
  } catch (const QORThrown&) {
    selector = {};
    // Empties the list entirely, so on an error the caller also loses entries that were there
    // before the call.
    accesses.RemoveAll();
    QORMfAnnounce(QORRaiseSite::Error, __FILE__, __LINE__);
    throw;
  }
  return S_OK;
}
