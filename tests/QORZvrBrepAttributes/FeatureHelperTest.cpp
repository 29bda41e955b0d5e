// The graphic-property questions on one feature of a real part: its priority and type for colour, the
// nodes that its colour reaches, where its colour comes from, the record of a sub-element's node, and the
// marks that follow a change of its continuity behaviour.

#include <gtest/gtest.h>

#include <memory>

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPGNFeatureHelper.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "tests/QORZvrBrepAttributes/PadAndPocketScopes.h"

namespace {

using Helper = QORZvrGPGNFeatureHelper;
using Priority = QORZvlColorPriority;

// The base fixture supplies the part, the pad, the pocket and their naming scopes; the helpers
// added here wrap a feature for the Helper constructor and tell face nodes from others.
class FeatureHelper : public PadAndPocketScopes {
 protected:
  static QORBaseUnknown_var Held(const Workbench::Feature& feature) { return QORBaseUnknown_var(feature.Spec()); }
  // A node without a cell is not a face. The test is on dimension 2 or more, so edges (1) and
  // vertices (0) are refused.
  static bool IsFace(const QORBrpObject* node) {
    const QORCell_var cell = QORMfGNServices::GetFirstCell(node);
    return cell && cell->GetDimension() >= 2;
  }
};

}  // namespace

TEST_F(FeatureHelper, ThePriorityFollowsWhatTheFeatureIs) {
  Priority::ZvlGraphicPropertyOwnerPriorityLevel level{};
  ASSERT_EQ(Helper(Held(pad)).GetPriority(level), S_OK);
  EXPECT_EQ(level, Priority::FeaturePriority);
  ASSERT_EQ(Helper(QORBaseUnknown_var(pad.Spec()->GetFather())).GetPriority(level), S_OK);
  EXPECT_EQ(level, Priority::SetPriority) << "the body";
  // A reference to a face is itself a B-rep feature, as the QORIMfBRep check confirms, and so it
  // takes a priority different from that of the pad whose face it designates.
  const auto reference = part.Reference(pad.FaceAt({50, 25, 20}));
  ASSERT_TRUE(As<QORIMfBRep>(reference.Spec()));
  ASSERT_EQ(Helper(QORBaseUnknown_var(reference.Spec())).GetPriority(level), S_OK);
  EXPECT_EQ(level, Priority::BRepFeaturePriority);
  // A helper built on no object has nothing to classify and fails rather than giving a default
  // level.
  EXPECT_EQ(Helper().GetPriority(level), E_FAIL);
}

TEST_F(FeatureHelper, TheTypeForColourIsThatOfTheScopeHoldingTheVisualProperties) {
  QORZvrBehaviorType type = 0;
  ASSERT_EQ(Helper(Held(pad)).GetFeatureTypeForColor(type), S_OK);
  // The type is reached by two routes, through the helper and straight from the pad's scope, and
  // both must agree. It must also exceed 1, the value that a failed query leaves below.
  EXPECT_EQ(type, QORZvlColor::GetScopeTypeForColor(padScope));
  EXPECT_GT(type, 1);
  QORBrpScope* scope = nullptr;
  ASSERT_EQ(Helper(Held(pocket)).GetScopeOwningVisProperties(scope), S_OK);
  EXPECT_EQ(scope, pocketScope);

  QORBreadcrumbRecorder recorder;
  // Started at 9 so that the 1 found after the failure is known to be written by the call.
  type = 9;
  EXPECT_EQ(Helper(QORBaseUnknown_var(QORMake<QORBaseUnknown>())).GetFeatureTypeForColor(type), E_FAIL)
      << "an object in no part has no visual scope";
  EXPECT_EQ(type, 1);
  // Both breadcrumbs are expected from one call: the scope search fails and leaves its own, then
  // the type query that relied on it leaves another.
  EXPECT_TRUE(recorder.Has(200, "QORZvrGPGNFeatureHelper::GetScopeOwningVisProperties"));
  EXPECT_TRUE(recorder.Has(200, "QORZvrGPGNFeatureHelper::GetFeatureTypeForColor"));
}

TEST_F(FeatureHelper, AColourReachesTheFeaturesOwnFacesAndAModificationNodeOnlyThroughItsFather) {
  // This helper keeps its default research mode, while the second is switched to AllMasterNodes;
  // comparing their two lists shows what the default leaves out.
  Helper refined(Held(pocket));
  QORListPtrQORBrpObject refinedNodes, allNodes;
  ASSERT_EQ(refined.GetImpactedNodesForColor(refinedNodes), S_OK);
  Helper all(Held(pocket));
  all.SetNodeResearchMode(QORIZvrColorOnContextServices::AllMasterNodes);
  ASSERT_EQ(all.GetImpactedNodesForColor(allNodes), S_OK);

  EXPECT_FALSE(refinedNodes.IsEmpty());
  int modifications = 0;
  for (QORBrpObject* node : allNodes) {
    EXPECT_TRUE(IsFace(node));
    EXPECT_EQ(node->GetScope(), pocketScope) << "every node comes from the pocket's own scope";
    modifications += node->IsAModificationNode();
  }
  for (QORBrpObject* node : refinedNodes) {
    EXPECT_TRUE(IsFace(node));
    // A modification node may stay in the refined list only when its report type is
    // MfNodeCovering.
    EXPECT_FALSE(node->IsAModificationNode() && QORMfGNServices::GetReportType(node) != MfNodeCovering);
  }
  // The sizes balance when the modification nodes drop out and no father takes their place: with
  // 10 nodes of which 3 are modifications, the refined list would hold 7.
  EXPECT_EQ(allNodes.Size() - modifications, refinedNodes.Size())
      << "the pad's fathers of the modified faces belong to another master";

  QORListPtrQORBrpObject kept;
  // The list goes in with a null entry to show that the call does not just append: four sides, the
  // top and the bottom make 6, and a kept entry would make 7.
  kept.Append(nullptr);
  ASSERT_EQ(Helper(Held(pad)).GetImpactedNodesForColor(kept), S_OK);
  EXPECT_EQ(kept.Size(), 6) << "the pad's six faces, the stale entry gone";
}

TEST_F(FeatureHelper, AFeatureWhoseColourIsItsOwnRecomputesFromItself) {
  QORISpecObject_var giver;
  ASSERT_EQ(Helper(Held(pad)).GetFeatureForRecompute(giver), S_OK);
  // Success with a null giver means that the feature takes its colour from no other feature, which
  // is why the next question answers 1.
  EXPECT_FALSE(giver);
  unsigned char should = 0;
  ASSERT_EQ(Helper(Held(pad)).ShouldIRecomputeGPGNForGivenFeature(should), S_OK);
  EXPECT_EQ(should, 1);
  // Set back to 1 so that the 0 below must come from the call. An object without visual properties
  // is a plain no, returned with S_OK, whereas a helper without any object fails.
  should = 1;
  ASSERT_EQ(Helper(QORBaseUnknown_var(QORMake<QORBaseUnknown>())).ShouldIRecomputeGPGNForGivenFeature(should), S_OK);
  EXPECT_EQ(should, 0) << "no visual properties";
  EXPECT_EQ(Helper().GetFeatureForRecompute(giver), E_FAIL);
}

TEST_F(FeatureHelper, ASubElementsRecordIsMadeForItsNodeAndOwnedByTheCaller) {
  // Naming nodes are made to carry the colours before the record of a node is asked for.
  ASSERT_EQ(As<QORIZvi3DShapeGPAndVisuBehaviorsPriv>(part.PartFeature())->ActivateGPOnNodes(), S_OK);
  QORBRepAccessFactory* factory = QORMfBRepUtils::GetInternalBRepAccessFactory(padScope);
  const Workbench::Element side = pad.FaceAt({0, 25, 10});
  const QORIBRepAccess_var access =
      factory->DecodeInScope(QORTopology_var(dynamic_cast<QORTopology*>(side.cell.Get())), padScope, MfSelectInitNew);
  ASSERT_TRUE(access);
  // The record comes back in a unique_ptr, so the caller frees it. It refers to the very node that
  // the access resolves to.
  std::unique_ptr<QORZvrColorOnContextGPSingleton> record;
  EXPECT_EQ(Helper(Held(pad)).GetStoredGPOnSubElem(access, record), S_OK);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->GetObject(), access->GetTopologyNode());

  QORBreadcrumbRecorder recorder;
  std::unique_ptr<QORZvrColorOnContextGPSingleton> none;
  EXPECT_EQ(Helper(Held(pad)).GetStoredGPOnSubElem(QORIBRepAccess_var(), none), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrGPGNFeatureHelper::GetStoredGPOnSubElem"));
  // On failure the caller's pointer stays empty, so there is no half-made record to release.
  EXPECT_EQ(none, nullptr);
}

TEST_F(FeatureHelper, MixedBooleanManagementNeedsABooleanOfMixedGeometry) {
  // Starts at 1, so the 0 for the pocket is an answer actually written, and it comes with S_OK:
  // not being a boolean is no error.
  unsigned char enable = 1;
  ASSERT_EQ(Helper(Held(pocket)).EnableGP_GNMixedBoolForThisFeature(enable), S_OK);
  EXPECT_EQ(enable, 0) << "no boolean";
}

TEST_F(FeatureHelper, AContinuityChangeNeedsTheMastersDelegation) {
  QORBreadcrumbRecorder recorder;
  // The body is asked instead of the pad: it fails here and leaves a breadcrumb, while the surface
  // in the next test succeeds.
  EXPECT_EQ(Helper(QORBaseUnknown_var(pad.Spec()->GetFather())).OnBreaksGPContinuityChange(), E_FAIL);
  EXPECT_TRUE(recorder.Has(100, "QORZvrGPGNFeatureHelper::OnBreaksGPContinuityChange"));
}

// This test builds its own part because it needs a surface in a geometrical set, not the pad and
// pocket of the fixture.
TEST(FeatureHelperContinuity, AMasterThatKeepsItsContinuityLeavesItsScopeUnmarked) {
  Workbench::Part part;
  part.NewGeometricalSet();
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  QORBrpScope* scope = QORZvlGNServices::GetScope(QORBaseUnknown_var(surface.Spec()), nullptr, 0);
  ASSERT_TRUE(scope);
  // The scope is marked by hand first. Without that, finding no mark at the end would not show
  // that the call removes one.
  ASSERT_EQ(QORBrpVisuAttributeOnNodeComputer::MarkScopeAsAGPPutter(scope, 1), S_OK);
  ASSERT_EQ(Helper(QORBaseUnknown_var(surface.Spec())).OnBreaksGPContinuityChange(), S_OK);
  // The 9 is a value the query has to overwrite: S_FALSE together with mode 0 is how an unmarked
  // scope reads.
  int mode = 9;
  EXPECT_EQ(QORBrpVisuAttributeOnNodeComputer::GetScopeGPPutterMode(scope, mode), S_FALSE)
      << "the old mark is removed and none is put for a surface that keeps its continuity";
  EXPECT_EQ(mode, 0);
}
