// The update of a part: passes started again on request, the solve-only request, the update errors and
// cycles it reports, and the update providers of its document; and the update of the bodies it holds.

#include <functional>
#include <utility>

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Features/QORIUpdateProvider.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecCycleError.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Services/QORZviPrivateServicesAccess.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Modeler/Update/QORISolveOnly.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/MF0ROOT/QORMfBasicToolManage.h"
#include "tests/MF0ROOT/NewPartFixture.h"
#include "tests/Support/QORTestRaised.h"

namespace {

/// What the next build of a probe does.
enum class ProbeBuild { Succeed, RelaunchOnce, FailWithUpdateError, MeetPlainCycle };
// The probes are instantiated from a start-up, so a test cannot hand them anything directly: these
// variables carry its instructions in and the counts out. They outlive a test, which is why SetUp
// resets them.
ProbeBuild nextBuild = ProbeBuild::Succeed;
int builds = 0;
int partsHanded = 0;
int providerCalls = 0;
bool providerThrows = false;
/// What a probe's build does to its part before it does what `nextBuild` says.
std::function<void()> duringBuild;

/// A feature whose build does what the test asks of it.
class TestProbeBuild : public QORIBuild {
  QOR_CLASS(TestProbeBuild);

 public:
  // A build is counted before it does anything else, so one that ends in a throw counts too. The
  // hook runs next, and only then the outcome that the test asked for.
  HRESULT Build() override {
    ++builds;
    // The exchange empties the hook before running it, so it acts in one build even when the
    // update builds the probe again.
    if (const auto before = std::exchange(duringBuild, nullptr)) before();
    const auto self = As<QORISpecObject>(Identity());
    // The outcome falls back to Succeed before the switch acts on it, so it is used up even though
    // the build throws. With RelaunchOnce the first build throws and the second succeeds, which
    // makes two builds.
    switch (std::exchange(nextBuild, ProbeBuild::Succeed)) {
      // The cases that throw need no break, because control leaves the function there.
      case ProbeBuild::RelaunchOnce:
        QORThrowError<QORMfErrRelaunchUpdate>(__FILE__, __LINE__);
      case ProbeBuild::FailWithUpdateError: {
        // Puts back the outcome that the exchange has just cleared. Unlike the other outcomes this
        // one lasts: further builds fail as well until a test sets nextBuild to something else or
        // SetUp resets it.
        nextBuild = ProbeBuild::FailWithUpdateError;
        const auto error = QORMake<QORMfErrUpdate>();
        error->SetDiagnostic(L"probe failed");
        // The failing probe is attached to the error itself. The tests expect to find it again as
        // the one sick feature of the part's or the body's error.
        error->SetAssociatedFeature(self);
        error->Throw(__FILE__, __LINE__, 0);
      }
      case ProbeBuild::MeetPlainCycle: {
        // The cycle has the probe as its one member, and the closing false marks it as no loop.
        // Such an error is expected to leave the update unchanged, while a looped one comes out as
        // QORMfErrUpdateCycle.
        QORListValQORISpecObject_var cycle;
        cycle.Append(self);
        QORThrowError<QORSpecCycleError>(__FILE__, __LINE__, cycle, false);
      }
      case ProbeBuild::Succeed:
        break;
    }
    return S_OK;
  }
};

// Empty on purpose: what counts is that a probe answers QORIMfPublicFeature through it. The looped
// cycle test expects its probes to be named as public members.
class TestProbePublic : public QORIMfPublicFeature {
  QOR_CLASS(TestProbePublic);
};

/// The knowledge layer's private services, counting the parts handed to them.
class QORZviKnolServicesPrivate : public QORIZviKnolServicesPrivate {
  QOR_CLASS(QORZviKnolServicesPrivate);

 public:
  HRESULT SetPart(const QORISpecObject_var& part) override {
    // An empty part does not count, so partsHanded gives the number of passes that handed over a
    // real one.
    partsHanded += part ? 1 : 0;
    return S_OK;
  }
  HRESULT DropOnTarget(const QORISpecObject_var&, const QORBaseUnknown_var&) override { return E_NOTIMPL; }
};

// A test makes one and adds it to the part's document under the interface's IID. It counts the
// calls whose object answers QORIPrtPart and ignores the others.
class PartUpdateProvider : public QORIUpdateProvider {
  QOR_CLASS(PartUpdateProvider);

 public:
  HRESULT Update(const QORBaseUnknown_var& object, const QORBaseUnknown_var&) override {
    providerCalls += As<QORIPrtPart>(object) ? 1 : 0;
    // The call is already counted when this throws, so a broken update still shows one provider
    // call. The exchange limits the throw to a single call.
    if (std::exchange(providerThrows, false)) QORThrowError<QORMfErrUpdate>(__FILE__, __LINE__);
    return S_OK;
  }
};

}  // namespace

// The probe's start-up has one input attribute, Other, which points to another feature. Two probes
// whose Other attributes point at each other form a loop without any scripted build.
QOR_DECLARE_STARTUPS(
    PartUpdateTests,
    {"PartUpdateProbe", "", "", MfMechanicalFeature, {{"Other", QORAttr::Specobject, 0, QORAttr::In}}});
// Both extensions attach by type name, so the string here must stay equal to the one in the
// start-up and to the type that AddProbe passes to Make. Otherwise the probes lose their scripted
// build.
QOR_REGISTER(TestProbeBuild).Kind(2).Extends("PartUpdateProbe").Answers<QORIBuild>();
QOR_REGISTER(TestProbePublic).Kind(2).Extends("PartUpdateProbe").Answers<QORIMfPublicFeature>();
// No test makes an instance of this class. It is creatable so that the code under test can make
// its own, and partsHanded is how a test notices.
QOR_REGISTER(QORZviKnolServicesPrivate).Answers<QORIZviKnolServicesPrivate>().Creatable();
QOR_REGISTER(PartUpdateProvider).Answers<QORIUpdateProvider>();

namespace {

using QORTestSupport::RaisedBy;

// Starts each test with a fresh part and its main body. Probes go into a body or a set, and the
// test then updates the part or the body and reads the counts, the errors and the solve-only
// request.
class PartUpdate : public NewPart {
 protected:
  void SetUp() override {
    NewPart::SetUp();
    part_ = CreatePart();
    ASSERT_TRUE(part_);
    body_ = As<QORISpecObject>(As<QORIPrtPart>(part_)->GetMainTool());
    // A test may end with FailWithUpdateError still in force, and without this reset the first
    // probe built in the next test would fail.
    nextBuild = ProbeBuild::Succeed;
    builds = partsHanded = providerCalls = 0;
    providerThrows = false;
    duringBuild = nullptr;
  }
  QORISpecObject_var AddProbe(const QORISpecObject_var& father, const wchar_t* name) {
    auto probe = Make("PartUpdateProbe", "PartUpdateProbe", name);
    // An EXPECT and not an ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns one. This holds for the other helpers that return a feature
    // too.
    EXPECT_EQ(As<QORIDescendants>(father)->Append(probe), S_OK);
    return probe;
  }
  // Gives the error stored on the feature, which is empty when its last update left none. This is
  // separate from the error that Update throws, and the tests check both.
  QORMfErrUpdate_var ErrorOf(const QORISpecObject_var& feature) {
    return As<QORIUpdateError>(feature)->GetUpdateError();
  }
  int SolveOnly() { return As<QORISolveOnly>(part_)->IsSolveOnly(); }

  QORISpecObject_var part_, body_;
};

TEST_F(PartUpdate, ABuildThatAsksForARelaunchGetsASecondFullPass) {
  AddProbe(body_, L"Probe");
  // In the first pass the probe's build throws the relaunch request, and in the second it
  // succeeds. The request must stay inside Update: the caller sees the result 0, and no error
  // remains on the part.
  nextBuild = ProbeBuild::RelaunchOnce;
  EXPECT_EQ(part_->Update(QORBaseUnknown_var()), 0);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(partsHanded, 2) << "each pass hands the part to the knowledge services";
  EXPECT_TRUE(part_->IsUpToDate(QORBaseUnknown_var()));
  EXPECT_FALSE(ErrorOf(part_));
}

TEST_F(PartUpdate, SolveOnlySkipsTheRebuildButNotTheProviders) {
  const auto probe = AddProbe(body_, L"Probe");
  const auto document = As<QORILinkableObject>(part_)->GetDocument();
  const auto provider = QORMake<PartUpdateProvider>();
  document->AddProvider(QORIUpdateProvider::IID(), provider.Get());
  // Set just before the update, since the request lasts for a single one. The probe must then stay
  // out of date while the provider is still called.
  As<QORISolveOnly>(part_)->SetSolveOnly(1);
  EXPECT_EQ(part_->Update(QORBaseUnknown_var()), 0);
  EXPECT_EQ(builds, 0);
  EXPECT_FALSE(probe->IsUpToDate(QORBaseUnknown_var()));
  EXPECT_EQ(providerCalls, 1);
  EXPECT_EQ(SolveOnly(), 0) << "a one-shot request";
  // With the request used up this is an ordinary update. The probe is built for the first time and
  // the provider called again, hence the counts 1 and 2.
  part_->Update(QORBaseUnknown_var());
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(providerCalls, 2);
}

TEST_F(PartUpdate, SolveOnlyEndsWithAnUpdateThatAProviderBreaks) {
  // There is no probe here, so the provider is the one thing in the test that is told to fail.
  const auto document = As<QORILinkableObject>(part_)->GetDocument();
  const auto provider = QORMake<PartUpdateProvider>();
  document->AddProvider(QORIUpdateProvider::IID(), provider.Get());
  As<QORISolveOnly>(part_)->SetSolveOnly(1);
  providerThrows = true;
  EXPECT_THROW(part_->Update(QORBaseUnknown_var()), QORThrown);
  EXPECT_EQ(providerCalls, 1);
  EXPECT_EQ(SolveOnly(), 0) << "the request does not outlive the update it was made for";
}

TEST_F(PartUpdate, SolveOnlyPassesWithACycleThatIsNoLoop) {
  AddProbe(body_, L"Probe");
  nextBuild = ProbeBuild::MeetPlainCycle;
  // The request has to be made from inside the build. Made before the update it would skip the
  // build, as SolveOnlySkipsTheRebuildButNotTheProviders shows, and the cycle would never be
  // thrown.
  duringBuild = [this] { As<QORISolveOnly>(part_)->SetSolveOnly(1); };
  EXPECT_THROW(part_->Update(QORBaseUnknown_var()), QORThrown);
  // One build shows that the cycle did not start another pass.
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(SolveOnly(), 1) << "the cycle is thrown on as it came, the request left as it was";
}

TEST_F(PartUpdate, TheUpdateErrorOfAFeatureBecomesAnErrorOfThePart) {
  const auto probe = AddProbe(body_, L"Probe");
  nextBuild = ProbeBuild::FailWithUpdateError;
  As<QORISolveOnly>(part_)->SetSolveOnly(0);
  const auto raised = RaisedBy([&] { part_->Update(QORBaseUnknown_var()); });
  EXPECT_EQ(raised.errorClass, "QORMfErrUpdate");
  const auto error = ErrorOf(part_);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetDiagnostic().Str(), L"probe failed");
  // The probe sits in the main body, yet the list has the probe alone: the body that holds it is
  // not counted as sick.
  EXPECT_EQ(error->GetSickFeatures().Size(), 1);
  // These lists count from 1, so this is the first element.
  EXPECT_EQ(error->GetSickFeatures()[1], probe);
  EXPECT_EQ(SolveOnly(), 0);

  // The failing outcome renews itself at each build, so it has to be switched off before the part
  // can update.
  nextBuild = ProbeBuild::Succeed;
  part_->Update(QORBaseUnknown_var());
  EXPECT_FALSE(ErrorOf(part_)) << "each pass starts from a clean part";
}

TEST_F(PartUpdate, TheUpdateErrorThatThePartThrowsSaysWhatFailed) {
  AddProbe(body_, L"Probe");
  nextBuild = ProbeBuild::FailWithUpdateError;
  As<QORISolveOnly>(part_)->SetSolveOnly(0);
  // Caught by hand instead of through RaisedBy, because the texts are read from the thrown error
  // object itself.
  try {
    part_->Update(QORBaseUnknown_var());
    ADD_FAILURE() << "the update went through";
  } catch (const QORThrown& thrown) {
    // Must stay ahead of the static_cast below, which is valid only for an error of this class. A
    // fatal assertion leaves the test before the cast.
    ASSERT_TRUE(thrown->IsAKindOf("QORMfErrUpdate")) << thrown->IsA();
    const auto& error = static_cast<const QORMfErrUpdate&>(*thrown.Get());
    EXPECT_EQ(error.GetNLSDiagnostic().Str(), L"probe failed");
    // The full message is a general line, a line break and then the diagnostic that the probe set.
    EXPECT_EQ(error.GetMessageText().Str(), L"A feature cannot be updated.\nprobe failed");
  }
  nextBuild = ProbeBuild::Succeed;
}

TEST_F(PartUpdate, ALoopedCycleNamesItsPublicMembersOnce) {
  const auto first = AddProbe(body_, L"First");
  const auto second = AddProbe(body_, L"Second");
  // First points to Second and Second back to First. Neither probe has a scripted failure, so the
  // error can come only from these two links.
  first->GetAttribute("Other")->SetObject(second.Get(), 0);
  second->GetAttribute("Other")->SetObject(first.Get(), 0);
  const auto raised = RaisedBy([&] { part_->Update(QORBaseUnknown_var()); });
  EXPECT_EQ(raised.errorClass, "QORMfErrUpdateCycle");
  const auto error = ErrorOf(part_);
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->IsCycleDetected());
  const auto sick = error->GetSickFeatures();
  // A loop ends where it began, so a plain walk would meet one member twice. Two entries, with
  // both probes located, mean that neither is repeated.
  EXPECT_EQ(sick.Size(), 2);
  EXPECT_TRUE(sick.Locate(first) && sick.Locate(second));
  // The loop is recorded on the members as well as on the part. Their diagnostics must not be
  // empty, but the wording is left open.
  for (const auto& member : {first, second}) {
    const auto own = ErrorOf(member);
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->IsCycleDetected());
    EXPECT_FALSE(own->GetDiagnostic().Str().empty());
  }
}

TEST_F(PartUpdate, ACycleThatIsNoLoopPassesAsItCame) {
  AddProbe(body_, L"Probe");
  nextBuild = ProbeBuild::MeetPlainCycle;
  // Same cycle as in the solve-only test above, with no request involved. Its class must come
  // through unchanged, and the part must not keep an error for it.
  const auto raised = RaisedBy([&] { part_->Update(QORBaseUnknown_var()); });
  EXPECT_EQ(raised.errorClass, "QORSpecCycleError");
  EXPECT_FALSE(ErrorOf(part_));
}

using BasicTool = PartUpdate;

TEST_F(BasicTool, AFailureInsideABodyIsTheBodysOwnError) {
  const auto probe = AddProbe(body_, L"Probe");
  nextBuild = ProbeBuild::FailWithUpdateError;
  // The update starts at the body and not at the part, so the error is looked for on the body.
  const auto raised = RaisedBy([&] { body_->Update(QORBaseUnknown_var()); });
  EXPECT_EQ(raised.errorClass, "QORMfErrUpdate");
  const auto error = ErrorOf(body_);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetDiagnostic().Str(), L"probe failed");
  ASSERT_EQ(error->GetSickFeatures().Size(), 1);
  EXPECT_EQ(error->GetSickFeatures()[1], probe);
}

TEST_F(BasicTool, AManualUpdateOfAMechanicalSetLeavesTheModeOfItsFeatures) {
  auto* container = dynamic_cast<QORFeatCont*>(Container().Get());
  // Switches the container to manual update for the test. The last line turns it on again.
  container->SetActiveUpdate(0);
  // This set gets no father, so it is updated on its own, next to a body that belongs to the part.
  const auto set = Make("MechanicalSet", "MechanicalSet", L"Set");
  for (const auto& feature : {body_, set}) {
    feature->MarkForRebuild();
    feature->Update(QORBaseUnknown_var());
  }
  // Reads the mode of the attribute that lists a feature's children. The key is fetched through
  // the access of the same feature, so a key from one feature is not used on another.
  const auto modeOf = [](const QORISpecObject_var& feature) {
    const auto access = As<QORISpecAttrAccess>(feature);
    return access->GetAttributeMode(QORKeySetKivo::GetKeyMechanicalFeature_FtrList(access));
  };
  EXPECT_EQ(modeOf(body_), 0) << "a body is a mechanical set too";
  EXPECT_EQ(modeOf(set), 0);
  // The counterpart: after the same mark and update, the part's own list has mode 1 where the two
  // sets have 0.
  part_->MarkForRebuild();
  part_->Update(QORBaseUnknown_var());
  EXPECT_EQ(modeOf(part_), 1) << "the part marks its own";
  container->SetActiveUpdate(1);
}

TEST_F(BasicTool, TheFamilyIsTheWholeSubtreeLevelByLevel) {
  QORISpecObject_var set;
  ASSERT_EQ(Factory()->CreateOrderedGeometricalSet(L"Set", body_, set, 0), S_OK);
  // Body holds Set and Outer, and Set holds Inner. Inner is made before Outer, so neither creation
  // order nor a depth-first walk (Set, Inner, Outer) gives the expected Set, Outer, Inner. Only a
  // walk level by level does.
  const auto inner = AddProbe(set, L"Inner");
  const auto outer = AddProbe(body_, L"Outer");
  QORListValQORISpecObject_var family;
  As<QORIMechanicalFeature>(body_)->GetFamily(family);
  QORListValQORISpecObject_var expected;
  for (const auto& feature : {set, outer, inner}) expected.Append(feature);
  EXPECT_EQ(family, expected);

  QORListValQORISpecObject_var pointing, external;
  As<QORIExternalView>(body_)->GetExternalSpecifications(pointing, external);
  EXPECT_EQ(external.Size(), 0) << "nothing of the body is external to it";
}

TEST_F(BasicTool, ASetMayBePastedUnderThePartAndWhereTheRulesLetItMove) {
  QORISpecObject_var ordered, plain;
  ASSERT_EQ(Factory()->CreateOrderedGeometricalSet(L"Ordered", part_, ordered, 0), S_OK);
  ASSERT_EQ(Factory()->CreateGeometricalSet(L"Plain", part_, plain, 0), S_OK);
  for (const auto& set : {ordered, plain}) {
    const auto ccp = As<QORIMechanicalCCP>(set);
    ASSERT_TRUE(ccp);
    EXPECT_EQ(ccp->IsElementValidForPaste(QORPathElement_var()), 1);
    // The path runs from the receiving father to the pasted set, and the father decides the
    // answer. An empty path, tried above, is accepted too.
    const auto underPart = QORMake<QORPathElement>(part_.Get());
    underPart->AddChildElement(set.Get());
    EXPECT_EQ(ccp->IsElementValidForPaste(underPart), 1);
    EXPECT_EQ(ccp->CanBePatterned(), 1);
  }
  // The same kind of path with the body as father. It separates the two sets, which were treated
  // alike under the part.
  const auto intoBody = [&](const QORISpecObject_var& set) {
    const auto path = QORMake<QORPathElement>(body_.Get());
    path->AddChildElement(set.Get());
    return As<QORIMechanicalCCP>(set)->IsElementValidForPaste(path);
  };
  EXPECT_EQ(intoBody(ordered), 1) << "a hybrid body holds ordered sets";
  EXPECT_EQ(intoBody(plain), 0) << "but no unordered one";
}

TEST_F(BasicTool, ThePartBodyCannotBeDeletedWhetherSolidOrHybrid) {
  for (const auto& [level, type] : {std::pair{0, MfTool}, std::pair{1, "HybridBody"}}) {
    // The level decides the type of the main body when a part is created, so it must be set before
    // the document is made. That is also why the fixture's part, created in SetUp, cannot be used.
    // The level lasts for one turn of the loop.
    const QORScopedLevel bodies("IRD_FULLHYBRIDBODY", level);
    QORDocument_var document;
    ASSERT_EQ(QORDocumentServices::New("QORPart", document), S_OK);
    const auto factory = As<QORIMechanicalRootFactory>(document->Container("QORPrtCont"));
    const auto part = As<QORISpecObject>(factory->CreatePart(L"Plain", false));
    const auto main = As<QORISpecObject>(As<QORIPrtPart>(part)->GetMainTool());
    ASSERT_EQ(main->GetType().Str(), type);
    // A solid body after it, which is no part body even when it is the first solid body of the part.
    QORISpecObject_var other;
    ASSERT_EQ(As<QORIMechanicalRootFactoryPriv>(factory)->CreateBodyAfterDestination(L"Other", main, false, other),
              S_OK);
    ASSERT_EQ(other->GetType().Str(), MfTool);
    // Being the main body is what counts and not the type: at level 0 both bodies have the type
    // MfTool, yet only the main one refuses deletion.
    EXPECT_EQ(As<QORIMechanicalCCP>(main)->CanBeDeleted({}), 0) << type;
    EXPECT_EQ(As<QORIMechanicalCCP>(other)->CanBeDeleted({}), 1) << type;
    QORDocumentServices::Close(document);
  }
}

}  // namespace
