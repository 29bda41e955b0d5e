// A user feature that is a solid feature: an instance of a template that pads a sketch, the result of the
// user-feature specification that holds its pad, standing in its body's chain of shapes between a plate and
// a pocket. The body updates through it, the pocket cuts what it gives out, the analysis of a reference on
// its face sees the user feature rather than its pad, and all of it survives a save and an open. A shape
// given it as its plain input is its next shape, and is bypassed while it is inactive; it is deactivated and
// activated again, reordered, and taken out and inserted again, as a shape feature is, its pad building on
// whatever shape comes before it, also when the ordered operation of a body inserts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Modeler/TreeEditing/QORIOrderedOperation.h"
#include "Host/Modeler/UserFeatures/QORUserFeatureInstanceExt.h"
#include "Kivaform/MF0STARTUP/QORMfGraphServices.h"
#include "Kivaform/QORMfAnalyse/QORMfAnalyseAdaptor.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Workbench/ReferenceMatchers.h"

namespace {

using Workbench::Rectangle;

/// A plate 100 x 50 x 10, a user feature that pads a 20 x 20 square on the xy plane 30 high, and a pocket
/// 5 x 5, 5 deep, into the user feature's top.
struct PlateWithUserFeature {
  Workbench::Part part;
  Workbench::Feature plate = part.Pad(Rectangle(100, 50), 10);
  Workbench::Feature userFeature = part.PadUserFeature(part.NewSketch(Rectangle(20, 20)), 30);
  Workbench::Feature pocket;
  PlateWithUserFeature() {
    part.Update();
    pocket = part.Pocket(part.NewSketch(userFeature.FaceAt({10, 10, 30}), Rectangle(5, 5)), 5);
    part.Update();
  }
  /// The pad the user feature is made of, which it gives out.
  Workbench::Feature Member() const {
    return Workbench::Feature(Workbench::WbFeatureServices::GetObject(userFeature.Spec(), MaResultOUT));
  }
};

std::string NameOf(const QORIShapeFeatureBody_var& shape) {
  const auto feature = As<QORISpecObject>(shape);
  return feature ? feature->GetName().ConvertToChar() : std::string();
}

/// The parents that the reference's own analyser appends, before the run reduces them to public features.
std::vector<std::string> AppendedParents(const Workbench::Reference& reference) {
  const auto analyser = As<QORIMfAnalyse>(reference.Spec());
  QORMfInOutCycleContext context(QORMfParents, analyser.Get());
  analyser->BeforeAnalyse(context);
  QORListValQORBaseUnknown_var parents;
  analyser->Analyse(QORISpecObject::InterfaceName(), parents, QORMfAnalysisMode::Parents, 1);
  QORListValQORBaseUnknown_var uncleaned;
  const char* interfaceName = QORISpecObject::InterfaceName();
  analyser->AfterAnalyse(context, interfaceName, uncleaned);
  std::vector<std::string> names;
  for (const auto& parent : parents)
    if (const auto feature = As<QORISpecObject>(parent)) names.push_back(feature->GetName().ConvertToChar());
  return names;
}

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// 100 x 50 x 10, with 20 x 20 above it up to the user feature's height, less the pocket's 5 x 5 x 5.
double ExpectedVolume(double plate, double userFeature) {
  return 100 * 50 * plate + 20 * 20 * (userFeature - plate) - 5 * 5 * 5;
}

}  // namespace

TEST(SolidUserFeature, TheBodyUpdatesThroughItAndThePocketCutsWhatItGivesOut) {
  PlateWithUserFeature model;
  const auto shape = As<QORIShapeFeatureBody>(model.userFeature.Spec());
  ASSERT_TRUE(shape) << "a solid user feature stands in the chain of shapes";
  EXPECT_EQ(NameOf(shape->GetPreviousShape()), model.plate.Name());
  EXPECT_EQ(NameOf(shape->GetNextShape()), model.pocket.Name());
  EXPECT_EQ(NameOf(As<QORIShapeFeatureBody>(model.pocket.Spec())->GetPreviousShape()), model.userFeature.Name());
  EXPECT_EQ(shape->GetResultOUT(), Workbench::WbFeatureServices::GetObject(model.Member().Spec(), MaResultOUT))
      << "its output is its pad's solid";
  EXPECT_EQ(model.part.LastShape().Name(), model.pocket.Name());
  EXPECT_NEAR(model.part.Volume(), ExpectedVolume(10, 30), 1e-6);

  // Its pad builds on the shape before it, and the pocket on its pad.
  model.Member().SetLength(40);
  model.part.Update();
  EXPECT_NEAR(model.part.Volume(), ExpectedVolume(10, 40), 1e-6);
  model.plate.SetLength(15);
  model.part.Update();
  EXPECT_NEAR(model.part.Volume(), ExpectedVolume(15, 40), 1e-6);
  EXPECT_FALSE(model.pocket.Error());
}

TEST(SolidUserFeature, TheAnalysisOfAReferenceOnItsFaceSeesTheUserFeatureNotItsPad) {
  PlateWithUserFeature model;
  const QORISpecObject_var specification = QORUserFeatureInstanceExt::Specification(model.userFeature.Spec());
  ASSERT_TRUE(specification);
  QORISpecObject_var found;
  EXPECT_EQ(QORMfGraphServices::GetAssociatedUserFeatureResult(specification, found), S_OK);
  EXPECT_EQ(found, model.userFeature.Spec()) << "the user feature is the result of its specification";
  EXPECT_EQ(QORMfGraphServices::IsANonSharedUserFeatureResult(model.userFeature.Spec(), found), S_OK);
  EXPECT_EQ(found, specification);

  for (const Workbench::Reference& side : {model.part.Reference(model.userFeature.FaceAt({10, 0, 20})),
                                           model.part.ReferenceOnItsFeature(model.Member().FaceAt({10, 0, 20}))}) {
    SCOPED_TRACE(side.Name());
    const std::vector<std::string> parents = AppendedParents(side);
    EXPECT_TRUE(Holds(parents, model.userFeature.Name()));
    EXPECT_FALSE(Holds(parents, model.Member().Name())) << "the pad lies inside the user feature";
  }
}

TEST(SolidUserFeature, ItKeepsItsPlaceInTheChainThroughSaveAndOpen) {
  PlateWithUserFeature model;
  const auto side = model.part.Reference(model.userFeature.FaceAt({10, 0, 20}));
  const std::string names[] = {model.userFeature.Name(), model.pocket.Name(), model.plate.Name(), side.Name()};
  model.part.Reopen((QORTestSupport::TempDir("SolidUserFeature") / "part.kiva").string());
  model.part.Update();
  const Workbench::Feature userFeature = model.part.Find(names[0]);
  const auto shape = As<QORIShapeFeatureBody>(userFeature.Spec());
  ASSERT_TRUE(shape);
  EXPECT_EQ(NameOf(shape->GetPreviousShape()), names[2]);
  EXPECT_EQ(NameOf(shape->GetNextShape()), names[1]);
  EXPECT_NEAR(model.part.Volume(), ExpectedVolume(10, 30), 1e-6);
  QORISpecObject_var found;
  EXPECT_EQ(QORMfGraphServices::GetAssociatedUserFeatureResult(
                QORUserFeatureInstanceExt::Specification(userFeature.Spec()), found),
            S_OK);
  EXPECT_EQ(found, userFeature.Spec());

  Workbench::Feature(Workbench::WbFeatureServices::GetObject(userFeature.Spec(), MaResultOUT)).SetLength(40);
  model.part.Update();
  EXPECT_NEAR(model.part.Volume(), ExpectedVolume(10, 40), 1e-6);
  using WorkbenchMatchers::IsFaceThrough;
  EXPECT_THAT(model.part.FindReference(names[3]), IsFaceThrough({10, 0, 25}));
}

namespace {

/// A plate 100 x 50 x 10, a user feature that pads a 20 x 20 square 30 high on the plate's corner, and a
/// boss 10 x 10, 5 high, on the plate's top away from it.
struct PlateUserFeatureAndBoss {
  Workbench::Part part;
  Workbench::Feature plate = part.Pad(Rectangle(100, 50), 10);
  Workbench::Feature userFeature = part.PadUserFeature(part.NewSketch(Rectangle(20, 20)), 30);
  Workbench::Feature boss;
  PlateUserFeatureAndBoss() {
    part.Update();
    boss = part.Pad(part.NewSketch(plate.FaceAt({60, 25, 10}), Rectangle(50, 0, 60, 10)), 5);
    part.Update();
  }
  QORIShapeFeatureBody_var Shape(const Workbench::Feature& feature) const {
    return As<QORIShapeFeatureBody>(feature.Spec());
  }
  Workbench::Feature Member() const {
    return Workbench::Feature(Workbench::WbFeatureServices::GetObject(userFeature.Spec(), MaResultOUT));
  }
  QORIDescendants_var Body() const { return As<QORIDescendants>(part.MainBody()); }
};

constexpr double kPlate = 100 * 50 * 10;
constexpr double kUserFeatureAbove = 20 * 20 * 20;
constexpr double kBoss = 10 * 10 * 5;

}  // namespace

TEST(SolidUserFeature, AShapeGivenItAsItsPlainInputIsItsNextShapeAndIsBypassedWhileItIsInactive) {
  PlateUserFeatureAndBoss model;
  ASSERT_EQ(NameOf(model.Shape(model.userFeature)->GetNextShape()), model.boss.Name());
  model.Shape(model.boss)->SetBodyIN(model.userFeature.Spec());
  model.part.Update();
  EXPECT_EQ(NameOf(model.Shape(model.userFeature)->GetNextShape()), model.boss.Name());
  EXPECT_EQ(NameOf(model.Shape(model.boss)->GetPreviousShape()), model.userFeature.Name());
  const QORListValQORISpecObject_var next = model.Shape(model.plate)->ListNextShapeFeatures();
  ASSERT_EQ(next.Size(), 2);
  EXPECT_EQ(next[2], model.boss.Spec());
  EXPECT_NEAR(model.part.Volume(), kPlate + kUserFeatureAbove + kBoss, 1e-6) << "the boss builds on it";

  model.part.Deactivate(model.userFeature);
  model.part.Update();
  EXPECT_NEAR(model.part.Volume(), kPlate + kBoss, 1e-6) << "the boss takes in the plate, past the user feature";
  model.part.Activate(model.userFeature);
  model.part.Update();
  EXPECT_NEAR(model.part.Volume(), kPlate + kUserFeatureAbove + kBoss, 1e-6);
}

TEST(SolidUserFeature, ItIsDeactivatedAndActivatedAgainAsAShapeFeatureIs) {
  PlateUserFeatureAndBoss model;
  model.part.Deactivate(model.userFeature);
  model.part.Update();
  EXPECT_FALSE(model.userFeature.IsActive());
  EXPECT_NEAR(model.part.Volume(), kPlate + kBoss, 1e-6) << "the boss takes in the plate, past the user feature";
  EXPECT_FALSE(model.boss.Error());

  model.part.Activate(model.userFeature);
  model.part.Update();
  EXPECT_TRUE(model.userFeature.IsActive());
  EXPECT_NEAR(model.part.Volume(), kPlate + kUserFeatureAbove + kBoss, 1e-6);
  EXPECT_EQ(model.Shape(model.userFeature)->GetResultOUT(),
            Workbench::WbFeatureServices::GetObject(model.Member().Spec(), MaResultOUT));
}

TEST(SolidUserFeature, ItIsReorderedInItsBodyAndItsPadBuildsOnTheShapeBeforeItsNewPlace) {
  PlateUserFeatureAndBoss model;
  EXPECT_NEAR(model.userFeature.Volume(), kPlate + kUserFeatureAbove, 1e-6);
  model.part.Reorder(model.userFeature, model.boss);
  model.part.Update();
  EXPECT_GT(model.Body()->GetPosition(model.userFeature.Spec()), model.Body()->GetPosition(model.boss.Spec()));
  EXPECT_EQ(NameOf(model.Shape(model.userFeature)->GetPreviousShape()), model.boss.Name());
  EXPECT_EQ(NameOf(model.Shape(model.plate)->GetNextShape()), model.boss.Name());
  EXPECT_EQ(model.part.LastShape().Name(), model.userFeature.Name());
  EXPECT_NEAR(model.userFeature.Volume(), kPlate + kUserFeatureAbove + kBoss, 1e-6) << "its pad holds the boss";
  EXPECT_NEAR(model.part.Volume(), kPlate + kUserFeatureAbove + kBoss, 1e-6);

  model.part.Reorder(model.userFeature, model.plate);
  model.part.Update();
  EXPECT_EQ(NameOf(model.Shape(model.userFeature)->GetNextShape()), model.boss.Name());
  EXPECT_NEAR(model.userFeature.Volume(), kPlate + kUserFeatureAbove, 1e-6);
  EXPECT_NEAR(model.part.Volume(), kPlate + kUserFeatureAbove + kBoss, 1e-6);
}

TEST(SolidUserFeature, ItIsTakenOutOfItsBodyAndInsertedAfterAnotherShapeThroughItsProceduralView) {
  PlateUserFeatureAndBoss model;
  const auto view = As<QORIPrtProceduralView>(model.userFeature.Spec());
  ASSERT_TRUE(view);
  view->ExtractFromProceduralView();
  ASSERT_EQ(model.Body()->RemoveChild(model.userFeature.Spec()), S_OK);
  model.part.Update();
  EXPECT_EQ(NameOf(model.Shape(model.plate)->GetNextShape()), model.boss.Name()) << "the boss takes in the plate";
  ASSERT_NEAR(model.boss.Volume(), kPlate + kBoss, 1e-6);

  view->InsertInProceduralView(model.boss.Spec());
  model.part.Update();
  EXPECT_EQ(model.Body()->GetPosition(model.userFeature.Spec()), model.Body()->GetPosition(model.boss.Spec()) + 1);
  EXPECT_EQ(NameOf(model.Shape(model.boss)->GetNextShape()), model.userFeature.Name());
  EXPECT_NEAR(model.userFeature.Volume(), kPlate + kUserFeatureAbove + kBoss, 1e-6) << "its pad builds on the boss";
  const auto properties = As<QORIShapeFeatureProperties>(model.userFeature.Spec());
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->GetPolarity(), QORUnicodeString("EltAdd")) << "it adds material";
}

TEST(SolidUserFeature, ItIsInsertedIntoABodyByItsOrderedOperationAndItsPadBuildsOnTheShapeBeforeIt) {
  // A plate with a pocket 10 x 10, 5 deep, in its top; the user feature is made in a body of its own.
  constexpr double kPocket = 10 * 10 * 5;
  Workbench::Part part;
  const auto plate = part.Pad(Rectangle(100, 50), 10);
  part.Update();
  const auto pocket = part.Pocket(part.NewSketch(plate.FaceAt({60, 25, 10}), Rectangle(50, 0, 60, 10)), 5);
  part.Update();
  part.NewBody();
  const Workbench::Sketch profile = part.NewSketch(Rectangle(20, 20));
  const auto userFeature = part.PadUserFeature(profile, 30);
  part.Update();
  ASSERT_NEAR(userFeature.Volume(), 20 * 20 * 30, 1e-6) << "alone in its body, its pad builds on nothing";

  QORListValQORUnicodeString messages;
  int replug = 0;
  int position = QORIOrderedOperation::AfterTarget;
  ASSERT_EQ(As<QORIOrderedOperation>(part.MainBody())
                ->Insert({profile.Spec(), userFeature.Spec()}, plate.Spec(), messages, 0, &replug, 1, &position, 0),
            S_OK);
  part.Update();
  const auto body = As<QORIDescendants>(part.MainBody());
  EXPECT_EQ(body->GetPosition(userFeature.Spec()), body->GetPosition(plate.Spec()) + 2);
  EXPECT_EQ(NameOf(As<QORIShapeFeatureBody>(pocket.Spec())->GetPreviousShape()), userFeature.Name());
  EXPECT_NEAR(userFeature.Volume(), kPlate + kUserFeatureAbove, 1e-6) << "its pad builds on the plate";
  EXPECT_EQ(part.LastShape().Name(), pocket.Name());
  EXPECT_NEAR(part.Volume(), kPlate + kUserFeatureAbove - kPocket, 1e-6) << "the pocket cuts what it gives out";
}
