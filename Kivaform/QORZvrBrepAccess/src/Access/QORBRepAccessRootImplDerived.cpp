// The accesses and objects that the root derives from an access: the access of another support mode, the
// B-rep feature a contract builds on it, the model events of the access's support feature, and the notice to
// that feature that a result it fed is gone.

#include "Host/Modeler/BRepAccess/QORIDecodeMethod.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIMfViewManager.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORNotification.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessRootImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORDomainImpl.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

/// The current view of the part of the access's support feature; the name stays empty on any missing link.
void AskCurrentView(QORBRepAccessRootImpl& access, QORUnicodeString& viewName) {
  // A view name is asked for only when the manager counts at least one view, so a part without
  // views leaves the name as the caller gave it.
  const auto mechanical = As<QORIMechanicalFeature>(access.GetSupportFeature());
  if (!mechanical) return;
  const auto views = As<QORIMfViewManager>(mechanical->GetPart());
  if (views && views->GetViewCount() > 0) views->GetViewToUse(viewName);
}

// The caller passes its own line, so the trace points at the catch that reports the failure and
// not at this helper.
void TraceNotifyFailure(QORBRepAccessRootImpl& access, int line) {
  QORMfTrace::trace << QORMfTraceManip::comError;
  QORZvrBrepDump::DumpOBJ(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(&access)), 0);
  QORMfTrace::trace << "  (" << __FILE__ << " @" << line << ")" << QORMfTraceManip::endl;
}

}  // namespace

// Chooses a scope from the support mode, takes a topology in that scope, then has the factory make
// the access. The caller's access is assigned only on success. An empty viewName is filled with
// the current view before anything else can fail, so it may have changed even when E_FAIL comes
// back. Errors thrown inside the try block are flushed and end as E_FAIL.
HRESULT QORBRepAccessRootImpl::GetBRepAccessForSupportMode(std::uint32_t supportMode, QORMfBRepAccessElementType type,
                                                           QORUnicodeString& viewName, QORIBRepAccess_var& access) {
  HRESULT result = E_FAIL;
  const double version = BRepAccessVersion_CURRENT;
  if (viewName.IsEmpty()) AskCurrentView(*this, viewName);
  try {
    QORBRepAccessFactory* factory = GetFactory();
    if (!factory) return result;
    const auto self = As<QORIBRepAccessPriv>(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)));
    if (!self) return E_FAIL;
    QORBrpScope* scope = nullptr;
    // The initial mode is tested first, so a mode that carries the bits of both flags gets the
    // initial scope. A mode with neither leaves the scope null.
    if (HasEveryBit(supportMode, MfInitialFeatureSupport)) {
      scope = GetInitialScope();
    } else if (HasEveryBit(supportMode, MfLastFeatureSupport)) {
      // With a document and no authorized spec container, the last feature is not asked and the
      // scope is derived from the creating scope instead.
      if (!GetDocument() || IsSpecContainerAuthorized()) {
        const QORISpecObject_var last = OwnBRepLastFeature();
        if (last) scope = QORMfBRepUtils::GetScopeResultOut(last, GetViewNumber());
      } else {
        scope = GetResultOutScopeOfScope(GetCreatingScope());
      }
    }
    QORTopology_var topology;
    // A null scope means that no mode matched or that the lookup found nothing. The access's own
    // scope and own topology are then taken together, so that the two belong to each other.
    if (!scope) {
      scope = GetScope();
      topology = GetTopology();
    } else if (dynamic_cast<QORDomainImpl*>(this)) {
      // A domain fills three lists, of which only the first cell is used here. These lists count
      // from 1, so cells[1] is the first one. With no cell the topology stays null and is passed
      // on like that.
      QORListValQORCell_var cells;
      QORRawCollint orientations;
      QORListValQORBaseUnknown_var domains;
      GetCells(scope, MfDefaultBRepType, cells, orientations, domains);
      if (cells.Size() > 0) topology = QORTopology_var(cells[1].Get());
    } else {
      const QORListValQORCell_var cells = GetBRepCells(scope, MfDefaultBRepType);
      if (cells.Size() > 0) topology = QORTopology_var(cells[1].Get());
    }
    // This choice reads the type as the caller passed it, before MfElementFromTopology is replaced
    // by a resolved type, so that value leads to MfSelectInFeature.
    const QORMfBRepSelectType selectType =
        type == MfAxisElement || type == MfExtremityElement || type == MfPlanarSubElementElement ? MfSelectRelimited
                                                                                                 : MfSelectInFeature;
    const QORZvrHandedSelector selector(*self, self->GetSelector());
    if (type == MfElementFromTopology)
      type = QORMfBRepResolve::GetBRepAccessElementType(topology, selector.Get(), scope);
    const QORIBRepAccess_var made =
        factory->GetBRep(topology, scope, selector.Get(), type, selectType, MfSelectInitReuse, version);
    if (!made) return result;
    if (!viewName.IsEmpty()) made->SetViewName(viewName);
    if (const auto priv = As<QORIBRepAccessPriv>(made)) {
      priv->SetFeaturizeMode(supportMode);
      // Setting the selector has its own try block because a failure there must not lose the
      // access: the error is flushed and the access is still returned with S_OK.
      try {
        priv->SetSelectorFromScope(supportMode, scope);
      } catch (const QORThrown& thrown) {
        thrown.Flush();
      }
    }
    access = made;
    result = S_OK;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  return result;
}

// Each way of failing has its own code: 9001 for a null argument, 9002 to 9004 for an interface
// that is not supported, 9005 for a failure returned by the builder and 9006 for a thrown
// QORError. The builder writes brepFeature directly, and nothing here resets it after a failure.
HRESULT QORBRepAccessRootImpl::BuildBrepFtr(const QORBaseUnknown_var& brepFtrContract,
                                            const QORBaseUnknown_var& contract, QORIMfBRep_var& brepFeature) {
  constexpr QORTrail trail{"QORBRepAccessRootImpl::BuildBrepFtr en echec"};
  if (!brepFtrContract || !contract) return trail.Fail(9001);
  const auto builder = As<QORIZvrBrepFtrContractPrivate>(brepFtrContract);
  if (!builder) return trail.Fail(9002);
  const auto resolution = As<QORIZviContract>(contract);
  if (!resolution) return trail.Fail(9003);
  const auto self = As<QORIBRepAccess>(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)));
  if (!self) return trail.Fail(9004);
  try {
    const HRESULT built = builder->BuildBrepFtr(resolution, self, As<QORIContainer>(GetSpecContainer()), brepFeature);
    if (FAILED(built)) return trail.Fail(9005, built);
  } catch (const QORThrown& thrown) {
    // Only errors of the QORError kind become a return code. Others go on to the caller, who has
    // to be ready for them.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return trail.Fail(9006);
  }
  return S_OK;
}

// An access without any featurize mode sends nothing, and neither does one whose support feature
// has no model events. An error is rethrown whether or not it was traced, so callers can see
// exceptions from here.
void QORBRepAccessRootImpl::NotifyResultInvalidated() {
  try {
    if (!HasAnyFeaturizeMode()) return;
    const auto events = As<QORIModelEvents>(GetSupportFeature());
    if (!events) return;
    QORResultInvalidatedNotification notification(events->Identity());
    events->Dispatch(notification);
  } catch (const QORThrown& thrown) {
    if (QORZvrBrepDump::Debug(ZVRDebug_Error)) TraceNotifyFailure(*this, __LINE__);
    thrown.Rethrow();
  }
}

// The access adds itself as the last child of the path its producer gives. With a document and no
// authorized spec container, a missing producer yields a new empty path, so the result still holds
// the access. In the other case the path can stay null, and null is returned.
QORPathElement_var QORBRepAccessRootImpl::GetPathElement() {
  QORPathElement_var path;
  if (GetDocument() && !IsSpecContainerAuthorized()) {
    const auto producer = As<QORIPathAccess>(QORMfBRepUtils::GetSpecContainer(GetContainer()));
    path = producer ? producer->GetPathElement() : QORMake<QORPathElement>();
  } else {
    // The decoded object has priority; the initial feature is asked only when decoding leads to no
    // path access.
    QORIPathAccess_var producer = DecodedObjectPathAccess();
    if (producer)
      path = producer->GetPathElement();
    else
      path = InitialFeaturePath();
  }
  if (path) path->AddChildElement(static_cast<QORIBRepAccess*>(this));
  return path;
}

QORIPathAccess_var QORBRepAccessRootImpl::DecodedObjectPathAccess() {
  const auto decoder = As<QORIDecodeMethod>(GetFeature());
  if (!decoder) return {};
  try {
    QORBaseUnknown_var object;
    // Exactly S_OK is required, so another success code such as S_FALSE counts as nothing decoded.
    if (decoder->Decode(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)), object) != S_OK || !object) return {};
    return As<QORIPathAccess>(QORMfProceduralServices::GetMasterFeature(As<QORISpecObject>(object), 0));
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return {};
  }
}

// Gives null when the master feature has no path access or a QORError is thrown; errors of other
// kinds are rethrown.
QORPathElement_var QORBRepAccessRootImpl::InitialFeaturePath() {
  try {
    const auto producer = As<QORIPathAccess>(QORMfProceduralServices::GetMasterFeature(OwnBRepInitialFeature(), 0));
    return producer ? producer->GetPathElement() : QORPathElement_var();
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    thrown.Flush();
    return {};
  }
}

void QORBRepAccessRootImpl::GetReferenceObject(QORIModelEvents_var& events) {
  // Cleared first, so an access that fails its validity check returns null and not the caller's
  // earlier object.
  events = nullptr;
  if (CheckValidity()) events = As<QORIModelEvents>(GetSupportFeature());
}
