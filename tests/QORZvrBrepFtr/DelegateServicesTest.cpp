// The building of a B-rep feature's delegate from its label at the level its resolution contract caches.

#include <gtest/gtest.h>

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/Delegation/QORIZviGeometryAccess.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepFtr/QORZvrBrepFtrDelegateServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"

namespace {

// Follows one path from a point on a solid to a delegate: the face at the point is decoded in its
// feature's result, turned into a spec label, and passed to the builder with a contract that holds
// a resolution level. The fixture builds the part and supplies labels and contracts. One test
// checks that the delegate leads back to the very cell the label came from; the other breaks one
// input at a time and expects a distinct code for the kind of failure, always with the same text.
constexpr const char* kText = "QORZvrBrepFtrDelegateServices::BuildDelegate en echec";

class DelegateServices : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    // The pad must be computed before its top face can be found at height 20 to carry the pocket's
    // sketch. The second update computes the pocket, whose floor then lies at 20 - 5 = 15.
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, 20, 60, 30)), 5);
    part.Update();
  }
  /// A spec label of the face of the feature's result through the point.
  QORISpecObject_var LabelOf(const Workbench::Feature& feature, const QORMathPoint& point) const {
    const auto access = QORBRepDecodeCellInBody(As<QORCell>(feature.FaceAt(point).cell), feature.Result());
    // Returns a null label when the cell cannot be decoded; the tests assert on the label before
    // using it.
    if (!access) return {};
    QORZvrHandedSelector selector(*access, access->GetSelector());
    const auto container = As<QORIContainer>(part.Document()->Container("QORPrtCont"));
    QORISpecObject_var label = QORMfBRepResolve::GetSpecLabel(selector, container);
    // Given back only once the label has been made from it. The early return above comes before
    // the selector exists, so it has nothing to give back.
    selector.GiveBack();
    return label;
  }
  QORIZviContract_var InitialAt(const Workbench::Feature& feature) const {
    const auto contract = QORCreateInstance<QORIZviContract>("QORZvrContractInitial");
    // The level comes from the given feature's spec, so the same label can be resolved at the pad
    // or at another feature.
    As<QORIZvrContractPrivate>(contract)->SetCacheResolutionLevel(QORZvrSpecLevel(feature.Spec()));
    return contract;
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
};

TEST_F(DelegateServices, TheLabelsFaceGetsItsDelegateAtTheResolutionLevel) {
  const auto label = LabelOf(pad, {50, 25, 20});
  ASSERT_TRUE(label);
  QORIZviDelegateObject_var delegate;
  ASSERT_EQ(QORZvrBrepFtrDelegateServices::BuildDelegate(QORBaseUnknown_var(label), InitialAt(pad), delegate), S_OK);
  const auto access = As<QORIZviGeometryAccess>(delegate);
  ASSERT_TRUE(access);
  QORListValQORBaseUnknown_var cells;
  ASSERT_EQ(access->GetCells(cells), S_OK);
  ASSERT_EQ(cells.Size(), 1);
  // The list counts from 1, so index 1 is its single cell. Comparing with the pad's cell shows
  // that the label resolves to the same object, not just to an equal face.
  EXPECT_EQ(cells[1], pad.FaceAt({50, 25, 20}).cell);
}

TEST_F(DelegateServices, EachMissingPieceLeavesItsCodeAndNoDelegate) {
  const auto label = LabelOf(pad, {50, 25, 20});
  // The pocket's floor is no face of the pad: its resolution there raises, and the error is caught.
  const auto floor = LabelOf(pocket, {50, 25, 15});
  ASSERT_TRUE(label && floor);
  // This contract exists but never gets a cached level, which separates 9103 from the 9101 of a
  // null contract.
  const auto empty = QORCreateInstance<QORIZviContract>("QORZvrContractInitial");
  struct Case {
    QORBaseUnknown_var feature;
    QORIZviContract_var contract;
    int code;
  };
  // The first four cases are a null feature, a null contract, a contract without a level, and a
  // feature spec in place of a label. The last has valid inputs that fail only during resolution.
  const Case cases[] = {{QORBaseUnknown_var(), InitialAt(pad), 9101},
                        {QORBaseUnknown_var(label), QORIZviContract_var(), 9101},
                        {QORBaseUnknown_var(label), empty, 9103},
                        {QORBaseUnknown_var(pad.Spec()), InitialAt(pad), 9104},
                        {QORBaseUnknown_var(floor), InitialAt(pad), 9199}};
  for (const Case& item : cases) {
    // A new recorder for each case keeps a code left by an earlier one from satisfying the check.
    QORBreadcrumbRecorder crumbs;
    QORIZviDelegateObject_var delegate;
    EXPECT_EQ(QORZvrBrepFtrDelegateServices::BuildDelegate(item.feature, item.contract, delegate), E_FAIL) << item.code;
    EXPECT_FALSE(delegate) << item.code;
    EXPECT_TRUE(crumbs.Has(item.code, kText)) << item.code;
  }
}

}  // namespace
