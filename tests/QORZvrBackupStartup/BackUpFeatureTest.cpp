// Features whose type is gone when their part is opened again: a part is saved with a pad, a user-defined
// feature, a wireframe feature, a mechanical element and set and a geometrical set of types that a library of
// the test declares; the library is then withdrawn and the part reopened, so that the feature modeler keeps
// each of them under a back-up type.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Host/Features/QORFormat.h"
#include "Host/Features/QORICutAndPastable.h"
#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureProperties.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Bodies/QORIShapeInOutPlugs.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalCCP.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Modeler/Structure/QORIPrtProceduralView.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Kivaform/QORZvrBackupStartup/QORZvrBackUp.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Support/QORTestFiles.h"

using namespace QORAttr;

namespace {

// One part is built and saved while a catalogue of test types is alive; the catalogue dies at the
// end of the suite's setup. Each test then opens the saved file afresh, without those types, and
// works on the back-up objects that take their place, so changes made by one test do not reach the
// next. The tests find features by name and check what the back-ups still answer from their kept
// attributes: place in the chain, result, behaviour, inputs, replacement and copying.
std::unique_ptr<QORStartUpCatalog> LostTypes() {
  return std::make_unique<QORStartUpCatalog>(std::initializer_list<QORStartUpDeclaration>{
      {"BkpLostPad",
       "",
       "",
       Workbench::kPadType,
       {{"Neighbours", List, Specobject, Neutral}, {"Polarity", String, 0, Neutral}}},
      {"BkpLostUdf", "", "", "GeometricalElement3D", {{"UdfShapeFeature", Integer, 0, Neutral}}},
      {"BkpLostSurface",
       "",
       "",
       "GeometricalElement3D",
       {{"FeatureType", Integer, 0, Neutral}, {"Support", Specobject, 0, In}}},
      {"BkpLostElement", "", "", "MechanicalElement", {}},
      {"BkpLostSet", "", "", "MechanicalSet", {}},
      {"BkpLostGeoSet", "", "", "WFSTool", {}}});
}

// Creates the feature in the container of the part feature. An unknown start-up gives an empty
// handle, so the suite's setup, which uses the result directly, needs the catalogue to be alive.
QORISpecObject_var Instance(Workbench::Part& part, const char* startUp, const char* name) {
  const auto container = part.PartFeature()->GetFeatContainer();
  const auto found = FindStartUp(QORISpecObject::InterfaceName(), startUp, startUp, container);
  return found ? found->Instanciate(QORUnicodeString(name), container, 0) : QORISpecObject_var();
}

// The feature must answer QORISpecAttrAccess, because the cast is used without a test.
QORISpecAttrKey_var Key(const QORISpecObject_var& feature, const char* name) {
  return As<QORISpecAttrAccess>(feature)->GetAttrKey(name);
}

// Compares identities, since two handles to one object may hold different interfaces. Two empty
// handles are not the same here, so a true answer also proves that both sides exist.
bool Same(const QORBaseUnknown_var& left, const QORBaseUnknown_var& right) {
  return left && right && left->Identity() == right->Identity();
}

/// The part that the tests open: three pads joined side by side, the middle one of a type now lost, each
/// 50 x 50 x 20 after the first 100 x 50 x 20, so that the part's volume is 200 000.
class BackUpFeatures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = QORTestSupport::TempDir("BackUpFeatures");
    // Declared before the part and therefore destroyed after it: the part is gone before its types
    // are withdrawn.
    auto types = LostTypes();
    Workbench::Part part;
    const auto first = part.Pad(Workbench::Rectangle(100, 50), 20);
    const auto lost = part.Pad("BkpLostPad", part.NewSketch(Workbench::Rectangle(100, 0, 150, 50)), 20);
    // The tests look this pad up as "Lost". The other two keep the names the builder gives them,
    // Pad.1 and Pad.3, so the order in which the pads are made matters.
    lost.Spec()->SetName(QORUnicodeString("Lost"));
    const auto last = part.Pad(Workbench::Rectangle(150, 0, 200, 50), 20);
    const auto access = As<QORISpecAttrAccess>(lost.Spec());
    // On a list attribute, setting without an index appends. The two calls leave first and last in
    // the list, which a test later reads as size 2.
    access->SetSpecObject(Key(lost.Spec(), "Neighbours"), first.Spec().Get());
    access->SetSpecObject(Key(lost.Spec(), "Neighbours"), last.Spec().Get());
    access->SetString(Key(lost.Spec(), "Polarity"), QORUnicodeString("Add"));
    // The feature is created on the left and found by name in the argument. This relies on C++17,
    // where the object expression of a call is evaluated before its arguments.
    As<QORISpecAttrAccess>(Instance(part, "BkpLostUdf", "Udf"))
        ->SetInteger(Key(part.Find("Udf").Spec(), "UdfShapeFeature"), 1);
    As<QORISpecAttrAccess>(Instance(part, "BkpLostSurface", "Surface"))
        ->SetInteger(Key(part.Find("Surface").Spec(), "FeatureType"), 2);
    // Same type and "FeatureType" as Surface, but with a point as support. The pair separates a
    // modifying feature that has a parent from one that has none.
    const auto modifier = Instance(part, "BkpLostSurface", "Modifier");
    As<QORISpecAttrAccess>(modifier)->SetInteger(Key(modifier, "FeatureType"), 2);
    As<QORISpecAttrAccess>(modifier)->SetSpecObject(Key(modifier, "Support"), part.Point({1, 2, 3}).Spec().Get());
    Instance(part, "BkpLostElement", "Element");
    Instance(part, "BkpLostSet", "Set");
    Instance(part, "BkpLostGeoSet", "GeoSet");
    // The results have to be computed before saving: once reopened, the lost pad can no longer be
    // updated and shows the result stored here.
    part.Update();
    part.Save(Path());
  }
  // Valid only after the suite's setup has chosen the directory.
  static std::string Path() { return (directory_ / "lost.part").string(); }

  // Reads the file again for each test, so extracting, replacing or resizing in one test leaves
  // the saved part as it was.
  void SetUp() override {
    part_.emplace(Workbench::Part::Open(Path()));
    first_ = Find("Pad.1");
    lost_ = Find("Lost");
    last_ = Find("Pad.3");
  }
  void TearDown() override { part_.reset(); }

  QORISpecObject_var Find(const char* name) const { return part_->Find(name).Spec(); }

  static inline std::filesystem::path directory_;
  std::optional<Workbench::Part> part_;
  QORISpecObject_var first_, lost_, last_;
};

TEST_F(BackUpFeatures, ALostTypeOpensUnderTheBackUpTypeOfItsKindKeepingItsAttributes) {
  // The type was declared from the pad type, yet it falls under the general 3D element back-up;
  // there is no separate one for shape features.
  EXPECT_STREQ(lost_->GetType().c_str(), "FeatureBackUpGeoElem3D") << "a shape feature is a 3D element";
  EXPECT_STREQ(Find("Udf")->GetType().c_str(), "FeatureBackUpGeoElem3D");
  EXPECT_STREQ(Find("Element")->GetType().c_str(), "FeatureBackUpMechaElem");
  EXPECT_STREQ(Find("Set")->GetType().c_str(), "FeatureBackUpMechaSet");
  EXPECT_STREQ(Find("GeoSet")->GetType().c_str(), "FeatureBackUpWFSTool");
  const auto access = As<QORISpecAttrAccess>(lost_);
  EXPECT_EQ(access->GetDouble(Key(lost_, Workbench::kLength)), 20.0);
  EXPECT_EQ(access->GetListSize(Key(lost_, "Neighbours")), 2);
  EXPECT_EQ(QORZvrBackUp::IsManaged(QORBaseUnknown_var(lost_)), S_OK);
  EXPECT_EQ(QORZvrBackUp::IsAMechanicalElementFeatureOrSet(QORBaseUnknown_var(Find("Set"))), S_OK);
  // The lost pad is a managed back-up but not one of the mechanical elements or sets, and the
  // answer is S_FALSE rather than an error.
  EXPECT_EQ(QORZvrBackUp::IsAMechanicalElementFeatureOrSet(QORBaseUnknown_var(lost_)), S_FALSE);
  EXPECT_EQ(QORZvrBackUp::IsAWFSTool(QORBaseUnknown_var(Find("GeoSet"))), S_OK);
}

TEST_F(BackUpFeatures, TheLostPadKeepsItsPlaceInTheChainAndItsResult) {
  const auto shape = As<QORIShapeFeatureBody>(lost_);
  ASSERT_TRUE(shape);
  EXPECT_TRUE(Same(shape->GetNextShape(), last_));
  EXPECT_TRUE(Same(shape->GetPreviousShape(), first_));
  EXPECT_TRUE(Same(shape->GetResultOUT(), As<QORISpecAttrAccess>(lost_)->GetSpecObject(Key(lost_, MaResultOUT))));
  // The result of a pad includes what comes before it: 100 x 50 x 20 = 100 000 from the first and
  // 50 x 50 x 20 = 50 000 of its own. The last pad adds another 50 000.
  EXPECT_DOUBLE_EQ(part_->Find("Lost").Volume(), 150000.0);
  EXPECT_DOUBLE_EQ(part_->Volume(), 200000.0);

  QORListValQORISpecAttribute_var in, out;
  As<QORIShapeInOutPlugs>(lost_)->GetInOutPlugs(in, out);
  ASSERT_EQ(in.Size(), 1);
  ASSERT_EQ(out.Size(), 1);
  // These lists count from 1, so the single plug is at index 1.
  EXPECT_EQ(in[1]->GetName(), QORString(MaResultIN));
  EXPECT_EQ(out[1]->GetName(), QORString(MaResultOUT));
  EXPECT_EQ(As<QORIShapeInOutPlugs>(lost_)->UpdateAfterInsertion(first_, last_), E_FAIL);

  QORISpecObject_var input;
  EXPECT_EQ(As<QORIShapeInOutAccess>(lost_)->GetFeatureInOnCurrentContext(input), S_OK);
  EXPECT_TRUE(input);
}

TEST_F(BackUpFeatures, OnlyFormerShapeFeaturesAnswerTheShapeInterfaces) {
  EXPECT_TRUE(As<QORIShapeFeatureBody>(Find("Udf"))) << "a user-defined feature that behaves as a solid";
  // Surface has the same 3D element back-up type as Udf. The shape interfaces are refused because
  // its attributes do not mark it as a shape feature, so the type name alone does not decide.
  EXPECT_FALSE(As<QORIShapeFeatureBody>(Find("Surface")));
  EXPECT_FALSE(As<QORIShapeInOutAccess>(Find("Surface")));
  EXPECT_FALSE(As<QORIShapeFeatureBody>(Find("Element")));
  EXPECT_EQ(QORZvrShapeFeatureBodyPreCond(lost_.Get(), QORIShapeInOutPlugs::IID()), 1);
  // The condition covers the shape interfaces. Its 0 for the 3D behaviour does not keep the lost
  // pad from answering that interface, which another test uses.
  EXPECT_EQ(QORZvrShapeFeatureBodyPreCond(lost_.Get(), QORIMf3DBehavior::IID()), 0);
  // Without an out attribute, a user-defined feature's result is the feature itself.
  EXPECT_TRUE(Same(As<QORIShapeFeatureBody>(Find("Udf"))->GetResultOUT(), Find("Udf")));
  EXPECT_FALSE(As<QORIShapeFeatureBody>(Find("Udf"))->GetBodyOUTAttributes());
}

TEST_F(BackUpFeatures, ExtractingTheLostPadHandsTheNextPadThePreviousOne) {
  As<QORIPrtProceduralView>(lost_)->ExtractFromProceduralView();
  EXPECT_TRUE(Same(As<QORIShapeFeatureBody>(last_)->GetPreviousShape(), first_));
  // The previous shape is checked a second time on the attribute itself: the input of the last pad
  // has to be linked to an attribute owned by the first. The chain Pad.1, Lost, Pad.3 has become
  // Pad.1, Pad.3.
  const auto linked = As<QORISpecAttrAccess>(last_)->GetLinkedAttribute(Key(last_, MaResultIN));
  ASSERT_TRUE(linked);
  EXPECT_TRUE(Same(linked->GetOwner(), first_));
}

TEST_F(BackUpFeatures, ReorderAndInsertChangeNothing) {
  QORListValQORISpecObject_var limits;
  As<QORIPrtProceduralView>(lost_)->GetLimitPositionsForReorder(limits);
  // The call is accepted without effect: the lost pad still stands before the last one.
  As<QORIPrtProceduralView>(lost_)->Reorder(last_);
  EXPECT_EQ(limits.Size(), 0);
  EXPECT_TRUE(Same(As<QORIShapeFeatureBody>(lost_)->GetNextShape(), last_));
}

TEST_F(BackUpFeatures, SettingTheInputFollowsWhatThePreviousFeatureGivesOut) {
  const auto shape = As<QORIShapeFeatureBody>(lost_);
  // An empty handle clears the input, and the attribute is left without a value.
  shape->SetBodyIN(QORISpecObject_var());
  EXPECT_FALSE(shape->GetBodyIN("QORBody"));
  EXPECT_EQ(As<QORISpecAttrAccess>(lost_)->TestAttributeValue(Key(lost_, MaResultIN)), 0);
  shape->SetBodyIN(first_);
  const auto linked = As<QORISpecAttrAccess>(lost_)->GetLinkedAttribute(Key(lost_, MaResultIN));
  ASSERT_TRUE(linked);
  EXPECT_TRUE(Same(linked->GetOwner(), first_));
  // Given a feature, the input is linked to that feature's result attribute and not to the feature
  // itself, so it follows what the previous pad gives out.
  EXPECT_EQ(linked->GetName(), QORString(MaResultOUT));
}

TEST_F(BackUpFeatures, TheLostPadHasPolarityAndNoOtherProperty) {
  const auto properties = As<QORIShapeFeatureProperties>(lost_);
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->GetPolarity(), QORUnicodeString("Add"));
  // Udf was declared without a "Polarity" attribute, and a missing one reads as "None" instead of
  // failing.
  EXPECT_EQ(As<QORIShapeFeatureProperties>(Find("Udf"))->GetPolarity(), QORUnicodeString("None"));
  // Filled beforehand to show that the call leaves the side alone while it still returns a usable
  // plane.
  QORUnicodeString side("kept");
  const QORMathPlane plane = properties->GetBoundingPlane(side);
  EXPECT_EQ(side, QORUnicodeString("kept"));
  EXPECT_NEAR(plane.GetNormal().GetZ(), 1.0, 1e-12);
  EXPECT_NEAR(plane.GetOrigin().GetX(), 0.0, 1e-12);
  EXPECT_EQ(properties->CanBePatterned(), 0);
}

TEST_F(BackUpFeatures, UpdatingTheLostPadFailsWithTheBackUpMessage) {
  // Going from 20 to 30 puts the first pad out of date, and the lost pad takes its input from it.
  // This forces the update that the back-up refuses.
  part_->Find("Pad.1").SetLength(30);
  EXPECT_ANY_THROW(part_->Update());
  const auto error = part_->Find("Lost").Error();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetDiagnostic(),
            QORMsgCatalog::BuildMessage("QORZvrBackUp", "MESSupdate", nullptr, 0, QORUnicodeString()));
  // Needed beside the comparison: if the catalog had no such entry, two empty texts could compare
  // equal.
  EXPECT_FALSE(error->GetDiagnostic().IsEmpty()) << "the message is in the catalog";
}

TEST_F(BackUpFeatures, BehaviourAndInputsComeFromTheKeptAttributes) {
  struct Case {
    const char* feature;
    // The answers are S_OK for yes and E_FAIL for no, so a no looks like a failed call to a caller
    // that only checks for errors.
    HRESULT solid, shape;
  } cases[] = {{"Lost", S_OK, E_FAIL}, {"Udf", S_OK, E_FAIL}, {"Surface", E_FAIL, S_OK}};
  for (const Case& c : cases) {
    const auto behaviour = As<QORIMf3DBehavior>(Find(c.feature));
    ASSERT_TRUE(behaviour) << c.feature;
    EXPECT_EQ(behaviour->IsASolid(), c.solid) << c.feature;
    EXPECT_EQ(behaviour->IsAShape(), c.shape) << c.feature;
    EXPECT_EQ(behaviour->IsADatum(), E_FAIL) << c.feature;
  }
  const auto description = As<QORIInputDescription>(lost_);
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Other;
  EXPECT_EQ(description->GetFeatureType(type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Modification);
  QORBaseUnknown_var input;
  EXPECT_EQ(description->GetMainInput(input), S_OK);
  const auto designated = As<QORISpecAttrAccess>(lost_)->GetSpecObject(Key(lost_, MaResultIN));
  // The main input is the feature that owns the designated result, not the result object held by
  // the attribute.
  EXPECT_TRUE(Same(input, QORMfBRepServices::GetMasterFeature(designated)));
  // A wireframe feature that modifies ("FeatureType" 2) but has no 3D parent has no main input.
  QORBaseUnknown_var none;
  EXPECT_EQ(As<QORIInputDescription>(Find("Surface"))->GetFeatureType(type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Modification);
  EXPECT_EQ(As<QORIInputDescription>(Find("Surface"))->GetMainInput(none), E_FAIL);
}

TEST_F(BackUpFeatures, AModifyingWireframeFeatureWithOneThreeDimensionalParentModifiesIt) {
  const auto modifier = Find("Modifier");
  // "Support" is declared as an input attribute, unlike the neutral "FeatureType", and the point
  // in it is the one parent that the modifier has.
  const auto support = As<QORISpecAttrAccess>(modifier)->GetSpecObject(Key(modifier, "Support"));
  ASSERT_TRUE(support);
  QORBaseUnknown_var input;
  ASSERT_EQ(As<QORIInputDescription>(modifier)->GetMainInput(input), S_OK);
  EXPECT_TRUE(Same(input, support));
  QORListValQORBaseUnknown_var modified;
  // Filled with one entry first, so the support has to arrive at index 2 and the caller's entry
  // has to stay at index 1.
  modified.Append(QORBaseUnknown_var(first_));
  ASSERT_EQ(As<QORIInputDescription>(modifier)->GetListOfModifiedFeatures(modified), S_OK);
  ASSERT_EQ(modified.Size(), 2) << "appended to what the caller holds";
  EXPECT_TRUE(Same(modified[2], support));
}

TEST_F(BackUpFeatures, ReplaceDropsTheReplacedElementAndNothingElse) {
  int allowed = 0, valid = 0;
  QORUnicodeString message("untouched");
  const auto replace = As<QORIReplace>(lost_);
  ASSERT_TRUE(replace);
  EXPECT_EQ(As<QORIReplacable>(lost_)->AllowReplace(QORUnicodeString("Neighbours"), QORBaseUnknown_var(), allowed),
            S_OK);
  EXPECT_EQ(replace->IsElementValidForReplace(QORUnicodeString("Neighbours"), QORBaseUnknown_var(first_), message,
                                              valid, QORBaseUnknown_var(last_)),
            S_OK);
  EXPECT_EQ(allowed, 1);
  EXPECT_EQ(valid, 1);
  EXPECT_EQ(message, QORUnicodeString("untouched"));

  const auto access = As<QORISpecAttrAccess>(lost_);
  const auto neighbours = Key(lost_, "Neighbours");
  QORBaseUnknown_var replacing(first_);
  EXPECT_EQ(replace->Replace(QORUnicodeString("Neighbours"), replacing, QORBaseUnknown_var(Find("Udf"))), S_OK);
  EXPECT_EQ(access->GetListSize(neighbours), 2) << "a list without the old element is left alone";
  // The old element is removed and the replacing one is not inserted: the list of first and last
  // shrinks to first alone.
  EXPECT_EQ(replace->Replace(QORUnicodeString("Neighbours"), replacing, QORBaseUnknown_var(last_)), S_OK);
  ASSERT_EQ(access->GetListSize(neighbours), 1);
  EXPECT_TRUE(Same(access->GetSpecObject(neighbours, 1), first_));
  // A single-valued role is unset, whatever it designated.
  EXPECT_EQ(replace->Replace(QORUnicodeString(Workbench::kProfile), replacing, QORBaseUnknown_var(last_)), S_OK);
  EXPECT_EQ(access->TestAttributeValue(Key(lost_, Workbench::kProfile)), 0);
  // A role that the feature does not have is accepted with S_OK, so the result does not tell
  // whether anything was changed.
  EXPECT_EQ(replace->Replace(QORUnicodeString("NoSuchRole"), replacing, QORBaseUnknown_var(last_)), S_OK);
}

TEST_F(BackUpFeatures, CopyAndPasteMakeNothingTheBackUpCannotRebuild) {
  // Registered so that Create can be given a format that the back-ups do not know.
  SpecBindNativeFormat("BkpOtherFormat", nullptr);
  const QORFormat& other = *QORFormat::GetRegisteredFormat("BkpOtherFormat");
  QORBaseUnknown_Associations associations;
  for (const char* name : {"Element", "Set"}) {
    const auto ccp = As<QORICutAndPastable>(Find(name));
    const auto mechanical = As<QORIMechanicalCCP>(Find(name));
    ASSERT_TRUE(ccp && mechanical) << name;
    EXPECT_EQ(ccp->Create(associations, &other), 0) << name;
    EXPECT_EQ(mechanical->GiveMeYourFavoriteSpecifications().Size(), 0);
    EXPECT_EQ(mechanical->IsElementValidForPaste(QORPathElement_var()), 0);
    EXPECT_NEAR(mechanical->GetAnchorPoint().GetX(), 0.0, 1e-12);
    EXPECT_NEAR(mechanical->GetReferenceNormal().GetX(), 1.0, 1e-12);
    EXPECT_EQ(mechanical->CanBeDeleted(QORListValQORISpecObject_var()), 1);
    EXPECT_EQ(mechanical->CanBeCopied(), 1);
  }
  const auto pad = As<QORICutAndPastable>(lost_);
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->Create(associations, &other), 0);
  // A null format is handled like the unknown one: nothing is created and 0 comes back.
  EXPECT_EQ(pad->Create(associations, nullptr), 0);
}

TEST_F(BackUpFeatures, ABackUpGeometricalSetIsPrivateAndKeepsItsType) {
  const auto set = As<QORIWFSTool>(Find("GeoSet"));
  ASSERT_TRUE(set);
  int mode = 0;
  EXPECT_EQ(set->GetPrivate(mode), S_OK);
  EXPECT_EQ(mode, 1);
  // Both setters fail instead of ignoring the call, so the set stays private with the type it was
  // opened with.
  EXPECT_EQ(set->SetPrivate(0), E_FAIL);
  EXPECT_EQ(set->SetType(1), E_FAIL);
}

TEST_F(BackUpFeatures, ABackUpSetShowsTheFeaturesOfItsList) {
  const auto set = Find("Set");
  const auto access = As<QORISpecAttrAccess>(set);
  const auto list = access->GetAttrKey(MaFtrList);
  ASSERT_TRUE(list);
  // Only Element goes into the list. Udf is left out on purpose as the counterexample: a child in
  // the list reads as hidden 0, one outside it as hidden 1.
  access->SetSpecObject(list, Find("Element").Get());
  const auto visibility = As<QORISpecVisibleChild>(set);
  ASSERT_TRUE(visibility);
  // -1 is neither answer, so the 0 that follows must have been written by the call.
  int hidden = -1;
  EXPECT_EQ(visibility->GetChildStatus(0, Find("Element").Get(), &hidden), S_OK);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(visibility->GetChildStatus(0, Find("Udf").Get(), &hidden), S_OK);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(visibility->GetChildStatus(0, nullptr, &hidden), E_INVALIDARG);
}

}  // namespace
