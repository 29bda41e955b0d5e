// Live shapes: their removal takes their live bridge along, their use-cell sets filter nothing, and the
// parent-child analysis reads their use cells and sets.

#include <gtest/gtest.h>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Features/QORSpecLifeCycleObjectExt.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORINavigateFilter.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORIUuid.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfAnalyse/QORIZvrParentChildDescriptor.h"
#include "tests/Support/QORTestPartDocument.h"

namespace {

// Fills all sixteen octets with the seed, so two calls with one seed give equal UUIDs and calls
// with different seeds give different ones.
QORUuid UuidOf(unsigned char seed) {
  std::array<unsigned char, 16> octets{};
  octets.fill(seed);
  return QORUuid(octets);
}

/// A live shape known by a fixed UUID.
class LiveTestUuid : public QORIUuid {
  QOR_CLASS(LiveTestUuid);

 public:
  HRESULT GetUuid(QORUuid& uuid) override {
    // Objects of this kind all answer the same UUID. A bridge meant for such a shape must
    // therefore be associated under UuidOf(7); 8 and 9 stand for shapes that do not exist here.
    uuid = UuidOf(7);
    return S_OK;
  }
};

}  // namespace

// LiveTestIdentified sits two steps below MechanicalLiveShapeStructure and is the one type given a
// UUID below. The structure type stays without that UUID, which serves as the second case of a
// removal test. LiveTestFeature is a mechanical feature outside that chain.
QOR_DECLARE_STARTUPS(LiveShapeTests, {"MechanicalLiveShapeStructure", "", "", MfGeom3D, {}},
                     {"MechanicalLiveShapeBiDim", "", "", "MechanicalLiveShapeStructure", {}},
                     {"MechanicalLiveShapeUseCellSet", "", "", MfGeom3D, {}},
                     {"MechanicalLiveShapeSubUseCellSet", "", "", MfGeom3D, {}},
                     {"MechanicalLiveShapeUseCell", "", "", MfGeom3D, {}},
                     {"LiveTestIdentified", "", "", "MechanicalLiveShapeBiDim", {}},
                     {"LiveTestFeature", "", "", MfMechanicalFeature, {}});
QOR_REGISTER(LiveTestUuid).Kind(2).Extends("LiveTestIdentified").Answers<QORIUuid>();

namespace {

class LiveShapes : public QORTestSupport::PartDocumentTest {
 protected:
  // Takes two scope numbers, first and first + 1, so callers leave a gap between bridges of one
  // graph: 901 uses 901 and 902, and the next bridge starts at 911.
  QORBrpBridge* NewBridge(QORBrpGraph& graph, std::uint32_t first) {
    return graph.CreateBridge(graph.CreateScope(first), graph.CreateScope(first + 1), 1);
  }
  static QORISpecAttrKey_var Key(const QORISpecObject_var& object, const char* name) {
    return As<QORISpecAttrAccess>(object)->GetAttrKey(name);
  }
};

TEST_F(LiveShapes, RemovingALiveShapeDeletesItsLiveBridgeOnly) {
  const auto live = Make("LiveTestIdentified", L"Live");
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(live);
  ASSERT_TRUE(graph);
  QORBrpBridge* own = NewBridge(*graph, 901);
  QORBrpBridge* other = NewBridge(*graph, 911);
  ASSERT_EQ(graph->AssociateLiveBridge(UuidOf(7), own), S_OK);
  // No object in this test answers UuidOf(8), so this second association is the control: a removal
  // that cleared the whole graph would lose it too.
  ASSERT_EQ(graph->AssociateLiveBridge(UuidOf(8), other), S_OK);

  QORBreadcrumbRecorder crumbs;
  As<LifeCycleObject>(live)->remove(0);
  EXPECT_TRUE(own->IsDeleted());
  EXPECT_FALSE(other->IsDeleted());
  // Starts at a bridge that would be the wrong answer, so the null below proves that the output is
  // written even when nothing is associated. The result is S_OK then too, so callers must look at
  // the pointer.
  QORBrpBridge* found = other;
  EXPECT_EQ(graph->GetAssociatedLiveBridgeFromUuid(UuidOf(7), found), S_OK);
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(graph->GetAssociatedLiveBridgeFromUuid(UuidOf(8), found), S_OK);
  EXPECT_EQ(found, other);
  EXPECT_FALSE(crumbs.Has(9001));
  EXPECT_FALSE(crumbs.Has(9002));
}

TEST_F(LiveShapes, ALiveShapeWithoutABridgeOrAUuidIsRemovedAsAnyElement) {
  // The first type has a UUID, 7, under which this test associates nothing; the second gets no
  // UUID from this file. Both have to come through remove without touching the bridge kept under
  // 9.
  for (const char* type : {"LiveTestIdentified", "MechanicalLiveShapeStructure"}) {
    const auto live = Make(type, L"Live");
    QORBrpGraph* graph = QORZvlGNServices::GetGraph(live);
    ASSERT_TRUE(graph);
    QORBrpBridge* kept = NewBridge(*graph, 921);
    ASSERT_EQ(graph->AssociateLiveBridge(UuidOf(9), kept), S_OK);
    QORBreadcrumbRecorder crumbs;
    const auto lifeCycle = As<LifeCycleObject>(live);
    ASSERT_TRUE(lifeCycle) << type;
    lifeCycle->remove(0);
    EXPECT_FALSE(kept->IsDeleted()) << type;
    EXPECT_TRUE(crumbs.Codes().empty()) << type;
  }
}

TEST_F(LiveShapes, AGraphForgetsTheLiveBridgeOfADeletedBridgeAndRefusesAStrangeOne) {
  const auto live = Make("LiveTestFeature", L"Any");
  QORBrpGraph* graph = QORZvlGNServices::GetGraph(live);
  ASSERT_TRUE(graph);
  QORBrpBridge* bridge = NewBridge(*graph, 931);
  ASSERT_EQ(graph->AssociateLiveBridge(UuidOf(3), bridge), S_OK);
  // The bridge itself is deleted here and the shape stays, the reverse of the removal test. The
  // association has to go too, or the lookup would hand out a deleted bridge.
  ASSERT_EQ(graph->DeleteBridge(bridge), S_OK);
  QORBrpBridge* found = bridge;
  EXPECT_EQ(graph->GetAssociatedLiveBridgeFromUuid(UuidOf(3), found), S_OK);
  EXPECT_EQ(found, nullptr);

  // A graph takes only bridges of its own: one made by another graph is refused both for
  // association and for deletion, and associating a null bridge is refused with the same code.
  QORBrpGraph elsewhere;
  QORBrpBridge* strange = NewBridge(elsewhere, 941);
  EXPECT_EQ(graph->AssociateLiveBridge(UuidOf(4), strange), E_INVALIDARG);
  EXPECT_EQ(graph->DeleteLiveBridge(strange, 1), E_INVALIDARG);
  EXPECT_EQ(graph->AssociateLiveBridge(UuidOf(4), nullptr), E_INVALIDARG);
}

TEST_F(LiveShapes, AUseCellSetFiltersNothing) {
  const auto filter = As<QORINavigateFilter>(Make("MechanicalLiveShapeUseCellSet", L"Cells"));
  ASSERT_TRUE(filter);
  EXPECT_FALSE(filter->IsFiltered());
  EXPECT_FALSE(As<QORINavigateFilter>(Make("MechanicalLiveShapeUseCell", L"Cell")));
}

TEST_F(LiveShapes, OnlyASubUseCellSetHasItsFeatureListFollowed) {
  struct Case {
    const char* type;
    int featureList;
  };
  for (const Case& c : {Case{"MechanicalLiveShapeSubUseCellSet", 0}, Case{"MechanicalLiveShapeUseCellSet", 1},
                        Case{"MechanicalLiveShapeUseCell", 1}}) {
    const auto object = Make(c.type, L"Object");
    const auto descriptor = As<QORIZvrParentChildDescriptor>(object);
    ASSERT_TRUE(descriptor) << c.type;
    ASSERT_TRUE(SUCCEEDED(object->AddAttribute("_FtrList", QORAttr::List, QORAttr::Component, QORAttr::Neutral)));
    ASSERT_TRUE(SUCCEEDED(object->AddAttribute("FromExternalSpecification", QORAttr::Specobject, QORAttr::In)));
    auto list = Key(object, "_FtrList");
    auto external = Key(object, "FromExternalSpecification");
    ASSERT_TRUE(list && external) << c.type;
    EXPECT_EQ(descriptor->IsAnIgnoredAttribute(list), c.featureList) << c.type;
    EXPECT_EQ(descriptor->IsAnIgnoredAttribute(external), 1) << c.type;
    // An empty key is answered with 0, the same value as for an attribute that is followed, so it
    // is not reported as an error.
    QORISpecAttrKey_var none;
    EXPECT_EQ(descriptor->IsAnIgnoredAttribute(none), 0) << c.type;
  }
}

TEST_F(LiveShapes, AComponentIsViewedThroughTheLiveShapeUnlessAFeatureIsViewedTowardsItsChildren) {
  const auto descriptor = As<QORIZvrParentChildDescriptor>(Make("MechanicalLiveShapeUseCell", L"Cell"));
  ASSERT_TRUE(descriptor);
  const QORBaseUnknown_var feature = Make("LiveTestFeature", L"Feature");
  const QORBaseUnknown_var subSet = Make("MechanicalLiveShapeSubUseCellSet", L"Sub");
  const QORBaseUnknown_var marker = Make("LiveTestFeature", L"Marker");
  struct Case {
    int direction;
    QORBaseUnknown_var component;
    HRESULT answer;
  };
  for (const Case& c : {Case{2, feature, S_OK}, Case{1, feature, S_FALSE}, Case{2, subSet, S_FALSE},
                        Case{1, subSet, S_FALSE}, Case{2, QORBaseUnknown_var(), S_FALSE}}) {
    // The marker is never passed as a component, so finding it afterwards shows that the output
    // was left alone.
    QORBaseUnknown_var viewed = marker;
    unsigned char intermediate = 0;
    EXPECT_EQ(descriptor->ViewComponentAsIntermediateFeature(c.direction, c.component, viewed, intermediate), c.answer);
    EXPECT_EQ(intermediate, 1);
    // With direction 2 and the feature, the answer is S_OK and viewed still holds the marker.
    // Direction 1 with the same feature gives S_FALSE and viewed becomes the feature; an empty
    // component likewise comes back empty.
    EXPECT_EQ(viewed, c.answer == S_OK ? marker : c.component);
  }
  // The value 5 tells an untouched output from a written one: this call succeeds and leaves it,
  // while BehavesLikeMechanicalFeature writes 0.
  unsigned char use = 5;
  EXPECT_EQ(descriptor->UseVisibleChildForPublicComponentRecognition(use), S_OK);
  EXPECT_EQ(use, 5);
  unsigned char answer = 5;
  EXPECT_EQ(descriptor->BehavesLikeMechanicalFeature(answer), S_OK);
  EXPECT_EQ(answer, 0);
  QORListValQORIZviMechanicalFeature_var parents;
  EXPECT_EQ(descriptor->GetInternalParents(parents), E_NOTIMPL);
}

}  // namespace
