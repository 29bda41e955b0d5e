// The B-rep services that weigh a selection, on a relimited face feature of a pad's top face in a part whose hole
// is drilled into that face: which accesses may replace the selection, and which naming nodes touch it (of a
// functional face feature too).

#include <gtest/gtest.h>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessFactoryPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using S = QORMfBRepServices;

// Each test starts from a 100 x 50 x 20 pad with a hole in its top face, an access `top` to that
// face decoded in the pad's scope, and a feature made from the access. The pad keeps its own scope
// and result beside the hole's, so a test can name the same face before or after drilling by
// choosing which feature it passes to the helpers.
class SelectionServices : public ::testing::Test {
 protected:
  // The order matters: the pad must be built before its top face can be picked for the hole, and
  // the hole before its own faces can be asked for. The access comes next, and the feature is made
  // from the access.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    // The hole stands at (20, 10) and goes from z = 20 down to z = 10. Its wall passes through
    // (23, 10, 15), 3 from the axis, which a test uses below; the point (50, 25, 20) stays clear
    // of it.
    hole = part.Hole(pad.FaceAt({50, 25, 20}), 20, 10, 6, 10);
    part.Update();
    owner = As<QORIBRepAccessFactoryPriv>(part.Document()->Container("QORMFBRP"));
    ASSERT_TRUE(owner);
    top = Decode(pad, pad.FaceAt({50, 25, 20}));
    ASSERT_TRUE(top);
    feature = As<QORIMfBRep>(As<QORIFeaturize>(top)->FeaturizeR());
    ASSERT_TRUE(feature);
  }
  // The handles to the access and the feature are dropped before their factory is deleted. The
  // test on `owner` is needed because GoogleTest calls TearDown even when an assertion in SetUp
  // has failed, perhaps before the owner was found.
  void TearDown() override {
    top = {};
    feature = {};
    if (owner) owner->DeleteBRepAccessFactory();
  }
  // The cell is decoded in the scope of the feature passed in, so the element should be picked on
  // that same feature.
  QORIBRepAccess_var Decode(const Workbench::Feature& in, const Workbench::Element& element) {
    return owner->GetBRepAccessFactory()->DecodeInScope(QORTopology_var(As<QORTopology>(element.cell)), Scope(in),
                                                        MfSelectInitReuse);
  }
  static QORBrpScope* Scope(const Workbench::Feature& of) { return QORMfGNServices::GetScope(of.Spec(), nullptr, 0); }
  /// The one naming node of an element in the feature's scope.
  static QORBrpObject* NodeOf(const Workbench::Feature& in, const Workbench::Element& element) {
    // Null unless exactly one node answers, so callers check for null before they use it. The list
    // counts from 1, hence nodes[1].
    QORListPtrQORBrpObject nodes;
    return Scope(in)->FindNodesAssociatedToObject(element.cell, nodes) == 1 ? nodes[1] : nullptr;
  }

  // Members are destroyed in reverse order, so the part, declared first, outlives the handles
  // below it.
  Workbench::Part part;
  Workbench::Feature pad, hole;
  QORIBRepAccessFactoryPriv_var owner;
  QORIBRepAccess_var top;
  QORIMfBRep_var feature;
};

TEST_F(SelectionServices, AnAccessMayReplaceTheSelectionOnlyFromAnotherFeatureOfTheSameTool) {
  // Another face of the pad lies on the feature's own support.
  EXPECT_FALSE(S::CheckBRepAccessForModify(feature, Decode(pad, pad.FaceAt({50, 0, 10}))));
  // The hole's wall comes from another feature of the same body.
  const QORIBRepAccess_var wall = Decode(hole, hole.FaceAt({23, 10, 15}));
  ASSERT_TRUE(wall);
  // The answer depends on where the access comes from: the pad's side face was refused above, the
  // hole's wall is accepted, and a missing feature or access is refused.
  EXPECT_TRUE(S::CheckBRepAccessForModify(feature, wall));
  EXPECT_FALSE(S::CheckBRepAccessForModify(QORIMfBRep_var(), wall));
  EXPECT_FALSE(S::CheckBRepAccessForModify(feature, QORIBRepAccess_var()));
}

TEST_F(SelectionServices, ANodeImpactsTheFeatureWhenItLocatesTheSelectedFace) {
  // Starts at -1, which is neither answer, so a call that succeeds without writing its result is
  // noticed.
  int impacted = -1;
  QORBrpObject* selected = NodeOf(pad, pad.FaceAt({50, 25, 20}));
  ASSERT_NE(selected, nullptr);
  ASSERT_EQ(S::IsImpactedBy(feature, selected, impacted), S_OK);
  EXPECT_EQ(impacted, 1);

  QORBrpObject* side = NodeOf(pad, pad.FaceAt({50, 0, 10}));
  ASSERT_NE(side, nullptr);
  ASSERT_EQ(S::IsImpactedBy(feature, side, impacted), S_OK);
  EXPECT_EQ(impacted, 0);

  // Set back to -1 so that the 0 expected below proves that the failing call clears its result
  // itself.
  impacted = -1;
  EXPECT_EQ(S::IsImpactedBy(feature, nullptr, impacted), E_FAIL);
  EXPECT_EQ(impacted, 0);
  EXPECT_EQ(S::IsImpactedBy(QORIMfBRep_var(), selected, impacted), E_FAIL);
}

// Both features are made while the top lies at z = 20 and asked only after it has risen to 30.
// They must therefore follow the face through its naming, not through its old place.
TEST_F(SelectionServices, AFaceFeatureOfEitherKindIsImpactedByItsFaceAfterThePadIsMadeThicker) {
  const auto functional = As<QORIMfBRep>(As<QORIFeaturize>(top)->FeaturizeF());
  ASSERT_TRUE(functional);
  pad.SetLength(30);
  part.Update();
  // The nodes are fetched again after the update, with points that fit the new pad: the top at z =
  // 30, the side at its new mid-height of 15.
  QORBrpObject* raised = NodeOf(pad, pad.FaceAt({50, 25, 30}));
  QORBrpObject* side = NodeOf(pad, pad.FaceAt({50, 0, 15}));
  ASSERT_NE(raised, nullptr);
  ASSERT_NE(side, nullptr);
  const struct {
    const char* kind;
    QORIMfBRep_var brep;
  } features[] = {{"relimited", feature}, {"functional", functional}};
  // `kind` only labels a failure, so that the message tells which of the two features gave the
  // wrong answer.
  for (const auto& [kind, brep] : features) {
    int impacted = -1;
    ASSERT_EQ(S::IsImpactedBy(brep, raised, impacted), S_OK) << kind;
    EXPECT_EQ(impacted, 1) << kind;
    ASSERT_EQ(S::IsImpactedBy(brep, side, impacted), S_OK) << kind;
    EXPECT_EQ(impacted, 0) << kind;
  }
}

TEST_F(SelectionServices, AGeometryIsReachedThroughTheAccessesOfEveryBodyBuiltOnIt) {
  const Workbench::Element side = pad.FaceAt({50, 0, 10});
  const auto geometry = As<QORILinkableObject>(CellOf(side.cell)->GetGeometry());
  ASSERT_TRUE(geometry);
  QORListValQORBaseUnknown_var accesses;
  ASSERT_EQ(S::RetrievePossibleBReps(geometry, accesses), S_OK);
  ASSERT_FALSE(accesses.IsEmpty());
  // Gathers over the whole list, since accesses of other bodies may come too and their order is
  // not fixed here: one access in the pad's scope is enough.
  bool inPad = false;
  for (const QORBaseUnknown_var& found : accesses) {
    const auto access = As<QORIBRepAccess>(found);
    ASSERT_TRUE(access);
    // Each access found must lie on the very geometry object that was asked about, so pointers are
    // compared.
    EXPECT_EQ(access->GetCell()->GetGeometry().Get(), CellOf(side.cell)->GetGeometry().Get());
    inPad = inPad || access->GetScope() == Scope(pad);
  }
  EXPECT_TRUE(inPad) << "the pad's body is built on the side's plane";

  // Emptied first, so that the list being empty after the failed call shows that nothing was added
  // to it.
  accesses.RemoveAll();
  EXPECT_EQ(S::RetrievePossibleBReps(QORILinkableObject_var(), accesses), E_FAIL);
  EXPECT_TRUE(accesses.IsEmpty());
}

// The same access is asked for in two results. The answer must carry the scope of the feature
// asked for, not the one in which the access was decoded.
TEST_F(SelectionServices, AnAccessGivesTheAccessesOfItsCellsInTheResultOfTheFeatureAskedFor) {
  const QORListValQORIBRepAccess_var inPad = S::GetBReps(top, pad.Spec(), MfRelimitedBRepType);
  ASSERT_EQ(inPad.Size(), 1);
  EXPECT_EQ(inPad[1]->GetCell().Get(), pad.FaceAt({50, 25, 20}).cell.Get());
  EXPECT_EQ(inPad[1]->GetScope(), Scope(pad));

  // The hole drills the top face: in the hole's result the access finds the face the hole left.
  const QORListValQORIBRepAccess_var inHole = S::GetBReps(top, hole.Spec(), MfRelimitedBRepType);
  // One cell only: the hole pierces the face without splitting it, so the face keeps a single
  // successor.
  ASSERT_EQ(inHole.Size(), 1);
  EXPECT_EQ(inHole[1]->GetCell().Get(), hole.FaceAt({50, 25, 20}).cell.Get());
  EXPECT_EQ(inHole[1]->GetScope(), Scope(hole));

  EXPECT_TRUE(S::GetBReps(QORIBRepAccess_var(), hole.Spec(), MfRelimitedBRepType).IsEmpty());
}

}  // namespace
