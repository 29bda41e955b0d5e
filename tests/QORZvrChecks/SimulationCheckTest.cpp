// The simulations by name: the list holds one, "Replace", and any other name runs nothing. The replace
// simulation tries each shape input of a feature, by an isolated copy and by nothing, then updates it.

#include <gtest/gtest.h>

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrChecks/QORZvrSimulationCheck.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"

namespace {

QORListValQORBaseUnknown_var Objects(std::initializer_list<QORISpecObject_var> features) {
  QORListValQORBaseUnknown_var objects;
  for (const QORISpecObject_var& feature : features) objects.Append(feature);
  return objects;
}

/// The number of features the part's container holds.
std::size_t FeaturesIn(const Workbench::Part& part) {
  const auto* container = dynamic_cast<QORFeatCont*>(part.PartFeature()->GetFeatContainer()->Identity());
  return container ? container->Features().size() : 0;
}

}  // namespace

TEST(SimulationCheck, ReplaceIsTheOnlySimulationAndOtherNamesRunNothing) {
  QORList<QORString> names;
  EXPECT_EQ(QORZvrSimulationCheck::GetCheckList(names), S_OK);
  ASSERT_EQ(names.Size(), 1);
  EXPECT_EQ(names[1], QORString("Replace"));

  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(QORZvrSimulationCheck::Run(QORString("Reroute"), Objects({pad.Spec()}), findings), S_OK);
  EXPECT_EQ(QORZvrSimulationCheck::Run(QORString("Replace"), QORListValQORBaseUnknown_var(), findings), S_OK);
  EXPECT_EQ(findings.Size(), 0);
}

// The surface lies in a geometrical set: its isolated copy, made there, replaces it; its replace by nothing
// then empties the translation's input, and the translation cannot be updated. Afterwards the part is as it
// was: the translation takes the surface again, the copy is gone, and the next update rebuilds it.
TEST(SimulationCheck, ReplaceOfASurfaceInputByACopyThenByNothingThenUpdate) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.NewGeometricalSet();
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  const auto moved = part.Translate(surface, QORMathVector(0, 0, 25));
  part.Update();
  const QORISpecObject_var set = surface.Spec()->GetFather();
  const int members = set->ListComponents(QORISpecObject::InterfaceName()).Size();
  const std::size_t features = FeaturesIn(part);
  EXPECT_EQ(moved.FacesThrough({20, 0, 5}), 0);
  ASSERT_TRUE(moved.FaceAt({20, 0, 30}).cell) << "the surface's wall, 25 higher";

  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(QORZvrSimulationCheck::Run(QORString("Replace"), Objects({pad.Spec(), moved.Spec()}), findings), 1);
  ASSERT_EQ(findings.Size(), 1) << "the replace by a copy succeeds";
  EXPECT_EQ(findings[1].GetMessage().ConvertToChar(),
            "Translate.1 could not be updated after its inputs were replaced.");
  EXPECT_EQ(findings[1].GetLevel(), 2u);
  EXPECT_EQ(findings[1].GetAssociatedElement().Get(), moved.Spec().Get());

  const auto access = As<QORISpecAttrAccess>(moved.Spec());
  EXPECT_EQ(access->GetSpecObject(access->GetAttrKey("WbInput")), surface.Spec()) << "the input is given back";
  EXPECT_EQ(set->ListComponents(QORISpecObject::InterfaceName()).Size(), members) << "the set holds what it held";
  EXPECT_EQ(FeaturesIn(part), features) << "nor is it left loose in the part";
  part.Update();
  EXPECT_TRUE(moved.Spec()->IsUpToDate(QORBaseUnknown_var()));
  EXPECT_FALSE(moved.Error());
  EXPECT_TRUE(moved.FaceAt({20, 0, 30}).cell) << "the translated surface is made again";
}

// A pad takes only a sketch, which the simulation leaves alone: the pad is updated and nothing is found.
TEST(SimulationCheck, FeatureWithoutReplaceableInputs) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  QORListValQORZvrCheckInvalidity findings;
  EXPECT_EQ(QORZvrSimulationCheck::Run(QORString("Replace"), Objects({pad.Spec(), QORISpecObject_var()}), findings),
            S_OK);
  EXPECT_EQ(findings.Size(), 0);
  EXPECT_TRUE(pad.Spec()->IsUpToDate(QORBaseUnknown_var()));
  EXPECT_NEAR(part.Volume(), 100.0 * 50 * 20, 1e-6);
}
