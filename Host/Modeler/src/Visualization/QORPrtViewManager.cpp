// The views of a part, as its main body records them: adding, deleting, activating and choosing the current view.

#include "Host/Modeler/Visualization/QORPrtViewManager.h"

#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Part/QORIPrtPart.h"

// Answers view requests on a part by forwarding them to the view manager of the part's main body,
// keeping no view state here. Without such a manager, changes are dropped silently, counts and
// tests give 0, and the queries that return a status give E_FAIL.
QOR_REGISTER(QORPrtViewManager).Kind(4).Extends("MechanicalPart").Answers<QORIMfViewManager>();

// Looked up again on every call, so a change of main body takes effect at once. Null when the
// object is not a part, has no main tool, or the tool does not answer QORIMfViewManager; callers
// must test it.
QORIMfViewManager_var QORPrtViewManager::MainBodyViews() const {
  const auto part = As<QORIPrtPart>(Identity());
  const auto main = part ? part->GetMainTool() : QORIBasicTool_var();
  return main ? As<QORIMfViewManager>(main) : QORIMfViewManager_var();
}

void QORPrtViewManager::AddView(const QORUnicodeString& view) {
  if (const auto views = MainBodyViews()) views->AddView(view);
}

void QORPrtViewManager::GetViews(QORListValQORUnicodeString& list) {
  if (const auto views = MainBodyViews()) views->GetViews(list);
}

HRESULT QORPrtViewManager::GetCurrentView(QORUnicodeString& view) {
  const auto views = MainBodyViews();
  // On E_FAIL for want of a main body, `view` keeps the caller's value.
  return views ? views->GetCurrentView(view) : E_FAIL;
}

void QORPrtViewManager::SetCurrentView(const QORUnicodeString& view) {
  if (const auto views = MainBodyViews()) views->SetCurrentView(view);
}

void QORPrtViewManager::ActivateView(const QORUnicodeString& view) {
  if (const auto views = MainBodyViews()) views->ActivateView(view);
}

void QORPrtViewManager::DeactivateView(const QORUnicodeString& view) {
  if (const auto views = MainBodyViews()) views->DeactivateView(view);
}

int QORPrtViewManager::IsActiveView(const QORUnicodeString& view) {
  const auto views = MainBodyViews();
  return views ? views->IsActiveView(view) : 0;
}

void QORPrtViewManager::DeleteView(const QORUnicodeString& view) {
  if (const auto views = MainBodyViews()) views->DeleteView(view);
}

int QORPrtViewManager::IsDeletedView(const QORUnicodeString& view) {
  const auto views = MainBodyViews();
  // 0 therefore means either that the main body does not report the view as deleted or that there
  // is no manager to ask.
  return views ? views->IsDeletedView(view) : 0;
}

int QORPrtViewManager::GetViewCount() {
  const auto views = MainBodyViews();
  return views ? views->GetViewCount() : 0;
}

HRESULT QORPrtViewManager::GetViewToUse(QORUnicodeString& name) {
  const auto views = MainBodyViews();
  return views ? views->GetViewToUse(name) : E_FAIL;
}
