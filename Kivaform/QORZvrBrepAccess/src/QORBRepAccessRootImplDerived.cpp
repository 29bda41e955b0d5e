// The accesses and objects that the root derives from an access: the access of another support mode and
// the model events of the access's support feature.

#include "Host/Modeler/QORIMechanicalFeature.h"
#include "Host/Modeler/QORIMfViewManager.h"
#include "Host/Modeler/QORMfBRepVersions.h"
#include "Host/Modeler/QORMfFeaturizeModes.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessRootImpl.h"
#include "Kivaform/QORZvrBrepAccess/QORDomainImpl.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {

// Every bit must be present, since a mode may span several: with bits 6, a word of 4 gives 4 and
// is refused, while 7 gives 6 and passes.
bool HasEveryBit(std::uint32_t word, std::uint32_t bits) { return (word & bits) == bits; }

/// The current view of the part of the access's support feature; the name stays empty on any missing link.
void AskCurrentView(QORBRepAccessRootImpl& access, QORUnicodeString& viewName) {
  const auto mechanical = As<QORIMechanicalFeature>(access.GetSupportFeature());
  if (!mechanical) return;
  const auto views = As<QORIMfViewManager>(mechanical->GetPart());
  if (views && views->GetViewCount() > 0) views->GetViewToUse(viewName);
}

}  // namespace

// Picks a scope from the support mode, takes the first cell of this access's element there, and
// has the factory make an access from the two. The access handle is assigned at the very end, so
// on failure the caller keeps what it held.
HRESULT QORBRepAccessRootImpl::GetBRepAccessForSupportMode(std::uint32_t supportMode, QORMfBRepAccessElementType type,
                                                           QORUnicodeString& viewName, QORIBRepAccess_var& access) {
  HRESULT result = E_FAIL;
  const double version = BRepAccessVersion_CURRENT;
  // An empty viewName is filled for the caller too, even if the call fails later. This runs before
  // the try block, so an error thrown here reaches the caller.
  if (viewName.IsEmpty()) AskCurrentView(*this, viewName);
  try {
    QORBRepAccessFactory* factory = GetFactory();
    if (!factory) return result;
    const auto self = As<QORIBRepAccessPriv>(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(this)));
    if (!self) return E_FAIL;
    QORBrpScope* scope = nullptr;
    // The initial mode is tested first: a word that holds the bits of both modes takes the initial
    // scope.
    if (HasEveryBit(supportMode, MfInitialFeatureSupport)) {
      scope = GetInitialScope();
    } else if (HasEveryBit(supportMode, MfLastFeatureSupport)) {
      // Without a document, or with an authorized container, the scope is that of the last
      // feature's result in this access's view; otherwise it is derived from the creating scope.
      if (!GetDocument() || IsSpecContainerAuthorized()) {
        const QORISpecObject_var last = GetBRepLastFeature();
        if (last) scope = QORMfBRepUtils::GetScopeResultOut(QORBaseUnknown_var(last.Get()), GetViewNumber());
      } else {
        scope = GetResultOutScopeOfScope(GetCreatingScope());
      }
    }
    QORTopology_var topology;
    // Reached when the mode asks for neither support or its scope was not found: the access's own
    // scope and topology are then taken together, so that they match.
    if (!scope) {
      scope = GetScope();
      topology = GetTopology();
    } else if (dynamic_cast<QORDomainImpl*>(this)) {
      QORListValQORCell_var cells;
      QORRawCollint orientations;
      QORListValQORBaseUnknown_var domains;
      GetCells(scope, MfDefaultBRepType, cells, orientations, domains);
      // The list counts from 1. With no cell, the topology stays null and is passed on as such.
      if (cells.Size() > 0) topology = QORTopology_var(cells[1].Get());
    } else {
      const QORListValQORCell_var cells = GetBRepCells(scope, MfDefaultBRepType);
      if (cells.Size() > 0) topology = QORTopology_var(cells[1].Get());
    }
    // Decided on the type the caller asked for, before MfElementFromTopology is resolved below.
    const QORMfBRepSelectType selectType =
        type == MfAxisElement || type == MfExtremityElement || type == MfPlanarSubElementElement ? MfSelectRelimited
                                                                                                 : MfSelectInFeature;
    QORReportSelect* selector = self->GetSelector();
    if (type == MfElementFromTopology) type = QORMfBRepResolve::GetBRepAccessElementType(topology, selector, scope);
    const QORIBRepAccess_var made =
        factory->GetBRep(topology, scope, selector, type, selectType, MfSelectInitReuse, version);
    // Released before the result is tested, so that the early return gives the selector back too.
    if (selector) selector->Release();
    if (!made) return result;
    if (!viewName.IsEmpty()) made->SetViewName(viewName);
    if (const auto priv = As<QORIBRepAccessPriv>(made)) {
      priv->SetFeaturizeMode(supportMode);
      try {
        // An error thrown here is flushed by the inner handler, so the new access is still handed
        // out with S_OK; the outer handler would have turned it into E_FAIL.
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

// The handle is cleared first, so an access that is no longer valid, or a support feature without
// model events, gives null rather than an old value.
void QORBRepAccessRootImpl::GetReferenceObject(QORIModelEvents_var& events) {
  events = nullptr;
  if (CheckValidity()) events = As<QORIModelEvents>(GetSupportFeature());
}
