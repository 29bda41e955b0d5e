// What the bodies and geometrical sets of a workbench part answer about their content: the results they hold
// in a view, their features, and the bodies that their boolean operations bring in.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Modeler/QORIBodyRequest.h"
#include "Host/Modeler/QORIMechanicalRootFactory.h"
#include "Host/Modeler/QORIMechanicalTool.h"
#include "Host/Modeler/QORIMfViewResult.h"
#include "Host/Modeler/QORIPrtBooleanOperation.h"
#include "Host/Modeler/QORIWFSTool.h"
#include "Host/Visualization/QORViews.h"
#include "Workbench/Builder/Part.h"

using Workbench::Part;

namespace {

QORBaseUnknown_var Unknown(const QORISpecObject_var& object) { return QORBaseUnknown_var(object.Get()); }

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

QORListValQORBaseUnknown_var ContentOf(const Workbench::Feature& body) {
  QORListValQORBaseUnknown_var content;
  const auto request = As<QORIZviUseBodyContent>(body.Spec());
  EXPECT_TRUE(request);
  if (request) {
    EXPECT_EQ(request->ListBodyContent(content), S_OK);
  }
  return content;
}

class BodyRequests : public ::testing::Test {
 protected:
  Part part;
};

TEST_F(BodyRequests, AnUnorderedSetShowsItsElementsInThe3DViewOnly) {
  const auto set = part.NewGeometricalSet();
  const auto p1 = part.Point({0, 0, 0});
  const auto p2 = part.Point({10, 0, 0});
  part.NewGeometricalSet();
  part.Update();

  const auto results = ResultsIn(set, MfDefault3DView);
  EXPECT_NE(results.Locate(Unknown(p1.Spec())), 0);
  EXPECT_NE(results.Locate(Unknown(p2.Spec())), 0);
  for (const auto& view : {MfUnfoldedView, MfViewForSimulation, QORUnicodeString(L"Other"), QORUnicodeString()})
    EXPECT_TRUE(ResultsIn(set, view).IsEmpty());
  EXPECT_EQ(ContentOf(set), (QORListValQORBaseUnknown_var{Unknown(p1.Spec()), Unknown(p2.Spec())}))
      << "the set inside is left out";
}

TEST_F(BodyRequests, AnOrderedSetUnderThePartShowsTheResultsOfItsVisibleChildren) {
  const auto set = part.NewGeometricalSet();
  ASSERT_EQ(As<QORIWFSTool>(set.Spec())->SetType(1), S_OK);
  const auto point = part.Point({0, 0, 0});
  part.Update();
  auto results = ResultsIn(set, MfDefault3DView);
  const auto shown = As<QORIMfViewResult>(point.Spec())->GetResultInView(MfDefault3DView);
  ASSERT_TRUE(shown);
  EXPECT_NE(results.Locate(Unknown(shown)), 0);
  EXPECT_EQ(results.RemoveDuplicates(), 0);
}

TEST_F(BodyRequests, AnOrderedSetInsideAnotherSetFails) {
  const auto factory = As<QORIMechanicalRootFactory>(part.Document()->Container("QORPrtCont"));
  QORISpecObject_var outer, inner;
  ASSERT_EQ(factory->CreateOrderedGeometricalSet(L"Outer", part.MainBody(), outer, 0), S_OK);
  ASSERT_EQ(factory->CreateOrderedGeometricalSet(L"Inner", outer, inner, 1), S_OK);
  ASSERT_TRUE(inner->GetFather() == outer);
  ResultsIn(Workbench::Feature(inner), MfDefault3DView, E_FAIL);
}

TEST_F(BodyRequests, ABodyShowsItsSketchesAndListsItsFeatures) {
  const auto sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50));
  const auto pad = part.Pad(sketch, 20);
  const auto body = Workbench::Feature(part.MainBody());
  part.NewGeometricalSet();
  part.Update();

  const auto content = ContentOf(body);
  EXPECT_NE(content.Locate(Unknown(sketch.Spec())), 0);
  EXPECT_NE(content.Locate(Unknown(pad.Spec())), 0);
  for (const auto& object : content) EXPECT_FALSE(As<QORIBasicTool>(object));

  const auto results = ResultsIn(body, MfDefault3DView);
  EXPECT_EQ(results.Locate(Unknown(pad.Spec())), 0) << "a shape feature outside a user feature is no result";
  EXPECT_TRUE(ResultsIn(body, MfUnfoldedView).IsEmpty()) << "no sketch is looked for in the unfolded view";
  EXPECT_TRUE(ResultsIn(body, QORUnicodeString()).IsEmpty());
}

TEST_F(BodyRequests, BooleansBringInTheirBodiesEachVisitedOnce) {
  part.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
  const auto inner = part.NewBody();
  part.Pad(Workbench::Rectangle(0, 0, 10, 10), 50);
  const auto middle = part.NewBody();
  part.Pad(Workbench::Rectangle(20, 20, 30, 30), 50);
  part.Boolean(inner, Part::Operation::Union);
  part.WorkIn(part.MainBody());
  const auto outer = part.Boolean(middle, Part::Operation::Union);
  part.Update();

  // A body is operated only when its own boolean operation is the one found.
  QORListValQORISpecObject_var operated;
  As<QORIUserViewComponents>(part.MainBody())->ListOperatedBodies(operated);
  QORListValQORISpecObject_var expected;
  if (As<QORIMechanicalTool>(middle.Spec())->GetBooleanOperation() == outer.Spec()) expected.Append(middle.Spec());
  if (!expected.IsEmpty() && As<QORIMechanicalTool>(inner.Spec())->GetBooleanOperation()) expected.Append(inner.Spec());
  EXPECT_EQ(operated, expected);

  QORListValQORISpecObject_var none;
  As<QORIUserViewComponents>(inner.Spec())->ListOperatedBodies(none);
  EXPECT_TRUE(none.IsEmpty());

  QORListValQORISpecObject_var operations;
  As<QORIUserViewComponents>(part.MainBody())->ListViewComponents(QORIPrtBooleanOperation::InterfaceName(), operations);
  ASSERT_EQ(operations.Size(), 2) << "each body is visited once";
  EXPECT_TRUE(operations[1] == outer.Spec());
  EXPECT_TRUE(As<QORIPrtBooleanOperation>(operations[2])->GetBody() == inner.Spec());
}

}  // namespace
