// What the part answers and changes: its current feature and tool, its elected feature, its main body and its
// result, the public form of its requests and its colour synchronisation.

#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Part/QORIPrtManagement.h"
#include "Host/Modeler/Part/QORIZviUsePrtPart.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfAttributeNames.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Update/QORIZviGlobalDispatcher.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Workbench/Builder/Part.h"
#include "tests/MF0ROOT/NewPartFixture.h"

namespace {

/// Records the types of the warnings it hears.
class CurrentFeatureListener : public QORIZviGlobalListener {
  // Added to the dispatcher of the part or of a feature. The tests compare the recorded types in
  // the order they arrived.
  QOR_CLASS(CurrentFeatureListener);

 public:
  HRESULT Warn(QORZvrWarning* warning) override {
    QORZvrWarningType type = 0;
    warning->GetWarningType(type);
    // The part also tells its listeners of each modification it dispatches (warning 9).
    if (type != 9) heard.push_back(type);
    return S_OK;
  }
  std::vector<QORZvrWarningType> heard;
};

}  // namespace

QOR_REGISTER(CurrentFeatureListener).Answers<QORIZviGlobalListener>();

namespace {

// Gives each test a new part, seen both as a feature and as QORIPrtPart, together with the main
// body that it was created with.
class PartManage : public NewPart {
 protected:
  void SetUp() override {
    NewPart::SetUp();
    part_ = CreatePart();
    ASSERT_TRUE(part_);
    prt_ = As<QORIPrtPart>(part_);
    body_ = As<QORISpecObject>(prt_->GetMainTool());
  }
  // Makes a feature from a start-up whose type and name are the same string, and puts it under the
  // father at once. A feature without a father is refused as current feature, as a test below
  // shows.
  QORISpecObject_var Inside(const QORISpecObject_var& father, const char* startUp, const wchar_t* name) {
    auto child = Make(startUp, startUp, name);
    EXPECT_EQ(As<QORIDescendants>(father)->Append(child), S_OK);
    return child;
  }
  // Takes one of the QORKeySetKivo getters and calls it with the part's own attribute access, so
  // that a test only has to name the key.
  QORISpecAttrKey_var Key(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&)) {
    return key(As<QORISpecAttrAccess>(part_));
  }

  QORISpecObject_var part_, body_;
  QORIPrtPart_var prt_;
};

TEST_F(PartManage, WithoutCurrentFeatureTheMainBodyStandsInButThereIsNoCurrentTool) {
  // A new part already has its main body as current tool, so the attribute must be unset to reach
  // the state that this test is about.
  EXPECT_EQ(As<QORISpecObject>(prt_->GetCurrentTool()), body_);
  As<QORISpecAttrAccess>(part_)->UnsetAttributeValue(Key(&QORKeySetKivo::GetKeyMechanicalPartCurrentFeature), 0);
  // The two getters differ here: the feature falls back on the main body, while the tool stays
  // empty. A caller of GetCurrentTool has to expect an empty answer.
  EXPECT_EQ(prt_->GetCurrentFeature(), body_);
  EXPECT_FALSE(prt_->GetCurrentTool());
}

TEST_F(PartManage, TheCurrentFeatureIsTheFeatureOrTheUnorderedSetThatHoldsIt) {
  QORISpecObject_var set;
  ASSERT_EQ(Factory()->CreateGeometricalSet(L"Set", part_, set, 0), S_OK);
  const auto inSet = Inside(set, "WFSPoint", L"Point.1");
  const auto inBody = Inside(body_, "WFSPoint", L"Point.2");
  const auto other = Factory()->CreateToolAfterDestination(L"Body.2", body_);

  // A point in an unordered set cannot be current itself: the set takes its place, as feature and
  // as tool. A point in the body, tried next, stays current, and only the tool moves up to the
  // body.
  prt_->SetCurrentFeature(inSet);
  EXPECT_EQ(prt_->GetCurrentFeature(), set);
  EXPECT_EQ(As<QORISpecObject>(prt_->GetCurrentTool()), set);
  prt_->SetCurrentFeature(inBody);
  EXPECT_EQ(prt_->GetCurrentFeature(), inBody);
  EXPECT_EQ(As<QORISpecObject>(prt_->GetCurrentTool()), body_) << "the tool is the body that holds the feature";
  // Setting the tool also replaces the current feature, so Point.2 gives way to Body.2.
  As<QORIPrtManagement>(part_)->SetCurrentTool(As<QORIBasicTool>(other));
  EXPECT_EQ(prt_->GetCurrentFeature(), other);
}

TEST_F(PartManage, ListenersHearOfTheNewCurrentFeature) {
  const auto other = Factory()->CreateToolAfterDestination(L"Body.2", body_);
  const auto onPart = QORMake<CurrentFeatureListener>();
  const auto onBody = QORMake<CurrentFeatureListener>();
  QORIZviGlobalListener_var partListener = As<QORIZviGlobalListener>(onPart);
  QORIZviGlobalListener_var bodyListener = As<QORIZviGlobalListener>(onBody);
  const auto partDispatcher = As<QORIZviGlobalDispatcher>(part_);
  ASSERT_EQ(partDispatcher->AddZvrListener(partListener), S_OK);
  // Adding the same listener twice is no error: the second call answers S_FALSE. Removal further
  // down follows the same pattern.
  EXPECT_EQ(partDispatcher->AddZvrListener(partListener), S_FALSE);
  ASSERT_EQ(As<QORIZviGlobalDispatcher>(body_)->AddZvrListener(bodyListener), S_OK);

  // The body is already the current tool of a new part, yet setting it is still announced. The
  // part's listener gets type 2 and the listener on the feature itself type 1.
  prt_->SetCurrentFeature(body_);
  EXPECT_EQ(onPart->heard, std::vector<QORZvrWarningType>{2});
  EXPECT_EQ(onBody->heard, std::vector<QORZvrWarningType>{1});
  // The old body loses its place here, but its listener is told nothing. Only the part's listener
  // counts a second warning.
  prt_->SetCurrentFeature(other);
  EXPECT_EQ(onPart->heard.size(), 2u);
  EXPECT_EQ(onBody->heard.size(), 1u) << "only the feature made current hears";

  ASSERT_EQ(partDispatcher->RemoveZvrListener(partListener), S_OK);
  EXPECT_EQ(partDispatcher->RemoveZvrListener(partListener), S_FALSE);
  // Starts at 1 so that the 0 checked below must have been written by the call. The status is S_OK
  // even though the listener is gone; the answer is in the flag.
  unsigned char exists = 1;
  EXPECT_EQ(partDispatcher->ExistZvrListener(partListener, exists), S_OK);
  EXPECT_EQ(exists, 0);
  prt_->SetCurrentFeature(body_);
  EXPECT_EQ(onPart->heard.size(), 2u) << "a removed listener hears nothing more";
}

TEST_F(PartManage, FeaturesThatMayNotBeCurrentLeaveItAlone) {
  const auto current = prt_->GetCurrentFeature();
  QORDocument_var elsewhere;
  ASSERT_EQ(QORDocumentServices::New("QORPart", elsewhere), S_OK);
  const auto foreignContainer = As<QORIContainer>(elsewhere->Container("QORPrtCont"));
  // The start-up is looked up in the other document's container and instantiated there, which
  // makes this point foreign to the part. Its type is not the reason for refusal, since points are
  // accepted in the tests above.
  const auto foreign = FindStartUp(QORISpecObject::InterfaceName(), "WFSPoint", "WFSPoint", foreignContainer)
                           ->Instanciate(L"F", foreignContainer, 0);
  // Six candidates: two kinds of feature that may not be current, the part itself, a point of
  // another document, a point without a father, and no feature at all. The setter gives no status,
  // so a refusal shows only in the unchanged getter.
  const QORISpecObject_var refused[] = {Inside(body_, MfRSUR, L"Face"),
                                        Inside(body_, MfConstraint, L"Constraint"),
                                        part_,
                                        foreign,
                                        Make("WFSPoint", "WFSPoint", L"Orphan"),
                                        QORISpecObject_var()};
  for (const auto& feature : refused) {
    prt_->SetCurrentFeature(feature);
    // The message guards against the last candidate, which is empty and has no type to print.
    EXPECT_EQ(prt_->GetCurrentFeature(), current) << (feature ? feature->GetType().Str() : "none");
  }
  QORDocumentServices::Close(elsewhere);
}

TEST_F(PartManage, TheElectedFeatureGoesThroughARelayMadeOnFirstUse) {
  const auto management = As<QORIPrtManagement>(part_);
  // Electing nothing fails as long as there is no relay. Further down, with a relay in place, the
  // same call succeeds and clears the election.
  EXPECT_EQ(management->SetElectedFeature(QORISpecObject_var()), E_FAIL);
  EXPECT_EQ(Count("RelayToElectedFeature"), 0) << "nothing to elect, no relay";

  ASSERT_EQ(management->SetElectedFeature(body_), S_OK);
  EXPECT_EQ(prt_->GetElectedFeature(), body_);
  const auto relay = prt_->GetRelayToElectedFeature();
  ASSERT_TRUE(relay);
  // The elected feature is held by an attribute of the relay, and the part in turn holds the
  // relay.
  EXPECT_EQ(As<QORISpecObject>(relay->GetAttribute("AttrRelayToElectedFeature")->GetObject(0)), body_);
  const auto access = As<QORISpecAttrAccess>(part_);
  EXPECT_EQ(access->GetAttributeMode(Key(&QORKeySetKivo::GetKeyMechanicalPartRelayToElectedFeature)), 1);

  // Clears the relay's attribute but keeps the relay itself, so the count stays at 1.
  ASSERT_EQ(management->SetElectedFeature(QORISpecObject_var()), S_OK);
  EXPECT_FALSE(prt_->GetElectedFeature());
  EXPECT_FALSE(relay->GetAttribute("AttrRelayToElectedFeature")->IsValuated(0));
  EXPECT_EQ(Count("RelayToElectedFeature"), 1) << "the relay is reused";
}

TEST_F(PartManage, ANewMainBodyFeedsThePartProperties) {
  QORISpecObject_var plain;
  ASSERT_EQ(PrivateFactory()->CreateBodyAfterDestination(L"Plain", body_, false, plain), S_OK);
  As<QORIPrtManagement>(part_)->SetMainTool(As<QORIBasicTool>(plain));
  EXPECT_EQ(As<QORISpecObject>(prt_->GetMainTool()), plain);
  // The part's properties take their input through a link to the result of the main body. The
  // owner of the linked attribute tells which body feeds them, and it must follow the change of
  // main body.
  const auto properties = As<QORISpecAttrAccess>(As<QORISpecObject>(prt_->GetPartProperties()));
  const auto linked = properties->GetLinkedAttribute(properties->GetAttrKey(MaResultIN), 0);
  ASSERT_TRUE(linked);
  EXPECT_EQ(linked->GetOwner(), plain);
  As<QORIPrtManagement>(part_)->SetMainTool(QORIBasicTool_var());
  EXPECT_EQ(As<QORISpecObject>(prt_->GetMainTool()), plain) << "an empty tool changes nothing";

  EXPECT_EQ(prt_->GetFreeTools().Size(), 2) << "both bodies are under the part and consumed by nothing";
}

TEST_F(PartManage, ThePublicFormAnswersWithStatuses) {
  const auto zvi = As<QORIZviUsePrtPart>(part_);
  QORIZviMechanicalFeature_var feature;
  ASSERT_EQ(zvi->GetCurrentFeature(feature), S_OK);
  EXPECT_EQ(As<QORISpecObject>(feature), body_);
  // An empty feature is answered with a status here, whereas the setter of QORIPrtPart ignores it
  // silently.
  EXPECT_EQ(zvi->SetCurrentFeature(QORIZviMechanicalFeature_var()), E_UNEXPECTED);
  EXPECT_EQ(zvi->GetDefaultValuesObject(feature), S_OK);

  QORListValQORIZviMechanicalFeature_var planes;
  ASSERT_EQ(zvi->GetReferencePlanes(planes), S_OK);
  EXPECT_EQ(planes.Size(), 3);
  const auto access = As<QORISpecAttrAccess>(part_);
  // Adds a fourth plane to the three that a new part has. The public form insists on exactly
  // three: with four it fails and leaves the caller's list empty instead of returning some of
  // them.
  access->SetSpecObject(Key(&QORKeySetKivo::GetKeyMechanicalPart_ReferencePlanes),
                        Make("MechanicalRefPlane", "MechanicalRefPlane", L"fourth").Get(), 0);
  QORListValQORIZviMechanicalFeature_var four;
  EXPECT_EQ(zvi->GetReferencePlanes(four), E_FAIL);
  EXPECT_EQ(four.Size(), 0);
}

TEST_F(PartManage, SynchroModesGoThroughTheirFourSwitches) {
  const auto colours = As<QORIZviUsePartColorsTab>(part_);
  // Each of the five modes, 0 to 4, is written and read back. The read value starts at -1, which
  // is no mode, so a getter that wrote nothing would be noticed.
  for (int mode = 0; mode <= 4; ++mode) {
    ASSERT_EQ(colours->DefineGPSynchroMode(mode), S_OK);
    int read = -1;
    ASSERT_EQ(colours->GetCurrentGPSynchroMode(read), S_OK);
    EXPECT_EQ(read, mode);
  }
  // Sets a known mode before the refused one, so that a partial change of the switches would show
  // as something other than 3.
  ASSERT_EQ(colours->DefineGPSynchroMode(3), S_OK);
  const QORBreadcrumbRecorder recorder;
  EXPECT_EQ(colours->DefineGPSynchroMode(5), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORMfPartManage::DefineGPSynchroMode"));
  int read = -1;
  colours->GetCurrentGPSynchroMode(read);
  EXPECT_EQ(read, 3) << "a refused mode changes no switch";
}

}  // namespace

TEST(PartManageResult, TheMainBodyResultIsThatOfItsLastSolidWithoutUpdateError) {
  Workbench::Part part;
  auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  // The pad is built first, so that its result has edges to pick from. The point (100, 25, 20)
  // lies on the top edge at the far end: x is the full length, y half of 50, z the height.
  part.Update();
  auto fillet = part.Fillet({pad.EdgeAt({100, 25, 20})}, 4);
  part.Update();
  const auto prt = As<QORIPrtPart>(part.PartFeature());
  ASSERT_TRUE(prt);
  // The solid that the shape's body holds in its result attribute, as opposed to the result that
  // the main body shows. The two part ways once the fillet fails.
  const auto solidOf = [](const Workbench::Feature& shape) {
    return As<QORIShapeFeatureBody>(shape.Spec())->GetResultOUT();
  };
  EXPECT_EQ(prt->GetMainBodyResult(), QORBaseUnknown_var(fillet.Result())) << "the result the body's last solid shows";
  EXPECT_EQ(prt->GetMainSolid(), solidOf(fillet));

  // The kernel refuses a round larger than the block: the fillet keeps its last result, and the part's main
  // body result is the pad's, which the update built before it stopped.
  fillet.SetSize(40);
  // The update throws, and the fillet keeps an error. From here GetMainBodyResult passes over the
  // fillet and answers with the pad, while GetMainSolid still gives the fillet's solid.
  EXPECT_ANY_THROW(part.Update());
  ASSERT_TRUE(fillet.Error());
  EXPECT_EQ(prt->GetMainBodyResult(), QORBaseUnknown_var(pad.Result()));
  EXPECT_EQ(prt->GetMainSolid(), solidOf(fillet)) << "the body's result attribute still holds the last shape's solid";

  // A size that fits lets the fillet build again, and the main body result returns to it without
  // any other step.
  fillet.SetSize(5);
  part.Update();
  EXPECT_EQ(prt->GetMainBodyResult(), QORBaseUnknown_var(fillet.Result()));
}
