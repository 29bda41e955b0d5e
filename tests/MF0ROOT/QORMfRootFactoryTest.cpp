// The root factory: a new part with its whole initial content, bodies and sets placed in and after a
// destination, tool boxes, and the refusals.

#include <functional>
#include <vector>

#include "Host/Documents/QORGnVersionManagement.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Frame/QORSettingRepository.h"
#include "Host/Knowledge/QORIKnqParm.h"
#include "Host/Modeler/Bodies/QORIWFSTool.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Product/QORIProduct.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "tests/MF0ROOT/NewPartFixture.h"
#include "tests/Support/QORTestRaised.h"

namespace {

using QORTestSupport::RaisedBy;
using RootFactory = NewPart;

QORISpecObject_var Attribute(const QORISpecObject_var& feature, const char* name) {
  const auto access = As<QORISpecAttrAccess>(feature);
  const auto key = access->GetAttrKey(name);
  return key ? access->GetSpecObject(key, 0) : QORISpecObject_var();
}

QORBaseUnknown_var External(const QORISpecObject_var& feature, const char* name) {
  const auto access = As<QORISpecAttrAccess>(feature);
  return access->GetExternalObject(access->GetAttrKey(name), 0);
}

TEST_F(RootFactory, ANewPartHoldsItsMainBodyPropertiesBagAndReferencePlanes) {
  const auto part = CreatePart();
  ASSERT_TRUE(part);
  EXPECT_EQ(As<QORIPrtContainer>(Container())->GetPart(), part);
  EXPECT_EQ(Types(part), (std::vector<std::string>{"HybridBody", MfPartProperties}))
      << "the level of hybrid bodies is on by default";

  const auto prtPart = As<QORIPrtPart>(part);
  const auto body = As<QORISpecObject>(prtPart->GetMainTool());
  ASSERT_TRUE(body);
  EXPECT_EQ(prtPart->GetCurrentFeature(), body);
  EXPECT_EQ(As<QORISpecObject>(prtPart->GetDefaultValuesObject())->GetType().Str(), MfDefaultValuesBag);
  EXPECT_EQ(prtPart->GetReferencePlanes().Size(), 3);
  EXPECT_TRUE(part->IsUpToDate(QORBaseUnknown_var()));

  const auto properties = As<QORISpecObject>(prtPart->GetPartProperties());
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->GetName().Str(), L"MechanicalPartProperties");
  EXPECT_EQ(Attribute(properties, MaResultIN), body) << "a hybrid body is itself the input of the properties";
  for (const char* name : {"Volume", "Mass", "WetArea"}) {
    const auto parameter = As<QORIKnqParm>(External(properties, name));
    ASSERT_TRUE(parameter) << name;
    EXPECT_EQ(parameter->GetName().Str(), QORUnicodeString(name).Str());
    EXPECT_EQ(parameter->GetFlag(), 1);
    EXPECT_EQ(parameter->Value().AsReal(), 0.0);
    EXPECT_EQ(parameter->GetOwner(), properties);
  }
}

TEST_F(RootFactory, ANewPartHeadsItsProduct) {
  const auto part = CreatePart();
  const auto product = As<QORIProduct>(As<QORIPrtPart>(part)->GetProduct());
  ASSERT_TRUE(product);
  QORUnicodeString number;
  product->GetPartNumber(number);
  EXPECT_EQ(number.Str(), L"Part1");
  QORBaseUnknown_var represented;
  ASSERT_EQ(product->GetShapeRepresentation(represented, nullptr, 1), S_OK);
  EXPECT_EQ(represented, part);
  const auto properties = As<QORIProperty>(product);
  EXPECT_TRUE(properties->HasProperty("FromQORPart"));
  EXPECT_TRUE(properties->HasProperty("IsRoot"));
}

TEST_F(RootFactory, TheSettingsAddASetBeforeTheBodyAndAnOrderedSetInsideIt) {
  const QORScopedSetting set("PartInfrastructure", "GeometricalSetInNewPart", 1);
  const QORScopedSetting ordered("PartInfrastructure", "OrderedGeometricalSetInNewPart", 1);
  const auto part = CreatePart();
  EXPECT_EQ(Types(part), (std::vector<std::string>{"WFSTool", "HybridBody", MfPartProperties}));
  const auto body = As<QORISpecObject>(As<QORIPrtPart>(part)->GetMainTool());
  ASSERT_EQ(Types(body), std::vector<std::string>{"WFSTool"});
  const auto orderedSet = As<QORIDescendants>(body)->GetChildAtPosition(1);
  EXPECT_EQ(As<QORIPrtPart>(part)->GetCurrentFeature(), orderedSet);
  int type = -1;
  ASSERT_EQ(As<QORIWFSTool>(orderedSet)->GetType(type), S_OK);
  EXPECT_EQ(type, 1) << "made ordered before it had a father";
  ASSERT_EQ(As<QORIWFSTool>(As<QORIDescendants>(part)->GetChildAtPosition(1))->GetType(type), S_OK);
  EXPECT_EQ(type, 0);
}

TEST_F(RootFactory, WithoutReferencePlanesTheLevelLeavesThePartBare) {
  const QORScopedLevel bare("NEW_PART_WITHOUT_REFPLANE", 1);
  EXPECT_EQ(As<QORIPrtPart>(CreatePart())->GetReferencePlanes().Size(), 0);
}

TEST_F(RootFactory, SavingForAnOldReleaseMakesAPlainMainBody) {
  const QORScopedBackwardSave save(QORGnVersionManagement::Lumo, "VELOXLumoR13");
  const auto part = CreatePart();
  const auto body = As<QORISpecObject>(As<QORIPrtPart>(part)->GetMainTool());
  EXPECT_EQ(body->GetType().Str(), MfTool);
  const auto properties = As<QORISpecObject>(As<QORIPrtPart>(part)->GetPartProperties());
  const auto access = As<QORISpecAttrAccess>(properties);
  const auto linked = access->GetLinkedAttribute(access->GetAttrKey(MaResultIN), 0);
  ASSERT_TRUE(linked) << "the properties read the body's result";
  EXPECT_EQ(linked->GetOwner(), body);
  EXPECT_EQ(linked->GetName().Str(), MaResultOUT);
}

TEST_F(RootFactory, SetsLandInsideOrRightAfterTheirDestination) {
  const auto part = CreatePart();
  const auto body = As<QORISpecObject>(As<QORIPrtPart>(part)->GetMainTool());
  QORISpecObject_var after, appended, third, ordered;
  ASSERT_EQ(Factory()->CreateGeometricalSet(L"After", body, after, QORMfAfterDestination), S_OK);
  EXPECT_EQ(As<QORIDescendants>(part)->GetPosition(after), 2);
  ASSERT_EQ(Factory()->CreateGeometricalSet(L"Appended", part, appended, 0), S_OK);
  EXPECT_EQ(As<QORIDescendants>(part)->GetChildAtPosition(4), appended);
  ASSERT_EQ(Factory()->CreateGeometricalSet(L"Third", part, third, 2), S_OK);
  EXPECT_EQ(As<QORIDescendants>(part)->GetPosition(third), 3);
  ASSERT_EQ(Factory()->CreateOrderedGeometricalSet(L"Ordered", part, ordered, 0), S_OK);
  EXPECT_EQ(ordered->GetType().Str(), "WFSTool");
  EXPECT_EQ(As<QORIPrtPart>(part)->GetCurrentFeature(), body) << "sets are not made current";
}

TEST_F(RootFactory, BodiesBecomeCurrentExceptThePrivateOnes) {
  const auto part = CreatePart();
  const auto body = Factory()->CreateToolAfterDestination(L"Body.2", part);
  ASSERT_TRUE(body);
  EXPECT_EQ(As<QORIDescendants>(part)->GetPosition(body), 3) << "after the part itself: appended";
  EXPECT_EQ(As<QORIPrtPart>(part)->GetCurrentFeature(), body);

  QORISpecObject_var hybrid, plain;
  ASSERT_EQ(PrivateFactory()->CreateBodyInDestination(L"Hybrid", body, 0, true, hybrid), S_OK);
  EXPECT_EQ(hybrid->GetType().Str(), "HybridBody");
  EXPECT_EQ(PrivateFactory()->CreateBodyAfterDestination(L"Plain", hybrid, false, plain), E_FAIL)
      << "a body holds no body";
  ASSERT_EQ(PrivateFactory()->CreateBodyAfterDestination(L"Second", hybrid, true, plain), S_OK);
  EXPECT_EQ(plain->GetType().Str(), "HybridBody");
  EXPECT_EQ(Types(body), (std::vector<std::string>{"HybridBody", "HybridBody"}));
  EXPECT_EQ(As<QORIPrtPart>(part)->GetCurrentFeature(), body);
}

TEST_F(RootFactory, RefusedDestinationsRaiseAndLeaveNothingBehind) {
  const auto part = CreatePart();
  const auto body = As<QORISpecObject>(As<QORIPrtPart>(part)->GetMainTool());
  ASSERT_EQ(body->GetType().Str(), "HybridBody") << "which holds no unordered geometrical set, and no body";
  const int sets = Count("WFSTool");

  const QORBreadcrumbRecorder recorder;
  const auto refused = RaisedBy([&] { Factory()->CreateGeometricalSetInDestination(L"No", body, 0); });
  EXPECT_EQ(refused.errorClass, "QORMfErrInvalidDestination");
  EXPECT_EQ(refused.text, L"Invalid aggregation.");
  EXPECT_EQ(Count("WFSTool"), sets) << "the refused set was removed";
  ASSERT_FALSE(recorder.Raises().empty());
  EXPECT_EQ(recorder.Raises().front().code, 66669);

  QORISpecObject_var none;
  EXPECT_EQ(PrivateFactory()->CreateBodyInDestination(L"No", body, 0, false, none), E_FAIL) << "flushed";
  EXPECT_FALSE(none);

  struct Case {
    std::function<void()> work;
    const char* errorClass;
    const wchar_t* text;
  };
  const QORISpecObject_var orphan = Make(MfTool, MfTool, L"Orphan");
  const Case cases[] = {
      {[&] { Factory()->CreateToolInDestination(L"x", QORISpecObject_var(), 0); }, "QORMfErrInvalidDestination",
       L"No destination"},
      {[&] { Factory()->CreateToolAfterDestination(L"x", QORISpecObject_var()); }, "QORMfErrInternalError",
       L"No destination"},
      {[&] { Factory()->CreateToolAfterDestination(L"x", orphan); }, "QORMfErrInternalError", L"No father"},
  };
  for (const Case& check : cases) {
    const auto raised = RaisedBy(check.work);
    EXPECT_EQ(raised.errorClass, check.errorClass);
    EXPECT_EQ(raised.text, check.text);
  }
}

TEST_F(RootFactory, EachInternalFailureIsRaisedFromItsOwnLine) {
  const QORISpecObject_var orphan = Make(MfTool, MfTool, L"Orphan");
  std::vector<QORRaiseRecord> raises;
  for (const auto& work :
       std::vector<std::function<void()>>{[&] { Factory()->CreateToolAfterDestination(L"x", QORISpecObject_var()); },
                                          [&] { Factory()->CreateToolAfterDestination(L"x", orphan); }}) {
    const QORBreadcrumbRecorder recorder;
    EXPECT_EQ(RaisedBy(work).errorClass, "QORMfErrInternalError");
    ASSERT_FALSE(recorder.Raises().empty());
    raises.push_back(recorder.Raises().front());
  }
  EXPECT_NE(raises[0].line, raises[1].line);
  for (const auto& raise : raises) {
    EXPECT_EQ(raise.code, 33339);
    EXPECT_EQ(raise.file, "Kivaform/MF0ROOT/src/QORMfRootFactory");
  }
}

TEST_F(RootFactory, EachRefusedDestinationIsRaisedFromItsOwnLine) {
  const auto part = CreatePart();
  const auto body = As<QORISpecObject>(As<QORIPrtPart>(part)->GetMainTool());
  std::vector<QORRaiseRecord> raises;
  for (const auto& work :
       std::vector<std::function<void()>>{[&] { Factory()->CreateToolInDestination(L"x", QORISpecObject_var(), 0); },
                                          [&] { Factory()->CreateGeometricalSetInDestination(L"No", body, 0); }}) {
    const QORBreadcrumbRecorder recorder;
    EXPECT_EQ(RaisedBy(work).errorClass, "QORMfErrInvalidDestination");
    ASSERT_FALSE(recorder.Raises().empty());
    raises.push_back(recorder.Raises().front());
  }
  EXPECT_NE(raises[0].line, raises[1].line) << "a missing destination and a refused aggregation";
  for (const auto& raise : raises) EXPECT_EQ(raise.code, 66669);
}

TEST_F(RootFactory, ToolBoxesGoUnderThePartOrAnotherToolBox) {
  const auto part = CreatePart();
  QORISpecObject_var box, inner, refused;
  EXPECT_EQ(Factory()->CreateToolBox(L"Box", part, refused), E_FAIL) << "the part's rules refuse a tool box";
  EXPECT_FALSE(refused);
  const QORScopedLevel rulesOff("ZVR_AggRules_BEHAVIOUR", 0);
  ASSERT_EQ(Factory()->CreateToolBox(L"Box", part, box), S_OK);
  EXPECT_EQ(As<QORIDescendants>(part)->GetPosition(box), 3);
  ASSERT_EQ(Factory()->CreateToolBox(L"Inner", box, inner), S_OK);
  EXPECT_EQ(inner->GetFather(), box);
  const auto body = As<QORISpecObject>(As<QORIPrtPart>(part)->GetMainTool());
  EXPECT_EQ(Factory()->CreateToolBox(L"No", body, refused), E_FAIL);
  EXPECT_EQ(Count("ToolBox"), 2) << "the refused box is not left in the container";
}

}  // namespace
