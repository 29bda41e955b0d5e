// What the bodies and geometrical sets of a workbench part answer about their content: the results they hold
// in a view, their features, and the bodies that their boolean operations bring in.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Bodies/QORIPrtBooleanOperation.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Visualization/QORViews.h"
#include "Workbench/Builder/Part.h"

using Workbench::Part;

namespace {

// The tests build a small part, ask a body or set through this helper or ContentOf, and compare
// the lists they get back. Where order or completeness is the rule, whole lists are compared;
// elsewhere Locate, which gives 0 for an absent object, tests membership. The HRESULT is checked
// in here, so a caller expecting a failure passes it as `expected` and may ignore the list. Tests
// that look for computed results update the part before asking.
QORListValQORBaseUnknown_var ResultsIn(const Workbench::Feature& body, const QORUnicodeString& view,
                                       HRESULT expected = S_OK) {
  QORListValQORBaseUnknown_var results;
  const auto request = As<QORIBodyRequest>(body.Spec());
  EXPECT_TRUE(request);
  if (request) {
    EXPECT_EQ(request->GetResultsInView(view, results), expected);
  }
  return results;
}

/// The feature that a body's result attribute designates.
QORISpecObject_var ResultOutOf(const QORISpecObject_var& body) {
  const auto access = As<QORISpecAttrAccess>(body);
  const auto key = access->GetAttrKey(MaResultOUT);
  // A body without the attribute gives a null handle and no test failure.
  return key ? access->GetSpecObject(key) : QORISpecObject_var();
}

// Takes no view: the content is what the body holds, whether or not any of it is shown as a
// result.
QORListValQORBaseUnknown_var ContentOf(const Workbench::Feature& body) {
  QORListValQORBaseUnknown_var content;
  const auto request = As<QORIZviUseBodyContent>(body.Spec());
  EXPECT_TRUE(request);
  if (request) {
    EXPECT_EQ(request->ListBodyContent(content), S_OK);
  }
  return content;
}

// Adds bodies that are not hybrid to what the workbench builder offers, for the tests on boolean
// operations between solid bodies.
class BodyRequests : public ::testing::Test {
 protected:
  /// A body of solids (not ordered) under the part, after `after`.
  QORISpecObject_var SolidBody(const wchar_t* name, const QORISpecObject_var& after) {
    QORISpecObject_var body;
    const auto factory = As<QORIMechanicalRootFactoryPriv>(part.Document()->Container("QORPrtCont"));
    EXPECT_EQ(factory->CreateBodyAfterDestination(name, after, false, body), S_OK);
    return body;
  }
  Part part;
};

TEST_F(BodyRequests, AnUnorderedSetShowsItsElementsInThe3DViewOnly) {
  const auto set = part.NewGeometricalSet();
  const auto p1 = part.Point({0, 0, 0});
  const auto p2 = part.Point({10, 0, 0});
  part.NewGeometricalSet();
  part.Update();

  const auto results = ResultsIn(set, MfDefault3DView);
  EXPECT_NE(results.Locate(p1.Spec()), 0);
  EXPECT_NE(results.Locate(p2.Spec()), 0);
  // A view that shows nothing, an unknown name and an empty name are not errors: ResultsIn still
  // expects S_OK, with an empty list.
  for (const auto& view : {MfUnfoldedView, MfViewForSimulation, QORUnicodeString(L"Other"), QORUnicodeString()})
    EXPECT_TRUE(ResultsIn(set, view).IsEmpty());
  EXPECT_EQ(ContentOf(set), (QORListValQORBaseUnknown_var{p1.Spec(), p2.Spec()})) << "the set inside is left out";
}

TEST_F(BodyRequests, AnOrderedSetUnderThePartShowsTheResultsOfItsVisibleChildren) {
  const auto set = part.NewGeometricalSet();
  // Turns the set into an ordered one before the point is added, so that the set answers under the
  // rules for ordered sets.
  ASSERT_EQ(As<QORIWFSTool>(set.Spec())->SetType(1), S_OK);
  const auto point = part.Point({0, 0, 0});
  part.Update();
  auto results = ResultsIn(set, MfDefault3DView);
  // The set is expected to list what the point itself gives as its result in this view, which need
  // not be the point feature, so the object is asked for and not assumed.
  const auto shown = As<QORIMfViewResult>(point.Spec())->GetResultInView(MfDefault3DView);
  ASSERT_TRUE(shown);
  EXPECT_NE(results.Locate(shown), 0);
  // RemoveDuplicates returns how many entries it took out; 0 means that nothing was listed twice.
  EXPECT_EQ(results.RemoveDuplicates(), 0);
}

TEST_F(BodyRequests, AnOrderedSetInsideAnotherSetFails) {
  const auto factory = As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
  QORISpecObject_var outer, inner;
  ASSERT_EQ(factory->CreateOrderedGeometricalSet(L"Outer", part.MainBody(), outer, 0), S_OK);
  ASSERT_EQ(factory->CreateOrderedGeometricalSet(L"Inner", outer, inner, 1), S_OK);
  // Confirms the nesting first, so that the failure below can be put down to the set lying inside
  // another one.
  ASSERT_TRUE(inner->GetFather() == outer);
  // The check is the E_FAIL passed to the helper; the returned list is of no interest.
  ResultsIn(Workbench::Feature(inner), MfDefault3DView, E_FAIL);
}

TEST_F(BodyRequests, ABodyShowsItsSketchesAndListsItsFeatures) {
  const auto sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
  const auto pad = part.Pad(sketch, 20);
  const auto body = Workbench::Feature(part.MainBody());
  part.NewGeometricalSet();
  part.Update();

  const auto content = ContentOf(body);
  EXPECT_NE(content.Locate(sketch.Spec()), 0);
  EXPECT_NE(content.Locate(pad.Spec()), 0);
  // The content is made of features: nothing in it may itself be a QORIBasicTool.
  for (const auto& object : content) EXPECT_FALSE(As<QORIBasicTool>(object));

  const auto results = ResultsIn(body, MfDefault3DView);
  // The pad is in the content above but not in the results, so neither list can stand in for the
  // other.
  EXPECT_EQ(results.Locate(pad.Spec()), 0) << "a shape feature outside a user feature is no result";
  EXPECT_TRUE(ResultsIn(body, MfUnfoldedView).IsEmpty()) << "no sketch is looked for in the unfolded view";
  EXPECT_TRUE(ResultsIn(body, QORUnicodeString()).IsEmpty());
}

TEST_F(BodyRequests, AnOrderedBodyShowsItsResultOnceAndFirst) {
  part.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
  // The pocket follows the pad, so the body holds two solids in a row and the test can tell the
  // last one from the earlier one.
  part.Pocket(part.NewSketch(Workbench::Profile().Circle(20, 25, 8), 1), 10);
  part.Update();
  const auto result = ResultOutOf(part.MainBody());
  ASSERT_TRUE(result);
  // Comparing with a list of one entry also rules out the earlier pad and the pocket's sketch.
  EXPECT_EQ(ResultsIn(Workbench::Feature(part.MainBody()), MfDefault3DView), (QORListValQORBaseUnknown_var{result}))
      << "the last solid is the body's result: listed once";
  EXPECT_TRUE(ResultsIn(Workbench::Feature(part.MainBody()), MfViewForSimulation).IsEmpty());
}

TEST_F(BodyRequests, ASolidBodyShowsItsResultItsSketchesAndThoseOfTheBodiesItsBooleansBringIn) {
  const auto first = SolidBody(L"First", part.MainBody());
  part.WorkIn(first);
  const auto sketch = part.NewSketch(Workbench::Rectangle(0, 0, 10, 10));
  part.Pad(sketch, 30);
  const auto second = SolidBody(L"Second", first);
  part.WorkIn(second);
  const auto inner = part.NewSketch(Workbench::Rectangle(5, 5, 20, 20));
  part.Pad(inner, 30);
  // Going back to the first body decides which one the boolean operation lies in, and so which
  // body brings in the other.
  part.WorkIn(first);
  part.Boolean(Workbench::Feature(second), Part::Operation::Union);
  part.Update();

  const auto result = ResultOutOf(first);
  ASSERT_TRUE(result);
  // The order is part of the rule: the body's own result, then its own sketch, then the sketch of
  // the body brought in. The second body's result is missing because it is not listed by the
  // first.
  EXPECT_EQ(ResultsIn(Workbench::Feature(first), MfDefault3DView),
            (QORListValQORBaseUnknown_var{result, sketch.Spec(), inner.Spec()}));
  EXPECT_EQ(ResultsIn(Workbench::Feature(first), MfViewForSimulation),
            (QORListValQORBaseUnknown_var{sketch.Spec(), inner.Spec()}))
      << "a result out only in the 3D view";
  EXPECT_TRUE(ResultsIn(Workbench::Feature(first), MfUnfoldedView).IsEmpty()) << "no sketch in the unfolded view";
  EXPECT_TRUE(ResultsIn(Workbench::Feature(first), L"Unfolded").IsEmpty()) << "the old name of the unfolded view";
  EXPECT_TRUE(ResultsIn(Workbench::Feature(first), QORUnicodeString()).IsEmpty()) << "no view to convert";
  // Being consumed by a boolean does not change what the second body answers for itself: its own
  // result and its own sketch.
  EXPECT_EQ(ResultsIn(Workbench::Feature(second), MfDefault3DView),
            (QORListValQORBaseUnknown_var{ResultOutOf(second), inner.Spec()}));
}

TEST_F(BodyRequests, BooleansBringInTheirBodiesAtEveryLevelEachVisitedOnce) {
  part.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
  const auto outer = SolidBody(L"Outer", part.MainBody());
  part.WorkIn(outer);
  part.Pad(Workbench::Rectangle(0, 0, 10, 10), 50);
  const auto middle = SolidBody(L"Middle", outer);
  part.WorkIn(middle);
  part.Pad(Workbench::Rectangle(20, 20, 30, 30), 50);
  const auto inner = SolidBody(L"Inner", middle);
  part.WorkIn(inner);
  part.Pad(Workbench::Rectangle(25, 25, 28, 28), 60);
  part.WorkIn(middle);
  // The operations are built from the inside out: `inner` is joined while working in `middle`, and
  // `middle` then in `outer`. This gives a chain of two levels under `outer`.
  const auto innerOperation = part.Boolean(Workbench::Feature(inner), Part::Operation::Union);
  part.WorkIn(outer);
  const auto middleOperation = part.Boolean(Workbench::Feature(middle), Part::Operation::Union);
  part.Update();
  // The link can also be read from the other end: a consumed solid body names the operation that
  // uses it.
  ASSERT_TRUE(As<QORIMechanicalTool>(middle)->GetBooleanOperation() == middleOperation.Spec());

  QORListValQORISpecObject_var operated;
  As<QORIUserViewComponents>(outer)->ListOperatedBodies(operated);
  // `outer` has a boolean on `middle` alone; `inner` is in the list because the search goes on
  // into `middle`, and it comes after the body that led to it.
  EXPECT_EQ(operated, (QORListValQORISpecObject_var{middle, inner}));
  QORListValQORISpecObject_var none;
  // `inner` is consumed but has no boolean of its own, so its list is empty: the search goes down,
  // not up.
  As<QORIUserViewComponents>(inner)->ListOperatedBodies(none);
  EXPECT_TRUE(none.IsEmpty());

  QORListValQORISpecObject_var operations;
  As<QORIUserViewComponents>(outer)->ListViewComponents(QORIPrtBooleanOperation::InterfaceName(), operations);
  // The operations come in the same order as the bodies: the one in `outer` before the one found
  // inside `middle`.
  EXPECT_EQ(operations, (QORListValQORISpecObject_var{middleOperation.Spec(), innerOperation.Spec()}));
}

TEST_F(BodyRequests, ASolidBodyShowsTheFeaturesInsideItsUserFeatures) {
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  const auto up = part.Line({0, 0, 0}, {0, 0, 1});
  const auto body = SolidBody(L"Body", part.MainBody());
  part.WorkIn(body);
  const auto instance = part.ExtrusionUserFeature(surface, up, 3);
  part.Update();
  // ResultOutOf works on a user feature as well, since it needs nothing but the result attribute.
  const QORISpecObject_var extrusion = ResultOutOf(instance.Spec());
  ASSERT_TRUE(extrusion);
  // The extrusion must lie one level below the instance; otherwise the checks below could not tell
  // a feature inside the user feature from one directly in the body.
  ASSERT_TRUE(extrusion->GetFather() == instance.Spec());

  const auto results = ResultsIn(Workbench::Feature(body), MfDefault3DView);
  EXPECT_NE(results.Locate(extrusion), 0) << "the extrusion lies inside the user feature";
  EXPECT_EQ(results.Locate(instance.Spec()), 0) << "the instance itself lies in the body";
  EXPECT_EQ(results.Locate(surface.Spec()), 0) << "so does its input";
}

}  // namespace
