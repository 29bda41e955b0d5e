// The features a cell access is designated relative to: the feature that first made its element (initial),
// the one that last changed it (last), the support of a functional or relimited featurization, the features
// its selector needs and its ancestor features.

#include <utility>

#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepMAccess/QORZvrSpecLevelFullServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"

namespace {

constexpr const char* kPrivateInitialText = "QORBRepAccessImpl::PrivateGetInitialFeature";

/// How `PrivateGetInitialFeature` is asked.
enum InitialKind : int { NormalKind = 5, QuickKind = 6 };
// For the normal kind, CachedMode reads and fills initialFeature_, and UncachedMode does neither.
// The mode also chooses how a selector is searched: SpecLevelMode goes through the specification
// level, the other two through the nodes with different B-rep types.
enum InitialMode : int { CachedMode = 0, UncachedMode = 1, SpecLevelMode = 2 };
// InitialItself answers the feature as found, InitialMaster its master feature. Another value is
// refused, but only after the search has run.
enum InitialLevel : int { InitialItself = 17, InitialMaster = 18 };

/// The refusals of `PrivateGetInitialFeature`, each its breadcrumb code.
enum InitialRefusal : int {
  SpecLevelNotFound = 9811,
  UnauthorizedContainer = 9851,
  InvalidAccess = 9852,
  InvalidFlag = 9853,
  UnsupportedLevel = 9881,
  FallbackFailed = 9889,
  // Unlike the other codes, this one does not go through the refuse helper: it is written just
  // before the exception is passed on to the caller.
  InitialThrow = 9895
};

/// A B-rep feature stands for the geometrical element it was made to be, when it has one.
QORISpecObject_var AsFatherGeometricalElement(QORISpecObject_var feature) {
  // Both conditions must hold for a replacement; a B-rep feature without such an equivalent is
  // answered unchanged.
  if (const auto brep = As<QORIMfBRep>(feature))
    if (auto father = QORMfBRepUtils::GetFatherGeomElemEquivalent(brep)) return father;
  return feature;
}

/// The feature of the level at which the selected element was first created, in the naming context;
/// null when the level or its feature cannot be found.
QORISpecObject_var FeatureOfInitialSpecLevel(QORReportSelect* selector, const QORBaseUnknown_var& context) {
  QORZvrSpecLevel initial;
  if (FAILED(QORZvrSpecLevelFullServices::GetInitialSpecLevelFromSelector(selector, context, initial))) return {};
  return initial.GetSpecLevelFeature();
}

}  // namespace

// The normal kind needs an authorized container and a passed CheckValidity, may use the cache and
// falls back on the last feature. The quick kind tests only IsValid and has neither cache nor
// fallback. S_OK can come with a null feature, for example for the quick kind when there are no
// nodes, so callers must test the feature as well as the status.
HRESULT QORBRepAccessImpl::PrivateGetInitialFeature(int kind, int mode, int level, QORISpecObject_var& feature,
                                                    int option) {
  // Cleared at once so that callers which ignore the status, such as GetBRepInitialFeature, get
  // null after a refusal and not an old value.
  feature = {};
  QORZvrHandedSelector selector;
  // Leaves the breadcrumb, drops a half-found feature and gives the status to return. It does not
  // give the selector back, so a refusal made while the selector is held must do that first.
  const auto refuse = [&](InitialRefusal refusal) {
    QORSysBftier(refusal, kPrivateInitialText, 0);
    feature = {};
    return E_FAIL;
  };
  try {
    bool fallback = false;
    bool found = false;
    if (kind == QuickKind) {
      if (!IsValid()) return refuse(InvalidFlag);
    } else {
      if (!IsSpecContainerAuthorized()) return refuse(UnauthorizedContainer);
      if (!CheckValidity()) return refuse(InvalidAccess);
      // A null answer from the cache counts as not found and lets the search run.
      if (mode == CachedMode) {
        feature = initialFeature_.Get();
        found = static_cast<bool>(feature);
      }
      fallback = !found;
    }
    if (!found) {
      // A topology node answers by itself: no selector is fetched, and the mode then matters only
      // for the cache.
      if (topologyNode_) {
        feature = QORMfGNServices::GetInitialFeature(topologyNode_.Get(), static_cast<QORMfNodeReportType>(option),
                                                     MfFathersOrSons_InitialOnly);
      } else {
        selector.Hold(*this, GetSelector());
        // This mode does not use the last-feature fallback: when the level gives no feature it is
        // refused here, for the normal kind too.
        if (mode == SpecLevelMode) {
          feature = FeatureOfInitialSpecLevel(selector, QORBaseUnknown_var(GetContainer()));
          if (!feature) {
            selector.GiveBack();
            return refuse(SpecLevelNotFound);
          }
        } else {
          QORListPtrQORBrpObject nodes;
          GetNodes(nodes);
          // With no nodes the feature stays null, which sends the normal kind to the fallback
          // below. UncachedMode searches with the functional B-rep type, CachedMode with the
          // relimited one, so the two may answer different features.
          if (!nodes.IsEmpty())
            feature = QORMfGNServices::GetInitialFeature(
                nodes, selector, static_cast<QORMfNodeReportType>(option), MfFathersOrSons_InitialOnly,
                mode == UncachedMode ? MfFunctionalBRepType : MfRelimitedBRepType);
        }
      }
      // The last feature stands in when no initial one was found. In CachedMode it is then stored
      // as the initial feature, so later calls get it without a new search.
      if (fallback && !feature) {
        try {
          feature = GetBRepLastFeature();
        } catch (const QORThrown& thrown) {
          // The exception of the fallback is absorbed here and becomes a refusal; it does not
          // reach the outer handler, which would pass it on.
          thrown.Flush();
          selector.GiveBack();
          return refuse(FallbackFailed);
        }
      }
      // Only the normal kind fills the cache: the quick kind's option may give another feature than the one
      // the normal kind asks for.
      if (kind != QuickKind && feature && mode == CachedMode)
        initialFeature_ = QORWeakRef<QORISpecObject>(feature.Get());
    }
    // This is also reached when nothing was held, after a cache hit or the topology node branch.
    selector.GiveBack();
    // The master is taken after the cache is filled, so initialFeature_ holds the initial feature
    // itself and suits both levels.
    if (level == InitialMaster) {
      if (feature) feature = QORMfProceduralServices::GetMasterFeature(feature, 1);
    } else if (level != InitialItself) {
      return refuse(UnsupportedLevel);
    }
    return S_OK;
  } catch (const QORThrown&) {
    QORSysBftier(InitialThrow, "QORBRepAccessImpl::PrivateGetInitialFeature throw", 0);
    selector.GiveBack();
    throw;
  }
}

// The status is dropped, so a refusal reads as null. Exceptions still come through; FlushedFeature
// is the way to call this without them.
QORISpecObject_var QORBRepAccessImpl::GetBRepInitialFeature() {
  QORISpecObject_var feature;
  PrivateGetInitialFeature(NormalKind, CachedMode, InitialItself, feature, 0);
  return feature;
}

// For the quick kind CachedMode touches no cache; its effect is the relimited B-rep type in the
// search by nodes.
QORISpecObject_var QORBRepAccessImpl::GetBRepInitialFeature(int option) {
  QORISpecObject_var feature;
  PrivateGetInitialFeature(QuickKind, CachedMode, InitialItself, feature, option);
  return feature;
}

QORISpecObject_var QORBRepAccessImpl::GetBRepInitialMasterFeature() {
  const QORISpecObject_var initial = GetBRepInitialFeature();
  return initial ? QORMfProceduralServices::GetMasterFeature(initial, 1) : QORISpecObject_var();
}

// Differs from GetBRepInitialFeature in that it reports the status, leaves the cache alone and
// searches the nodes with the functional B-rep type. It still falls back on the last feature.
HRESULT QORBRepAccessImpl::GetBetterInitialFeature(QORISpecObject_var& feature) {
  return PrivateGetInitialFeature(NormalKind, UncachedMode, InitialItself, feature, 0);
}

HRESULT QORBRepAccessImpl::GetBetterInitialFeature(QORISpecObject_var& feature, int option) {
  return PrivateGetInitialFeature(QuickKind, UncachedMode, InitialItself, feature, option);
}

// After a refusal the feature is null, so no master is looked up and the failing status is
// returned as it is.
HRESULT QORBRepAccessImpl::GetBetterInitialMasterFeature(QORISpecObject_var& feature) {
  const HRESULT status = PrivateGetInitialFeature(NormalKind, UncachedMode, InitialItself, feature, 0);
  if (feature) feature = QORMfProceduralServices::GetMasterFeature(feature, 1);
  return status;
}

QORISpecObject_var QORBRepAccessImpl::GetBRepLastFeature() {
  // A true answer from CheckSpecContainer stops the search, the reverse of CheckValidity, where
  // false does.
  if (CheckSpecContainer()) return {};
  if (QORISpecObject_var cached = lastFeature_.Get()) return cached;
  QORISpecObject_var last;
  // The feature of the scope that created the nodes is preferred; the selecting feature serves
  // only when there is no such scope, for example when there are no nodes.
  if (QORBrpScope* creating = GetCreatingScope())
    last = QORMfFindFeature(creating);
  else
    last = GetFeature();
  // A null result is not stored, so the next call searches again.
  if (last) lastFeature_ = QORWeakRef<QORISpecObject>(last.Get());
  return last;
}

QORBrpScope* QORBRepAccessImpl::GetCreatingScope() {
  QORListPtrQORBrpObject nodes;
  GetNodes(nodes);
  return nodes.IsEmpty() ? nullptr : QORMfGNServices::GetCreatingScope(nodes);
}

QORBrpScope* QORBRepAccessImpl::GetInitialScope() {
  // The warning does not end the method; the initial feature is still asked for below, and a null
  // one gives a null scope.
  if (!IsSpecContainerAuthorized()) {
    for (const char* line :
         {" ------------------------------------------- ", " ---- Chargerement container des Specs ----- ",
          " ------------------------------------------- ", " (Initial feature Impossible sans les specs) "})
      QORMfTrace::trace << QORMfTraceManip::comWarning << line << QORMfTraceManip::endl;
  }
  const QORISpecObject_var initial = GetBRepInitialFeature();
  return initial ? QORMfGNServices::GetScope(initial, nullptr, 0) : nullptr;
}

// Runs one of the feature queries and turns a QORThrown into null, after DumpFailure and Flush, so
// that choosing a support can go on to another candidate. Other exception types pass through.
QORISpecObject_var QORBRepAccessImpl::FlushedFeature(QORISpecObject_var (QORBRepAccessImpl::*query)()) {
  try {
    return (this->*query)();
  } catch (const QORThrown& thrown) {
    DumpFailure(__LINE__);
    thrown.Flush();
    return {};
  }
}

// A feature given by the caller is answered as it is. Otherwise the support mode decides, tested
// in the order initial, selecting, last: a mode with both the initial and the last bits takes the
// initial one. With none of these, the initial feature is the default unless the mode asks for no
// support.
QORISpecObject_var QORBRepAccessImpl::GetInitialFeature(const QORISpecObject_var& feature, std::uint32_t supportMode) {
  if (feature) return feature;
  QORISpecObject_var found;
  // GetBRepInitialFeature is overloaded, so the cast is needed to pick the version without
  // arguments.
  const auto initial =
      static_cast<QORISpecObject_var (QORBRepAccessImpl::*)()>(&QORBRepAccessImpl::GetBRepInitialFeature);
  if (HasEveryBit(supportMode, MfInitialFeatureSupport))
    found = FlushedFeature(initial);
  else if (HasEveryBit(supportMode, MfSelectingFeatureSupport))
    found = GetFeature();
  else if (HasEveryBit(supportMode, MfLastFeatureSupport))
    found = FlushedFeature(&QORBRepAccessImpl::GetBRepLastFeature);
  else if (!HasEveryBit(supportMode, MfNoFeatureSupport))
    found = FlushedFeature(initial);
  // A candidate is kept only if the initial selector resolves to at least one cell in its scope;
  // otherwise the last feature replaces it. An access with a topology node skips this test.
  if (found && !topologyNode_ && !ResolvesInitialSelectorIn(found)) {
    QORSysBftier(1802, "QORBRepAccessImpl::GetInitialFeature Initial not Good", 0);
    found = FlushedFeature(&QORBRepAccessImpl::GetBRepLastFeature);
  }
  return AsFatherGeometricalElement(found);
}

bool QORBRepAccessImpl::ResolvesInitialSelectorIn(const QORISpecObject_var& feature) {
  QORZvrHandedSelector selector;
  try {
    QORBrpScope* scope = QORMfBRepUtils::GetScopeResultOut(feature, 0);
    // The selector is held just long enough to take its initial part and is given back before the
    // resolution, which works on that part alone.
    selector.Hold(*this, GetSelector(MfFunctionalBRepType));
    const QORReportSelect_var initial = selector ? selector->GetInitialSelect(0) : QORReportSelect_var();
    selector.GiveBack();
    if (!initial || !scope) return false;
    QORListValQORBaseUnknown_var cells;
    QORMfBRepResolve::Resolve(initial.Get(), scope, 1, cells);
    return !cells.IsEmpty();
  } catch (const QORThrown& thrown) {
    // This may follow the GiveBack above, when the resolution is what threw. A failure counts as
    // "does not resolve", which makes GetInitialFeature turn to the last feature.
    selector.GiveBack();
    thrown.Flush();
    return false;
  }
}

QORBaseUnknown_var QORBRepAccessImpl::GetRelimitedSupport(const QORISpecObject_var& feature,
                                                          std::uint32_t supportMode) {
  if (feature) {
    // The attribute is tested first because it is answered as it stands, while a specification
    // object is replaced by its result.
    if (const auto attribute = As<QORISpecAttribute>(feature)) return attribute;
    if (const auto spec = As<QORISpecObject>(feature))
      return AsFatherGeometricalElement(QORMfProceduralServices::GetFeatResultOut(spec, 0));
    QORMfRaiseInternal(L"support not recognized ");
  }
  const auto initial =
      static_cast<QORISpecObject_var (QORBRepAccessImpl::*)()>(&QORBRepAccessImpl::GetBRepInitialFeature);
  QORISpecObject_var found;
  // The order differs from GetInitialFeature: selecting, last, initial, so a mode with both the
  // initial and the last bits can take the last one here. The default is the selecting feature,
  // and the last and initial ones go through GetFeatResultOut.
  if (HasEveryBit(supportMode, MfSelectingFeatureSupport))
    found = GetFeature();
  else if (HasEveryBit(supportMode, MfLastFeatureSupport))
    found = QORMfProceduralServices::GetFeatResultOut(FlushedFeature(&QORBRepAccessImpl::GetBRepLastFeature), 0);
  else if (HasEveryBit(supportMode, MfInitialFeatureSupport))
    found = QORMfProceduralServices::GetFeatResultOut(FlushedFeature(initial), 0);
  else if (!HasEveryBit(supportMode, MfNoFeatureSupport))
    found = GetFeature();
  return AsFatherGeometricalElement(found);
}

QORBaseUnknown_var QORBRepAccessImpl::GetSupportForBRepType(QORMfBRepType type, const QORISpecObject_var& feature,
                                                            std::uint32_t supportMode) {
  // Kept as lambdas so that only the lookup chosen by the switch runs; each may search, leave
  // breadcrumbs or fill a cache.
  const auto initial = [&]() -> QORBaseUnknown_var { return GetInitialFeature(feature, supportMode); };
  const auto relimited = [&] { return GetRelimitedSupport(feature, supportMode); };
  const QORMfBRepAccessElementType element = GetElementType();
  switch (type) {
    case MfFunctionalBRepType:
      return initial();
    case MfRelimitedBRepType:
      return relimited();
    // For border and wire types an edge gets the relimited support and a vertex the initial one.
    // An element of another family, such as a wire edge asked for as border, gets null.
    case MfBorderBRepType:
      return element == MfBorderREdgeElement     ? relimited()
             : element == MfBorderFVertexElement ? initial()
                                                 : QORBaseUnknown_var();
    case MfWireBRepType:
      return element == MfWireREdgeElement     ? relimited()
             : element == MfWireFVertexElement ? initial()
                                               : QORBaseUnknown_var();
    default:
      return {};
  }
}

QORISpecObject_var QORBRepAccessImpl::GetSupportSpec(QORMfBRepType type, const QORISpecObject_var& feature,
                                                     std::uint32_t supportMode) {
  const QORBaseUnknown_var support = GetSupportForBRepType(type, feature, supportMode);
  // A support given as an attribute counts only when it is a list, and is then represented by its
  // object at index 1.
  if (const auto attribute = As<QORISpecAttribute>(support)) {
    if (attribute->GetType() != QORAttr::List) return {};
    return As<QORISpecObject>(attribute->GetObject(1));
  }
  return As<QORISpecObject>(support);
}

HRESULT QORBRepAccessImpl::GetNecessaryFeatures(QORMfBRepType type, QORListValQORISpecObject_var& list) {
  // An unusable access is not an error here: the status is S_OK and the list is left as it was.
  if (CheckSpecContainer() || !CheckValidity()) return S_OK;
  QORZvrHandedSelector selector;
  try {
    selector.Hold(*this, GetSelector(type));
    QORListValQORBaseUnknown_var features;
    QORMfBRepResolve::GetNecessaryFeatures(selector, As<QORINamingContext>(GetSpecContainer()), features);
    selector.GiveBack();
    // Results are appended to what the list already holds, and those that are not specification
    // objects are skipped.
    for (const QORBaseUnknown_var& found : features)
      if (auto spec = As<QORISpecObject>(found)) list.Append(spec);
    return S_OK;
  } catch (const QORThrown& thrown) {
    selector.GiveBack();
    thrown.Flush();
    DumpFailure(__LINE__);
    return E_FAIL;
  }
}

HRESULT QORBRepAccessImpl::GetNecessaryFeatures(QORListValQORISpecObject_var& list) {
  return GetNecessaryFeatures(MfDefaultBRepType, list);
}

// Answers the count of the search it delegates to: by the topology node if there is one, otherwise
// by the nodes and the selector. The value 0 also covers an access that cannot be used.
int QORBRepAccessImpl::GetAncestorsFeatures(int option, int navigationMode, QORListValQORISpecObject_var& list) {
  if (CheckSpecContainer() || !IsValid()) return 0;
  const auto reportType = static_cast<QORMfNodeReportType>(option);
  const auto mode = static_cast<std::uint32_t>(navigationMode);
  if (topologyNode_) return QORMfGNServices::GetAncestorsFeatures(topologyNode_.Get(), reportType, mode, list);
  QORZvrHandedSelector selector(*this, GetSelector(MfFunctionalBRepType));
  int count = 0;
  try {
    QORListPtrQORBrpObject nodes;
    GetNodes(nodes);
    if (!nodes.IsEmpty())
      count = QORMfGNServices::GetAncestorsFeatures(nodes, selector, list, reportType, mode, MfRelimitedBRepType);
  } catch (const QORThrown&) {
    // Unlike GetNecessaryFeatures, a failure is passed on to the caller, but only once the
    // selector has been given back.
    selector.GiveBack();
    throw;
  }
  selector.GiveBack();
  return count;
}

int QORBRepAccessImpl::GetAncestorsFeatures(int navigationMode, QORListValQORISpecObject_var& list) {
  return GetAncestorsFeatures(0, navigationMode, list);
}

int QORBRepAccessImpl::GetAncestorsFeatures(QORListValQORISpecObject_var& list) {
  return GetAncestorsFeatures(0, static_cast<int>(MfFathersOrSons_All), list);
}
