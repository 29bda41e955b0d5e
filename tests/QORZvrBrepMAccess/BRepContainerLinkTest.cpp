// Links to what a part's feature B-rep container keeps: the delegate of a B-rep feature with contract,
// named by its identifier, is found again in the reopened part as the face it stands for, as that face now
// is; the part's features are still named through the container, and octets that are no delegate's
// identifier name nothing.

#include <gtest/gtest.h>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORLinkableNames.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrClassicPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORIZvrBrepFtrContractPrivate.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrContractServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

namespace {

class BRepContainerLink : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
  }

  QORINamingContext_var Context() const { return As<QORINamingContext>(part.Document()->Container("QORMFBRP")); }

  /// The access of the pad's face through the point, in the pad's scope.
  QORIBRepAccess_var FaceOfPad(const QORMathPoint& point) const {
    const auto owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    return owner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(As<QORTopology>(pad.FaceAt(point).cell)),
                                                        QORMfGNServices::GetScope(pad.Spec(), nullptr, 0),
                                                        MfSelectInitReuse);
  }

  /// A B-rep feature with contract on the pad's top face, resolved at the pad, as the classic contract makes
  /// it.
  QORIMfBRep_var ContractFeatureOnTop() const {
    const QORIBRepAccess_var face = FaceOfPad({50, 25, 20});
    EXPECT_TRUE(face);
    if (!face) return {};
    const auto contract = QORCreateInstance<QORIZviContract>("QORZvrContractInitial");
    QORZvrSpecLevel level(pad.Spec());
    QORZvrHandedSelector selector(*face, face->GetSelector());
    EXPECT_EQ(As<QORIZvrContractPrivate>(contract)->ComputeDataLevel(&level, nullptr, selector), S_OK);
    selector.GiveBack();
    QORIZviBrepFtrContractClassic_var classic;
    EXPECT_EQ(QORZvrBrepFtrContractFactoryServices::CreateBrepFtrContractClassic(classic), S_OK);
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    QORIMfBRep_var built;
    As<QORIZvrBrepFtrContractPrivate>(classic)->BuildBrepFtr(contract, face, container, built);
    return built;
  }

  /// The face that a link names, found in the part as it is now.
  static QORBaseUnknown_var FaceOfLink(const QOROctets& link) {
    const auto access = As<QORIBRepAccess>(QORBindInterface_B(link, QORIBRepAccess::IID(), nullptr));
    return access ? access->GetCell() : QORBaseUnknown_var();
  }

  Workbench::Part part;
  Workbench::Feature pad;
};

TEST_F(BRepContainerLink, AContractFeaturesDelegateIsFoundAgainInTheReopenedPart) {
  const auto feature = ContractFeatureOnTop();
  ASSERT_TRUE(feature);
  QORIZviGeometryAccess_var delegate;
  ASSERT_EQ(As<QORIZvrBrepFtrClassicPrivate>(feature)->GetDelegate(delegate), S_OK);
  ASSERT_TRUE(delegate);
  // The delegate lives in the B-rep container, where a link names it by its identifier.
  const QOROctets link = QORGetLinkableName(delegate.Get());
  ASSERT_FALSE(link.empty());
  EXPECT_EQ(FaceOfLink(link), pad.FaceAt({50, 25, 20}).cell);

  part.Reopen((QORTestSupport::TempDir("BRepContainerLink") / "pad.QORPart").string());
  pad = part.Find(pad.Name());
  EXPECT_EQ(FaceOfLink(link), pad.FaceAt({50, 25, 20}).cell);

  // The link follows the face that the contract resolves at: the pad's top, now at its new height.
  pad.SetLength(30);
  part.Update();
  const auto face = FaceOfLink(link);
  ASSERT_TRUE(face);
  EXPECT_EQ(face, pad.FaceAt({50, 25, 30}).cell);
}

TEST_F(BRepContainerLink, FeaturesAreStillNamedThroughTheContainer) {
  const auto padLink = As<QORILinkableObject>(pad.Spec())->GetPersistentIdentifier();
  HRESULT status = E_FAIL;
  EXPECT_EQ(Context()->FindObject(padLink, nullptr, status), pad.Spec());
  EXPECT_EQ(status, S_OK);
  // A feature that is gone is looked for among the features only.
  std::vector<unsigned char> gone = padLink;
  gone.back() = 0x7F;
  QORBreadcrumbRecorder crumbs;
  EXPECT_FALSE(Context()->FindObject(gone, nullptr, status));
  EXPECT_FALSE(crumbs.Has(100, "QORMfBrpContainerNamingExt::GetObject_B"));
}

TEST_F(BRepContainerLink, AnIdentifierWithoutContractIsAPlainSymbolicLink) {
  const QORIBRepAccess_var top = FaceOfPad({50, 25, 20});
  ASSERT_TRUE(top);
  _SEQUENCE_octet symbolic;
  std::uint8_t flag = 1;
  QORMfSymbolicLinkServices::GetIdentifier(top, symbolic, flag);
  ASSERT_FALSE(symbolic.empty());
  // No contract: a behaviour word of 0 in front of the link's octets.
  _SEQUENCE_octet stored(4, 0);
  stored.insert(stored.end(), symbolic.begin(), symbolic.end());
  HRESULT status = E_FAIL;
  const auto access = As<QORIBRepAccess>(Context()->FindObject(stored, "QORIBRepAccess", status));
  ASSERT_TRUE(access);
  EXPECT_EQ(status, S_OK);
  EXPECT_EQ(access->GetCell(), pad.FaceAt({50, 25, 20}).cell);
  // Asked for an interface that the access does not answer, it gives nothing.
  EXPECT_FALSE(Context()->FindObject(stored, "QORISpecObject", status));
  EXPECT_EQ(status, E_NOINTERFACE);
}

TEST_F(BRepContainerLink, OctetsThatAreNoDelegatesIdentifierNameNothing) {
  QORBreadcrumbRecorder crumbs;
  HRESULT status = S_OK;
  EXPECT_FALSE(Context()->FindObject({1, 2, 3}, nullptr, status));
  EXPECT_EQ(status, E_FAIL);
  EXPECT_TRUE(crumbs.Has(100, "QORMfBrpContainerNamingExt::GetObject_B"));
}

}  // namespace
