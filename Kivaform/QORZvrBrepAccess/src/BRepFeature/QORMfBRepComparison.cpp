// Comparison, solvability and resolution queries of a B-rep feature: whether it names the same element as
// another feature, an access or a label; whether its selection solves in a scope; its resolution in a scope
// or with explicit parameters; its kind name, its first cell and body, and its reroute selector cache.

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRepFeature.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Naming/QORZvlResolve.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBorderFvertex.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBorderRedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFsur.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFvertex.h"
#include "Kivaform/QORZvrBrepAccess/QORMfRedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfRsur.h"
#include "Kivaform/QORZvrBrepAccess/QORMfWireFvertex.h"
#include "Kivaform/QORZvrBrepAccess/QORMfWireRedge.h"
#include "Kivaform/QORZvrBrepModel/QORCellDimension.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNVocabulary.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrServices/QORZvrZNDConversionsServices.h"

namespace {

// Compares a feature with others, tests whether it solves, and resolves it into cells. The
// comparisons come down to IsSameSelector, apart from super B-reps, which compare their own
// features, and equal labels, which settle the matter early. Resolve with a context finds the
// scope and passes it to Resolve with a scope, on which the parameterised resolution and
// GetCellAndBody also build. Selectors taken through a QORZvrHandedSelector are given back after
// use. Yes-or-no queries turn family errors into 0, while Resolve lets them through.
constexpr QORTrail kWithParametersTrail{"Erreur QORMfBRep::ResolveBRepWithParameters;"};

/// A fond mode that accepts the feature's own.
constexpr int kAnyFond = 2;
/// A connexity that accepts any resolution.
constexpr int kAnyConnexity = 2;
/// An asked dimension that accepts the feature's own.
constexpr int kOwnDimension = -1;

using QORMfFamilyErrors::IsFamilyError;

/// The configuration of a feature.
QORSoftwareConfiguration_var ConfigurationOf(QORMfBRep& feature) {
  int storeFlag = 0;
  return feature.GetConfiguration(storeFlag);
}

/// Dumps the feature under the error debug bit after a failed comparison.
void DumpOnError(QORMfBRep& feature, const QORThrown& thrown) {
  // Prints nothing unless the error is of the family and the error bit is set, so callers can call
  // it for whatever they caught.
  if (IsFamilyError(thrown) && QORZvrBrepDump::Debug(ZVRDebug_Error)) feature.Dump(1);
}

/// The connexity asked of a resolution holds.
bool ConnexityHolds(int asked, int found) { return asked == kAnyConnexity || asked == found; }

}  // namespace

// ---- Comparison -------------------------------------------------------------------------------------------

int QORMfBRep::IsSame(const QORBaseUnknown_var& other) {
  try {
    // The feature interface is tried first, so an object that offers both is compared as a
    // feature. Null, or an object with neither, gives 0.
    if (const auto feature = other ? As<QORIMfBRep>(other) : QORIMfBRep_var())
      return IsSameBRepFeature(As<QORISpecObject>(other));
    if (const auto access = other ? As<QORIBRepAccess>(other) : QORIBRepAccess_var())
      return IsSameAsBRepAccess(access, GetBRepType());
  } catch (const QORThrown& thrown) {
    // The methods called above rethrow after cleaning up; here a family error finally comes to
    // mean not the same.
    if (!IsFamilyError(thrown)) throw;
    thrown.Flush();
  }
  return 0;
}

int QORMfBRep::IsSameBRepFeature(const QORISpecObject_var& other) {
  if (!other) return 0;
  // A super B-rep is compared through its super feature, so this has to come before any selector
  // is asked for.
  if (IsSuperBRepMode(MfSuperBRep)) return IsSameSuperBRep(other);
  const auto priv = As<QORIMfBRepPriv>(other);
  if (!priv) return 0;
  const QORISpecObject_var ownLabel = GetSpecLabel();
  const auto otherBRep = As<QORMfBRep>(other);
  // A shared label proves sameness without building selectors. Different labels prove nothing and
  // lead on to the selectors. The test of `ownLabel` keeps two features without a label from
  // matching as null against null.
  if (ownLabel && otherBRep && otherBRep->GetSpecLabel() == ownLabel) return 1;
  QORZvrHandedSelector selector;
  try {
    // From here on the selector must be given back on the normal path and in the handler alike.
    selector.Hold(*priv, priv->GetSelector());
    const int same = IsSameSelector(selector);
    selector.GiveBack();
    return same;
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    DumpOnError(*this, thrown);
    // The bare throw passes on the original exception, so the caller can still tell its kind.
    throw;
  }
}

int QORMfBRep::IsSameSuperBRep(const QORISpecObject_var& other) {
  const auto otherSuper = As<QORIMfSuperBRep>(other);
  // Another kind of feature is simply different and gives 0, whereas a super B-rep whose own
  // feature is missing raises an error below.
  if (!otherSuper) return 0;
  const QORBaseUnknown_var own = GetSuperBRepFeature();
  const auto ownFeature = own ? As<QORIMfSuperBRepFeature>(own) : QORIMfSuperBRepFeature_var();
  if (!ownFeature) QORMfRaiseNull(L"SuperBRepFeature");
  const auto otherBRep = As<QORIMfBRepPriv>(other);
  const QORBaseUnknown_var theirs = otherBRep ? otherBRep->GetSuperBRepFeature() : QORBaseUnknown_var();
  const auto otherFeature = theirs ? As<QORIMfSuperBRepFeature>(theirs) : QORIMfSuperBRepFeature_var();
  if (!otherFeature) QORMfRaiseNull(L"SuperBRepFeature2");
  return ownFeature->IsSame(otherFeature);
}

int QORMfBRep::IsSameAsBRepAccess(const QORIBRepAccess_var& access, int brepType) {
  const auto priv = access ? As<QORIBRepAccessPriv>(access) : QORIBRepAccessPriv_var();
  // A super B-rep does not match an access, whatever that access selects.
  if (!priv || IsSuperBRepMode(MfSuperBRep)) return 0;
  QORZvrHandedSelector selector;
  try {
    // The access is asked for the selector of the given type, which IsSame sets to this feature's
    // own, so that like is compared with like.
    selector.Hold(*priv, priv->GetSelector(static_cast<QORMfBRepType>(brepType)));
    const int same = IsSameSelector(selector);
    selector.GiveBack();
    return same;
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    DumpOnError(*this, thrown);
    throw;
  }
}

int QORMfBRep::IsSameLabel(const QORUnicodeString& label) {
  QORReportSelect_var selector;
  try {
    // The selector built from the label is held by a smart pointer, so neither path has to give it
    // back.
    selector = QORMfBRepResolve::GetSelector(label);
    return IsSameSelector(selector.Get());
  } catch (const QORThrown& thrown) {
    DumpOnError(*this, thrown);
    throw;
  }
}

int QORMfBRep::IsSameSelector(QORReportSelect* selector) {
  QORZvrHandedSelector own;
  try {
    own.Hold(*this, GetSelector(static_cast<QORBrpScope*>(nullptr)));
    // The own selector carries a reference of its own even when it is the one given, the cached one.
    const int same = own && selector && own->IsEqual(selector) ? 1 : 0;
    own.GiveBack();
    return same;
  } catch (const QORThrown& thrown) {
    own.GiveBack();
    DumpOnError(*this, thrown);
    throw;
  }
}

// ---- Solvability ------------------------------------------------------------------------------------------

int QORMfBRep::IsSolvableInContext(const QORBaseUnknown_var& context) {
  try {
    QORBrpScope* scope = GetResolutionScope(context);
    return scope ? IsSolvableInScope(scope, 0) : 0;
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) throw;
    thrown.Flush();
    return 0;
  }
}

int QORMfBRep::IsSolvableInScope(QORBrpScope* scope, int mode) {
  // A null scope is answered with 0 here, whereas Resolve treats it as an error.
  if (!scope || FAILED(CheckScopeContainer(scope))) return 0;
  try {
    const QORSoftwareConfiguration_var configuration = ConfigurationOf(*this);
    // The recorded update error and the internal cells speak for the feature's own scope. In any
    // other scope they say nothing, so the selector is tried directly.
    if (scope != GetResolutionScope(QORBaseUnknown_var())) return GNIsSolvable(scope, configuration.Get(), mode);
    if (HasUpdateError()) return 0;
    // In mode 0 existing internal cells are proof enough and spare the resolution; any other mode
    // tries the selector regardless.
    if (mode == 0) {
      QORListValQORBaseUnknown_var cells;
      if (GetInternalCells(cells, 0, -2, 1) > 0) return 1;
    }
    return GNIsSolvable(scope, configuration.Get(), mode);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) throw;
    thrown.Flush();
    return 0;
  }
}

// ---- Resolution -------------------------------------------------------------------------------------------

int QORMfBRep::Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& resolved, int mode) {
  if (!scope) QORMfRaiseNull(L"scope");
  // Stands before the try block, so a recorded error leaves the caller's list as it was.
  if (HasUpdateError()) ThrowRecordedUpdateError();
  // The list is untouched here as well: callers must go by the count 0, not by what the list
  // holds.
  if (FAILED(CheckScopeContainer(scope))) return 0;
  try {
    const QORSoftwareConfiguration_var configuration = ConfigurationOf(*this);
    QORRawCollint flags;
    // In a scope other than its own the feature uses neither its internal cells nor delegation.
    if (scope != GetResolutionScope(QORBaseUnknown_var())) {
      GNResolveCells(scope, configuration.Get(), resolved, flags, 0);
    } else {
      // What the caller's list held is no answer: only internal cells spare the resolution.
      const int internal = mode == 0 ? GetInternalCells(resolved, 0, -2, 1) : 0;
      if (internal == 0) ResolveAndDelegate(scope, configuration.Get(), resolved);
    }
  } catch (const QORThrown& thrown) {
    // After a family error the caller finds an empty list, not a partial one. Other exceptions
    // leave it as it stands.
    if (IsFamilyError(thrown)) resolved.RemoveAll();
    throw;
  }
  return resolved.Size();
}

int QORMfBRep::Resolve(const QORBaseUnknown_var& context, QORListValQORBaseUnknown_var& resolved, int mode) {
  // A feature without resolution scope resolves into nothing; only a null scope given outright is an error.
  QORBrpScope* scope = GetResolutionScope(context);
  return scope ? Resolve(scope, resolved, mode) : 0;
}

void QORMfBRep::ThrowRecordedUpdateError() {
  const auto errors = As<QORIUpdateError>(this);
  const QORMfErrUpdate_var error = errors ? errors->GetUpdateError() : QORMfErrUpdate_var();
  // If this call returns without throwing, Resolve carries on with the resolution.
  QORMfBRepResolve::ThrowErrorIfUnresolve(error.Get());
}

void QORMfBRep::ResolveAndDelegate(QORBrpScope* scope, QORSoftwareConfiguration* configuration,
                                   QORListValQORBaseUnknown_var& resolved) {
  // Clearing first means that the delegation below works on cells of this resolution alone.
  resolved.RemoveAll();
  QORRawCollint flags;
  GNResolveCells(scope, configuration, resolved, flags, 0);
  // Reads the cells just resolved, so it must follow GNResolveCells. Features of version
  // MFBRepVersion_KVL15 or later pass 1, older ones 0.
  AddDelegationFromCells(resolved, GetBRepVersion() >= MFBRepVersion_KVL15 ? 1 : 0);
}

// ---- Resolution with parameters ---------------------------------------------------------------------------

HRESULT QORMfBRep::ResolveBRepWithParameters(const QORBaseUnknown_var& context, int dimension, int fondMode,
                                             int connexity, int modeFlag, QORListValQORBaseUnknown_var& resolved,
                                             QORRawCollint& counts) {
  // 0 is success, 8001 to 8010 name the step that refused, and 8099 stands for a family error
  // thrown on the way.
  int code = 0;
  try {
    code = ResolveWithParametersSteps(context, dimension, fondMode, connexity, modeFlag, resolved, counts);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) throw;
    thrown.Flush();
    code = 8099;
  }
  if (code == 0) return S_OK;
  // The steps may fail after filling the lists, for instance on the connexity. Both are emptied
  // together so that no count is left without its cells.
  resolved.RemoveAll();
  counts.RemoveAll();
  return kWithParametersTrail.Fail(code);
}

int QORMfBRep::ResolveWithParametersSteps(const QORBaseUnknown_var& context, int asked, int fondMode, int connexity,
                                          int modeFlag, QORListValQORBaseUnknown_var& resolved, QORRawCollint& counts) {
  int dimension = 0;
  int category = 0;
  if (FAILED(GetBrepFtrDimension(dimension, category))) return 8001;
  const int ownFond = IsMultiFond() ? 1 : 0;
  // A multi-fond feature has `ownFond` 1: asked for 0 it fails with 8002, asked for 1 or 2 it goes
  // on.
  if (fondMode != kAnyFond && fondMode != ownFond) return 8002;
  if (IsSuperBRepMode(MfSuperBRep)) {
    // A super B-rep can give just its own cells, so mode 0 and any foreign dimension are refused
    // before resolving.
    if (modeFlag == 0) return 8003;
    if (asked != kOwnDimension && asked != dimension) return 8004;
    return ResolveOwnCells(context, connexity, resolved, counts) ? 0 : 8005;
  }
  if (modeFlag == 1 && (asked == kOwnDimension || asked == dimension))
    return ResolveOwnCells(context, connexity, resolved, counts) ? 0 : 8006;
  // The edges of a face come from GetEdges, without a selector. Other changes of dimension take
  // the selector route below.
  if (modeFlag == 1 && dimension == QORCellDimension::Face && asked == QORCellDimension::Edge) {
    QORListValQORBaseUnknown_var edges = GetEdges(As<QORISpecObject>(context));
    QORZvrZNDConversionsServices::ConvertListForZND(edges, resolved, 0);
    if (!ConnexityHolds(connexity, GetConnexity(context))) return 8007;
    // One entry covers the whole list: four edges add a single 4.
    counts.Append(resolved.Size());
    return 0;
  }
  // Reached when `modeFlag` is not 1, or when the asked dimension is neither the feature's own nor
  // the edges of a face.
  QORBrpScope* scope = GetResolutionScope(context);
  if (!scope) return 8008;
  QORZvrHandedSelector selector(*this, GetSelector(scope));
  if (!selector) return 8009;
  // The open choice 2 is replaced by the feature's own fond mode before the call, while connexity
  // is passed as asked, 2 included.
  const HRESULT answer = QORZvlResolve::ResolveSelectorWithParameters(selector, scope, dimension, category, asked,
                                                                      fondMode == kAnyFond ? ownFond : fondMode,
                                                                      connexity, modeFlag, resolved, counts);
  selector.GiveBack();
  // Only a negative answer is a failure; a positive one passes as success.
  return answer < 0 ? 8010 : 0;
}

bool QORMfBRep::ResolveOwnCells(const QORBaseUnknown_var& context, int connexity,
                                QORListValQORBaseUnknown_var& resolved, QORRawCollint& counts) {
  Resolve(context, resolved, 0);
  // Tested after Resolve has filled the list, so on false the cells are still there and the
  // caller's error code gets them cleared. Resolving to no cells is not a failure: it adds a count
  // of 0.
  if (!ConnexityHolds(connexity, GetConnexity(context))) return false;
  counts.Append(resolved.Size());
  return true;
}

// ---- Kind, cell and body ----------------------------------------------------------------------------------

void QORMfBRep::GetBRepFeatureType(QORUnicodeString& kindName) {
  // The first interface found in this order decides the name. A feature with none of them resets
  // it, so no earlier value survives.
  const QORBaseUnknown_var self(Identity());
  if (As<QORIMfFsur>(self))
    kindName = strMfFsur;
  else if (As<QORIMfRsur>(self))
    kindName = strMfRsur;
  else if (As<QORIMfFedge>(self))
    kindName = strMfFedge;
  else if (As<QORIMfRedge>(self))
    kindName = strMfRedge;
  else if (As<QORIMfBorderRedge>(self))
    kindName = strMfBorderRedge;
  else if (As<QORIMfWireRedge>(self))
    kindName = strMfWireRedge;
  else if (As<QORIMfFvertex>(self))
    kindName = strMfFvertex;
  else if (As<QORIMfBorderFvertex>(self))
    kindName = strMfBorderFvertex;
  else if (As<QORIMfWireFvertex>(self))
    kindName = strMfWireFvertex;
  else
    kindName = QORUnicodeString();
}

void QORMfBRep::GetCellAndBody(const QORBaseUnknown_var& context, QORTopology_var& cell, QORBody_var& body) {
  QORBrpScope* scope = nullptr;
  // Without a context the body is derived from the feature's own resolve scope; with one, the
  // context must itself be a body and the scope is derived from it.
  if (!context) {
    const QORISpecObject_var access = GetResolveScopeAccess(QORBaseUnknown_var());
    scope = access ? QORMfGNServices::GetScope(access, nullptr, 0) : nullptr;
    body = scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
  } else if ((body = QORMfKernelCast<QORBody>(context))) {
    scope = QORMfBRepUtils::GetScopeBody(QORBaseUnknown_var(Identity()), body);
  }
  // `cell` is not cleared here, so callers should pass it in null, as GetOrientation does.
  if (!scope) return;
  QORListValQORBaseUnknown_var cells;
  Resolve(scope, cells, 0);
  // The first cell, at index 1, stands for the feature; any further ones are ignored.
  if (cells.Size() > 0) cell = QORMfKernelCast<QORTopology>(cells[1]);
}

int QORMfBRep::GetOrientation() {
  // State -1 gives 0 without resolving. A missing cell or body gives 0 too, so 0 alone does not
  // tell these cases apart.
  if (_orientationState == -1) return 0;
  QORTopology_var cell;
  QORBody_var body;
  GetCellAndBody(QORBaseUnknown_var(), cell, body);
  if (!cell || !body) return 0;
  int orientation = 0;
  QORMfTopoServices::GetOrientation(cell, body, orientation);
  return orientation;
}

// ---- Reroute selector cache -------------------------------------------------------------------------------

void QORMfBRep::SetCacheRerouteSelector(QORReportSelect* selector) {
  // Setting the selector already held changes nothing, and a null one drops it.
  if (selector != _cacheRerouteSelector.Get()) _cacheRerouteSelector = QORReportSelect_var(selector);
}
