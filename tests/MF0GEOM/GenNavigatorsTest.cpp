// The generic navigation of 3D elements and solids: their related 3D elements, and the node and result that
// stand for them.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecNavigator.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/MF0GEOM/QORMfGenNavigators.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"

namespace {

// The view name is passed to every navigator call below and is the same in all tests. The first
// test works out the expected lists from the structure analysis and compares them with what the
// navigator lists. The second takes a point as the shape case, where listing is not implemented
// but the next step is the point itself. The third changes the father of one solid and watches the
// solid navigator appear. Objects are compared by identity throughout, as one object can be
// reached through several interfaces.
const QORUnicodeString kView(L"Design");

// Handles to different interfaces of one object need not be equal, so each is reduced to its
// identity. The order is kept, which lets a plain vector comparison check order and duplicates
// too.
std::vector<QORBaseUnknown*> Identities(const QORListValQORBaseUnknown_var& list) {
  std::vector<QORBaseUnknown*> identities;
  for (const auto& object : list) identities.push_back(object->Identity());
  return identities;
}

}  // namespace

TEST(GenNavigator, AnElementThatIsNoShapeListsItsRelated3DElementsButNoSketch) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(10, 20), 5).Spec();
  part.Update();
  const auto access = As<QORISpecAttrAccess>(pad);
  // The solid is not made by the test: it is the one the pad holds in its own attribute.
  const QORISpecObject_var solid = access->GetSpecObject(access->GetAttrKey(Workbench::kSolid));
  ASSERT_TRUE(solid);
  const auto navigator = As<QORISpecNavigator>(solid);
  ASSERT_TRUE(navigator);
  // One pass compares the direct parents with the initial specs, the other the direct children
  // with the final ones.
  for (const bool parents : {true, false}) {
    QORListValQORBaseUnknown_var raw;
    const auto analyse = As<QORIStructureAnalyse>(solid);
    if (parents)
      analyse->AnalyseDirectParents(QORISpecObject::InterfaceName(), raw);
    else
      analyse->AnalyseDirectChildren(QORISpecObject::InterfaceName(), raw);
    // The expected list is the raw one reduced by the rule under test: 3D elements stay unless
    // they are sketches, in their original order.
    std::vector<QORBaseUnknown*> expected;
    for (const auto& element : raw)
      if (As<QORI3DGeometricalElement>(element) && !As<QORISketch>(element)) expected.push_back(element->Identity());
    QORListValQORBaseUnknown_var listed;
    const HRESULT answer =
        parents ? navigator->ListInitialSpecs(kView, listed) : navigator->ListFinalSingleSpecs(kView, listed);
    EXPECT_EQ(answer, S_OK);
    EXPECT_EQ(Identities(listed), expected) << (parents ? "parents" : "children");
  }
}

TEST(GenNavigator, AShapeListsNothingAndStandsForItselfWhenNothingAbsorbsIt) {
  Workbench::Part part;
  part.WorkIn(part.NewGeometricalSet());
  const auto point = part.Point({1, 2, 3}).Spec();
  part.Update();
  const auto navigator = As<QORISpecNavigator>(point);
  ASSERT_TRUE(navigator);
  QORListValQORBaseUnknown_var list;
  // A shape answers "not implemented", unlike the solid in a body further down, which succeeds
  // with an empty list.
  EXPECT_EQ(navigator->ListInitialSpecs(kView, list), E_NOTIMPL);
  EXPECT_EQ(navigator->ListFinalSingleSpecs(kView, list), E_NOTIMPL);
  QORBaseUnknown_var next;
  QORISpecObject_var result;
  // The step fills both outputs: the node to show next and the feature that is the result. For
  // this point they are the same object.
  EXPECT_EQ(navigator->GetNextStep(kView, next, result, QORBaseUnknown_var()), S_OK);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->Identity(), point->Identity());
  EXPECT_TRUE(result == point);
}

TEST(GenNavigator, TheSolidNavigatorIsOfferedOnlyForASolidThatLiesInABody) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(10, 20), 5).Spec();
  part.Update();
  const auto access = As<QORISpecAttrAccess>(pad);
  const QORISpecObject_var padSolid = access->GetSpecObject(access->GetAttrKey(Workbench::kSolid));
  ASSERT_TRUE(padSolid);
  // The pad's solid has a father, but that father is no body, so only the general 3D navigator is
  // offered.
  EXPECT_FALSE(As<QORMfSolidGenNavigator>(padSolid)) << "its father is the pad";
  EXPECT_TRUE(As<QORMf3DGenNavigator>(padSolid));

  const auto startUp = FindStartUp(QORISpecObject::InterfaceName(), MfSolidGeom, MfSolidGeom,
                                   As<QORIContainer>(part.PartFeature()->GetFeatContainer()));
  ASSERT_TRUE(startUp);
  // The new solid lies in the feature container but is nobody's child yet.
  const auto solid = startUp->Instanciate(QORUnicodeString(L"Loose"), part.PartFeature()->GetFeatContainer(), 0);
  ASSERT_TRUE(solid);
  EXPECT_FALSE(As<QORMfSolidGenNavigator>(solid)) << "no father yet";
  // Appending gives the solid the main body as its father. The same question that failed one line
  // earlier now succeeds, so the answer follows the current father and not the state at creation.
  As<QORIDescendants>(part.MainBody())->Append(solid);
  const auto navigator = As<QORMfSolidGenNavigator>(solid);
  ASSERT_TRUE(navigator);
  QORListValQORBaseUnknown_var list;
  EXPECT_EQ(navigator->ListInitialSpecs(kView, list), S_OK);
  // An empty list with success means that the navigator did answer and found no related element.
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(navigator->ListFinalSingleSpecs(kView, list), S_OK);
  EXPECT_EQ(list.Size(), 0) << "no shape feature holds it";
}
