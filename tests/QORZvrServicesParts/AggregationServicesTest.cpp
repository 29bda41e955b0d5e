// Placing features at a destination, and the plugs of consecutive solids, on a part whose main body holds
// sketch, pad, sketch and pocket.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Modeler/Bodies/QORIPrtHole.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Kivaform/QORZvrServices/QORZvrAggregationServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// The members are built in declaration order, which puts the main body's children at positions 1
// to 4: sketch, pad, sketch, pocket. The position checks below count on this.
struct PadAndPocket {
  Workbench::Part part;
  Workbench::Sketch padSketch = part.NewSketch(Workbench::Rectangle(100, 50));
  Workbench::Feature pad = part.Pad(padSketch, 20);
  Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Feature pocket = part.Pocket(pocketSketch, 5);
  QORIDescendants_var body = As<QORIDescendants>(part.MainBody());
};

QORISpecAttribute_var FirstInPlug(const Workbench::Feature& solid) {
  QORListValQORISpecAttribute_var in;
  As<QORIShapeInOutPlugs>(solid.Spec())->GetInPlugs(in);
  // The list is indexed from 1, and a solid without input plugs gives an empty handle.
  return in.Size() ? in[1] : QORISpecAttribute_var();
}

/// The feature whose output the solid's first input plug is linked to.
QORBaseUnknown_var FirstInput(const Workbench::Feature& solid) {
  const QORISpecAttribute_var plug = FirstInPlug(solid);
  // A plug that was unset has no value and so leads to no feature.
  if (!plug || !plug->IsValuated()) return {};
  const QORISpecAttribute_var output = plug->GetFinalAttribute();
  // An attribute that is its own final attribute is linked to nothing, so it is not reported as an
  // input; without this test the solid would appear to feed itself.
  return output && output != plug ? QORBaseUnknown_var(output->GetOwner()) : QORBaseUnknown_var();
}

}  // namespace

TEST(AggregationServices, ASolidPlacedBackIsPluggedToTheSolidBeforeIt) {
  PadAndPocket part;
  part.part.Update();
  // The point {50, 0, 20} is the middle of a top edge of the pad, which is 100 long and 20 high.
  const auto fillet = part.part.Fillet({part.pocket.EdgeAt({50, 0, 20})}, 2);
  part.part.Update();
  const double volume = part.part.Volume();
  ASSERT_EQ(part.body->RemoveChild(fillet.Spec()), S_OK);
  // Leaving the body is not enough for the test: the plug is cleared as well, so that a link found
  // after Aggregate can only have been made by it.
  FirstInPlug(fillet)->Unset();
  ASSERT_FALSE(FirstInput(fillet));

  EXPECT_EQ(QORZvrAggregationServices::Aggregate(fillet.Spec(), QORZviDestination(part.pocket.Spec(), QORZviAfter)),
            S_OK);
  // The body holds four children again after the removal, so a place right after the pocket at 4
  // is position 5.
  EXPECT_EQ(part.body->GetPosition(fillet.Spec()), 5);
  EXPECT_EQ(FirstInput(fillet), part.pocket.Spec()) << "the fillet takes in the pocket's result";
  part.part.Update();
  EXPECT_NEAR(part.part.Volume(), volume, 1e-6) << "the same solid as before";
}

TEST(AggregationServices, AListGoesInOrderAfterItsDestination) {
  PadAndPocket part;
  const auto set = part.part.NewGeometricalSet();
  const auto origin = part.part.Point({0, 0, 40});
  const auto first = part.part.Point({0, 0, 50});
  const auto second = part.part.Point({0, 0, 60});
  const auto points = As<QORIDescendants>(set.Spec());
  QORListValQORBaseUnknown_var moved;
  // Both points leave the set first, so origin alone remains, at position 1.
  for (const auto& point : {first, second}) {
    ASSERT_EQ(points->RemoveChild(point.Spec()), S_OK);
    moved.Append(point.Spec());
  }
  ASSERT_EQ(points->GetPosition(origin.Spec()), 1);
  // Only the first object uses the given destination. First goes before origin, second goes after
  // first, and origin moves from 1 to 3.
  EXPECT_EQ(QORZvrAggregationServices::Aggregate(moved, QORZviDestination(origin.Spec(), QORZviBefore)), S_OK);
  EXPECT_EQ(points->GetPosition(first.Spec()), 1);
  EXPECT_EQ(points->GetPosition(second.Spec()), 2) << "each next object goes just after the one before it";
  EXPECT_EQ(points->GetPosition(origin.Spec()), 3);

  EXPECT_EQ(QORZvrAggregationServices::Aggregate(QORListValQORBaseUnknown_var(), QORZviDestination()), E_INVALIDARG);
  EXPECT_EQ(QORZvrAggregationServices::Aggregate(first.Spec(), QORZviDestination(part.part.PartFeature(), QORZviAfter)),
            S_OK)
      << "the part has no father to place anything in";
  // The S_OK above does not mean that something was placed: the point is still where it was, at
  // position 1.
  EXPECT_EQ(points->GetPosition(first.Spec()), 1);
  EXPECT_EQ(QORZvrAggregationServices::Aggregate(first.Spec(), QORZviDestination(QORBaseUnknown_var(), QORZviAfter)),
            E_FAIL)
      << "no target";
}

TEST(AggregationServices, PlugsFitBetweenSolidsAndNotIntoASketch) {
  PadAndPocket part;
  const QORISpecObject_var& body = part.part.MainBody();
  EXPECT_EQ(QORZvrAggregationServices::EnsureInOutCompatibility(part.pad.Spec(), part.pocket.Spec(), body, 0), S_OK);
  EXPECT_EQ(QORZvrAggregationServices::EnsureInOutCompatibility(part.pad.Spec(), part.padSketch.Spec(), body, 2),
            E_FAIL)
      << "a sketch has no input plug";
  // An empty preceding solid is accepted, as for a solid with none before it.
  EXPECT_EQ(QORZvrAggregationServices::EnsureInOutCompatibility(QORISpecObject_var(), part.pocket.Spec(), body, 0),
            S_OK);

  EXPECT_EQ(QORZvrAggregationServices::CanBeFirstSolidOfASet(part.pad.Spec(), QORBaseUnknown_var()), S_OK);
  // The candidate is required, while the call above shows that the second argument may be empty.
  EXPECT_EQ(QORZvrAggregationServices::CanBeFirstSolidOfASet(QORBaseUnknown_var(), QORBaseUnknown_var()), E_INVALIDARG);
}

TEST(AggregationServices, AnInsertionThatTheFatherRefusesIsNoPlacement) {
  PadAndPocket part;
  const auto point = part.part.Point({0, 0, 50});
  ASSERT_EQ(part.body->RemoveChild(point.Spec()), S_OK);
  EXPECT_EQ(QORZvrAggregationServices::Aggregate(point.Spec(), QORZviDestination(part.pad.Spec(), QORZviAfter)), E_FAIL)
      << "the body's aggregation rules take no point";
  // Position 0 means that the object is no child of the body, since positions count from 1; the
  // refused point was not left half inserted.
  EXPECT_EQ(part.body->GetPosition(point.Spec()), 0);
}

TEST(AggregationServices, AHolePlacedBackIsOutOfDateUntilItIsDrilledAgain) {
  PadAndPocket part;
  part.part.Update();
  const auto hole = part.part.Hole(part.pad.FaceAt({50, 25, 20}), 30, 10, 6, 10);
  part.part.Update();
  const double volume = part.part.Volume();
  const auto asHole = As<QORIPrtHole>(hole.Spec());
  ASSERT_TRUE(asHole);
  // Asking for the reset is enough to put the hole out of date although it has not moved; the next
  // update of the part brings it back.
  EXPECT_EQ(asHole->ResetAfterMove(), S_OK);
  EXPECT_EQ(hole.Spec()->IsUpToDate({}), 0);
  part.part.Update();
  EXPECT_EQ(hole.Spec()->IsUpToDate({}), 1);

  ASSERT_EQ(part.body->RemoveChild(hole.Spec()), S_OK);
  FirstInPlug(hole)->Unset();
  // Marked up to date by hand, so that the 0 read after Aggregate must come from the placement and
  // not from the removal or the cleared plug.
  hole.Spec()->SetUpToDate(1);
  EXPECT_EQ(QORZvrAggregationServices::Aggregate(hole.Spec(), QORZviDestination(part.pocket.Spec(), QORZviAfter)),
            S_OK);
  EXPECT_EQ(FirstInput(hole), part.pocket.Spec());
  EXPECT_EQ(hole.Spec()->IsUpToDate({}), 0);
  // The hole is computed again on the pocket's result, and the volume has to match the one taken
  // before it was removed.
  part.part.Update();
  EXPECT_NEAR(part.part.Volume(), volume, 1e-6);
}
