// Inserting features through the public insertion operation: the checks on the objects and on the
// destination with their diagnoses, the placement in a body's chain of solids, the names given at the end,
// and the calling order.

#include <gtest/gtest.h>

#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Services/QORZviServicesAccess.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/MF0STARTUP/QORZvrRenamingServices.h"
#include "Workbench/Builder/Part.h"

namespace {

std::wstring Alias(const Workbench::Feature& feature) { return As<QORIAlias>(feature.Spec())->GetAlias().Str(); }

/// The text of the insertion catalog for the key, with the names of the features.
std::wstring Message(const char* key, std::initializer_list<std::wstring> names = {}) {
  QORUnicodeString text;
  EXPECT_EQ(QORMsgCatalog::Lookup("QORZvrInsertError", key, text), 1) << key;
  std::vector<QORUnicodeString> parameters(names.begin(), names.end());
  return QORMsgCatalog::Substitute(text, parameters.data(), static_cast<int>(parameters.size())).Str();
}

std::vector<std::wstring> Diagnoses(const QORIZviInsertionOperation_var& operation) {
  QORListValQORUnicodeString diagnoses;
  EXPECT_EQ(operation->GetDiagnosis(diagnoses), S_OK);
  std::vector<std::wstring> texts;
  for (const auto& diagnosis : diagnoses) texts.push_back(diagnosis.Str());
  return texts;
}

QORIZviInsertionOperation_var NewOperation() {
  QORIZviInsertionOperation_var operation;
  EXPECT_EQ(QORZviServicesAccess::CreateZviInsertionOperation(operation), S_OK);
  return operation;
}

/// A block with a pocket and a boss on it, in the main body: sketch, pad, sketch, pocket, sketch, boss.
struct Block {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Sketch pocketSketch = part.NewSketch(Workbench::Rectangle(10, 10, 20, 20));
  Workbench::Feature pocket = part.Pocket(pocketSketch, 5);
  Workbench::Sketch bossSketch = part.NewSketch(Workbench::Circle(70, 25, 10));
  Workbench::Feature boss = part.Pad(bossSketch, 10);
  QORIDescendants_var body = As<QORIDescendants>(part.MainBody());

  /// Takes the feature out of the body and its chain, as a feature not placed yet.
  void TakeOut(const Workbench::Feature& feature) {
    ASSERT_EQ(body->RemoveChild(feature.Spec()), S_OK);
    QORListValQORISpecAttribute_var in;
    As<QORIShapeInOutPlugs>(feature.Spec())->GetInPlugs(in);
    for (const auto& plug : in) plug->Unset();
  }
  /// An insertion operation begun with the pocket, taken out, as its object.
  QORIZviInsertionOperation_var BeginInsertionOfThePocket() {
    TakeOut(pocket);
    auto operation = NewOperation();
    operation->Begin();
    EXPECT_EQ(operation->SetObjectToInsert(pocket.Spec()), S_OK);
    return operation;
  }
};

}  // namespace

TEST(InsertionOperation, AFeatureInsertedAfterAnotherLandsThereAndTakesItsPlaceInTheChain) {
  Block block;
  block.part.Update();
  const double volume = block.part.Volume();
  block.TakeOut(block.pocket);
  ASSERT_FALSE(block.pocket.Spec()->GetFather());

  const auto operation = NewOperation();
  ASSERT_EQ(operation->Begin(), S_OK);
  ASSERT_EQ(operation->SetObjectToInsert(block.pocket.Spec()), S_OK);
  ASSERT_EQ(operation->SetDestination(QORZviDestination(block.pocketSketch.Spec(), QORZviAfter)), S_OK)
      << (Diagnoses(operation).empty() ? std::string("none")
                                       : QORUnicodeString(Diagnoses(operation)[0]).ConvertToChar());
  EXPECT_EQ(operation->Insert(0), S_OK);
  EXPECT_TRUE(Diagnoses(operation).empty());
  EXPECT_EQ(operation->End(), S_OK);

  EXPECT_EQ(block.body->GetPosition(block.pocket.Spec()), block.body->GetPosition(block.pocketSketch.Spec()) + 1);
  block.part.Update();
  EXPECT_NEAR(block.part.Volume(), volume, 1e-6) << "the pocket cuts the block again";
}

TEST(InsertionOperation, ObjectsOfTwoPartsOrOfMixedPlacementAreRefusedWithTheirDiagnoses) {
  Block block;
  Workbench::Part other;
  const auto stranger = other.Point({0, 0, 0});
  const auto operation = NewOperation();
  operation->Begin();
  EXPECT_EQ(operation->SetObjectsToInsert({block.pad.Spec(), stranger.Spec(), stranger.Spec()}), E_FAIL);
  EXPECT_EQ(Diagnoses(operation), std::vector<std::wstring>(2, Message("NotInSamePart", {Alias(stranger)})));
  EXPECT_EQ(operation->SetObjectsToInsert({block.pad.Spec()}), E_FAIL) << "the diagnoses of the call before stay";

  operation->Begin();
  block.TakeOut(block.pocket);
  EXPECT_EQ(operation->SetObjectsToInsert({block.pad.Spec(), block.pocket.Spec()}), E_FAIL);
  EXPECT_EQ(Diagnoses(operation), std::vector<std::wstring>{Message("MixedAggregatedFeature")});

  operation->Begin();
  EXPECT_EQ(operation->SetObjectsToInsert({}), E_INVALIDARG);
  EXPECT_EQ(operation->SetObjectToInsert(block.part.PartFeature()), E_INVALIDARG);
  EXPECT_EQ(operation->SetObjectToInsert(QORBaseUnknown_var()), E_INVALIDARG);
  EXPECT_TRUE(Diagnoses(operation).empty());
  EXPECT_EQ(operation->End(), S_OK);
}

TEST(InsertionOperation, ASolidOfTheListMustTakeInTheSolidBeforeIt) {
  Block block;
  const auto operation = NewOperation();
  operation->Begin();
  EXPECT_EQ(operation->SetObjectsToInsert({block.pad.Spec(), block.pocket.Spec()}), S_OK);
  operation->Begin();
  EXPECT_EQ(operation->SetObjectsToInsert({block.pad.Spec(), block.boss.Spec()}), E_FAIL);
  EXPECT_EQ(Diagnoses(operation),
            std::vector<std::wstring>{Message("WrongPlugBetweenAandB", {Alias(block.boss), Alias(block.pad)})})
      << "the boss takes in the pocket, which is not in the list";
}

TEST(InsertionOperation, PlacedObjectsRefuseADestinationAndAnInsertionAndKeepTheirNames) {
  Block block;
  const QORUnicodeString taken = As<QORIAlias>(block.pad.Spec())->GetAlias();
  As<QORIAlias>(block.boss.Spec())->SetAlias(taken);
  const auto operation = NewOperation();
  operation->Begin();
  ASSERT_EQ(operation->SetObjectToInsert(block.boss.Spec()), S_OK);
  QORZviDestination destination(block.pad.Spec(), QORZviAfter);
  EXPECT_EQ(operation->SetDestination(destination), E_FAIL);
  EXPECT_EQ(operation->ComputeDestination(destination, 1), E_FAIL);
  EXPECT_EQ(operation->Insert(1), E_FAIL);
  EXPECT_EQ(block.body->GetNumberOfChildren(), 6) << "nothing moved";
  EXPECT_EQ(operation->End(), S_OK);
  EXPECT_EQ(Alias(block.boss), taken.Str()) << "the end names only the objects it placed";
}

TEST(InsertionOperation, ADestinationIsCheckedAgainstThePartItsPrivacyAndTheFathersRules) {
  Block block;
  block.TakeOut(block.pocket);
  Workbench::Part other;
  const auto elsewhere = other.Point({0, 0, 0});
  const auto operation = NewOperation();
  operation->Begin();
  ASSERT_EQ(operation->SetObjectToInsert(block.pocket.Spec()), S_OK);

  EXPECT_EQ(operation->SetDestination(QORZviDestination(elsewhere.Spec(), QORZviAfter)), E_FAIL);
  EXPECT_EQ(Diagnoses(operation), std::vector<std::wstring>{Message("NotInSamePart", {Alias(elsewhere)})});
  EXPECT_EQ(operation->SetDestination(QORZviDestination()), E_INVALIDARG);
  EXPECT_TRUE(Diagnoses(operation).empty()) << "each destination starts without diagnoses";

  const auto hidden = block.part.Point({0, 0, 80});
  const auto access = As<QORISpecAttrAccess>(hidden.Spec());
  hidden.Spec()->AddAttribute("_Hidden", QORAttr::Boolean, QORAttr::Neutral);
  access->SetBoolean(access->GetAttrKey("_Hidden"), 1);
  EXPECT_EQ(operation->SetDestination(QORZviDestination(hidden.Spec(), QORZviAfter)), E_FAIL);
  EXPECT_EQ(Diagnoses(operation), std::vector<std::wstring>{Message("PrivateAsTarget", {Alias(hidden)})});

  const auto set = block.part.NewGeometricalSet();
  EXPECT_EQ(operation->SetDestination(QORZviDestination(set.Spec(), QORZviInside)), E_FAIL);
  EXPECT_EQ(Diagnoses(operation).size(), 1u) << "the set's rules refuse a solid";
  EXPECT_EQ(operation->Insert(0), E_FAIL) << "nothing accepted: the pocket goes nowhere, which is no success";
  EXPECT_FALSE(block.pocket.Spec()->GetFather());
  operation->End();
}

TEST(InsertionOperation, WithoutBeginEveryStepButTheDiagnosesAndTheEndFails) {
  Block block;
  const auto operation = NewOperation();
  QORZviDestination destination;
  EXPECT_EQ(operation->SetObjectToInsert(block.pad.Spec()), E_FAIL);
  EXPECT_EQ(operation->SetObjectsToInsert({block.pad.Spec()}), E_FAIL);
  EXPECT_EQ(operation->SetDestination(destination), E_FAIL);
  EXPECT_EQ(operation->ComputeDestination(destination, 0), E_FAIL);
  EXPECT_EQ(operation->Insert(0), E_FAIL);
  EXPECT_TRUE(Diagnoses(operation).empty());
  EXPECT_EQ(operation->End(), S_OK);

  operation->Begin();
  block.TakeOut(block.pocket);
  operation->SetObjectsToInsert({block.pocket.Spec(), block.pocket.Spec()});
  EXPECT_EQ(operation->ComputeDestination(destination, 0), E_INVALIDARG) << "only one object has a destination found";
  EXPECT_EQ(operation->End(), S_OK) << "objects never placed leave nothing to re-route";
}

TEST(InsertionOperation, ADestinationComputedForOneObjectAcceptsIt) {
  Block block;
  const auto operation = block.BeginInsertionOfThePocket();
  QORZviDestination destination;
  ASSERT_EQ(operation->ComputeDestination(destination, 0), S_OK);
  QORBaseUnknown_var object;
  QORZviPositioning positioning = QORZviNoPositioning;
  destination.GetDestination(object, positioning);
  EXPECT_TRUE(object);
  EXPECT_NE(positioning, QORZviNoPositioning);
  EXPECT_EQ(operation->SetDestination(destination), S_OK);
  operation->End();
}

TEST(InsertionOperation, RenamingIsOffDuringAnInsertionAndTheEndNamesTheInsertedFeatures) {
  Block block;
  block.TakeOut(block.pocket);
  const QORUnicodeString taken = As<QORIAlias>(block.pad.Spec())->GetAlias();
  As<QORIAlias>(block.pocket.Spec())->SetAlias(taken);
  QORUnicodeString newName;
  {
    const auto operation = NewOperation();
    operation->Begin();
    ASSERT_EQ(operation->SetObjectToInsert(block.pocket.Spec()), S_OK);
    ASSERT_EQ(operation->SetDestination(QORZviDestination(block.pocketSketch.Spec(), QORZviAfter)), S_OK);
    ASSERT_EQ(operation->Insert(0), S_OK);
    EXPECT_EQ(QORZvrRenamingServices::CheckAndChangeFeatureName(block.pocket.Spec(), newName), S_OK);
    EXPECT_EQ(Alias(block.pocket), taken.Str()) << "nothing is renamed while the insertion runs";
    EXPECT_EQ(operation->End(), S_OK);
    EXPECT_NE(Alias(block.pocket), taken.Str()) << "the end gives the inserted feature a name of its own";

    operation->Begin();
  }
  // An insertion dropped without its end leaves renaming on.
  As<QORIAlias>(block.boss.Spec())->SetAlias(taken);
  EXPECT_EQ(QORZvrRenamingServices::CheckAndChangeFeatureName(block.boss.Spec(), newName), S_FALSE);
  EXPECT_NE(Alias(block.boss), taken.Str());
}

TEST(InsertionOperation, AnInsertionWithoutADestinationFailsAndPlacesNothing) {
  Block block;
  const auto operation = block.BeginInsertionOfThePocket();
  EXPECT_EQ(operation->Insert(0), E_FAIL);
  EXPECT_FALSE(block.pocket.Spec()->GetFather());
  EXPECT_EQ(operation->End(), S_OK) << "objects never placed leave nothing to re-route";
}
