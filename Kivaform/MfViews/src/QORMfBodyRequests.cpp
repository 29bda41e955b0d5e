// What a body or a geometrical set answers about its content: its results in a view, ordered or not, the
// features it contains, and the bodies and components that its boolean operations bring in.

#include "Kivaform/MfViews/QORMfBodyRequests.h"

#include <memory>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Product/QORISketch.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Visualization/QORIZviExportVisu.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/MF0STARTUP/QORKivaInternalServices.h"
#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrServices/QORZvrSetServices.h"
#include "Kivaform/QORZvrServices/QORZvrToolForVisu.h"

// Builds lists by walking the feature tree and appending to the list the caller passes in. Both
// GetResultsInView methods convert the view name, then branch on IsOrderedSet: an ordered
// container leaves the walk to GetVisibleChildrenInLinearBody and takes each child's own result in
// the view, while an unordered one is walked here, with the visualization children of its sketches
// and features added. The unordered body also needs the bodies behind its boolean operations,
// which it gets from ListOperatedBodies of QORIUserViewComponents. No state outlives a call.
QOR_REGISTER(QORMfWfsToolRequest).Kind(2).Extends("WFSTool").Answers<QORIBodyRequest, QORIZviUseBodyContent>();
QOR_REGISTER(QORMfPrtToolRequest)
    .Kind(2)
    .Extends("MechanicalTool", "HybridBody")
    .Answers<QORIBodyRequest, QORIZviUseBodyContent>();
// Extends the same late types as QORMfPrtToolRequest, whose UnorderedBodyResults reaches it
// through As<QORIUserViewComponents>.
QOR_REGISTER(QORMfToolUserViewComponents)
    .Kind(4)
    .Extends("MechanicalTool", "HybridBody")
    .Answers<QORIUserViewComponents>();

namespace {
/// The build modes asked of the visible children of an ordered set and of an ordered body.
constexpr QORZvrBuildRepMode kOrderedSetBuildMode = 257;
constexpr QORZvrBuildRepMode kOrderedBodyBuildMode = 1;
constexpr int kVisitedBuckets = 30;
/// The visibility states that a set gives its children.
constexpr int kPublicChild = 0;
// A child in this state has its own geometrical children queued too. Every state other than 0 must
// pass ListedWhenHidden before the child is listed.
constexpr int kPrivateHoldingPublic = 2;

/// The features of a body: its direct mechanical features that are neither bodies nor sets.
void ListFeaturesOf(const QORBaseUnknown_var& body, QORListValQORBaseUnknown_var& content) {
  for (const auto& child : DirectChildren(body, QORIZviMechanicalFeature::InterfaceName()))
    if (!As<QORIBasicTool>(child)) content.Append(child);
}

/// What the visualization shows along with a sketch, a user feature or a geometrical feature: the two lists
/// of its visualization children in the 3D view, or, for a sketch without them, its 2D outputs.
void AppendVisuChildren(const QORBaseUnknown_var& child, QORListValQORBaseUnknown_var& results) {
  const bool sketch = static_cast<bool>(As<QORISketch>(child));
  const auto feature = As<QORISpecObject>(child);
  const bool shown = QORZviUdfServices::IsAUserFeature(child) == S_OK ||
                     (feature && (feature->IsSubTypeOf("WFSGeom") || feature->IsSubTypeOf("MechanicalShapeFeature") ||
                                  feature->IsSubTypeOf("AxisSystem"))) ||
                     sketch;
  const auto visu = As<QORIVisuChildren>(child);
  if (!shown || !visu) return;
  // Filled apart from the results, so that a failing call leaves nothing half-written in them.
  auto before = std::make_unique<QORListValQORBaseUnknown_var>();
  auto after = std::make_unique<QORListValQORBaseUnknown_var>();
  if (SUCCEEDED(visu->GetChildrenToVisualizeBeforeAndAfterMyRep(MfDefault3DView, *before, *after))) {
    // Both lists land after the child itself, since the callers append the child first.
    results.Append(*before);
    results.Append(*after);
  } else if (sketch && As<QORIDescendants>(child)) {
    // Reached only when the call above fails; a sketch that succeeds with two empty lists adds
    // nothing.
    for (const auto& output : DirectChildren(child, QORI2DOutput::InterfaceName())) results.Append(output);
  }
}

/// The results in the view of the visible children that answer their view results.
void AppendViewResults(const QORListValQORBaseUnknown_var& children, const QORUnicodeString& view,
                       QORListValQORBaseUnknown_var& results) {
  for (const auto& child : children) {
    const auto viewResult = As<QORIMfViewResult>(child);
    // A child that does not answer QORIMfViewResult, or that has no result in this view, is
    // dropped without an error.
    const QORISpecObject_var result = viewResult ? viewResult->GetResultInView(view) : QORISpecObject_var();
    if (result) results.Append(result);
  }
}

/// Whether a hidden child of an unordered set is still listed: only when it says it lies in the geometry.
bool ListedWhenHidden(const QORBaseUnknown_var& child) {
  const auto geometry = As<QORIInGeometry>(child);
  return geometry && SUCCEEDED(geometry->IsInGeometry());
}

/// Appends the visualization children of a body, keeping only those inside a user feature and moving the
/// sketches to their own list.
void SplitVisuChildren(const QORBaseUnknown_var& body, const QORUnicodeString& view,
                       QORListValQORBaseUnknown_var& sketches, QORListValQORBaseUnknown_var& results) {
  QORListValQORBaseUnknown_var children;
  if (FAILED(QORZvrToolForVisu::GetVisuChildren(body, children, view, 0))) return;
  for (const auto& child : children) {
    // The sketch test comes first, so a sketch inside a user feature goes to the sketches and not
    // to the results. Any other child whose father is not a user feature is left out.
    if (As<QORISketch>(child))
      sketches.Append(child);
    else if (As<QORIUdfFeature>(FatherOf(child)))
      results.Append(child);
  }
}

/// The body that a component names when it is a boolean operation operating a mechanical tool.
QORISpecObject_var OperatedTool(const QORISpecObject_var& component) {
  // Null comes back in three cases: the component is no boolean operation, it names no body, or
  // the body is not a mechanical tool. Callers then go on with the component itself or skip it.
  const auto operation = As<QORIPrtBooleanOperation>(component);
  const QORISpecObject_var body = operation ? operation->GetBody() : QORISpecObject_var();
  return As<QORIMechanicalTool>(body) ? body : QORISpecObject_var();
}

void AppendWhenAnswering(const QORISpecObject_var& object, const char* interfaceName,
                         QORListValQORISpecObject_var& list) {
  if (object && QORMfAnalysisTerms::Answer(object.Get(), interfaceName)) list.Append(object);
}

// Lists what the body's components hold, depth first, going through boolean operations into the
// bodies they name. With an operation Op naming body B, which holds a feature P without
// descendants, the list becomes Op, P, B, provided that each answers the interface.
void VisitViewComponents(const QORISpecObject_var& body, const char* interfaceName, QORBrpBucketTable& visited,
                         QORListValQORISpecObject_var& list) {
  int seen = 0;
  const std::uint32_t id = QORMfBRepServices::GetDiezele(body);
  if (visited.Find(id, seen)) return;
  // Marked before the loop, so that a body reached again from its own components ends the
  // recursion instead of restarting it.
  visited.Put(id, 1);
  for (QORISpecObject_var component : body->ListComponents(QORISpecObject::InterfaceName())) {
    if (const QORISpecObject_var named = OperatedTool(component)) {
      AppendWhenAnswering(component, interfaceName, list);
      // From here on the operated body takes the place of the operation, which has just had its
      // own chance to be listed.
      component = named;
    }
    if (const auto descendants = As<QORIDescendants>(component)) {
      // A component that does not answer QORIUserViewComponents gives all its children at once;
      // one that does is visited in turn, so that its own operations are followed too.
      if (!As<QORIUserViewComponents>(component))
        list.Append(descendants->GetAllChildren(interfaceName));
      else
        VisitViewComponents(component, interfaceName, visited, list);
    }
    // Comes after the descent, so a container follows its content in the list.
    AppendWhenAnswering(component, interfaceName, list);
  }
}
}  // namespace

// The geometrical set.

HRESULT QORMfWfsToolRequest::ListBodyContent(QORListValQORBaseUnknown_var& content) {
  ListFeaturesOf(QORBaseUnknown_var(Identity()), content);
  return S_OK;
}

HRESULT QORMfWfsToolRequest::GetResultsInView(const QORUnicodeString& view, QORListValQORBaseUnknown_var& results) {
  QORUnicodeString converted;
  // Another view, or a name that cannot be converted, is not an error: the caller gets S_OK and an
  // unchanged list.
  if (FAILED(QORMfViewDefs::ConvertOldViewName(view, converted)) || converted != MfDefault3DView) return S_OK;
  if (IsOrderedSet(Identity())) return OrderedSetResults(converted, results);
  UnorderedSetResults(results);
  return S_OK;
}

HRESULT QORMfWfsToolRequest::OrderedSetResults(const QORUnicodeString& view, QORListValQORBaseUnknown_var& results) {
  const QORBaseUnknown_var set(Identity());
  // An ordered set gives results only directly under a part; anywhere else the call fails before
  // the list is touched.
  if (!As<QORIPrtPart>(FatherOf(set))) return E_FAIL;
  std::unique_ptr<QORListValQORBaseUnknown_var> owned;
  const HRESULT status = QORZvrToolForVisu::GetVisibleChildrenInLinearBody(
      set, owned, view, kOrderedSetBuildMode, nullptr, nullptr, nullptr, nullptr, QORBaseUnknown_var());
  if (SUCCEEDED(status) && owned) {
    AppendViewResults(*owned, view, results);
    // Works on the whole list, including entries the caller had put there before the call.
    results.RemoveDuplicates();
  }
  // The status of the walk is passed on, whereas OrderedBodyResults turns a failed walk into S_OK.
  return status;
}

// Walks a work list that grows on the way. With children A (state 0) and B (state 2, holding B1 in
// state 0), the work list goes from A, B to A, B, B1; the results get A, then B only if it lies in
// the geometry, then B1, each followed by its visualization children.
void QORMfWfsToolRequest::UnorderedSetResults(QORListValQORBaseUnknown_var& results) {
  const QORBaseUnknown_var set(Identity());
  QORListValQORBaseUnknown_var work;
  for (const auto& child : DirectChildren(set, QORI3DGeometricalElement::InterfaceName())) work.Append(child);
  const auto visibility = As<QORISpecVisibleChild>(set);
  // Indexed with the size read again at each turn, because the loop appends to the list it walks;
  // positions start at 1.
  for (int position = 1; position <= work.Size(); ++position) {
    const QORBaseUnknown_var child = work[position];
    bool listed = true;
    if (visibility) {
      // Starts as public, so a child counts as shown if the call below leaves the state alone.
      // Inner children are also asked of this set and not of their direct father.
      int state = kPublicChild;
      visibility->GetChildStatus(0, child.Get(), &state);
      if (state == kPrivateHoldingPublic)
        for (const auto& inner : DirectChildren(child, QORI3DGeometricalElement::InterfaceName())) work.Append(inner);
      listed = state == kPublicChild || ListedWhenHidden(child);
    }
    if (!listed) continue;
    results.Append(child);
    AppendVisuChildren(child, results);
  }
}

// The body.

HRESULT QORMfPrtToolRequest::ListBodyContent(QORListValQORBaseUnknown_var& content) {
  ListFeaturesOf(QORBaseUnknown_var(Identity()), content);
  return S_OK;
}

HRESULT QORMfPrtToolRequest::GetResultsInView(const QORUnicodeString& view, QORListValQORBaseUnknown_var& results) {
  const QORISpecObject_var body = As<QORISpecObject>(Identity());
  const QORISpecObject_var resultOut =
      body ? QORKivaInternalServices::GetToolResultOut(body, view) : QORISpecObject_var();
  // Looked up with the name as given and appended before the conversion, so that the body's result
  // out is delivered even when the name does not convert or the view gets nothing else.
  if (resultOut) results.Append(resultOut);
  QORUnicodeString converted;
  if (FAILED(QORMfViewDefs::ConvertOldViewName(view, converted))) return S_OK;
  // The unordered case is handed every converted view and turns away the unfolded one itself; the
  // ordered case is reached for the default 3D view alone.
  if (!IsOrderedSet(Identity())) {
    UnorderedBodyResults(converted, results);
    return S_OK;
  }
  if (converted != MfDefault3DView) return S_OK;
  return OrderedBodyResults(converted, resultOut, results);
}

void QORMfPrtToolRequest::UnorderedBodyResults(const QORUnicodeString& view, QORListValQORBaseUnknown_var& results) {
  const QORBaseUnknown_var body(Identity());
  QORListValQORBaseUnknown_var sketches;
  // In the unfolded view the result out appended by GetResultsInView is all that an unordered body
  // shows.
  if (view == MfUnfoldedView) return;
  if (As<QORIDescendants>(body)) SplitVisuChildren(body, view, sketches, results);
  QORListValQORISpecObject_var operated;
  // ListOperatedBodies goes down through nested operations, so one loop over this list covers the
  // bodies at every depth.
  if (const auto components = As<QORIUserViewComponents>(body)) components->ListOperatedBodies(operated);
  for (const auto& other : operated) {
    if (!As<QORIDescendants>(other)) continue;
    for (const auto& sketch : DirectChildren(other, QORISketch::InterfaceName())) sketches.Append(sketch);
    SplitVisuChildren(other, view, sketches, results);
  }
  // The same sketch can arrive both as a direct child and as a visualization child of an operated
  // body. Removing repeats here keeps its own visualization children from being appended twice.
  sketches.RemoveDuplicates();
  for (const auto& sketch : sketches) {
    results.Append(sketch);
    AppendVisuChildren(sketch, results);
  }
}

HRESULT QORMfPrtToolRequest::OrderedBodyResults(const QORUnicodeString& view, const QORISpecObject_var& resultOut,
                                                QORListValQORBaseUnknown_var& results) {
  const QORBaseUnknown_var body(Identity());
  const QORISpecObject_var father = FatherOf(body);
  if (!As<QORIPrtPart>(father) && !As<QORIPrtBooleanOperation>(father)) {
    // Empties the whole list, so the result out appended by the caller does not survive the
    // failure.
    results.RemoveAll();
    return E_FAIL;
  }
  std::unique_ptr<QORListValQORBaseUnknown_var> owned;
  const HRESULT status = QORZvrToolForVisu::GetVisibleChildrenInLinearBody(
      body, owned, view, kOrderedBodyBuildMode, nullptr, nullptr, nullptr, nullptr, QORBaseUnknown_var());
  // The result out is already in the list, so it is taken out of the children before they are
  // asked for their results.
  if (resultOut && owned) owned->RemoveValue(resultOut);
  // A failed walk still succeeds for the caller, who keeps the result out if there was one.
  if (FAILED(status) || !owned) return S_OK;
  const auto descendants = As<QORIDescendants>(body);
  for (const auto& child : *owned) {
    const auto viewResult = As<QORIMfViewResult>(child);
    const QORISpecObject_var result = viewResult ? viewResult->GetResultInView(view) : QORISpecObject_var();
    if (!result) continue;
    const auto behavior = As<QORIMf3DBehavior>(result);
    // A position of 1 or more means that the solid is a direct child of this body. With a result
    // out R, such a solid S and a wireframe W, the list ends as R, W; without a result out it ends
    // as S, W.
    const bool directSolid =
        behavior && behavior->IsASolid() == S_OK && descendants && descendants->GetPosition(result) >= 1;
    if (directSolid && resultOut) continue;
    results.Append(result);
  }
  results.RemoveDuplicates();
  return S_OK;
}

// The components that boolean operations bring in.

void QORMfToolUserViewComponents::ListOperatedBodies(QORListValQORISpecObject_var& list) {
  const auto body = As<QORISpecObject>(Identity());
  if (!body) return;
  for (const auto& component : body->ListComponents(QORISpecObject::InterfaceName())) {
    const QORISpecObject_var named = OperatedTool(component);
    const auto tool = As<QORIMechanicalTool>(named);
    // The body must name this same component as its boolean operation; a body tied to another
    // operation is skipped.
    if (!tool || !(tool->GetBooleanOperation() == component)) continue;
    list.Append(named);
    // Appends to the same list, so each operated body stands before those it operates itself.
    if (const auto components = As<QORIUserViewComponents>(named)) components->ListOperatedBodies(list);
  }
}

void QORMfToolUserViewComponents::ListViewComponents(const char* interfaceName, QORListValQORISpecObject_var& list) {
  const auto body = As<QORISpecObject>(Identity());
  if (!body) return;
  // Created for each call, so bodies visited for one request do not hide anything from the next.
  // The starting body is marked but not listed on its own account.
  QORBrpBucketTable visited(kVisitedBuckets);
  VisitViewComponents(body, interfaceName, visited, list);
}
