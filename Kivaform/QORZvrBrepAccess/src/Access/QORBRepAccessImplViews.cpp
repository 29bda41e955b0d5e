// The featurize mode of a cell access, the support and resolution key it gives, the completion of a new access,
// and the view it designates its element in.

#include <utility>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIMfViewManager.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

/// The #id of a scope, read from its identifier; 0 without scope.
std::uint32_t NumberOf(QORBrpScope* scope) { return scope ? scope->GetIdentifier().GetULong32() : 0; }

/// The #id of a scope found through a query that may fail; 0 when it does.
template <class Query>
std::uint32_t NumberOfGuarded(Query query) {
  try {
    return NumberOf(query());
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return 0;
  }
}

/// Puts the support bits of a mode in their normal form: a functional mode gets initial-feature support when
/// it names none, and the dynamic and same-tool bits only stay where a solid can carry them.
std::uint32_t NormalizedMode(std::uint32_t mode, bool solidSupport) {
  constexpr std::uint32_t kDynamicBits = MfDynamicFeatureSupport | MfInSameToolFeatureSupport;
  // A functional mode alone becomes functional with initial support; a last or selecting bit
  // already there is respected and nothing is added.
  if (HasEveryBit(mode, MfFunctionalFeaturization) && !HasEveryBit(mode, MfInitialFeatureSupport) &&
      !HasEveryBit(mode, MfLastFeatureSupport) && !HasEveryBit(mode, MfSelectingFeatureSupport))
    mode |= MfInitialFeatureSupport;
  if (HasEveryBit(mode, MfLastFeatureSupport)) {
    // With a solid, last plus dynamic becomes selecting plus dynamic. Without one, the dynamic and
    // same-tool bits go and last stays.
    if (HasEveryBit(mode, MfDynamicFeatureSupport)) {
      if (solidSupport)
        mode = (mode & ~MfLastFeatureSupport) | MfSelectingFeatureSupport;
      else
        mode &= ~kDynamicBits;
    } else if (!solidSupport) {
      mode &= ~kDynamicBits;
    }
  } else if (!solidSupport) {
    mode &= ~kDynamicBits;
  }
  return mode;
}

}  // namespace

void QORBRepAccessImpl::SetFeaturizeMode(std::uint32_t mode) { SetFeaturizeMode(mode, 0); }

void QORBRepAccessImpl::SetFeaturizeMode(std::uint32_t mode, int keep) {
  featurizeMode_ = 0;
  RemoveFromReuseTable();
  featurizeMode_ = mode;
  // IsSupportSolid reads the new mode through GetMechanicalToolKey but the old support and key, so
  // it runs after featurizeMode_ is set and before ForgetSupport. A keep other than 0 takes the
  // bits as given.
  if (keep == 0) featurizeMode_ = NormalizedMode(mode, IsSupportSolid());
  ForgetSupport();
  // The key has to be known before the scope, because GetScopeForSupportMode finds the scope of a
  // dynamic access by it.
  ComputeResolutionKey(0);
  QORBrpScope* scope = GetScopeForSupportMode();
  if (!scope) QORMfRaiseNull(QORRaiseSite::ErrorTrace, L"scope");
  SetScope(scope);
  SetSelectInitMode(MfSelectInitNewForDelegation);
  // Makes the record without which a dynamic access matches no other dynamic one in
  // IsCompatibleForSameness.
  if (IsDynamic()) GetResolutionScope(nullptr, 1);
}

void QORBRepAccessImpl::ForgetSupport() {
  // The kept selector named the element for the old support: it goes with the other caches.
  DropCaches();
  resolutionScope_ = nullptr;
  supportFeature_ = {};
  resolutionKey_ = 0;
}

// Where the spec container is authorized the support feature answers: a mechanical tool is solid,
// otherwise the behaviour of the master feature decides. Elsewhere no feature is asked, and a tool
// key or a body with a valid result of dimension 3 is enough.
bool QORBRepAccessImpl::IsSupportSolid() {
  if (IsSpecContainerAuthorized()) {
    const QORISpecObject_var support = GetSupportFeature();
    if (As<QORIMechanicalTool>(support)) return true;
    const auto behaviour = As<QORIMf3DBehavior>(QORMfProceduralServices::GetMasterFeature(support, 0));
    return behaviour && behaviour->IsASolid() >= 0;
  }
  if (GetMechanicalToolKey(static_cast<std::uint32_t>(resolutionKey_)) != 0) return true;
  QORBrpScope* scope = GetScope();
  if (!scope) return false;
  return QORMfTopoServices::IsAValidDimResult(QORMfGNServices::GetBody(scope), 3) != 0;
}

// Two routes give the key. With features, RecordSupport keeps the support together with its key;
// without them only a number is found and supportFeature_ stays as it was. A force other than 0
// takes the feature route even where IsSpecContainerAuthorized says no.
void QORBRepAccessImpl::ComputeResolutionKey(int force) {
  const bool loaded = force != 0 || IsSpecContainerAuthorized();
  const std::uint32_t mode = featurizeMode_;
  const bool functional = HasEveryBit(mode, MfFunctionalFeaturization);
  QORISpecObject_var support;
  std::uint32_t key = 0;
  if (loaded)
    support = functional ? GetInitialFeature(QORISpecObject_var(), mode)
                         : As<QORISpecObject>(GetRelimitedSupport(QORISpecObject_var(), mode));
  else
    key = functional ? GetFunctionalSupportKey(mode) : GetRelimitedSupportKey(mode);

  if (!HasEveryBit(mode, MfDynamicFeatureSupport)) {
    if (!loaded) {
      resolutionKey_ = static_cast<std::int32_t>(key);
      return;
    }
    RecordSupport(support);
    return;
  }
  if (loaded) {
    RecordSupport(QORMfProceduralServices::GetMechanicalTool(support));
    return;
  }
  if (const std::uint32_t toolKey = GetMechanicalToolKey(key); toolKey != 0) {
    resolutionKey_ = static_cast<std::int32_t>(toolKey);
    return;
  }
  // No tool was found by number, so the features are tried once. With force set, loaded is true
  // and the branch above returns, so the recursion ends after one step.
  ComputeResolutionKey(1);
}

// The feature is held weakly, so GetSupportFeature can give null once it is gone while the key
// stays. A null support stores stamp 0 and key 0, and 0 means no key.
void QORBRepAccessImpl::RecordSupport(const QORISpecObject_var& support) {
  supportFeature_ = QORWeakRef<QORISpecObject>(support);
  supportUpdateStamp_ = support ? static_cast<std::int32_t>(support->GetUpdateStamp()) : 0;
  resolutionKey_ = support ? static_cast<std::int32_t>(QORMfBRepServices::GetDiezele(support)) : 0;
}

// The order of the tests settles a mode with several support bits: initial wins over selecting,
// and selecting over last. Without a support bit initial is assumed. An error while finding the
// initial scope gives 0.
std::uint32_t QORBRepAccessImpl::GetFunctionalSupportKey(std::uint32_t mode) {
  if (HasEveryBit(mode, MfInitialFeatureSupport)) return NumberOfGuarded([&] { return GetInitialScope(); });
  if (HasEveryBit(mode, MfSelectingFeatureSupport)) return NumberOf(GetScope());
  if (HasEveryBit(mode, MfLastFeatureSupport)) return NumberOf(GetCreatingScope());
  if (HasEveryBit(mode, MfNoFeatureSupport)) return 0;
  return NumberOfGuarded([&] { return GetInitialScope(); });
}

// Here selecting comes first, then last, then initial, and selecting is also the fallback. Last
// and initial go on to the result-out scope, where the functional key takes the scope itself.
std::uint32_t QORBRepAccessImpl::GetRelimitedSupportKey(std::uint32_t mode) {
  if (HasEveryBit(mode, MfSelectingFeatureSupport)) return NumberOf(GetScope());
  if (HasEveryBit(mode, MfLastFeatureSupport)) return NumberOf(GetResultOutScopeOfScope(GetCreatingScope()));
  if (HasEveryBit(mode, MfInitialFeatureSupport))
    return NumberOfGuarded([&] { return GetResultOutScopeOfScope(GetInitialScope()); });
  if (HasEveryBit(mode, MfNoFeatureSupport)) return 0;
  return NumberOf(GetScope());
}

// The tool is looked for from number first and, failing that, from the selecting scope; 0 means
// that neither leads to one.
std::uint32_t QORBRepAccessImpl::GetMechanicalToolKey(std::uint32_t number) {
  const int inTool = HasFeaturizeMode(MfInSameToolFeatureSupport) ? 1 : 0;
  const QORBaseUnknown_var context = GetNamingContext();
  std::uint32_t key = QORMfBRepUtils::GetDiezeleMechanicalTool(context, number, viewNumber_, inTool);
  if (key != 0) return key;
  if (const std::uint32_t selecting = NumberOf(GetScope()); selecting != 0)
    key = QORMfBRepUtils::GetDiezeleMechanicalTool(context, selecting, viewNumber_, inTool);
  return key;
}

std::uint32_t QORBRepAccessImpl::GetResolutionKey() { return static_cast<std::uint32_t>(resolutionKey_); }

QORISpecObject_var QORBRepAccessImpl::GetSupportFeature() { return supportFeature_.Get(); }

// Without the spec container this works on numbers: an unchanged number gives scope back without a
// lookup, and a different one above 0 is looked up in the graph of scope.
QORBrpScope* QORBRepAccessImpl::GetResultOutScopeOfScope(QORBrpScope* scope) {
  if (!scope) return nullptr;
  if (IsSpecContainerAuthorized()) {
    const QORBaseUnknown_var feature = QORMfBRepServices::FindFeature(scope, 0);
    return QORMfBRepUtils::GetScopeResultOut(feature, viewNumber_);
  }
  const std::uint32_t number = NumberOf(scope);
  const std::uint32_t resultOut = QORMfBRepUtils::GetResultOUTDiezele(GetNamingContext(), number, viewNumber_);
  if (resultOut == number) return scope;
  if (resultOut > 0) return QORMfGNServices::GetScope(resultOut, scope->GetGraph());
  return nullptr;
}

// A dynamic access with a key takes the key's scope before the support bits are looked at. The
// result can be null, which SetFeaturizeMode raises as an error.
QORBrpScope* QORBRepAccessImpl::GetScopeForSupportMode() {
  if (IsDynamic() && resolutionKey_ != 0) return GetResolutionScopeOfKey(resolutionKey_);
  if (HasFeaturizeMode(MfInitialFeatureSupport)) return GetInitialScope();
  if (!HasFeaturizeMode(MfLastFeatureSupport)) return GetScope();
  return GetLastSupportScope(viewNumber_);
}

// view only counts on the feature route; the other one uses viewNumber_ through
// GetResultOutScopeOfScope. Both callers pass viewNumber_, so the routes agree on the view.
QORBrpScope* QORBRepAccessImpl::GetLastSupportScope(int view) {
  if (!IsSpecContainerAuthorized()) return GetResultOutScopeOfScope(GetCreatingScope());
  const QORISpecObject_var last = GetBRepLastFeature();
  return last ? QORMfBRepUtils::GetScopeResultOut(last, view) : nullptr;
}

int QORBRepAccessImpl::GetViewNumber() { return viewNumber_; }

void QORBRepAccessImpl::SetViewNumber(int view) { viewNumber_ = view; }

// An unknown name, or one with number 0, leaves the current view as it is without telling the
// caller.
void QORBRepAccessImpl::SetViewName(const QORUnicodeString& viewName) {
  int number = 0;
  if (SUCCEEDED(QORMfBRepUtils::GetNumView(viewName, number)) && number != 0) viewNumber_ = number;
}

QORUnicodeString QORBRepAccessImpl::GetViewName() {
  QORUnicodeString name;
  QORMfBRepUtils::GetNameView(viewNumber_, name);
  return name;
}

// A view number whose name cannot be read counts as having an empty name, so it matches only an
// empty viewName.
bool QORBRepAccessImpl::IsInView(const QORUnicodeString& viewName) {
  QORUnicodeString name;
  if (FAILED(QORMfBRepUtils::GetNameView(viewNumber_, name))) name = QORUnicodeString();
  return name == viewName;
}

// viewName is also an output: when it comes in empty it receives the part's view to use, if there
// is one. access is set only on S_OK.
HRESULT QORBRepAccessImpl::GetAccessInView(std::uint32_t mode, QORUnicodeString& viewName,
                                           QORHandle<QORIBRepAccess>& access) {
  if (viewName.IsEmpty()) AskViewOfPart(viewName);
  try {
    QORBRepAccessFactory* factory = GetFactory();
    if (!factory) return E_FAIL;
    const QORIBRepAccess_var made = factory->DecodeInScope(GetTopology(), GetScope(), GetElementType(), MfDecodeDefault,
                                                           MfSelectRelimited, MfSelectInitNewForDelegation);
    const auto priv = As<QORIBRepAccessPriv>(made);
    if (!priv) return E_FAIL;
    // The view is set before the mode, because SetFeaturizeMode computes the key and the scope
    // with the view number. The selector comes last and is given the mode read back from made,
    // since normalizing may have changed the bits passed in.
    if (!viewName.IsEmpty()) made->SetViewName(viewName);
    priv->SetFeaturizeMode(mode);
    priv->SetSelectorFromScope(made->GetFeaturizeMode(), SelectorScopeInView(made));
    access = made;
    return S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return E_FAIL;
  }
}

// viewName stays empty when the support is no mechanical feature or its part has no views;
// GetAccessInView then leaves the new access with the view it was made with.
void QORBRepAccessImpl::AskViewOfPart(QORUnicodeString& viewName) {
  const auto mechanical = As<QORIMechanicalFeature>(GetSupportFeature());
  if (!mechanical) return;
  const auto views = As<QORIMfViewManager>(mechanical->GetPart());
  if (views && views->GetViewCount() > 0) views->GetViewToUse(viewName);
}

// The mode tested is that of the new access, but the scopes and the view number are those of this
// one.
QORBrpScope* QORBRepAccessImpl::SelectorScopeInView(const QORIBRepAccess_var& made) {
  if (made->HasFeaturizeMode(MfInitialFeatureSupport)) return GetInitialScope();
  if (made->HasFeaturizeMode(MfLastFeatureSupport)) return GetLastSupportScope(viewNumber_);
  return GetScope();
}
