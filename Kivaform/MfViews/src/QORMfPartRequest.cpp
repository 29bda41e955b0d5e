// What the host asks a part about its bodies: its main body, its root bodies and geometrical sets, the event
// of a change of its direct bodies, and the bodies that belong to a view.

#include "Kivaform/MfViews/QORMfPartRequest.h"

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIZviGeometricalSet.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Visualization/QORIMechanicalVisu.h"
#include "Host/Modeler/Visualization/QORIMfViewManager.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QORZVServicesForVisu.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"

// Answers by collecting the part's direct bodies or its geometrical sets in a local list, passing
// that list through FilterBodiesForView, and appending what is left to the caller's list. The
// filter removes something only for the unfolded view, where a body must list that view or carry
// one of the unfolding attributes. GetPartMainBody and ListShownBasicTools ignore the view and do
// not filter.
QOR_REGISTER(QORMfPartRequest).Kind(2).Extends("MechanicalPart").Answers<QORIPartRequest>();

namespace {
constexpr const char* kBodiesChangeEvent = "DirectBodiesChange";
/// The attributes that keep a body in the unfolded view whatever views it lists.
constexpr const char* kUnfoldingAttributes[] = {"ResultOUT_TwbFP", "TWB_ExtensionFP_AttribShapeOut", "CurView"};

/// The sets directly under each unordered object of the list go to the result, each followed by the sets
/// found under them and under the bodies there.
void CollectSetsUnder(const QORListValQORISpecObject_var& objects, QORListValQORISpecObject_var& sets) {
  for (const auto& object : objects) {
    const auto descendants = As<QORIDescendants>(object);
    // An ordered set still appears in the result, appended by the level above; only its content is
    // left out.
    if (!descendants || QORZvrSetServices::IsAnOrderedSet(object, 0) == S_OK) continue;
    QORListValQORISpecObject_var inner;
    for (const auto& child : descendants->GetDirectChildren(QORIZviGeometricalSet::InterfaceName())) {
      // Sets on one level come before those nested deeper. With S1 and S2 under the part and S3
      // inside S1, the result is S1, S2, S3.
      sets.Append(child);
      inner.Append(child);
    }
    // Bodies are searched for sets but do not go into the result. The recursion ends when a level
    // holds neither.
    inner.Append(descendants->GetDirectChildren(QORIMechanicalTool::InterfaceName()));
    if (!inner.IsEmpty()) CollectSetsUnder(inner, sets);
  }
}

bool ListsUnfoldedView(const QORISpecObject_var& body) {
  const auto views = As<QORIMfViewManager>(body);
  if (!views) return false;
  QORListValQORUnicodeString names;
  views->GetViews(names);
  // Locate gives a position starting at 1, and 0 when the name is absent. For bodies served by
  // QORMfToolViewManager the names come from the part's main body, so all bodies of one part give
  // the same answer here.
  return names.Locate(MfUnfoldedView) != 0;
}

bool HasUnfoldingAttribute(const QORISpecObject_var& body) {
  const auto access = As<QORISpecAttrAccess>(body);
  if (!access) return false;
  // Only the presence of the attribute counts, not its value: a main body that was given a current
  // view has "CurView" and so passes, whichever view that is.
  for (const char* name : kUnfoldingAttributes)
    if (access->GetAttrKey(name)) return true;
  return false;
}

bool BelongsToUnfoldedView(const QORISpecObject_var& body) {
  return ListsUnfoldedView(body) || HasUnfoldingAttribute(body);
}
}  // namespace

QORListValQORISpecObject_var QORMfPartRequest::DirectChildren(const char* interfaceName) const {
  const auto descendants = As<QORIDescendants>(Identity());
  return descendants ? descendants->GetDirectChildren(interfaceName) : QORListValQORISpecObject_var();
}

QORListValQORISpecObject_var QORMfPartRequest::CollectGeometricalSets() const {
  QORListValQORISpecObject_var sets;
  const auto part = As<QORISpecObject>(Identity());
  // The search starts from the part itself, which is not put in the result; a part that is an
  // ordered set would give an empty list.
  if (part) CollectSetsUnder(QORListValQORISpecObject_var{part}, sets);
  return sets;
}

HRESULT QORMfPartRequest::GetPartMainBody(const QORUnicodeString&, QORBaseUnknown_var& body) {
  const auto part = As<QORIPrtPart>(Identity());
  // A missing part or main body gives a null body, still with S_OK, so the caller must test the
  // body and not the status.
  body = part ? part->GetMainTool() : QORBaseUnknown_var();
  return S_OK;
}

HRESULT QORMfPartRequest::ListRootBodies(const QORUnicodeString& view, QORListValQORBaseUnknown_var& bodies) {
  QORListValQORISpecObject_var tools = DirectChildren(QORIMechanicalTool::InterfaceName());
  // Filters the local list, so entries already in the caller's list are not affected.
  FilterBodiesForView(view, tools);
  for (const auto& tool : tools) {
    const auto mechanical = As<QORIMechanicalTool>(tool);
    // A body used by a boolean operation is no root.
    if (mechanical && !mechanical->GetBooleanOperation()) bodies.Append(tool);
  }
  return S_OK;
}

HRESULT QORMfPartRequest::ListGeometricalSets(const QORUnicodeString& view, QORListValQORBaseUnknown_var& sets) {
  QORListValQORISpecObject_var collected = CollectGeometricalSets();
  FilterBodiesForView(view, collected);
  for (const auto& set : collected) sets.Append(set);
  return S_OK;
}

HRESULT QORMfPartRequest::ListSetsAndOperatedBodies(const QORUnicodeString& view,
                                                    QORListValQORBaseUnknown_var& bodies) {
  QORListValQORISpecObject_var candidates = DirectChildren(QORIMechanicalTool::InterfaceName());
  candidates.Append(CollectGeometricalSets());
  FilterBodiesForView(view, candidates);
  for (const auto& candidate : candidates) {
    const QORBaseUnknown_var object = candidate;
    // Sets pass as they are; a body passes only when a boolean operation refers to it, which
    // leaves out the roots.
    if (As<QORIZviGeometricalSet>(candidate) || QORZVServicesForVisu::GetBooleanOperationWithReferencedBody(object))
      bodies.Append(object);
  }
  return S_OK;
}

HRESULT QORMfPartRequest::ListShownBasicTools(const QORUnicodeString&, QORListValQORBaseUnknown_var& tools) {
  // Starts from an empty list, unlike the other listing methods here, which add to what the caller
  // has.
  tools.RemoveAll();
  for (const auto& tool : DirectChildren(QORIBasicTool::InterfaceName())) {
    const auto visu = As<QORIMechanicalVisu>(tool);
    // Only a status of 0 hides a tool; one that does not answer QORIMechanicalVisu is kept.
    if (visu && visu->GetVisuStatus() == 0) continue;
    tools.Append(tool);
  }
  return S_OK;
}

const char* QORMfPartRequest::GetBodiesChangeEventName() { return kBodiesChangeEvent; }

HRESULT QORMfPartRequest::FilterBodiesForView(const QORUnicodeString& view, QORListValQORISpecObject_var& bodies) {
  QORUnicodeString converted;
  if (FAILED(QORMfViewDefs::ConvertOldViewName(view, converted)) || converted != MfUnfoldedView) return S_OK;
  // Goes backwards because a removal shifts the entries behind it: when position 2 of 3 goes, the
  // old third becomes the second, and it has already been tested.
  for (int position = bodies.Size(); position >= 1; --position)
    if (!BelongsToUnfoldedView(bodies[position])) bodies.RemovePosition(position);
  return S_OK;
}
