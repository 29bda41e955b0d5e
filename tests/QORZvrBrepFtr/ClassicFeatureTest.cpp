// The B-rep feature with contract on real parts: made by the classic contract on a face, built, updated after
// an edit, in error with its face gone, saved and reopened, dumped, closed; its subscriptions and delegate
// listeners.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecEvents.h"
#include "Host/Features/QORSpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Delegation/QORIZviDelegateBuilder.h"
#include "Host/Modeler/Delegation/QORIZviDelegateDispatcher.h"
#include "Host/Modeler/Delegation/QORIZviDelegateListener.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORMfReroute/QORMfRerouteUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORMfBrepFtr.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContractServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using QORTestSupport::TraceLog;

constexpr std::int32_t kWithError = 0;
constexpr std::int32_t kWithoutError = 1;

/// A delegate listener that counts what it is told.
class CountingListener : public QORIZviDelegateListener {
  QOR_CLASS(CountingListener);

 public:
  int modified = 0;
  int updated = 0;
  HRESULT OnDelegateRemove() override { return S_OK; }
  HRESULT OnDelegateModify() override {
    ++modified;
    return S_OK;
  }
  HRESULT OnDelegateUpdate() override {
    ++updated;
    return S_OK;
  }
};
QOR_REGISTER(CountingListener).Answers<QORIZviDelegateListener>();

QORIZviBrepFtrContract_var NewClassic(std::int32_t errorType) {
  QORIZviBrepFtrContractClassic_var classic;
  EXPECT_EQ(QORZvrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(classic), S_OK);
  const auto contract = As<QORIZviBrepFtrContract>(classic);
  contract->SetErrorType(errorType);
  return contract;
}

/// The lowest and highest z of the body, to the micron.
std::pair<double, double> HeightsOf(const QORBody_var& body) {
  const QORMathBox box = body->GetBoundingBox();
  const auto round = [](double z) { return std::round(z * 1e3) / 1e3; };
  return {round(box.GetLow().GetZ()), round(box.GetHigh().GetZ())};
}

class ClassicFeature : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }

  /// An access of the element of that dimension through the point, in the feature's scope.
  QORIBRepAccess_var Access(const Workbench::Feature& on, short dimension, const QORMathPoint& point) {
    const auto owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    return owner->GetBRepAccessFactory()->DecodeInScope(
        QORTopology_var(As<QORTopology>((dimension == 2 ? on.FaceAt(point) : on.EdgeAt(point)).cell)),
        QORMfGNServices::GetScope(on.Spec(), nullptr, 0), MfSelectInitReuse);
  }

  /// A feature with contract on the element through that point of `on`, resolved at its initial feature
  /// unless another resolution contract is named, made by the classic contract; `answer` receives what the
  /// contract answered.
  QORIMfBRep_var Make(const Workbench::Feature& on, const QORMathPoint& point, std::int32_t errorType,
                      HRESULT* answer = nullptr, const char* resolution = "QORZvrContractInitial") {
    const QORIBRepAccess_var face = Access(on, 2, point);
    EXPECT_TRUE(face);
    const auto contract = ContractOn(on, face, resolution);
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    QORIMfBRep_var built;
    const HRESULT made =
        As<QORIZvrBrepFtrContractPrivate>(NewClassic(errorType))->BuildBrepFtr(contract, face, container, built);
    if (answer) *answer = made;
    return built;
  }

  /// A resolution contract of that late type for the access in the scope of `on`, its level computed from
  /// what the access designates, as the caller of a build does.
  static QORIZviContract_var ContractOn(const Workbench::Feature& on, const QORIBRepAccess_var& access,
                                        const char* resolution = "QORZvrContractInitial") {
    const auto contract = QORCreateInstance<QORIZviContract>(resolution);
    QORZvrSpecLevel level(on.Spec());
    QORZvrHandedSelector selector(*access, access->GetSelector());
    EXPECT_EQ(As<QORIZvrContractPrivate>(contract)->ComputeDataLevel(&level, nullptr, selector), S_OK);
    selector.GiveBack();
    return contract;
  }

  static QORIZvrBrepFtrClassicPrivate_var Private(const QORIMfBRep_var& feature) {
    return As<QORIZvrBrepFtrClassicPrivate>(feature);
  }
  static bool InError(const QORIMfBRep_var& feature) {
    const auto errors = As<QORIUpdateError>(feature);
    return errors && errors->TestExistingUpdateError() != 0;
  }

  Workbench::Part part;
  Workbench::Feature pad;
};

TEST_F(ClassicFeature, IsMadeOnAPadFaceAndResolvesItIntoItsBody) {
  HRESULT answer = E_FAIL;
  const auto feature = Make(pad, {50, 25, 20}, kWithError, &answer);
  ASSERT_TRUE(feature);
  EXPECT_EQ(answer, S_OK);
  EXPECT_EQ(feature->GetDimension(), 2) << "a face";
  EXPECT_FALSE(InError(feature));
  const QORBody_var body = feature->GetBody();
  ASSERT_TRUE(body);
  EXPECT_EQ(body->GetAllCells(2).Size(), 1);
  EXPECT_EQ(HeightsOf(body), std::make_pair(20.0, 20.0));

  // Its definition: both contract identifiers, the label, and the pad as resolution and initial feature.
  const auto priv = Private(feature);
  int identifier = -1;
  EXPECT_EQ(priv->GetContractFeatureInfo(identifier), S_OK);
  EXPECT_EQ(identifier, 10);
  EXPECT_EQ(priv->GetContractResolutionInfo(identifier), S_OK);
  QORISpecObject_var label, resolution, tool;
  EXPECT_EQ(priv->GetLabel(label), S_OK);
  EXPECT_TRUE(label);
  EXPECT_EQ(priv->GetResolutionFeature(resolution), S_OK);
  // The stored initial feature, the pad, seen as its result-out in the contract's view.
  const auto padResult = As<QORISpecObject>(QORZvlGNServices::GetFeatResultOut(pad.Spec(), 0, 0));
  ASSERT_TRUE(padResult);
  EXPECT_EQ(resolution, padResult);
  EXPECT_EQ(priv->GetResolutionTool(tool), S_OK);
  EXPECT_FALSE(tool) << "a static contract has no tool";

  // The body is its implementation value; the support and master support are the pad.
  const auto values = As<QORISpecObject>(feature)->GetImplementationValue("QORBody");
  ASSERT_TRUE(values);
  ASSERT_EQ(values->Size(), 1);
  EXPECT_EQ((*values)[1], body);
  EXPECT_EQ(feature->GetSupport(), padResult);
  // Asked by a class of cells, it gives the face its delegate stands for: the pad's top.
  const auto faces = As<QORISpecObject>(feature)->GetImplementationValue("QORFace");
  ASSERT_TRUE(faces);
  ASSERT_EQ(faces->Size(), 1);
  const auto top = As<QORFace>((*faces)[1]);
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->GetBoundingBox().GetCenter().GetZ(), 20, 1e-6);
}

TEST_F(ClassicFeature, StoresItsConfigurationWithItsModulesModificationAtItsFirstBuild) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  QORMfConfigStatus status = QORMfConfigInvalid;
  ASSERT_EQ(QORMfAlgoConfigServices::GetConfigurationStatus(As<QORISpecObject>(feature), status), S_OK);
  EXPECT_EQ(status, QORMfConfigValuated);
  int store = -1;
  const QORSoftwareConfiguration_var configuration = As<QORIMfBRepPriv>(feature)->GetConfiguration(store);
  ASSERT_TRUE(configuration);
  EXPECT_EQ(store, 0) << "stored already";
  EXPECT_EQ(configuration->GetLevel(static_cast<std::int32_t>(0xF517EBFCu)), 1);
  EXPECT_EQ(feature->GetBRepVersion(), MFBRepVersion_CURRENT);
}

TEST_F(ClassicFeature, FollowsItsFaceWhenThePadGrows) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  pad.SetLength(30);
  part.Update();
  As<QORISpecObject>(feature)->SetUpToDate(0);
  // Its delegate finds the grown face again from its identifier: the access it was made from went with the
  // pad's old result.
  As<QORISpecObject>(feature)->Update(QORBaseUnknown_var());
  EXPECT_FALSE(InError(feature));
  ASSERT_TRUE(feature->GetBody());
  EXPECT_EQ(HeightsOf(feature->GetBody()), std::make_pair(30.0, 30.0));
}

TEST_F(ClassicFeature, LetsGoOfItsContractsWhenItsDocumentCloses) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  QORIZviBrepFtrContract_var contract;
  Private(feature)->GetBrepFtrContract(contract);
  ASSERT_TRUE(contract);
  { const Workbench::Part closed = std::move(part); }
  Private(feature)->GetBrepFtrContract(contract);
  EXPECT_FALSE(contract) << "the feature kept alive here holds nothing of its closed document";
}

TEST_F(ClassicFeature, RebuildsItsDelegateFromItsDefinitionAfterReopening) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  const auto path = QORTestSupport::TempDir("ClassicContractFeature") / "pad.kiva";
  part.Reopen(path.string());

  const auto features =
      As<QORIContainer>(part.Document()->Container("QORPrtCont"))->ListMembers("QORIZvrBrepFtrClassicPrivate");
  ASSERT_EQ(features.Size(), 1);
  const auto reopened = As<QORIMfBRep>(features[1]);
  ASSERT_TRUE(reopened);
  // The contracts and the delegate are rebuilt from the six attributes on the first need.
  EXPECT_EQ(reopened->GetDimension(), 2);
  QORIZviBrepFtrContract_var contract;
  Private(reopened)->GetBrepFtrContract(contract);
  ASSERT_TRUE(contract);
  std::int32_t errorType = -1;
  contract->GetErrorType(errorType);
  EXPECT_EQ(errorType, kWithError);

  // Built again, it resolves its face through the rebuilt delegate.
  As<QORISpecObject>(reopened)->SetUpToDate(0);
  As<QORISpecObject>(reopened)->Update(QORBaseUnknown_var());
  EXPECT_FALSE(InError(reopened));
  ASSERT_TRUE(reopened->GetBody());
  EXPECT_EQ(HeightsOf(reopened->GetBody()), std::make_pair(20.0, 20.0));
}

class GoneFace : public ClassicFeature {
 protected:
  void SetUp() override {
    ClassicFeature::SetUp();
    hole = part.Hole(pad.FaceAt({50, 25, 20}), 20, 10, 6, 10);
    part.Update();
  }
  /// Moved off the pad, the hole cuts nothing and its face is gone.
  void RemoveTheFace() {
    hole.MoveTo(500, 500);
    part.Update();
  }
  Workbench::Feature hole;
};

TEST_F(GoneFace, AFeatureWithoutErrorKeepsItsUpdateErrorToItself) {
  const auto feature = Make(hole, {23, 10, 15}, kWithoutError);
  ASSERT_TRUE(feature);
  ASSERT_FALSE(InError(feature));
  RemoveTheFace();
  QORBreadcrumbRecorder crumbs;
  As<QORISpecObject>(feature)->SetUpToDate(0);
  EXPECT_NO_THROW(As<QORISpecObject>(feature)->Update(QORBaseUnknown_var()));
  EXPECT_TRUE(InError(feature));
  // A feature in error answers its body query with the connexity error, not an answer.
  EXPECT_THROW(As<QORISpecObject>(feature)->GetImplementationValue("QORBody"), QORThrown);
  EXPECT_TRUE(crumbs.Has(9799, "Erreur QORMfBrepFtr::GetImplementationValue;"));
  // So does its cell query: the resolution error, not an empty list.
  QORListValQORBaseUnknown_var cells;
  EXPECT_THROW(feature->GetBrepFtrCells(0, QORBaseUnknown_var(), cells), QORThrown);
  EXPECT_TRUE(cells.IsEmpty());
}

TEST_F(GoneFace, AFeatureWithErrorThrowsItsUpdateError) {
  const auto feature = Make(hole, {23, 10, 15}, kWithError);
  ASSERT_TRUE(feature);
  RemoveTheFace();
  As<QORISpecObject>(feature)->SetUpToDate(0);
  try {
    As<QORISpecObject>(feature)->Update(QORBaseUnknown_var());
    ADD_FAILURE() << "no error thrown";
  } catch (const QORThrown& thrown) {
    EXPECT_TRUE(thrown->IsAKindOf("QORMfErrUpdate")) << thrown->GetMessageText().ConvertToChar();
    thrown.Flush();
  }
  EXPECT_TRUE(InError(feature));
}

TEST_F(GoneFace, AFeatureThatCannotResolveIsNotMadeAndNotLeftInThePart) {
  // A delegate of the hole's face, made while the face is there; the hole then moves off the pad, so the
  // initialisation, which rebuilds the hole through the delegate's label, loses the face.
  const QORIBRepAccess_var face = Access(hole, 2, {23, 10, 15});
  ASSERT_TRUE(face);
  const auto contract = ContractOn(hole, face);
  QORIZviDelegateObject_var delegate;
  ASSERT_EQ(As<QORIZviDelegateBuilder>(face)->CreateDelegate(contract, delegate), S_OK);
  ASSERT_TRUE(delegate);
  hole.MoveTo(500, 500);

  const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
  const auto featuresWithContract = [&] {
    int count = 0;
    for (const QORBaseUnknown_var& member : container->ListMembers("QORISpecObject"))
      count += As<QORISpecObject>(member)->GetType() == QORString("BRepFtrWithContract") ? 1 : 0;
    return count;
  };
  QORBreadcrumbRecorder crumbs;
  QORIMfBRep_var built;
  const HRESULT answer =
      As<QORIZvrBrepFtrContractPrivate>(NewClassic(kWithError))->BuildBrepFtr(contract, delegate, container, built);
  EXPECT_TRUE(FAILED(answer));
  EXPECT_FALSE(built);
  EXPECT_TRUE(crumbs.Has(9007, "QORBRepAccessRootImpl::BuildBrepFtr en echec"));
  EXPECT_EQ(featuresWithContract(), 0) << "no half-made feature stays behind";
}

TEST_F(ClassicFeature, ListenersWaitForADelegateAndAreHandedToIt) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  const auto dispatcher = As<QORIZviDelegateDispatcher>(feature);
  const auto listener = QORMake<CountingListener>();
  const QORBaseUnknown_var held = listener;
  // Without a delegate that can be rebuilt the listener waits, once however often it is added.
  QORISpecObject_var label;
  ASSERT_EQ(Private(feature)->GetLabel(label), S_OK);
  Private(feature)->ResetContractsAndDelegate();
  As<QORISpecAttrAccess>(feature)->UnsetAttributeValue(
      QORKeySetKivo::GetKeyBRepFtrWithContractLabel(As<QORISpecAttrAccess>(feature)));
  EXPECT_EQ(dispatcher->AddDelegateListener(held), S_OK);
  EXPECT_EQ(dispatcher->AddDelegateListener(held), S_OK);
  EXPECT_EQ(Private(feature)->NotifyListenersOnModify(), S_OK);
  EXPECT_EQ(listener->modified, 1);
  EXPECT_EQ(dispatcher->RemoveDelegateListener(held), S_OK);
  EXPECT_EQ(Private(feature)->NotifyListenersOnModify(), S_OK);
  EXPECT_EQ(listener->modified, 1) << "removed";
  EXPECT_EQ(dispatcher->AddDelegateListener(QORBaseUnknown_var()), E_INVALIDARG);
  EXPECT_EQ(feature->GetDimension(), 65535) << "no delegate";
  EXPECT_EQ(As<QORISpecObject>(feature)->GetDisplayName(), As<QORIMfBRepPriv>(feature)->GetBRepAlias())
      << "no type to name";

  // Waiting again, the listener goes to the delegate as soon as one is rebuilt, and hears its updates.
  EXPECT_EQ(dispatcher->AddDelegateListener(held), S_OK);
  Private(feature)->SetLabel(label);
  EXPECT_EQ(feature->GetDimension(), 2);
  EXPECT_EQ(Private(feature)->UpdateDelegate(), S_OK);
  EXPECT_EQ(listener->updated, 1);
}

TEST_F(ClassicFeature, ItsToolUpdateMakesItTakeTheToolItsContractNowCaches) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  // The static contract has no tool: nothing to subscribe to.
  EXPECT_EQ(As<QORIZvrBrepFtrContractPrivate>(NewClassic(kWithError))->Subscribe(As<QORISpecObject>(feature)), E_FAIL);
  // The pad stored as tool, the part's body as the tool the contract caches: the contract subscribes the
  // feature to the pad's update, whose check takes the body, in the same part, as its tool.
  const auto priv = Private(feature);
  priv->SetResolutionTool(pad.Spec());
  QORIZviContract_var contract;
  priv->GetResolutionContract(contract);
  As<QORIZvrContractPrivate>(contract)->SetCacheTool(QORZvrSpecLevel(part.MainBody()));
  EXPECT_EQ(As<QORIZvrBrepFtrContractPrivate>(NewClassic(kWithError))->Subscribe(As<QORISpecObject>(feature)), S_OK);
  auto* publisher = dynamic_cast<QORSpecObject*>(pad.Spec()->GetImpl(0));
  ASSERT_NE(publisher, nullptr);
  publisher->Notify(QORSpecEventNames::Update);
  QORISpecObject_var tool;
  priv->GetResolutionTool(tool);
  EXPECT_EQ(tool, part.MainBody());
  EXPECT_FALSE(As<QORISpecObject>(feature)->IsUpToDate(QORBaseUnknown_var()));
}

int heardUpdates = 0;
void HearUpdate(QORBaseUnknown*, const char*, void*, QORNotification*, void*, int) { ++heardUpdates; }

TEST_F(ClassicFeature, KeepsOneSubscriptionForEachPublisherEventAndCallback) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  auto* base = dynamic_cast<QORMfBrepFtr*>(Private(feature).Get());
  ASSERT_NE(base, nullptr);
  const auto events = As<QORISpecEvents>(pad.Spec());
  ASSERT_TRUE(events);
  const char* update = events->GetUpdateEventName();
  EXPECT_EQ(base->RemoveAllSubscriptions(), S_OK);
  EXPECT_EQ(base->AddSubscription(events.Get(), update, nullptr), E_FAIL);
  EXPECT_EQ(base->AddSubscription(nullptr, update, &HearUpdate), E_FAIL);
  EXPECT_FALSE(base->IsSubscribed());

  EXPECT_EQ(base->AddSubscription(events.Get(), update, &HearUpdate), S_OK);
  EXPECT_EQ(base->AddSubscription(events.Get(), update, &HearUpdate), S_OK);
  EXPECT_TRUE(base->IsSubscribed());
  auto* publisher = dynamic_cast<QORSpecObject*>(pad.Spec()->GetImpl(0));
  ASSERT_NE(publisher, nullptr);
  heardUpdates = 0;
  publisher->Notify(QORSpecEventNames::Update);
  EXPECT_EQ(heardUpdates, 1) << "the second subscription was the first one again";

  EXPECT_EQ(base->RemoveAllSubscriptions(), S_OK);
  EXPECT_FALSE(base->IsSubscribed());
  publisher->Notify(QORSpecEventNames::Update);
  EXPECT_EQ(heardUpdates, 1) << "removed with its subscription";
}

/// A feature resolved at the last feature of the highest tool over its face: made on the pad's top, it
/// competes with a hole drilled into that top afterwards. A dynamic contract finds the initial feature of its
/// face from its selector only under ACTIVE_INITIAL_BY_SELECTOR, read once a process.
class HighestToolFeature : public ClassicFeature {
 protected:
  static void SetUpTestSuite() {
    if (QORTestSupport::RunsAlone()) setenv("ACTIVE_INITIAL_BY_SELECTOR", "1", 1);
  }
  static void TearDownTestSuite() { unsetenv("ACTIVE_INITIAL_BY_SELECTOR"); }
  void SetUp() override {
    if (!QORTestSupport::RunsAlone()) return;  // the test runs again in a process of its own
    ClassicFeature::SetUp();
    feature = Make(pad, {50, 25, 20}, kWithError, nullptr, "QORZvrContractHighestTool");
    ASSERT_TRUE(feature);
  }
  QORISpecObject_var Stored(HRESULT (QORIZvrBrepFtrClassicPrivate::*read)(QORISpecObject_var&)) const {
    QORISpecObject_var stored;
    (Private(feature).Get()->*read)(stored);
    return stored;
  }
  static QORISpecObject_var ResultOut(const Workbench::Feature& of) {
    return As<QORISpecObject>(QORZvlGNServices::GetFeatResultOut(of.Spec(), 0, 0));
  }
  double TopArea() const {
    const QORListPtrQORCell faces = feature->GetBody()->GetAllCells(2);
    return faces.Size() == 1 ? dynamic_cast<QORFace*>(faces[1])->GetArea() : -1;
  }

  QORIMfBRep_var feature;
};

TEST_F(HighestToolFeature, TakesOverTheResolutionFeatureALaterFeatureOfItsToolBecomes) {
  QOR_TEST_IN_OWN_PROCESS();
  EXPECT_EQ(Stored(&QORIZvrBrepFtrClassicPrivate::GetResolutionFeature), ResultOut(pad));
  EXPECT_EQ(Stored(&QORIZvrBrepFtrClassicPrivate::GetResolutionTool), part.MainBody());
  int changes = -1;
  ASSERT_EQ(Private(feature)->Check(changes), S_OK);
  EXPECT_EQ(changes, 0) << "the levels the contract computes are those stored";
  EXPECT_TRUE(As<QORISpecObject>(feature)->IsUpToDate(QORBaseUnknown_var()));

  // The update of its tool has it check its levels: the hole is now the body's last feature.
  const Workbench::Feature hole = part.Hole(pad.FaceAt({50, 25, 20}), 50, 25, 10, 5);
  part.Update();
  EXPECT_EQ(Stored(&QORIZvrBrepFtrClassicPrivate::GetResolutionFeature), ResultOut(hole));
  EXPECT_FALSE(As<QORISpecObject>(feature)->IsUpToDate(QORBaseUnknown_var()));
  As<QORISpecObject>(feature)->Update(QORBaseUnknown_var());
  EXPECT_FALSE(InError(feature));
  EXPECT_NEAR(TopArea(), 100 * 50 - M_PI * 5 * 5, 1e-3) << "the top face as the hole left it";
  ASSERT_EQ(Private(feature)->Check(changes), S_OK);
  EXPECT_EQ(changes, 0) << "taken over once";

  // Only the resolution feature moves: the tool stays the body and the initial feature the pad. A feature is
  // stored as the master of a result-out and read back in the contract's view, so the pad's result-out
  // stands as the pad, and the hole as the hole's result-out, which the contract caches.
  const std::pair<QORISpecObject_var, int> cases[] = {{ResultOut(pad), 10}, {pad.Spec(), 10}, {hole.Spec(), 0}};
  for (const auto& [stored, expected] : cases) {
    ASSERT_EQ(Private(feature)->SetResolutionFeature(stored), S_OK);
    As<QORISpecObject>(feature)->SetUpToDate(1);
    ASSERT_EQ(Private(feature)->Check(changes), S_OK);
    EXPECT_EQ(changes, expected) << stored->GetName().ConvertToChar();
    EXPECT_EQ(Stored(&QORIZvrBrepFtrClassicPrivate::GetResolutionFeature), ResultOut(hole));
    EXPECT_EQ(As<QORISpecObject>(feature)->IsUpToDate(QORBaseUnknown_var()), expected == 0);
  }

  // The initial feature goes back to the pad, where the face was first made.
  ASSERT_EQ(Private(feature)->SetInitialFeature(hole.Spec()), S_OK);
  ASSERT_EQ(Private(feature)->Check(changes), S_OK);
  EXPECT_EQ(changes, 100);
  EXPECT_EQ(Stored(&QORIZvrBrepFtrClassicPrivate::GetInitialFeature), ResultOut(pad));
}

TEST_F(HighestToolFeature, KeepsAStoredToolOfAnotherContainer) {
  QOR_TEST_IN_OWN_PROCESS();
  Workbench::Part other;
  const auto priv = Private(feature);
  ASSERT_EQ(priv->SetResolutionTool(other.MainBody()), S_OK);
  int changes = -1;
  ASSERT_EQ(priv->Check(changes), S_OK);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Stored(&QORIZvrBrepFtrClassicPrivate::GetResolutionTool), other.MainBody());

  ASSERT_EQ(priv->SetResolutionTool(pad.Spec()), S_OK);
  ASSERT_EQ(priv->Check(changes), S_OK);
  EXPECT_EQ(changes, 1) << "a tool of the same part is replaced by the one the contract caches";
  EXPECT_EQ(Stored(&QORIZvrBrepFtrClassicPrivate::GetResolutionTool), part.MainBody());
}

TEST_F(ClassicFeature, DumpsItsDefinitionAndInternalData) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  const auto dump = As<QORIDump>(feature);
  ASSERT_TRUE(dump);
  {
    TraceLog log;
    dump->Dump(0);
    EXPECT_TRUE(log.Holds("--- Dump Feature Brep -----------------")) << log.Text();
    EXPECT_TRUE(log.Holds(">Unknown< [Updated] ")) << log.Text();
    EXPECT_TRUE(log.Holds("QORMfBrepFtrClassic,")) << log.Text();
    EXPECT_TRUE(log.Holds("*** WARNING ***    father : NULL  ")) << log.Text();
    EXPECT_FALSE(log.Holds("aggregation : ")) << log.Text();
    EXPECT_TRUE(log.Holds("--- Attributs -----------------------------------")) << log.Text();
    EXPECT_TRUE(log.Holds("body interne : ")) << log.Text();
    EXPECT_TRUE(log.Holds("cell internes (")) << log.Text();
  }
  {
    TraceLog log;
    dump->Dump(11);
    EXPECT_TRUE(log.Holds("Feature BRep : ")) << log.Text();
    EXPECT_TRUE(log.Holds("<Updated>")) << log.Text();
    EXPECT_FALSE(log.Holds("--- Attributs")) << log.Text();
  }
  TraceLog log;
  dump->Dump(5);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(ClassicFeature, ComparesWithAccessesByTheDimensionOfTheirElement) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  EXPECT_TRUE(feature->IsSelectionCompatible(Access(pad, 2, {50, 0, 10})));
  EXPECT_FALSE(feature->IsSelectionCompatible(Access(pad, 1, {50, 0, 20})));
  EXPECT_FALSE(feature->IsSelectionCompatible(QORIBRepAccess_var()));
  // Its alias names the type of its element.
  const QORUnicodeString alias = As<QORIMfBRepPriv>(feature)->GetBRepAlias();
  EXPECT_EQ(alias.ConvertToChar().rfind("Face.", 0), 0u) << alias.ConvertToChar();
}

/// With the alias switch off, read once a process, a feature's alias is its display name as it stands.
class UnaliasedFeature : public ClassicFeature {
 protected:
  static void SetUpTestSuite() {
    if (QORTestSupport::RunsAlone()) setenv("ZVR_ACTIVE_NAME_ALIAS_QORMFBREPFTR", "0", 1);
  }
  static void TearDownTestSuite() { unsetenv("ZVR_ACTIVE_NAME_ALIAS_QORMFBREPFTR"); }
};

TEST_F(UnaliasedFeature, KeepsItsDisplayNameAsItsAlias) {
  QOR_TEST_IN_OWN_PROCESS();
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  ASSERT_EQ(feature->GetDimension(), 2);
  EXPECT_EQ(As<QORIMfBRepPriv>(feature)->GetBRepAlias(), As<QORISpecObject>(feature)->GetDisplayName());
}

TEST_F(ClassicFeature, ResolvesWithParametersOnlyInTheResolvingMode) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  const auto priv = As<QORIMfBRepPriv>(feature);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint counts;
  {
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(priv->ResolveBRepWithParameters(QORBaseUnknown_var(), -1, 1, 2, 1, cells, counts), E_FAIL);
    EXPECT_TRUE(crumbs.Has(91502, "Erreur QORMfBrepFtrClassic::ResolveBRepWithParameters;"));
  }
  EXPECT_EQ(priv->ResolveBRepWithParameters(QORBaseUnknown_var(), -1, 2, 2, 0, cells, counts), S_OK);
  EXPECT_TRUE(cells.IsEmpty());
  EXPECT_EQ(priv->ResolveBRepWithParameters(QORBaseUnknown_var(), -1, 2, 2, 1, cells, counts), S_OK);
  EXPECT_EQ(cells.Size(), 1);
  EXPECT_EQ(counts.Size(), 1);
  // The edges of the face, asked by their dimension.
  EXPECT_EQ(priv->ResolveBRepWithParameters(QORBaseUnknown_var(), 1, 2, 2, 1, cells, counts), S_OK);
  EXPECT_EQ(cells.Size(), 4);
  ASSERT_EQ(counts.Size(), 1);
  EXPECT_EQ(counts[1], 4);
}

TEST_F(ClassicFeature, AModificationWithoutTargetChangesNothing) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(feature->Modify(QORIBRepAccess_var()), 0);
  EXPECT_TRUE(crumbs.Has(9701, "Erreur QORMfBrepFtrClassic::Modify;"));
  EXPECT_EQ(feature->GetDimension(), 2);
  // A feature up to date and without error is not sick.
  QORListValQORBaseUnknown_var sick;
  feature->GetSickCells(sick);
  EXPECT_TRUE(sick.IsEmpty());
  QORBody_var sickBody;
  feature->GetSickBody(sickBody);
  EXPECT_FALSE(sickBody);
}

TEST_F(ClassicFeature, AFeatureInNoErrorHasNoSickBodyNorCells) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  ASSERT_FALSE(InError(feature));
  ASSERT_TRUE(feature->GetBody());
  QORBody_var body = feature->GetBody();
  feature->GetSickBody(body);
  EXPECT_FALSE(body);
  body = feature->GetBody();
  feature->CreateSickBody(body);
  EXPECT_FALSE(body);
  QORListValQORBaseUnknown_var cells;
  feature->GetSickCells(cells);
  EXPECT_TRUE(cells.IsEmpty());
}

TEST_F(GoneFace, AFeatureInErrorKeepsItsLastBodyAsItsSickBody) {
  const auto feature = Make(hole, {23, 10, 15}, kWithoutError);
  ASSERT_TRUE(feature);
  RemoveTheFace();
  As<QORISpecObject>(feature)->SetUpToDate(0);
  As<QORISpecObject>(feature)->Update(QORBaseUnknown_var());
  ASSERT_TRUE(InError(feature));
  const auto error = As<QORIUpdateError>(feature)->GetUpdateError();
  ASSERT_TRUE(error);
  EXPECT_TRUE(error->IsAKindOf("QORMfErrBRepUpdate"));
  QORBody_var sickBody;
  feature->GetSickBody(sickBody);
  EXPECT_TRUE(sickBody);
  QORListValQORBaseUnknown_var sick;
  feature->GetSickCells(sick);
  EXPECT_FALSE(sick.IsEmpty());
  EXPECT_THROW(feature->GetBRep(QORBaseUnknown_var()), QORThrown) << "the connexity error of the feature in error";
}

TEST_F(ClassicFeature, ABuildAskedToNotifyUpdatesTheDelegateOnce) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  const auto listener = QORMake<CountingListener>();
  ASSERT_EQ(As<QORIZviDelegateDispatcher>(feature)->AddDelegateListener(listener), S_OK);
  const auto priv = Private(feature);
  priv->SetNotifyFlag(1);
  As<QORISpecObject>(feature)->SetUpToDate(0);
  As<QORISpecObject>(feature)->Update(QORBaseUnknown_var());
  std::uint8_t flag = 9;
  priv->GetNotifyFlag(flag);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(listener->updated, 1);
  As<QORISpecObject>(feature)->SetUpToDate(0);
  As<QORISpecObject>(feature)->Update(QORBaseUnknown_var());
  EXPECT_EQ(listener->updated, 1) << "the flag was consumed";
}

}  // namespace

TEST_F(ClassicFeature, ReadsItsResolutionFeatureOnlyThroughAResolutionContract) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  const auto priv = Private(feature);
  ASSERT_EQ(priv->ResetContractsAndDelegate(), S_OK);
  // The attribute stays valued, but without a contract there is no view to read it in.
  const auto access = As<QORISpecAttrAccess>(feature);
  ASSERT_TRUE(access->TestAttributeValue(QORKeySetKivo::GetKeyBRepFtrWithContractResolutionFeature(access)));
  QORISpecObject_var resolution;
  EXPECT_EQ(priv->GetResolutionFeature(resolution), S_OK);
  EXPECT_FALSE(resolution);

  // The contracts and the delegate are rebuilt from the identifiers, and the feature read in the contract's view.
  ASSERT_EQ(priv->BuildBrepFtrFromSpec(), S_OK);
  EXPECT_EQ(priv->GetResolutionFeature(resolution), S_OK);
  EXPECT_EQ(resolution, As<QORISpecObject>(QORZvlGNServices::GetFeatResultOut(pad.Spec(), 0, 0)));
}

TEST_F(ClassicFeature, ItsCellsTakeNoReferenceThatOutlivesTheList) {
  const auto feature = Make(pad, {50, 25, 20}, kWithError);
  ASSERT_TRUE(feature);
  QORListValQORBaseUnknown_var cells;
  ASSERT_EQ(feature->GetBrepFtrCells(0, QORBaseUnknown_var(), cells), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  const QORBaseUnknown_var top = cells[1];
  cells.RemoveAll();
  const auto held = top->GetReferenceCount();
  ASSERT_EQ(feature->GetBrepFtrCells(0, QORBaseUnknown_var(), cells), S_OK);
  EXPECT_EQ(cells, QORListValQORBaseUnknown_var{top});
  cells.RemoveAll();
  EXPECT_EQ(top->GetReferenceCount(), held);
}
