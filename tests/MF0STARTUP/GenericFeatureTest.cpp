// Generic features on workbench parts: their creation inside a body or a geometrical set with a private
// internal set, the attributes that tie them to their operation, their secondary results, and what they
// and their results are in space and in colour.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Colors/QORIZviMechanicalFeatureGPAndVisuBehaviors.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeature.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureSecondaryResult.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORIZviGenericFeaturePrivate.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Builder/Profile.h"
#include "Workbench/Builder/Sketch.h"

namespace {

using Behaviors = QORIZvi3DShapeGPAndVisuBehaviors;

// The pad and the geometrical set serve two ends: the set is a tool to make features in, and both
// are distinct, easily compared values for the attributes and output arguments under test.
class GenericFeatures : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(0, 0, 100, 50), 20);
    set = part.NewGeometricalSet();
  }

  // Makes a generic feature through the tool's own instantiation interface, which is the route
  // that also gives it its internal set. The checks are EXPECT because ASSERT can only be used in
  // functions that return void.
  QORISpecObject_var MakeIn(const QORISpecObject_var& tool) {
    const auto instanciate = As<QORIZviGenericFeatureInstanciate>(tool);
    EXPECT_TRUE(instanciate);
    QORIZviGenericFeature_var generic;
    EXPECT_EQ(instanciate->InstanciateGenericFeature(generic), S_OK);
    return As<QORISpecObject>(generic);
  }
  // Expects the read to succeed, so it suits only features that own an internal set; the test of a
  // bare feature calls GetSet itself.
  static QORISpecObject_var SetOf(const QORISpecObject_var& generic) {
    QORISpecObject_var internal;
    EXPECT_EQ(As<QORIZviGeometricalElement3DWithASet>(generic)->GetSet(internal), S_OK);
    return internal;
  }
  static int TypeOf(const QORISpecObject_var& set) {
    // The start value is neither of the types compared in the tests, 0 and 1, so a call that fills
    // nothing shows up as a mismatch.
    int type = -1;
    As<QORIWFSTool>(set)->GetType(type);
    return type;
  }

  Workbench::Part part;
  Workbench::Feature pad, set;
};

}  // namespace

// The type of the internal set depends on the tool. In the main body it stays 0, while in the
// unordered geometrical set it becomes 1, because the order has to be kept somewhere.
TEST_F(GenericFeatures, AreMadeUnderTheirToolWithAPrivateSetOrderedOnlyInAnUnorderedTool) {
  const auto inBody = MakeIn(part.MainBody());
  ASSERT_TRUE(inBody);
  EXPECT_EQ(inBody->GetFather(), part.MainBody());
  const auto bodySet = SetOf(inBody);
  ASSERT_TRUE(bodySet);
  // Starts at the opposite of the expected value, so the 1 below must come from the call.
  int privacy = 0;
  EXPECT_EQ(As<QORIWFSTool>(bodySet)->GetPrivate(privacy), S_OK);
  EXPECT_EQ(privacy, 1);
  EXPECT_EQ(TypeOf(bodySet), 0) << "the main body orders its features: its type is left";

  const auto inSet = MakeIn(set.Spec());
  ASSERT_TRUE(inSet);
  EXPECT_EQ(inSet->GetFather(), set.Spec());
  EXPECT_EQ(TypeOf(SetOf(inSet)), 1) << "an unordered set gets an ordered internal set";
}

TEST_F(GenericFeatures, KeepTheAttributesOfTheirOperation) {
  const auto generic = MakeIn(part.MainBody());
  const auto access = As<QORIZviGenericFeatureAccess>(generic);
  ASSERT_TRUE(access);
  // The handle and the engine name below start with leftovers on purpose. A getter that finds no
  // value must clear its output and still return S_OK, so success alone does not tell a caller
  // that a value exists.
  QORISpecObject_var read = pad.Spec();
  EXPECT_EQ(access->GetOperationAccess(read), S_OK) << "no value is no failure";
  EXPECT_FALSE(read);
  QORUnicodeString engine = L"left over";
  EXPECT_EQ(access->GetOperationEngine(engine), S_OK);
  EXPECT_TRUE(engine.IsEmpty());

  EXPECT_EQ(access->SetOperationAccess(pad.Spec()), S_OK);
  EXPECT_EQ(access->GetOperationAccess(read), S_OK);
  EXPECT_EQ(read, pad.Spec());
  // The map gets the set while the access holds the pad, so a mix-up of the two attributes would
  // be seen in the value read back.
  EXPECT_EQ(access->SetOutputMap(set.Spec()), S_OK);
  EXPECT_EQ(access->GetOutputMap(read), S_OK);
  EXPECT_EQ(read, set.Spec());
  EXPECT_EQ(access->SetOperationEngine(L"QORZvrNativeOperationEngine"), S_OK);

  QORBreadcrumbRecorder recorder;
  // Setters are stricter than getters: an empty name or a null access is refused with breadcrumb
  // 100. Both use the same code, so the method name is needed to tell them apart.
  EXPECT_EQ(access->SetOperationEngine(L""), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QOREZviGenericFeatureAccess::SetOperationEngine"));
  EXPECT_EQ(access->GetOperationEngine(engine), S_OK);
  EXPECT_EQ(engine, L"QORZvrNativeOperationEngine") << "an empty name leaves the name kept";
  EXPECT_EQ(access->SetOperationAccess(QORISpecObject_var()), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QOREZviGenericFeatureAccess::SetOperationAccess"));

  // The input component is read as the access is: no value is no failure.
  const auto input = As<QORIZviGeometricalElement3DWithASet>(generic);
  // Filled beforehand so that the null read back proves the getter cleared it.
  QORISpecObject_var component = pad.Spec();
  EXPECT_EQ(input->GetInputComponent(component), S_OK);
  EXPECT_FALSE(component);
  EXPECT_EQ(input->SetInputComponent(pad.Spec()), S_OK);
  EXPECT_EQ(input->GetInputComponent(component), S_OK);
  EXPECT_EQ(component, pad.Spec());
}

// Follows two results through their life: creation puts them in the feature's internal set and
// links them back to the feature, the list reads them from there, and removal takes them out one
// at a time.
TEST_F(GenericFeatures, SecondaryResultsAreLinkedToTheirFeatureAndKeptInItsSet) {
  const auto generic = MakeIn(part.MainBody());
  const auto access = As<QORIZviGenericFeatureAccess>(generic);
  const auto withASet = As<QORIZviGeometricalElement3DWithASet>(generic);
  ASSERT_TRUE(access && withASet);
  // The pad is no secondary result. It must be gone after the call, which shows that the getter
  // replaces the content of the list and does not append to it.
  QORListValQORBaseUnknown_var results{pad.Spec()};
  EXPECT_EQ(withASet->GetSecondaryResults(results), S_OK);
  EXPECT_TRUE(results.IsEmpty()) << "an empty set, and the list is emptied first";

  QORI3DGeometricalElement_var first, second;
  ASSERT_EQ(access->InstanciateGenericFeatureSecondaryResult(first), S_OK);
  ASSERT_EQ(access->InstanciateGenericFeatureSecondaryResult(second), S_OK);
  // The father is the internal set and not the generic feature, which is reached through the
  // separate owner link checked next.
  EXPECT_EQ(As<QORISpecObject>(first)->GetFather(), SetOf(generic));
  QORI3DGeometricalElement_var owner;
  EXPECT_EQ(As<QORIZviGenericFeatureSecondaryResult>(first)->GetGeometricalElement3DWithASet(owner), S_OK);
  EXPECT_EQ(As<QORISpecObject>(owner), generic);
  EXPECT_EQ(withASet->GetSecondaryResults(results), S_OK);
  ASSERT_EQ(results.Size(), 2);
  // Positions start at 1 and follow the order of creation, so the first result made is at 1.
  EXPECT_EQ(As<QORISpecObject>(results[1]), As<QORISpecObject>(first));

  EXPECT_EQ(withASet->RemoveSecondaryResult(first), S_OK);
  // Removal can be repeated without harm, whereas adding a null element below is an error that
  // leaves a breadcrumb.
  EXPECT_EQ(withASet->RemoveSecondaryResult(first), S_OK) << "removing what is gone is no failure";
  EXPECT_EQ(withASet->GetSecondaryResults(results), S_OK);
  ASSERT_EQ(results.Size(), 1);
  // The list closes up after a removal: the second result moves from position 2 to position 1.
  EXPECT_EQ(As<QORISpecObject>(results[1]), As<QORISpecObject>(second));

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(withASet->AddSecondaryResult(QORI3DGeometricalElement_var()), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QOREZviGeometricalElement3DWithASet::AddSecondaryResult"));
}

TEST_F(GenericFeatures, AFeatureWithoutItsSetOrItsOwnerFails) {
  const auto container = part.Document()->Container("QORPrtCont");
  const auto startUp = FindStartUp("QORISpecObject", "GenericFeature", "GenericFeature.feat", container);
  ASSERT_TRUE(startUp);
  // Instantiating the start-up directly bypasses the tool's interface, so nothing gives this
  // feature an internal set.
  const auto bare = startUp->Instanciate(L"Bare", container, 0);
  ASSERT_TRUE(bare);
  // One recorder serves the whole test. Code 300 is expected from two different methods, so each
  // check names the method as well as the code.
  QORBreadcrumbRecorder recorder;
  QORISpecObject_var internal;
  EXPECT_EQ(As<QORIZviGeometricalElement3DWithASet>(bare)->GetSet(internal), E_FAIL);
  EXPECT_TRUE(recorder.Has(300, "QOREZviGeometricalElement3DWithASet::GetSet")) << "no value";
  QORListValQORBaseUnknown_var results;
  // A missing set is a failure here, unlike an empty set, which gives S_OK and an empty list.
  EXPECT_EQ(As<QORIZviGeometricalElement3DWithASet>(bare)->GetSecondaryResults(results), E_FAIL);
  QORI3DGeometricalElement_var result;
  EXPECT_EQ(As<QORIZviGenericFeatureAccess>(bare)->InstanciateGenericFeatureSecondaryResult(result), E_FAIL);
  EXPECT_TRUE(recorder.Has(400, "QOREZviGenericFeatureAccess::InstanciateGenericFeatureSecondaryResult"))
      << "made and linked, but there is no set to keep it in";

  // Made from its start-up and not through a generic feature, this result never gets the link to
  // an owner.
  const auto loose = FindStartUp("QORISpecObject", "GenericFeatureSecondaryResult", "", container)
                         ->Instanciate(L"Loose", container, 0);
  QORI3DGeometricalElement_var owner;
  EXPECT_EQ(As<QORIZviGenericFeatureSecondaryResult>(loose)->GetGeometricalElement3DWithASet(owner), E_FAIL);
  EXPECT_TRUE(recorder.Has(300, "QOREZviGenericFeatureSecondaryResult::GetGeometricalElement3DWithASet"));
}

// The behaviour methods answer through their result code: S_OK means yes and E_FAIL means no. An
// E_FAIL here is therefore an expected answer and not an error.
TEST_F(GenericFeatures, AreNeverSolidsWhileTheirSecondaryResultsAreDatums) {
  const auto inSet = MakeIn(set.Spec());
  const auto behavior = As<QORIMf3DBehavior>(inSet);
  ASSERT_TRUE(behavior);
  EXPECT_EQ(behavior->IsASolid(), E_FAIL);
  EXPECT_EQ(behavior->IsADatum(), E_FAIL);
  EXPECT_EQ(behavior->IsAShape(), S_OK) << "no result, and its father is a geometrical set";
  EXPECT_EQ(As<QORIMf3DBehavior2>(inSet)->IsAVolume(), E_FAIL);

  QORI3DGeometricalElement_var result;
  ASSERT_EQ(As<QORIZviGenericFeatureAccess>(inSet)->InstanciateGenericFeatureSecondaryResult(result), S_OK);
  const auto resultBehavior = As<QORIMf3DBehavior>(result);
  // A secondary result is a datum although the feature that made it is not, so code that tests for
  // datums treats the two differently.
  EXPECT_EQ(resultBehavior->IsADatum(), S_OK);
  EXPECT_EQ(resultBehavior->IsASolid(), E_FAIL);
  EXPECT_EQ(As<QORIMf3DBehavior2>(result)->IsAVolume(), E_FAIL);
}

// Reading goes through the general interface and falls back to the part, while writing goes
// through the second interface and stores a value on the feature itself, which then wins over the
// part's.
TEST_F(GenericFeatures, AFeaturesColourAlgorithmIsItsOwnOrItsParts) {
  const auto feature = pad.Spec();
  const auto behaviors = As<QORIZviMechanicalFeatureGPAndVisuBehaviors>(feature);
  const auto own = As<QORIZviMechanicalFeatureGPAndVisuBehaviorsPriv>(feature);
  ASSERT_TRUE(behaviors && own);
  Behaviors::ColorAlgorithmBehavior partAlgorithm = Behaviors::ColorAlgorithmNone;
  ASSERT_EQ(As<Behaviors>(part.PartFeature())->GetColorAlgorithmBehavior(partAlgorithm), S_OK);
  // If the part had no algorithm, the comparison below would hold even when the feature's getter
  // left its argument untouched.
  EXPECT_NE(partAlgorithm, Behaviors::ColorAlgorithmNone);

  Behaviors::ColorAlgorithmBehavior algorithm = Behaviors::ColorAlgorithmNone;
  EXPECT_EQ(behaviors->GetColorAlgorithmBehavior(algorithm), S_OK);
  EXPECT_EQ(algorithm, partAlgorithm) << "without its own, the part's";
  // Picks a value that differs from the part's: with Legacy on the part the feature gets OnNodes,
  // with anything else it gets Legacy. Otherwise the check could not tell the feature's own value
  // from the inherited one.
  const auto other = partAlgorithm == Behaviors::ColorAlgorithmLegacy ? Behaviors::ColorAlgorithmOnNodes
                                                                      : Behaviors::ColorAlgorithmLegacy;
  EXPECT_EQ(own->SetColorAlgorithmBehavior(other), S_OK);
  EXPECT_EQ(behaviors->GetColorAlgorithmBehavior(algorithm), S_OK);
  EXPECT_EQ(algorithm, other);

  // The part's value has no initial value here, so it may only be read after the asserted call has
  // filled it.
  Behaviors::ColorInheritanceBehavior inheritance = Behaviors::ColorInheritanceTrueColor, partInheritance;
  ASSERT_EQ(As<Behaviors>(part.PartFeature())->GetColorInheritanceBehavior(partInheritance), S_OK);
  EXPECT_EQ(behaviors->GetColorInheritanceBehavior(inheritance), S_OK);
  EXPECT_EQ(inheritance, partInheritance);
}

// The same questions are put to two interfaces. The private one reports an absent input as S_OK
// with an empty output, whereas the description reports it as E_FAIL, so a caller cannot treat
// their result codes alike.
TEST_F(GenericFeatures, WithoutAnEngineCreateTheirResultFromNoMainInput) {
  const auto generic = MakeIn(part.MainBody());
  const auto inputs = As<QORIZviGenericFeaturePrivate>(generic);
  ASSERT_TRUE(inputs);
  // This value, the pad in the input and the pad in the list are all wrong answers set in advance,
  // so each getter must overwrite its argument to pass.
  QORIInputDescription::FeatureType type = QORIInputDescription::FeatureType_Other;
  EXPECT_EQ(inputs->GetFeatureType(type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Creation);
  QORBaseUnknown_var input = pad.Spec();
  EXPECT_EQ(inputs->GetMainInput(input), S_OK);
  EXPECT_FALSE(input);
  QORListValQORBaseUnknown_var modified{pad.Spec()};
  EXPECT_EQ(inputs->GetListOfModifiedFeatures(modified), S_OK);
  EXPECT_TRUE(modified.IsEmpty());
  QORIZviOperationEngine_var engine;
  // Having no engine is a normal state: the call succeeds and the handle is null, so the handle
  // must be tested before use.
  EXPECT_EQ(inputs->_GetOperationEngine(engine), S_OK);
  EXPECT_FALSE(engine);

  const auto description = As<QORIInputDescription>(generic);
  ASSERT_TRUE(description);
  EXPECT_EQ(description->GetFeatureType(type), S_OK);
  EXPECT_EQ(type, QORIInputDescription::FeatureType_Creation);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(description->GetMainInput(input), E_FAIL) << "a creation has no main input";
  EXPECT_EQ(description->GetListOfModifiedFeatures(modified), E_FAIL);
  // E_FAIL without a breadcrumb marks a plain "no". Adding a breadcrumb on these paths would make
  // this check fail.
  EXPECT_TRUE(recorder.Breadcrumbs().empty()) << "neither is an error";
  QORListValQORBaseUnknown_var dimensioning;
  // Dimensioning features can be asked for even on a creation, unlike the main input and the
  // modified features.
  EXPECT_EQ(description->GetListOfDimensioningFeatures(dimensioning), S_OK);
}
