// Connected groups of the features of a set along their modification chains, and the plain insertion of a
// feature inside or after a target.

#include <gtest/gtest.h>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/TreeEditing/QORIZviUseBasicInsertion.h"
#include "Kivaform/MF0STARTUP/QORZvrConnectedInputs.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"

namespace {

// The group stays at -1 when the feature has no group; the failed expectation is reported, but the
// test goes on with that value.
int GroupOf(const QORZvrConnectedInputs& inputs, const QORBaseUnknown_var& feature) {
  int group = -1;
  EXPECT_EQ(inputs.GetSet(feature, group), S_OK);
  return group;
}

/// A geometrical set holding a surface moved twice, and a second surface of its own.
struct Surfaces {
  // The set is made before the surfaces so that they are built into it; the insertion test relies
  // on this when it looks up positions among the set's children.
  Workbench::Part part;
  Workbench::Feature set = part.NewGeometricalSet();
  Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Rectangle(10, 10)), 5);
  Workbench::Feature first = part.Translate(surface, {0, 0, 10});
  Workbench::Feature second = part.Translate(first, {0, 0, 10});
  Workbench::Feature other = part.ExtrudedSurface(part.NewSketch(Workbench::Rectangle(20, 0, 30, 10)), 5);
};

}  // namespace

// The second translation modifies the first, which modifies the surface, so the three share a
// group number. The group's final feature is the second translation and its initial input is the
// surface. The other surface modifies nothing in that chain and gets a number of its own.
TEST(ConnectedInputs, AChainOfModificationsIsOneGroupEndingInItsLastFeatureAndStandingOnItsCreation) {
  Surfaces surfaces;
  QORZvrConnectedInputs inputs(surfaces.set.Spec());
  const int chain = GroupOf(inputs, surfaces.second.Spec());
  EXPECT_EQ(GroupOf(inputs, surfaces.first.Spec()), chain);
  EXPECT_EQ(GroupOf(inputs, surfaces.surface.Spec()), chain);
  EXPECT_NE(GroupOf(inputs, surfaces.other.Spec()), chain);

  QORBaseUnknown_var final, initial;
  EXPECT_EQ(inputs.GetFinalSetFeature(surfaces.surface.Spec(), final), S_OK);
  EXPECT_EQ(final, surfaces.second.Spec());
  // The initial input can be asked for by group number, as here, or by a feature of the group, as
  // in the next call.
  EXPECT_EQ(inputs.GetInitialSetInput(chain, initial), S_OK);
  EXPECT_EQ(initial, surfaces.surface.Spec());
  EXPECT_EQ(inputs.GetInitialSetInput(surfaces.other.Spec(), initial), S_OK);
  EXPECT_EQ(initial, surfaces.other.Spec()) << "a creation stands on itself";

  // Group numbers start at 1, so 0 is out of range just as 99 is. The variable still holds the
  // other surface from the call before, so finding it empty afterwards shows that a failed call
  // clears its output.
  EXPECT_EQ(inputs.GetInitialSetInput(0, initial), E_FAIL);
  EXPECT_FALSE(initial);
  EXPECT_EQ(inputs.GetInitialSetInput(99, initial), E_FAIL);
  int group = 0;
  EXPECT_EQ(inputs.GetSet(surfaces.part.MainBody(), group), E_FAIL) << "no node";

  testing::internal::CaptureStdout();
  inputs.Dump();
  const std::string dump = testing::internal::GetCapturedStdout();
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // dump begins.
  EXPECT_EQ(dump.rfind("NbSets=", 0), 0u) << dump;
  // Nothing in the set modifies the second translation, which is why its father is printed empty.
  EXPECT_NE(dump.find("Feature <" + surfaces.second.Name() + ">  Set=<" + std::to_string(chain) + ">  Father=<>"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("InitialMainInput=<" + surfaces.surface.Name() + ">  FinalFeature=<" + surfaces.second.Name()),
            std::string::npos)
      << dump;
}

// GetInitialInput is static and follows the inputs from the start feature without any groups being
// built. First it goes from the second translation through the first to the surface. Once the
// first takes in the second, the walk has no end to reach and must report failure instead of
// running on.
TEST(ConnectedInputs, TheInitialInputOfAChainThatLoopsIsNotFound) {
  Surfaces surfaces;
  QORBaseUnknown_var start = surfaces.second.Spec(), input;
  EXPECT_EQ(QORZvrConnectedInputs::GetInitialInput(start, input), S_OK);
  EXPECT_EQ(input, surfaces.surface.Spec());

  const auto access = Workbench::WbFeatureServices::Access(surfaces.first.Spec());
  access->SetSpecObject(access->GetAttrKey(Workbench::kInput), surfaces.second.Spec().Get());
  EXPECT_EQ(QORZvrConnectedInputs::GetInitialInput(start, input), E_FAIL);
}

// The groups are merged when the boolean is met, either before or after the features it joins have
// been numbered. Both orders are tried because a merge has to renumber groups already given out in
// one case and not lose the link in the other.
TEST(ConnectedInputs, ABooleanJoinsTheGroupsOfTheTwoBodiesWhicheverComesFirst) {
  for (const bool booleanFirst : {true, false}) {
    Workbench::Part part;
    auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    auto tool = part.NewBody();
    auto toolPad = part.Pad(Workbench::Rectangle(10, 10, 20, 20), 40);
    auto toolSketch = part.NewSketch(Workbench::Rectangle(12, 12, 14, 14));
    auto toolPocket = part.Pocket(toolSketch, 5);
    // The boolean lies in the body met first, before the pad it consumes, or in the second body after it.
    if (booleanFirst) part.WorkIn(Workbench::Feature(part.MainBody()));
    // The operand is the body that does not hold the boolean. In the first round the main body is
    // current and the tool is consumed; in the second the tool is still the current body and the
    // main body is consumed.
    auto boolean =
        part.Boolean(booleanFirst ? tool : Workbench::Feature(part.MainBody()), Workbench::Part::Operation::Union);
    QORZvrConnectedInputs inputs(part.PartFeature());
    const int joined = GroupOf(inputs, boolean.Spec());
    EXPECT_EQ(GroupOf(inputs, pad.Spec()), joined) << booleanFirst;
    EXPECT_EQ(GroupOf(inputs, toolPad.Spec()), joined) << booleanFirst;
    EXPECT_EQ(GroupOf(inputs, toolPocket.Spec()), joined) << booleanFirst;
    // The sketch is a profile and not a modified shape, so it stays out of the joined group. It
    // must still have a group, since GroupOf expects S_OK.
    EXPECT_NE(GroupOf(inputs, toolSketch.Spec()), joined) << "the whole part was gone through";
    QORBaseUnknown_var final;
    EXPECT_EQ(inputs.GetFinalSetFeature(joined, final), S_OK);
    EXPECT_EQ(final, boolean.Spec());
    // Every group up to the count is in use: merged groups leave no hole.
    testing::internal::CaptureStdout();
    inputs.Dump();
    const std::string dump = testing::internal::GetCapturedStdout();
    // The count follows the first equals sign of the dump, and stoi stops at the first character
    // that is no digit.
    const int count = std::stoi(dump.substr(dump.find('=') + 1));
    for (int group = 1; group <= count; ++group)
      EXPECT_EQ(inputs.GetFinalSetFeature(group, final), S_OK) << booleanFirst << " group " << group << "\n" << dump;
  }
}

TEST(BasicInsertion, PutsAFeatureInsideATargetOrJustAfterIt) {
  Surfaces surfaces;
  auto set = surfaces.part.NewGeometricalSet();
  const auto insertion = As<QORIZviUseBasicInsertion>(surfaces.other.Spec());
  ASSERT_TRUE(insertion);
  // Inserting inside a target changes the father: the surface leaves the set it was built in and
  // becomes a child of the new one.
  EXPECT_EQ(insertion->InsertInside(set.Spec()), S_OK);
  EXPECT_EQ(surfaces.other.Spec()->GetFather(), set.Spec());
  EXPECT_EQ(insertion->InsertInside(QORBaseUnknown_var()), E_FAIL);

  // This takes the feature back out of the second set: inserting after a feature means joining
  // that feature's father, one position further on.
  EXPECT_EQ(insertion->InsertAfter(surfaces.surface.Spec()), S_OK);
  const auto children = As<QORIDescendants>(surfaces.set.Spec());
  EXPECT_EQ(children->GetPosition(surfaces.other.Spec()), children->GetPosition(surfaces.surface.Spec()) + 1);

  // A reference that a fillet holds has the fillet as father without being among its children.
  Workbench::Part solid;
  auto pad = solid.Pad(Workbench::Rectangle(100, 50), 20);
  // The pad needs its result before an edge can be picked by a point. The point {50, 0, 20} is the
  // middle of the front top edge of the 100 x 50 x 20 pad.
  solid.Update();
  auto fillet = solid.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
  const auto held = fillet.Spec()->ListComponents(QORIMfBRep::InterfaceName());
  ASSERT_GE(held.Size(), 1);
  // This is the precondition for the refusal below. Having a father is not enough for a target:
  // without a position among that father's children there is no place just after it.
  ASSERT_EQ(held[1]->GetFather(), fillet.Spec());
  EXPECT_EQ(As<QORIZviUseBasicInsertion>(pad.Spec())->InsertAfter(held[1]), E_FAIL);
}
