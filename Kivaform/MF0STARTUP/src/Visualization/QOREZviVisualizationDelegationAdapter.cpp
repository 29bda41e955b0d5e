// The base of the visualization delegations: own representation, visual parent and custom visualization.

#include "Kivaform/MF0STARTUP/QOREZviVisualizationDelegationAdapter.h"

#include "Host/Modeler/Bodies/QORZvlSetServices.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIMuiPartModelEventManagement.h"
#include "Host/Visualization/QORModify.h"

QOR_REGISTER(QOREZviVisualizationDelegationAdapter).Kind(4);

// Default for types that don't override it. The flag is cleared, but the code is a failure, so a
// caller testing SUCCEEDED, as GetVisualParent does for ordered sets, treats it as no answer.
HRESULT QOREZviVisualizationDelegationAdapter::HaveMyOwnBagRep(unsigned char& flag) {
  flag = 0;
  return E_NOTIMPL;
}

HRESULT QOREZviVisualizationDelegationAdapter::GetVisualParent(QORBaseUnknown_var& parent) {
  parent = nullptr;
  return E_NOTIMPL;
}

// Unlike the two defaults above, this one leaves the output argument as the caller passed it.
HRESULT QOREZviVisualizationDelegationAdapter::GetCustomVisualization(QORBaseUnknown_var&, const QORUnicodeString&) {
  return E_NOTIMPL;
}

// Switches custom visualization on the feature, then announces a modification of its root set and
// commits it so that the display follows. The switch comes first and isn't undone: a failure from
// 400 on returns an error with the new state already set.
HRESULT QOREZviVisualizationDelegationAdapter::ActivateCustomVisualization(unsigned char flag) {
  constexpr QORTrail trail{"QOREZviVisualizationDelegationAdapter::ActivateCustomVisualization"};
  const QORBaseUnknown_var feature(Identity());
  const auto custom = As<QORIZviVisualizationDelegationPriv>(feature);
  if (!custom) return trail.Fail(100);
  unsigned char current = 0;
  if (FAILED(custom->IsCustomVisualizationActivated(current))) return trail.Fail(200);
  // Asking for the state already in force ends here, with no event dispatched and no commit.
  if (current == flag) return S_OK;
  if (FAILED(custom->ActivateCustomVisualization(flag))) return trail.Fail(300);

  QORBaseUnknown_var root;
  if (FAILED(QORZvlSetServices::GetRootSet(feature, root, QORBaseUnknown_var())) || !root) return trail.Fail(400);
  const auto mechanical = As<QORIZviMechanicalFeature>(root);
  if (!mechanical) return trail.Fail(500);
  QORIZviMechanicalFeature_var part;
  if (FAILED(mechanical->GetMechanicalPart(part)) || !part) return trail.Fail(600);
  const auto management = As<QORIMuiPartModelEventManagement>(part);
  if (!management) return trail.Fail(700);
  const auto events = As<QORIModelEvents>(root);
  if (!events) return trail.Fail(800);
  // The event is built on the root set, not on the feature whose flag changed.
  QORModify modification(root->GetImpl(0), QORBaseUnknown::IID(), 1);
  events->Dispatch(modification);
  // Commits after the dispatch, so that the modification just sent is part of what is committed.
  if (FAILED(management->CommitNow())) return trail.Fail(900);
  return S_OK;
}
