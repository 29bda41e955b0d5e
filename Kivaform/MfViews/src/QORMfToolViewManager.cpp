// The views of a part as its bodies see them: which exist, are active, were deleted or are current, kept in
// records of the main body, with the warning sent when the current view changes.

#include "Kivaform/MfViews/QORMfToolViewManager.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Frame/QORUILevelManager.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Modeler/Visualization/QORIZviDeleteGeom.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QORZvrGlobalDispatcher.h"

// Keeps the view records as string attributes of the part's main body, which each call finds again
// from the body it runs on. Reading goes through RecordKey and adds nothing; AppendTo and
// SetCurrentView go through MakeRecord, which adds a missing attribute. Changing the current view
// also warns the listeners, and activating a view asks the features of the part's bodies whether
// they are up to date.
QOR_REGISTER(QORMfToolViewManager).Kind(4).Extends("MechanicalTool", "HybridBody").Answers<QORIMfViewManager>();

namespace {
constexpr const char* kViews = "Views";
constexpr const char* kActiveViews = "ActiveViews";
constexpr const char* kDeletedViews = "DeletedViews";
// QORMfPartRequest looks for an attribute of this same name when it filters bodies for the
// unfolded view, so the two literals must stay equal.
constexpr const char* kCurrentView = "CurView";
/// The warnings that tell listeners the current view changed: to the unfolded view, to another one.
constexpr QORZvrWarningType kUnfoldedViewWarning = 5;
constexpr QORZvrWarningType kOtherViewWarning = 6;

/// Asks every feature of the body whether it is up to date, going on into the bodies that its boolean
/// operations name.
void AskFeaturesUpToDate(const QORISpecObject_var& body) {
  // The answers are not used; the features are only asked.
  for (const auto& child : DirectChildren(body, QORISpecObject::InterfaceName())) {
    child->IsUpToDate(QORBaseUnknown_var());
    if (const auto operation = As<QORIPrtBooleanOperation>(child))
      if (const QORISpecObject_var named = operation->GetBody()) AskFeaturesUpToDate(named);
  }
}
}  // namespace

// Goes from this body to its part and from there to the main body. A missing link gives null,
// which callers have to expect.
QORISpecObject_var QORMfToolViewManager::MainBody() const {
  const auto mechanical = As<QORIMechanicalFeature>(Identity());
  const QORISpecObject_var part = mechanical ? mechanical->GetPart() : QORISpecObject_var();
  const auto prt = As<QORIPrtPart>(part);
  return prt ? As<QORISpecObject>(prt->GetMainTool()) : QORISpecObject_var();
}

QORISpecAttrKey_var QORMfToolViewManager::RecordKey(const QORISpecObject_var& main, const char* name) {
  return AttributeKeyOf(main, name);
}

QORISpecAttrKey_var QORMfToolViewManager::MakeRecord(const QORISpecObject_var& main, const char* name, bool list) {
  if (const auto key = RecordKey(main, name)) return key;
  if (!main) return {};
  // A list attribute holds the views, active views and deleted views; the current view is a single
  // string.
  const HRESULT added = list ? main->AddAttribute(name, QORAttr::List, QORAttr::String, QORAttr::Neutral)
                             : main->AddAttribute(name, QORAttr::String, QORAttr::Neutral);
  return SUCCEEDED(added) ? RecordKey(main, name) : QORISpecAttrKey_var();
}

void QORMfToolViewManager::AppendTo(const QORISpecObject_var& main, const char* name, const QORUnicodeString& view) {
  const auto key = MakeRecord(main, name, true);
  // No test is made for a view already present. Activating the same view twice leaves two entries,
  // which DeactivateView allows for.
  if (key) As<QORISpecAttrAccess>(main)->SetString(key, view, 0);
}

bool QORMfToolViewManager::Holds(const QORISpecObject_var& main, const char* name, const QORUnicodeString& view) {
  const auto key = RecordKey(main, name);
  return key && As<QORISpecAttrAccess>(main)->GetListOfStrings(key).Locate(view) != 0;
}

void QORMfToolViewManager::AddView(const QORUnicodeString& view) { AppendTo(MainBody(), kViews, view); }

void QORMfToolViewManager::GetViews(QORListValQORUnicodeString& views) {
  const auto main = MainBody();
  // Without a record the caller's list keeps what it held, so it should be passed in empty.
  if (const auto key = RecordKey(main, kViews)) views = As<QORISpecAttrAccess>(main)->GetListOfStrings(key);
}

HRESULT QORMfToolViewManager::GetCurrentView(QORUnicodeString& view) {
  const auto main = MainBody();
  const auto access = As<QORISpecAttrAccess>(main);
  if (!access) return E_FAIL;
  // The attribute may exist without a value, so both are tested before it is read.
  if (const auto current = RecordKey(main, kCurrentView); current && access->TestAttributeValue(current)) {
    view = access->GetString(current);
    return S_OK;
  }
  const auto views = RecordKey(main, kViews);
  if (!views || access->GetListSize(views) < 1) return E_FAIL;
  // Falls back on the first recorded view: with "Views" holding A and B and no current view set,
  // the answer is A. With no recorded view either, the call fails.
  view = access->GetString(views, 1);
  return S_OK;
}

void QORMfToolViewManager::SetCurrentView(const QORUnicodeString& view) {
  const auto main = MainBody();
  const auto key = MakeRecord(main, kCurrentView, false);
  if (!key) return;
  // Written before the warning goes out, so that a listener asking for the current view gets the
  // new one. The warning is sent even if the view was already current.
  As<QORISpecAttrAccess>(main)->SetString(key, view);
  WarnOfCurrentView(main, view);
}

void QORMfToolViewManager::WarnOfCurrentView(const QORISpecObject_var& main, const QORUnicodeString& view) {
  const auto dispatcher = As<QORIZviGlobalDispatcher>(main);
  if (!dispatcher) return;
  QORZvrWarning warning(view == MfUnfoldedView ? kUnfoldedViewWarning : kOtherViewWarning, dispatcher);
  QORZvrGlobalDispatcher::WarnListenersFromSpecifiedWarning(&warning);
}

void QORMfToolViewManager::ActivateView(const QORUnicodeString& view) {
  const auto main = MainBody();
  if (!main) return;
  AppendTo(main, kActiveViews, view);
  // A view activated again stops counting as deleted, but only when this setting is on; otherwise
  // IsDeletedView can still answer 1 for an active view.
  if (QORUILevelManager::IRD_VIEWDELETE()) RemoveFromDeleted(main, view);
  AskBodiesUpToDate(main);
}

void QORMfToolViewManager::RemoveFromDeleted(const QORISpecObject_var& main, const QORUnicodeString& view) {
  const auto key = RecordKey(main, kDeletedViews);
  if (!key) return;
  const auto access = As<QORISpecAttrAccess>(main);
  QORListValQORUnicodeString deleted = access->GetListOfStrings(key);
  // Written back only when the view was in the list, so the attribute is not touched for nothing.
  if (deleted.RemoveValue(view)) access->SetListOfStrings(key, deleted);
}

void QORMfToolViewManager::AskBodiesUpToDate(const QORISpecObject_var& main) {
  // Starts again from the part, so that all its direct bodies are asked and not just the main one.
  const auto mechanical = As<QORIMechanicalFeature>(main);
  const QORISpecObject_var part = mechanical ? mechanical->GetPart() : QORISpecObject_var();
  for (const auto& body : DirectChildren(part, QORIMechanicalTool::InterfaceName())) AskFeaturesUpToDate(body);
}

void QORMfToolViewManager::DeactivateView(const QORUnicodeString& view) {
  const auto main = MainBody();
  const auto key = RecordKey(main, kActiveViews);
  if (!key) return;
  const auto access = As<QORISpecAttrAccess>(main);
  QORListValQORUnicodeString active = access->GetListOfStrings(key);
  // Repeats go first, so that removing the value once is enough: A, B, A becomes A, B and then B.
  // If the view is not in the list, nothing is written and the repeats stay in the record.
  active.RemoveDuplicates();
  if (active.RemoveValue(view)) access->SetListOfStrings(key, active);
}

int QORMfToolViewManager::IsActiveView(const QORUnicodeString& view) {
  return Holds(MainBody(), kActiveViews, view) ? 1 : 0;
}

void QORMfToolViewManager::DeleteView(const QORUnicodeString& view) {
  const auto main = MainBody();
  if (!main) return;
  QORList<QORIZviDeleteGeom_var> deletable;
  for (const auto& child : DirectChildren(main, QORIZviDeleteGeom::InterfaceName()))
    deletable.Append(As<QORIZviDeleteGeom>(child));
  // Every geometry must agree before the first one is deleted. A single refusal returns with both
  // the geometry and the records unchanged.
  for (const auto& geometry : deletable)
    if (FAILED(geometry->CanDeleteGeom())) return;
  for (const auto& geometry : deletable) geometry->DeleteGeom();
  DeactivateView(view);
  // The view stays in the "Views" record, so GetViews and GetViewCount still include it; only this
  // record marks it as deleted.
  AppendTo(main, kDeletedViews, view);
}

int QORMfToolViewManager::IsDeletedView(const QORUnicodeString& view) {
  return Holds(MainBody(), kDeletedViews, view) ? 1 : 0;
}

int QORMfToolViewManager::GetViewCount() {
  const auto main = MainBody();
  const auto key = RecordKey(main, kViews);
  // Counts entries and not distinct names, since AddView does not look for repeats; 0 when no view
  // was ever recorded.
  return key ? As<QORISpecAttrAccess>(main)->GetListSize(key) : 0;
}

HRESULT QORMfToolViewManager::GetViewToUse(QORUnicodeString& name) { return GetCurrentView(name); }
