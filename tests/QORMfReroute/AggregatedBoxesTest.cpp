// The boxes the replace engine asks for when it replaces a whole feature, a solid or a body: what each
// builder refuses, and that the impact manager a feature's boxes start lives only as long as they are made.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORIZvrBrepImpactManager.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORZvrReplace/QORMcoPointedObject.h"
#include "Kivaform/QORZvrReplace/QORMcoPointingObject.h"
#include "Workbench/Builder/Part.h"

// Builds small parts, has the static builders of QORMfBRepReroute fill a list of boxes, then reads
// back either the boxes or the breadcrumbs left behind. Refusals are checked through a
// QORBreadcrumbRecorder, by the pair of number and text, since the calls' results are not looked
// at. For the accepted cases a list entry is cast to QORMcoPointedObject, and its pointing objects
// are compared with the references placed on the part. Each test updates its part before calling a
// builder, because the picks by point and the boxes need computed geometry.
TEST(AggregatedBoxes, TheImpactManagerStartedForAFeaturesBoxesIsReleasedAfter) {
  Workbench::Part part;
  const auto line = part.Line({0, 0, 0}, {10, 0, 0});
  part.Update();
  part.ReferenceOnItsFeature(line.EdgeAt({5, 0, 0}));
  constexpr const char* text = "Erreur QORMfBRepReroute::GetAggregatedBoxes;";
  QORListValQORBaseUnknown_var boxes{line.Spec()};
  QORBreadcrumbRecorder recorder;
  QORMfBRepReroute::GetAggregatedBoxes(line.Spec(), boxes, 0);
  EXPECT_FALSE(recorder.Has(93012, text)) << "the part's container holds an impact manager";
  EXPECT_FALSE(recorder.Has(93014, text)) << "it was initialised on the line";
  QORMfImpactManager* manager = nullptr;
  // E_FAIL is the proof of release: the container that served the call just made has no manager
  // left to hand out.
  EXPECT_EQ(As<QORIZvrBrepImpactManager>(line.Spec()->GetFeatContainer())->GetImpactManager(manager), E_FAIL);
  // A null feature takes the refusal path, which leaves its own number, 9301, under the same text.
  QORMfBRepReroute::GetAggregatedBoxes(QORISpecObject_var(), boxes, 1);
  EXPECT_TRUE(recorder.Has(9301, text));
}

TEST(AggregatedBoxes, ASolidMustBeAGeometricalElement) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  constexpr const char* text = "Erreur QORMfBRepReroute::GetAggregatedBoxesForSolid;";
  QORListValQORBaseUnknown_var boxes;
  QORBreadcrumbRecorder recorder;
  QORMfBRepReroute::GetAggregatedBoxesForSolid(QORISpecObject_var(), boxes);
  EXPECT_TRUE(recorder.Has(9201, text));
  // This input is not null, so it gets past the 9201 check and is refused by the next one, on its
  // type.
  QORMfBRepReroute::GetAggregatedBoxesForSolid(pad.Spec(), boxes);
  EXPECT_TRUE(recorder.Has(9202, text)) << "a shape feature is no geometrical element";
  // The list began empty, so this covers both refusals at once: neither added a box.
  EXPECT_TRUE(boxes.IsEmpty());
}

namespace {

/// Pointing box `index` of the pointed box, held.
QORMcoPointingObject_var PointingAt(const QORMcoPointedObject& box, int index) {
  // Starts null and is returned as the call left it, so a caller that may get nothing has to test
  // it before use. Indexes start at 1.
  QORMcoPointingObject_var pointing;
  box.GetPointingObject(index, pointing);
  return pointing;
}

}  // namespace

TEST(AggregatedBoxes, AReferenceOnTheBodysFaceIsBoxedWithTheFaceItsSelectorNames) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // The rectangle has a corner at the origin and the pad is 20 high, so (50, 25, 20) is the middle
  // of the top face.
  const auto top = part.Reference(pad.FaceAt({50, 25, 20}));
  QORListValQORBaseUnknown_var boxes{pad.Spec()};
  QORMfBRepReroute::GetAggregatedBoxesInMechanicalTool(As<QORIMechanicalTool>(part.MainBody()), boxes);
  ASSERT_EQ(boxes.Size(), 1) << "emptied first, then the one face the reference designates";
  // The raw pointer borrows from the list, so `boxes` must stay alive and unchanged while `box` is
  // used.
  auto* box = dynamic_cast<QORMcoPointedObject*>(boxes[1].Get());
  ASSERT_NE(box, nullptr);
  const auto element = As<QORIBRepAccess>(box->GetPointedElement());
  ASSERT_TRUE(element);
  // Cells are compared, not access objects: the box carries its own access to the face, and the
  // cell is what identifies it.
  EXPECT_EQ(element->GetCell(), pad.FaceAt({50, 25, 20}).cell);
  ASSERT_EQ(box->GetNumberPointingObjects(), 2);

  // The selector analysis boxes the reference itself, under the role of a body's replace.
  const QORMcoPointingObject_var own = PointingAt(*box, 1);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->GetPointingElement(), top.Spec());
  ASSERT_EQ(own->GetNumberPointedObjects(), 1);
  QORUnicodeString role;
  QORMcoPointedObject_var pointed;
  own->GetPointedObject(1, role, pointed);
  EXPECT_EQ(role, QORUnicodeString("labelNsupport"));
  // The link runs both ways: the box lists the reference, and the reference's pointing object
  // leads back to this same box.
  EXPECT_EQ(pointed.Get(), box);

  // The reference's holder joins the box, under none of its roles: its list of features takes no face.
  const QORMcoPointingObject_var holder = PointingAt(*box, 2);
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->GetPointingElement(), top.Spec()->GetFather());
  // Here the link runs one way only: the box lists the holder, but the holder names no pointed
  // box.
  EXPECT_EQ(holder->GetNumberPointedObjects(), 0);
}

TEST(AggregatedBoxes, TwoReferencesOnOneFaceShareItsBox) {
  Workbench::Part part;
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0), 2), 5);
  part.Update();
  // Both picks use the middle of the one face, half of the extrusion of 5 and half of the line of
  // 10, so the two references differ only as features.
  const auto first = part.ReferenceOnItsFeature(surface.FaceAt({2.5, 5, 0}));
  const auto second = part.ReferenceOnItsFeature(surface.FaceAt({2.5, 5, 0}));
  QORListValQORBaseUnknown_var boxes;
  QORMfBRepReroute::GetAggregatedBoxes(surface.Spec(), boxes, 0);
  ASSERT_EQ(boxes.Size(), 1) << "the two basic accesses of the face are one";
  auto* box = dynamic_cast<QORMcoPointedObject*>(boxes[1].Get());
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->GetNumberPointingObjects(), 2);
  std::vector<QORBaseUnknown_var> pointing;
  for (int index = 1; index <= 2; ++index) pointing.push_back(PointingAt(*box, index)->GetPointingElement());
  // Searched rather than compared by index, so the order in which the two references joined the
  // box stays free.
  EXPECT_NE(std::find(pointing.begin(), pointing.end(), first.Spec()), pointing.end());
  EXPECT_NE(std::find(pointing.begin(), pointing.end(), second.Spec()), pointing.end());
}
