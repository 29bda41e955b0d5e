// The initial feature of naming nodes on a real rounded pad: which feature made a face, the initial node in
// that feature's scope, and the node attributes that cache both.

#include <gtest/gtest.h>

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QOREtiquetteServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepModel/GNServicesAccess.h"

namespace {

using GN = QORMfGNServices;
using Access = QORMfGNServicesAccess;

/// A pad with its top front edge rounded: the round's top face is the pad's top face, modified.
class RoundedPad : public ::testing::Test {
 protected:
  // The order matters: the first Update builds the pad so that EdgeAt has an edge to pick, and the
  // second builds the fillet before its scope and faces are read. Scopes come before nodes because
  // NodeOf calls through the scope it is given.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 5);
    part.Update();
    padScope = GN::GetScope(pad.Spec(), nullptr, 0);
    filletScope = GN::GetScope(fillet.Spec(), nullptr, 0);
    ASSERT_TRUE(padScope && filletScope);
    // The same kind of point, (50, 25, 20), is picked on the pad's result and on the fillet's.
    // Each face is sought in its own feature's scope, so the two lookups give two different nodes
    // for what looks like one face.
    padTop = NodeOf(pad.FaceAt({50, 25, 20}), padScope);
    roundedTop = NodeOf(fillet.FaceAt({50, 25, 20}), filletScope);
    // This point is the middle of the round's arc. With radius 5 on the edge at y = 0, z = 20, the
    // axis runs through y = 5, z = 15, and going 45 degrees outward gives y = 5 - 3.54 = 1.46 and
    // z = 15 + 3.54 = 18.54.
    roundFace = NodeOf(fillet.FaceAt({50, 5 - 5 * 0.70710678, 20 - 5 + 5 * 0.70710678}), filletScope);
    ASSERT_TRUE(padTop && roundedTop && roundFace);
    ASSERT_NE(padTop, roundedTop);
  }
  // Gives null both for an empty pick and for a face without a node, which SetUp then turns into a
  // failed assertion. The list counts from 1, so nodes[1] is the first node found.
  static QORBrpObject* NodeOf(const Workbench::Element& face, QORBrpScope* scope) {
    QORListPtrQORBrpObject nodes;
    if (face) scope->FindNodesAssociatedToObject(face.cell, nodes);
    return nodes.IsEmpty() ? nullptr : nodes[1];
  }
  // The cached attribute holds a number and not a feature, so the tests compare it with this one.
  int Number(const Workbench::Feature& feature) const {
    return static_cast<int>(QORMfBRepServices::GetDiezele(feature.Spec()));
  }

  Workbench::Part part;
  Workbench::Feature pad;
  Workbench::Feature fillet;
  QORBrpScope* padScope = nullptr;
  QORBrpScope* filletScope = nullptr;
  QORBrpObject* padTop = nullptr;
  QORBrpObject* roundedTop = nullptr;
  QORBrpObject* roundFace = nullptr;
};

TEST_F(RoundedPad, AModifiedFaceComesFromThePadAndTheRoundFaceFromTheFillet) {
  // This call has to come before the check of the cached number, since it is the call that writes
  // it.
  EXPECT_EQ(GN::GetInitialFeature(roundedTop, MfNodeModification, MfFathersOrSons_InitialOnly).Get(), pad.Spec().Get());
  EXPECT_EQ(Access::CachedFeatureNumber(roundedTop), Number(pad)) << "the answer is cached";
  EXPECT_EQ(GN::GetInitialFeature(roundFace, MfNodeModification, MfFathersOrSons_InitialOnly).Get(),
            fillet.Spec().Get());
  EXPECT_EQ(GN::GetInitialFeature(nullptr, MfNodeModification, MfFathersOrSons_InitialOnly).Get(), nullptr);

  // The form that takes a list must agree with the single-node form when the list holds just that
  // node.
  QORListPtrQORBrpObject nodes;
  nodes.Append(roundedTop);
  EXPECT_EQ(
      GN::GetInitialFeature(nodes, nullptr, MfNodeModification, MfFathersOrSons_InitialOnly, MfRelimitedBRepType).Get(),
      pad.Spec().Get());
}

TEST_F(RoundedPad, TheCachedNumberIsReadOnlyUnderTheCacheCondition) {
  // A number planted on the node is believed whenever the cache may be read, and nowhere else.
  Access::CacheFeatureNumber(roundedTop, Number(fillet));
  // The fillet is the wrong answer for this node, so getting it back shows that the number was
  // read from the cache and not worked out again.
  EXPECT_EQ(GN::GetInitialFeature(roundedTop, MfNodeModification, MfFathersOrSons_InitialOnly).Get(),
            fillet.Spec().Get());
  // Adding the StopAtSimplif flag keeps the cache out of play: the search runs and finds the pad
  // although the node still carries the fillet's number.
  EXPECT_EQ(
      GN::GetInitialFeature(roundedTop, MfNodeModification, MfFathersOrSons_InitialOnly | MfFathersOrSons_StopAtSimplif)
          .Get(),
      pad.Spec().Get());
  // Had the flagged call stored its result, the pad's number would stand here in place of the
  // planted one.
  EXPECT_EQ(Access::CachedFeatureNumber(roundedTop), Number(fillet)) << "no uncached form writes the attribute";
}

TEST_F(RoundedPad, TheInitialNodeIsThePadsTopAndIsFoundAgainByItsTag) {
  QORBrpObject* initial = nullptr;
  // This form also hands back the node in the pad's scope, and it fills two attributes on the way:
  // the feature's number and the key of the initial node.
  EXPECT_EQ(GN::GetInitialFeature(roundedTop, MfNodeModification, initial).Get(), pad.Spec().Get());
  EXPECT_EQ(initial, padTop);
  EXPECT_EQ(Access::CachedFeatureNumber(roundedTop), Number(pad));
  EXPECT_EQ(Access::CachedNodeTag(roundedTop), padTop->GetKey());

  // A fresh null pointer makes sure that the node compared below was set by the second call and
  // not left over from the first.
  QORBrpObject* again = nullptr;
  EXPECT_EQ(GN::GetInitialFeature(roundedTop, MfNodeModification, again).Get(), pad.Spec().Get());
  EXPECT_EQ(again, padTop) << "through the cached tag";

  // With the feature cached but no tag, the initial node is searched among the grandfathers in its scope.
  Access::CacheFeatureNumber(roundFace, Number(pad));
  // The planted number names the pad while the face really comes from the fillet. The feature is
  // therefore answered from the cache, but no node of the pad can be found to go with it.
  QORBrpObject* none = nullptr;
  EXPECT_EQ(GN::GetInitialFeature(roundFace, MfNodeModification, none).Get(), pad.Spec().Get());
  EXPECT_EQ(none, nullptr) << "a generated face has no grandfather in the pad";

  // A node that was not modified from an earlier one is its own initial node, in its own feature.
  QORBrpObject* own = nullptr;
  EXPECT_EQ(GN::GetInitialFeature(padTop, MfNodeModification, own).Get(), pad.Spec().Get());
  EXPECT_EQ(own, padTop);
  QORBrpObject* unset = nullptr;
  EXPECT_EQ(GN::GetInitialFeature(nullptr, MfNodeModification, unset).Get(), nullptr);
}

}  // namespace

// Each call leaves out one of the two inputs, first the node and then the feature. The list is
// shared by both calls, so one check at the end covers them.
TEST_F(RoundedPad, SimilarKeyNodesNeedANodeAndAFeature) {
  QORListPtrQORBrpObject nodes;
  QOREtiquetteServices::GetSimilarKeyNodes(fillet.Spec(), nullptr, nodes);
  QOREtiquetteServices::GetSimilarKeyNodes(QORISpecObject_var(), roundFace, nodes);
  EXPECT_TRUE(nodes.IsEmpty());
}
