// The featurize mode of a cell access of a pad (a box of 100 x 50 x 20), the scope it moves the access to, and
// the access made for the same element in a view, the B-rep feature a contract builds on it, and the notice its
// support gets when the access goes.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/Delegation/QORIZviFeaturize.h"
#include "Host/Modeler/Delegation/QORZvrContractSelecting.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessManager.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"
#include "tests/Support/QORTestRaised.h"

namespace {

/// A B-rep feature contract, of which only the private build matters here: it records what it was given and
/// answers the status it is told to.
class ContractStandIn : public QORIZvrBrepFtrContractPrivate {
  QOR_CLASS(ContractStandIn);

 public:
  HRESULT Subscribe(const QORISpecObject_var&) override { return E_FAIL; }
  HRESULT GetIdentifier(std::int32_t&) override { return E_FAIL; }
  HRESULT SetIdentifier(std::int32_t&) override { return E_FAIL; }
  HRESULT GetContractFeatureType(std::int32_t&) override { return E_FAIL; }
  HRESULT SetContractFeatureType(std::int32_t) override { return E_FAIL; }
  HRESULT SetClassicFlag(std::int32_t) override { return E_FAIL; }
  HRESULT GetClassicFlag(std::int32_t&) override { return E_FAIL; }
  HRESULT BuildBrepFtr(const QORIZviContract_var& contract, const QORBaseUnknown_var& target,
                       const QORIContainer_var& container, QORIMfBRep_var&) override {
    given = {contract.Get(), target ? target->GetImpl(0) : nullptr, container.Get()};
    return answer;
  }
  std::vector<const void*> given;
  HRESULT answer = S_OK;
};

}  // namespace

QOR_REGISTER(ContractStandIn).Answers<QORIZvrBrepFtrContractPrivate>();

namespace {

class PadModes : public ::testing::Test {
 protected:
  void SetUp() override {
    pad.Open();
    top = pad.Decode(2, 50, 25, 20);
    ASSERT_TRUE(top);
    priv = As<QORIBRepAccessPriv>(top);
  }
  void TearDown() override {
    priv = {};
    top = {};
    pad.Close();
  }

  PadDocument pad;
  QORIBRepAccess_var top;
  QORIBRepAccessPriv_var priv;
};

TEST_F(PadModes, AModeIsStoredInItsNormalFormUnlessItIsKept) {
  constexpr std::uint32_t kDynamicSelecting =
      MfSelectingFeatureSupport | MfDynamicFeatureSupport | MfInSameToolFeatureSupport;
  // A pad's top face without a body feature: its support is no solid, so it cannot be dynamic.
  priv->SetFeaturizeMode(kDynamicSelecting);
  EXPECT_EQ(top->GetFeaturizeMode(), MfSelectingFeatureSupport);
  EXPECT_FALSE(priv->IsDynamic());
  priv->SetFeaturizeMode(kDynamicSelecting, 1);
  EXPECT_EQ(top->GetFeaturizeMode(), kDynamicSelecting);
  priv->SetFeaturizeMode(MfFunctionalFeaturization, 1);
  EXPECT_EQ(top->GetFeaturizeMode(), MfFunctionalFeaturization);
  EXPECT_TRUE(top->HasFeaturizeMode(MfSelectingFeatureSupport));
  EXPECT_EQ(top->GetScope(), pad.pad);
}

TEST_F(PadModes, ANewModeDropsTheKeptSelectorAndTheAccessIsNoLongerReused) {
  const QORReportSelect_var mine =
      QORReportSelect::GetSelect(pad.pad, QORBaseUnknown_var(top->GetTopology()), QORReportSelect::RelimitedFace);
  top->SetSelector(mine.Get());
  mine->AddRef();
  const std::uint32_t kept = mine->Release();
  priv->SetFeaturizeMode(MfSelectingFeatureSupport);
  mine->AddRef();
  EXPECT_EQ(mine->Release(), kept - 1);
  EXPECT_EQ(top->GetScope(), pad.pad);
  // The key is the number of the support the mode chose: the pad's feature.
  EXPECT_EQ(priv->GetResolutionKey(), static_cast<std::uint32_t>(pad.padFeature->GetUniqueIdentifier()));
  const QORIBRepAccess_var again = pad.Decode(2, 50, 25, 20);
  ASSERT_TRUE(again);
  EXPECT_NE(again->GetImpl(0), top->GetImpl(0));
}

TEST_F(PadModes, AModeWithoutAScopeToSelectInRaises) {
  // No feature carries the sketch's number: there is no last feature whose result the access could select in.
  const QORIBRepAccess_var face = pad.DecodeInSketch(2, 50, 25, 0);
  ASSERT_TRUE(face);
  QORBreadcrumbRecorder crumbs;
  const auto raised =
      QORTestSupport::RaisedBy([&] { As<QORIBRepAccessPriv>(face)->SetFeaturizeMode(MfLastFeatureSupport); });
  EXPECT_EQ(raised.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(raised.text, L"scope");
  ASSERT_FALSE(crumbs.Raises().empty());
  EXPECT_EQ(crumbs.Raises().front().code, 22229);
}

TEST_F(PadModes, AnAccessInAViewOfAPartWithoutViewsIsANewAccessOfTheSameElement) {
  QORUnicodeString view;
  QORIBRepAccess_var inView;
  ASSERT_EQ(top->GetAccessInView(MfSelectingFeatureSupport, view, inView), S_OK);
  ASSERT_TRUE(inView);
  EXPECT_TRUE(view.IsEmpty());
  EXPECT_NE(inView->GetImpl(0), top->GetImpl(0));
  EXPECT_EQ(inView->GetFeaturizeMode(), MfSelectingFeatureSupport);
  EXPECT_EQ(inView->GetScope(), pad.pad);
  EXPECT_EQ(inView->GetTopology(), top->GetTopology());
  EXPECT_TRUE(inView->IsSameBRep(top));
}

TEST_F(PadModes, AFeaturizedAccessTellsItsSupportWhenItsResultIsInvalidated) {
  std::vector<QORBaseUnknown*> told;
  const QORIModelEvents_var events = As<QORIModelEvents>(pad.padFeature);
  ASSERT_TRUE(events);
  const QORBaseUnknown_var listener = QORMake<QORNotificationDispatcher>();
  events->GetDispatcher()->AddCallback(
      listener.Get(), [&](const char*, QORNotificationDispatcher*, QORNotification& notification) {
        if (auto* invalidated = dynamic_cast<QORResultInvalidatedNotification*>(&notification))
          told.push_back(invalidated->GetObject());
      });
  // The bottom face is selected without a mode: its support hears nothing of it.
  const QORIBRepAccess_var bottom = pad.Decode(2, 50, 25, 0);
  ASSERT_TRUE(bottom);
  priv->SetFeaturizeMode(MfSelectingFeatureSupport);
  ASSERT_TRUE(priv->HasAnyFeaturizeMode());
  pad.factory->GetBRepAccessManager()->RemoveAccessesOfScope(pad.pad);
  EXPECT_EQ(told, (std::vector<QORBaseUnknown*>{events->Identity()}));
  EXPECT_EQ(bottom->IsValid(), 0);
}

TEST_F(PadModes, AContractBuildsTheFeatureOfTheAccessInItsSpecificationContainer) {
  constexpr const char* kBuild = "QORBRepAccessRootImpl::BuildBrepFtr en echec";
  const auto featurize = As<QORIZviFeaturize>(top);
  ASSERT_TRUE(featurize);
  const auto contract = QORMake<ContractStandIn>();
  const QORBaseUnknown_var resolution = QORMake<QORZvrContractSelecting>();
  const QORIZviContract_var asContract = As<QORIZviContract>(resolution);
  QORIMfBRep_var built;
  QORBreadcrumbRecorder crumbs;
  EXPECT_EQ(featurize->BuildBrepFtr(QORBaseUnknown_var(), asContract, built), E_FAIL);
  EXPECT_TRUE(crumbs.Has(9001, kBuild));
  EXPECT_EQ(featurize->BuildBrepFtr(resolution, asContract, built), E_FAIL) << "no B-rep feature contract";
  EXPECT_TRUE(crumbs.Has(9002, kBuild));

  const QORBaseUnknown_var contractObject = contract;
  ASSERT_EQ(featurize->BuildBrepFtr(contractObject, asContract, built), S_OK);
  EXPECT_EQ(contract->given,
            (std::vector<const void*>{asContract.Get(), top->GetImpl(0),
                                      As<QORIContainer>(pad.document->Container("QORPrtCont")).Get()}));
  contract->answer = E_INVALIDARG;
  crumbs.Clear();
  EXPECT_EQ(featurize->BuildBrepFtr(contractObject, asContract, built), E_INVALIDARG);
  EXPECT_EQ(crumbs.Codes(), (std::vector<int>{9005}));
  // A characteristic sub-element is built under no contract.
  const QORIBRepAccess_var planar = pad.factory->GetCharacteristicPlanarSubElement(top);
  ASSERT_TRUE(planar);
  contract->given.clear();
  EXPECT_EQ(As<QORIZviFeaturize>(planar)->BuildBrepFtr(contractObject, asContract, built), E_FAIL);
  EXPECT_TRUE(contract->given.empty());
}

}  // namespace
