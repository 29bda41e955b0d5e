// Delegates on a real part: a pad's top face designated under the highest-tool and the lowest-tool
// contracts is resolved in the pocket cut into it afterwards, found again through the container's delegate
// manager, and read back from its stored identifier, or through a link to it, once the part is saved and
// opened again.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORIOmbFunction.h"
#include "Host/Features/QORLinkableNames.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectRoot.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectServices.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/QORZvrBrepMAccess/QORIZviGeomDelegateFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "tests/Support/QORTestFiles.h"

namespace {

/// The arguments the object modeler kept with a call, as it hands them back.
class KeptArguments : public QORIOmbMarshalledDataProvider {
  QOR_CLASS(KeptArguments);

 public:
  explicit KeptArguments(std::vector<std::uint8_t> octets) : octets_(std::move(octets)) {}
  HRESULT GetArgumentOctets(std::vector<std::uint8_t>& octets) override {
    octets = octets_;
    return S_OK;
  }

 private:
  std::vector<std::uint8_t> octets_;
};

QOR_REGISTER(KeptArguments).Answers<QORIOmbMarshalledDataProvider>();

QORIOmbFunctionCallFactory_var Factory() {
  return As<QORIOmbFunctionCallFactory>(QORMake<QORObject>("DelegateFactory"));
}

/// The face through the point of the body that the delegate's resolution level gives out.
QORBaseUnknown_var FaceOfResolution(const QORIZviGeometryAccess_var& delegate, const QORMathPoint& point) {
  QORISpecObject_var feature;
  delegate->GetResolutionFeature(feature);
  QORBrpScope* scope = QORZvrSpecLevel(feature).GetScopeResultOut(ZvrViewMain);
  if (!scope) return {};
  return QORBaseUnknown_var(Workbench::WbFeatureServices::CellThrough(QORMfGNServices::GetBody(scope), 2, point));
}

QORBaseUnknown_var CellOf(const QORIZviGeometryAccess_var& delegate) {
  QORListValQORBaseUnknown_var cells;
  if (FAILED(delegate->GetCells(cells)) || cells.Size() != 1) return {};
  return cells[1];
}

class DelegateResolution : public ::testing::TestWithParam<const char*> {
 protected:
  // The initial level of a designation is found from its selector only with the switch on.
  static void SetUpTestSuite() {
    if (QORTestSupport::RunsAlone()) setenv("ACTIVE_INITIAL_BY_SELECTOR", "1", 1);
  }
  static void TearDownTestSuite() { unsetenv("ACTIVE_INITIAL_BY_SELECTOR"); }
  void SetUp() override {
    if (!QORTestSupport::RunsAlone()) return;  // the test runs again in a process of its own
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    top = QORBRepDecodeCellInBody(As<QORCell>(pad.FaceAt({50, 25, 20}).cell), pad.Result());
    ASSERT_TRUE(top);
    contract = QORCreateInstance<QORIZviContract>(GetParam());
    ASSERT_TRUE(contract);
    QORILinkableObject_var designated = As<QORILinkableObject>(top);
    ASSERT_EQ(As<QORIZvrContractPrivate>(contract)->InitWithOriginalData(designated), S_OK);
  }
  QORIZviGeometryAccess_var DelegateOfTop() const {
    QORIZviDelegateObject_var delegate;
    EXPECT_EQ(As<QORIZviDelegateBuilder>(top)->CreateDelegate(contract, delegate), S_OK);
    return As<QORIZviGeometryAccess>(delegate);
  }
  Workbench::Feature CutPocket() {
    auto pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, 20, 60, 30)), 5);
    part.Update();
    return pocket;
  }
  static QORISpecObject_var ResolutionFeatureOf(const QORIZviGeometryAccess_var& delegate) {
    QORISpecObject_var feature;
    delegate->GetResolutionFeature(feature);
    return feature;
  }

  Workbench::Part part;
  Workbench::Feature pad;
  QORIBRepAccess_var top;
  QORIZviContract_var contract;
};

TEST_P(DelegateResolution, TheContractResolvesInTheMainBodysResult) {
  QOR_TEST_IN_OWN_PROCESS();
  const auto priv = As<QORIZvrContractPrivate>(contract);
  QORZvrSpecLevel initial, tool, resolution;
  priv->GetCacheInitial(initial);
  priv->GetCacheTool(tool);
  priv->GetCacheResolutionLevel(resolution);
  EXPECT_EQ(initial.GetSpecLevelFeature(), pad.Spec());
  EXPECT_EQ(tool.GetSpecLevelFeature(), part.MainBody());
  ASSERT_TRUE(resolution.GetSpecLevelFeature());
  EXPECT_TRUE(resolution.GetSpecLevelFeature()->IsAKindOf("Solid"));
}

TEST_P(DelegateResolution, TheDelegateOfThePadsTopIsResolvedAfterThePocket) {
  QOR_TEST_IN_OWN_PROCESS();
  const auto delegate = DelegateOfTop();
  ASSERT_TRUE(delegate);
  const QORISpecObject_var before = ResolutionFeatureOf(delegate);
  ASSERT_TRUE(before);
  EXPECT_EQ(CellOf(delegate), FaceOfResolution(delegate, {50, 25, 20}));

  CutPocket();
  ASSERT_EQ(As<QORIZvrDelegateObjectPrivate>(delegate)->UpdateDelegate(), S_OK);
  // The contract subscribed the delegate to its tool and to its resolution feature.
  EXPECT_GT(dynamic_cast<QORZvrDelegateObjectRoot*>(delegate.Get())->CountZvrSubscriptions(), 0);
  // The body's result is now the pocket's.
  const QORISpecObject_var after = ResolutionFeatureOf(delegate);
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  EXPECT_TRUE(after->IsAKindOf("Solid"));
  // The top with the pocket's opening: the face through a corner, and no face left at the opening's middle.
  const auto face = CellOf(delegate);
  ASSERT_TRUE(face);
  EXPECT_EQ(face, FaceOfResolution(delegate, {10, 10, 20}));
  EXPECT_FALSE(FaceOfResolution(delegate, {50, 25, 20}));
}

TEST_P(DelegateResolution, AnUpdateOfWhatTheDelegateFollowsRefreshesIt) {
  QOR_TEST_IN_OWN_PROCESS();
  const auto delegate = DelegateOfTop();
  ASSERT_TRUE(delegate);
  ASSERT_EQ(As<QORIZvrDelegateObjectPrivate>(delegate)->UpdateDelegate(), S_OK);
  const QORISpecObject_var before = ResolutionFeatureOf(delegate);
  ASSERT_TRUE(before);

  // The pocket's update in the body that the contract follows moves the delegate to the pocket's result,
  // without its being asked to resolve again.
  CutPocket();
  const QORISpecObject_var after = ResolutionFeatureOf(delegate);
  ASSERT_TRUE(after);
  EXPECT_NE(after, before);
  const auto face = CellOf(delegate);
  ASSERT_TRUE(face);
  EXPECT_EQ(face, FaceOfResolution(delegate, {10, 10, 20}));
  EXPECT_FALSE(FaceOfResolution(delegate, {50, 25, 20}));

  // A thicker pad gives the top at its new height.
  pad.SetLength(30);
  part.Update();
  EXPECT_EQ(CellOf(delegate), FaceOfResolution(delegate, {10, 10, 30}));
}

TEST_P(DelegateResolution, TheManagerGivesTheSameDelegateForTheSameDesignation) {
  QOR_TEST_IN_OWN_PROCESS();
  const auto first = DelegateOfTop();
  ASSERT_TRUE(first);
  EXPECT_EQ(DelegateOfTop(), first);

  // Bypassing the manager makes a new delegate that the manager does not learn of.
  QORIZviGeometryAccess_var apart;
  const auto factory = As<QORIZviGeomDelegateFactory>(QORMake<QORObject>("DelegateFactory"));
  ASSERT_EQ(factory->CreateDelegate(QORBaseUnknown_var(top), contract, apart, 1), S_OK);
  ASSERT_TRUE(apart);
  EXPECT_NE(apart, first);

  QORListValQORIOmbFunctionCall_var calls;
  EXPECT_EQ(Factory()->GetExistingFunctionCalls(top.Get(), contract.Get(), calls), S_OK);
  ASSERT_EQ(calls.Size(), 1);
  EXPECT_EQ(calls[1], first);

  QORZvrDelegateObjectManager_var manager;
  QORZvrDelegateObjectServices::GetDelegateObjectManager(QORBaseUnknown_var(part.Document()->Container("QORMFBRP")),
                                                         manager);
  ASSERT_TRUE(manager);
  EXPECT_EQ(manager->GetDelegateCount(), 1);
}

TEST_P(DelegateResolution, AStoredDelegateIsReadBackInTheReopenedPart) {
  QOR_TEST_IN_OWN_PROCESS();
  const auto delegate = DelegateOfTop();
  ASSERT_TRUE(delegate);
  CutPocket();
  ASSERT_EQ(As<QORIZvrDelegateObjectPrivate>(delegate)->UpdateDelegate(), S_OK);
  const std::string resultName = Workbench::Feature(ResolutionFeatureOf(delegate)).Name();
  std::vector<std::uint8_t> identifier, arguments;
  ASSERT_EQ(As<QORIOmbFunctionCall>(delegate)->MarshallCall(identifier, arguments), S_OK);

  const auto path = QORTestSupport::TempDir("DelegateResolution") / "part.QORPart";
  part.Reopen(path.string());
  const auto context = part.Document()->Container("QORMFBRP");
  QORIOmbFunctionCall_var call;
  const auto provider = QORMake<KeptArguments>(arguments);
  ASSERT_EQ(Factory()->UnmarshallFunctionCall(provider.Get(), identifier, context.Get(), call), S_OK);
  const auto read = As<QORIZviGeometryAccess>(call);
  ASSERT_TRUE(read);
  const auto face = CellOf(read);
  ASSERT_TRUE(face);
  EXPECT_EQ(Workbench::Feature(ResolutionFeatureOf(read)).Name(), resultName);
  EXPECT_EQ(face, FaceOfResolution(read, {10, 10, 20}));

  // Read again, the call is the one the manager now holds.
  QORIOmbFunctionCall_var again;
  ASSERT_EQ(Factory()->UnmarshallFunctionCall(provider.Get(), identifier, context.Get(), again), S_OK);
  EXPECT_EQ(again, call);
}

TEST_P(DelegateResolution, ALinkToTheDelegateNamesItsFaceInTheReopenedPart) {
  QOR_TEST_IN_OWN_PROCESS();
  const auto delegate = DelegateOfTop();
  ASSERT_TRUE(delegate);
  auto pocket = CutPocket();
  ASSERT_EQ(As<QORIZvrDelegateObjectPrivate>(delegate)->UpdateDelegate(), S_OK);
  const QOROctets link = QORGetLinkableName(delegate.Get());
  ASSERT_FALSE(link.empty());

  part.Reopen((QORTestSupport::TempDir("DelegateLink") / "part.QORPart").string());
  pocket = part.Find(pocket.Name());
  // The link keeps the contract's tool and initial levels, from which the level is computed again: the top
  // as the pocket left it.
  const auto access = As<QORIBRepAccess>(QORBindInterface_B(link, QORIBRepAccess::IID(), nullptr));
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetCell(), pocket.FaceAt({10, 10, 20}).cell);
}

INSTANTIATE_TEST_SUITE_P(Contracts, DelegateResolution,
                         ::testing::Values("QORZvrContractHighestTool", "QORZvrContractLowestTool"));

}  // namespace
