// The activity services one by one on the features of a workbench part: carriers, parameters, the solid
// kept with its result, the activation of blocs and the condition of the shape features' properties.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Update/QORIMechanicalActivity.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORNotification.h"
#include "Kivaform/MF0GEOM/QORMfSolidGeom.h"
#include "Kivaform/QORZvrActivity/QORMfShapeProperties.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Support/QORTestNotifier.h"

namespace {

// The tests call the activity services on a part that holds one pad, built afresh for each test
// because gtest constructs a new fixture every time. They read the outcome from the HRESULT, from
// the output argument and from the attributes left on the feature. Types registered further down
// join in at run time: a listener and a notifier record announcements, a support start-up and a
// plane extension give features an activity to ask for. What the notifier records is shared
// between tests, so it has to be cleared before use.
struct ActivityServices : ::testing::Test {
  Workbench::Part part;
  // Must stay declared after part: members are initialised in declaration order, and this
  // initialiser calls part.
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);

  // Looks the start-up up by type in the pad's own container and instantiates it there. An unknown
  // type gives an empty handle instead of an error, so a test should assert the result before it
  // uses it.
  QORISpecObject_var Make(const char* type) {
    const QORIContainer_var container = pad.Spec()->GetFeatContainer();
    const QORISpecObject_var startUp = FindStartUp(QORISpecObject::InterfaceName(), type, type, container);
    return startUp ? startUp->Instanciate(QORUnicodeString(L"Made"), container, 0) : QORISpecObject_var();
  }
};

TEST_F(ActivityServices, AnObjectWithoutCarrierHasNoActivityOfItsOwn) {
  // A notification carries no activity. The services answer that with S_FALSE, which passes a
  // SUCCEEDED test, so callers have to compare with S_OK to tell the two answers apart.
  const QORBaseUnknown_var plain = QORMake<QORNotification>();
  QORIID carrier;
  EXPECT_EQ(QORZvrActivityServices::ActivityInterface(plain, carrier), S_FALSE);
  EXPECT_TRUE(carrier == QORBaseUnknown::IID());
  // 7 is neither of the two states 0 and 1, so finding it again shows that the service did not
  // write the argument.
  unsigned char status = 7;
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(plain, status), S_FALSE);
  EXPECT_EQ(status, 7);
  // Managing the activation of an object that has none counts as done, unlike the two queries
  // above, which answer S_FALSE.
  EXPECT_EQ(QORZvrActivityServices::ManageActivation(plain, 0), S_OK);
}

TEST_F(ActivityServices, AShapeFeatureCarriesItsActivityInItsMechanicalProperties) {
  QORIID carrier;
  EXPECT_EQ(QORZvrActivityServices::ActivityInterface(pad.Spec(), carrier), S_OK);
  EXPECT_TRUE(carrier == QORIMechanicalProperties::IID());
  // Starts at 0 so that the 1 for an active pad can only come from the service.
  unsigned char status = 0;
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(pad.Spec(), status), S_OK);
  EXPECT_EQ(status, 1);
}

TEST_F(ActivityServices, SettingTheParameterOfAFeatureWithoutOneAddsATrueBoolean) {
  const auto access = As<QORISpecAttrAccess>(pad.Spec());
  QORIKnqParm_var parameter;
  // Having no parameter is not a failure here: the call succeeds and leaves the handle empty, so
  // the handle has to be tested as well as the result.
  EXPECT_EQ(QORZvrActivityServices::GetParameter(access, parameter), S_OK);
  EXPECT_FALSE(parameter);
  EXPECT_EQ(As<QORIMechanicalProperties>(pad.Spec())->IsInactive(), 0);

  // The empty handle goes in and comes back holding the new parameter. The value behind it is
  // true, so a pad that was active stays active.
  EXPECT_EQ(QORZvrActivityServices::SetParameter(access, parameter, 0), S_OK);

  ASSERT_TRUE(parameter);
  const QORISpecAttrKey_var key = access->GetAttrKey(MaNewActivity);
  ASSERT_TRUE(key);
  EXPECT_EQ(access->GetType(key), QORAttr::Boolean);
  EXPECT_EQ(access->GetBoolean(key), 1);
  // Looked up again from the attributes, the parameter has to be the very object that SetParameter
  // handed out, not an equal one.
  QORIKnqParm_var found;
  QORZvrActivityServices::GetParameter(access, found);
  EXPECT_TRUE(found == parameter);
}

TEST_F(ActivityServices, TheParameterIsFoundByTheAttributesInTheirOrder) {
  const auto access = As<QORISpecAttrAccess>(pad.Spec());
  // An activity attribute of its own, without the newer one, stands for the parameter itself.
  pad.Spec()->AddAttribute(MaActivity, QORAttr::Boolean, QORAttr::In);
  // False is written straight into the attribute, with no call to the services. Both the
  // parameter's value and IsInactive below have to follow it.
  access->SetBoolean(access->GetAttrKey(MaActivity), 0);
  QORIKnqParm_var own;
  QORZvrActivityServices::GetParameter(access, own);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->Value(), QORKnqValue::Boolean(false));
  EXPECT_EQ(As<QORIMechanicalProperties>(pad.Spec())->IsInactive(), 1);

  // A user feature's activity comes first.
  const auto factory = As<QORIKnqParmFactory>(pad.Spec()->GetFeatContainer());
  ASSERT_TRUE(factory);
  const QORIKnqParm_var user = factory->CreateBoolean(L"UserActivity", true);
  pad.Spec()->AddAttribute("UdfActivity", QORAttr::External, QORAttr::Neutral);
  // MaActivity is still on the pad at this point, so finding the user parameter proves precedence
  // and not just that one attribute was present.
  access->SetExternalObject(access->GetAttrKey("UdfActivity"), user.Get());
  QORIKnqParm_var found;
  QORZvrActivityServices::GetParameter(access, found);
  EXPECT_TRUE(found == user);
}

TEST_F(ActivityServices, TheParameterOfAFeatureWithoutPropertiesIsRefused) {
  QORIKnqParm_var parameter;
  // The body does give an attribute access, yet the answer is E_FAIL, not the S_OK with an empty
  // handle that the pad gets. An empty access fails in the same way, for reading and for setting.
  EXPECT_EQ(QORZvrActivityServices::GetParameter(As<QORISpecAttrAccess>(part.MainBody()), parameter), E_FAIL);
  EXPECT_EQ(QORZvrActivityServices::GetParameter(QORISpecAttrAccess_var(), parameter), E_FAIL);
  EXPECT_EQ(QORZvrActivityServices::SetParameter(QORISpecAttrAccess_var(), parameter, 1), E_FAIL);
}

TEST_F(ActivityServices, AnActiveSolidIsMarkedToKeepItsResult) {
  const QORISpecObject_var solid = Make(MfSolidGeom);
  ASSERT_TRUE(solid);
  const auto access = As<QORISpecAttrAccess>(solid);
  // The service does not create the attribute it marks; it must exist beforehand.
  EXPECT_EQ(QORZvrActivityServices::SetSolidDeactivateWithResult(solid), E_FAIL);  // no "FeatureKeep"
  solid->AddAttribute("FeatureKeep", QORAttr::Integer, QORAttr::Neutral);
  access->SetInteger(access->GetAttrKey("FeatureKeep"), 3);

  EXPECT_EQ(QORZvrActivityServices::SetSolidDeactivateWithResult(solid), S_OK);

  // The mark is added to what the attribute already holds: 3 is binary 011 and 7 is 111, so the
  // two low bits survive. Writing a plain constant such as 4 would lose them.
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("FeatureKeep")), 7);
  unsigned char kept = 0;
  EXPECT_EQ(QORZvrActivityServices::GetSolidDeactivateWithResult(solid, kept), S_OK);
  EXPECT_EQ(kept, 1);
}

TEST_F(ActivityServices, AnInactiveSolidIsNotMarkedToKeepItsResult) {
  const QORISpecObject_var solid = Make(MfSolidGeom);
  const auto access = As<QORISpecAttrAccess>(solid);
  solid->AddAttribute("FeatureKeep", QORAttr::Integer, QORAttr::Neutral);
  access->SetInteger(access->GetAttrKey("FeatureKeep"), 3);
  QORIKnqParm_var parameter;
  // The new parameter starts out true, so a second step has to set it to false before the solid
  // counts as inactive.
  QORZvrActivityServices::SetParameter(access, parameter, 0);
  parameter->ValuateBoolean(false);
  ASSERT_EQ(As<QORIMechanicalProperties>(solid)->IsInactive(), 1);

  EXPECT_EQ(QORZvrActivityServices::SetSolidDeactivateWithResult(solid), E_FAIL);
  // The refusal leaves the attribute as it was: still 3, not 7.
  EXPECT_EQ(access->GetInteger(access->GetAttrKey("FeatureKeep")), 3);
}

TEST_F(ActivityServices, ShapeFeaturesOfferOnlyTheirPropertiesUnderTheCondition) {
  // A null object is accepted for the mechanical properties, so the condition cannot rely on
  // having an object to examine.
  EXPECT_EQ(QORMfShapePropertiesMfPropertiesPreCond(nullptr, QORIMechanicalProperties::IID()), 1);
  EXPECT_EQ(QORMfShapePropertiesMfPropertiesPreCond(pad.Spec().Get(), QORIMechanicalProperties::IID()), 1);
  // The condition answers 0 for an interface other than the properties, yet the pad does answer
  // that interface on the next line. A 0 here therefore does not mean that the object lacks the
  // interface.
  EXPECT_EQ(QORMfShapePropertiesMfPropertiesPreCond(pad.Spec().Get(), QORIMechanicalActivity::IID()), 0);
  EXPECT_TRUE(As<QORIMechanicalActivity>(pad.Spec()));

  // A shape feature held by another one is its slave: its activity is not read here.
  const QORISpecObject_var slave = Make("WFSWSupport");
  pad.Spec()->AddAttribute("Inner", QORAttr::Component, QORAttr::Neutral);
  const auto access = As<QORISpecAttrAccess>(pad.Spec());
  // Being held in a component attribute is what makes the support a slave; the next assertion
  // checks this before the condition is tried.
  ASSERT_EQ(access->SetSpecObject(access->GetAttrKey("Inner"), slave.Get()), S_OK);
  ASSERT_EQ(QORMfSolidGeom::IsFeatureSlave(slave), 1);
  EXPECT_EQ(QORMfShapePropertiesMfPropertiesPreCond(slave.Get(), QORIMechanicalProperties::IID()), 0);
  // The condition's 0 shows in the cast: the slave gives no mechanical properties, while its
  // activity interface stays available.
  EXPECT_FALSE(As<QORIMechanicalProperties>(slave));
  EXPECT_TRUE(As<QORIMechanicalActivity>(slave));
}

TEST_F(ActivityServices, TheReactionsOfASolidWithoutNextShapeChangeNothing) {
  const QORISpecObject_var solid = Make(MfSolidGeom);
  const auto reactions = As<QORIMechanicalActivity>(solid);
  ASSERT_TRUE(reactions);
  // The solid comes straight from its start-up and has not been placed in a body, so there is no
  // following shape to touch. Both reactions still report success.
  EXPECT_EQ(reactions->ReactWhenInActivated(), S_OK);
  EXPECT_EQ(reactions->ReactWhenActivated(), S_OK);
  EXPECT_EQ(QORZvrActivityServices::LocateProcessedFeature(solid->Identity()), 0);
}

TEST_F(ActivityServices, TheReactionsOfASolidPutTheNextShapeFeatureOutOfDate) {
  // The solid is reached through the pad's result attribute, and so is one that sits in the body
  // and has a next shape, unlike a solid from Make.
  const auto padAccess = As<QORISpecAttrAccess>(pad.Spec());
  const auto solid = As<QORISpecObject>(
      padAccess->GetAttribute(QORKeySetKivo::GetKeyMechanicalShapeFeatureResultOUT(padAccess))->GetObject(0));
  ASSERT_TRUE(solid);
  const auto next = As<QORISpecObject>(As<QORIShapeFeatureBody>(solid)->GetNextShape());
  ASSERT_TRUE(next);

  for (const bool activated : {true, false}) {
    SCOPED_TRACE(activated ? "activated" : "deactivated");
    // Each pass has to start from an up-to-date part. Without this update the second pass would
    // find the next shape already out of date from the first and prove nothing.
    part.Update();
    ASSERT_EQ(next->IsUpToDate(QORBaseUnknown_var()), 1);
    const auto reactions = As<QORIMechanicalActivity>(solid);
    EXPECT_EQ(activated ? reactions->ReactWhenActivated() : reactions->ReactWhenInActivated(), S_OK);
    EXPECT_EQ(next->IsUpToDate(QORBaseUnknown_var()), 0);
    EXPECT_EQ(QORZvrActivityServices::LocateProcessedFeature(solid->Identity()), 0);
  }
}

TEST_F(ActivityServices, AGeometricalElementHasNoReactionOfItsOwn) {
  const QORISpecObject_var sketch = part.NewSketch(Workbench::Rectangle(1, 1)).Spec();
  const auto geometric = As<QORIMechanicalActivity>(sketch);
  ASSERT_TRUE(geometric);
  EXPECT_EQ(geometric->ReactWhenInActivated(), S_OK);
  EXPECT_EQ(geometric->ReactWhenActivated(), S_OK);
}

}  // namespace

namespace {

/// An object of the services' late type, as a library that wants them makes one.
class ImplementServices : public QORBaseUnknown {
  QOR_CLASS(ImplementServices);
};

}  // namespace

// The base is given by name, so this class needs no C++ inheritance from it. Creatable lets
// QORCreateInstance make the object from the string "ImplementServices".
QOR_REGISTER(ImplementServices).Base("QORZvrImplementServices").Creatable();

namespace {

TEST_F(ActivityServices, ThePublicServicesAnswerAsTheStaticOnes) {
  const auto services = QORCreateInstance<QORIZviActivityServices>("ImplementServices");
  ASSERT_TRUE(services);
  unsigned char status = 0;
  EXPECT_EQ(services->ActivityStatus(pad.Spec(), status), S_OK);
  EXPECT_EQ(status, 1);
  int finding = 0;
  EXPECT_EQ(services->IsValid(QORBaseUnknown_var(), finding), E_FAIL);
  EXPECT_EQ(services->IsValid(pad.Spec(), finding), 0);
  EXPECT_EQ(finding, 0);
}

}  // namespace

namespace {

/// Records the types of the warnings it hears.
class WarningListener : public QORIZviGlobalListener {
  QOR_CLASS(WarningListener);

 public:
  HRESULT Warn(QORZvrWarning* warning) override {
    QORZvrWarningType type = 0;
    warning->GetWarningType(type);
    heard.push_back(type);
    return S_OK;
  }
  std::vector<QORZvrWarningType> heard;
};

/// Lets blocs announce their changes of activity.
class BlocNotifier : public QORTestSupport::ActivityRecorder<BlocNotifier> {
  QOR_CLASS(BlocNotifier);
};

}  // namespace

QOR_REGISTER(WarningListener).Answers<QORIZviGlobalListener>();
// Attaches the notifier to the bloc type, so blocs answer QORIZVNotifier although their own class
// is not touched.
QOR_REGISTER(BlocNotifier).Kind(2).Extends(MfBloc).Answers<QORIZVNotifier>();

namespace {

TEST_F(ActivityServices, ASwitchWarnsTheListenersOfTheFeature) {
  const auto listener = QORMake<WarningListener>();
  QORIZviGlobalListener_var asListener = As<QORIZviGlobalListener>(listener);
  ASSERT_EQ(As<QORIZviGlobalDispatcher>(pad.Spec())->AddZvrListener(asListener), S_OK);

  EXPECT_EQ(QORZvrActivityServices::InActivate(pad.Spec()), S_OK);

  // Comparing the whole list shows that one deactivation gives exactly one warning, of type 3.
  EXPECT_EQ(listener->heard, (std::vector<QORZvrWarningType>{3}));
}

TEST_F(ActivityServices, ABlocGetsItsActivityParameterOnFirstUse) {
  const QORISpecObject_var bloc = Make(MfBloc);
  ASSERT_TRUE(bloc);
  const auto properties = As<QORIMechanicalProperties>(bloc);
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->IsInactive(), 0);
  // The record is static and outlives a single test, so changes left by earlier ones must go
  // before the final comparison.
  BlocNotifier::Changes().clear();

  properties->InActivate();

  const auto access = As<QORISpecAttrAccess>(bloc);
  const QORISpecAttrKey_var key = access->GetAttrKey("Activity");
  ASSERT_TRUE(access->TestAttributeValue(key));
  const auto parameter = As<QORIKnqParm>(access->GetAttribute(key)->GetObject(0));
  ASSERT_TRUE(parameter);
  EXPECT_TRUE(parameter->GetName() == QORUnicodeString(L"Activity"));
  EXPECT_EQ(parameter->Value(), QORKnqValue::Boolean(false));
  EXPECT_EQ(properties->IsInactive(), 1);

  properties->Activate();
  EXPECT_EQ(properties->IsInactive(), 0);
  // The order matters: 0 comes from InActivate and 1 from Activate. The IsInactive calls in
  // between add nothing.
  EXPECT_EQ(BlocNotifier::Changes(), (std::vector<int>{0, 1}));
}

}  // namespace

// A support of the wireframe kind, made a shape feature here so that it carries mechanical properties.
QOR_DECLARE_STARTUPS(ActivityServicesTests, {"WFSWSupport", "", "", MfShapeFeature, {}});

namespace {

TEST_F(ActivityServices, ASupportUnderAFatherHasNoActivityOfItsOwn) {
  const QORISpecObject_var support = Make("WFSWSupport");
  ASSERT_TRUE(support);
  unsigned char status = 7;
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(support, status), S_OK);
  EXPECT_EQ(status, 1);

  As<QORIDescendants>(part.MainBody())->Append(support);
  status = 7;
  // S_FALSE does not mean that the status was left alone: under a father the 7 is overwritten with
  // 1, whereas the plain object of the first test keeps its 7.
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(support, status), S_FALSE);
  EXPECT_EQ(status, 1);
}

// The activity that the wireframe library gives its planes, standing in for it: the workbench's planes carry
// none of their own.
class PlaneActivity : public QORIMechanicalProperties {
  QOR_CLASS(PlaneActivity);

 public:
  int IsInactive() override { return inactive; }
  void Activate() override { inactive = 0; }
  void InActivate() override { inactive = 1; }
  int inactive = 0;
};

}  // namespace

QOR_REGISTER(PlaneActivity).Kind(2).Extends(Workbench::kPlaneType).Answers<QORIMechanicalProperties>();

namespace {

TEST_F(ActivityServices, APlaneWithoutDefinitionHasNoActivityOfItsOwn) {
  part.NewGeometricalSet();
  Workbench::Feature plane = part.Plane({0, 0, 5}, QORMathDirection(0, 0, 1));
  unsigned char status = 7;
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(plane.Spec(), status), S_OK);
  EXPECT_EQ(status, 1);

  // Giving the plane bare coordinates takes its definition away, which turns the answer from S_OK
  // to S_FALSE.
  plane.SetCoordinates({0, 0, 5, 0, 0, 0});
  status = 7;
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(plane.Spec(), status), S_FALSE);
  EXPECT_EQ(status, 1) << "the status is read before the plane is asked";
  As<QORIMechanicalProperties>(plane.Spec())->InActivate();
  status = 7;
  EXPECT_EQ(QORZvrActivityServices::ActivityStatus(plane.Spec(), status), S_FALSE);
  // The status follows the plane's own flag, now inactive, even though the result is S_FALSE as
  // before.
  EXPECT_EQ(status, 0);
}

}  // namespace
