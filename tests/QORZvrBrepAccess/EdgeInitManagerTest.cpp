// The edge-init manager on a real part: the chain is the closed contour of the block's bottom face, read
// in the pocket's result. The initial edge is one of its four edges; its neighbours are the edges before
// and after it in the chain.

#include <gtest/gtest.h>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfEdgeInitManager.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

/// Mode digits: units switch the check off, tens forbid storing.
constexpr int kCheckAndStore = 0;
constexpr int kStoreOnly = 1;
constexpr int kCheckOnly = 10;

class EdgeInitManager : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
    scope = QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0);
    front = Cell({50, 0, 0});
    right = Cell({100, 25, 0});
    back = Cell({50, 50, 0});
    left = Cell({0, 25, 0});
    // The contour's edges and vertices are named in the scope, as a resolution names the cells it finds.
    QORListValQORBaseUnknown_var cells;
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    for (const auto& edge : {front, right, back, left}) {
      cells.Append(edge);
      for (QORVertex* vertex : body->GetEdgeVertices(dynamic_cast<QOREdge*>(edge.Get())))
        if (!cells.Locate(QORBaseUnknown_var(vertex))) cells.Append(QORBaseUnknown_var(vertex));
    }
    ASSERT_EQ(QORMfGNServices::CreateNodes(scope, cells), S_OK);
  }
  QORBaseUnknown_var Cell(const QORMathPoint& point) { return pocket.EdgeAt(point).cell; }
  /// The scope's locations of the edge's two vertices.
  std::array<QORBrpLocation_var, 2> LocationsOf(const QORBaseUnknown_var& edge) {
    const QORBody_var body = QORMfGNServices::GetBody(scope);
    std::array<QORBrpLocation_var, 2> locations;
    const auto vertices = body->GetEdgeVertices(dynamic_cast<QOREdge*>(edge.Get()));
    for (int i = 1; i <= 2; ++i) {
      QORListPtrQORBrpObject nodes;
      scope->FindNodesAssociatedToObject(QORBaseUnknown_var(vertices[i]), nodes);
      locations[i - 1] = QORBrpLocation::OfNode(nodes[1], 2);
    }
    return locations;
  }
  std::array<QORCell_var, 2> VerticesOf(const QORBaseUnknown_var& edge) {
    const auto vertices = QORMfGNServices::GetBody(scope)->GetEdgeVertices(dynamic_cast<QOREdge*>(edge.Get()));
    return {QORCell_var(vertices[1]), QORCell_var(vertices[2])};
  }
  static QORRawCollint Ones(int count) {
    QORRawCollint values;
    for (int i = 0; i < count; ++i) values.Append(1);
    return values;
  }
  /// One check of the manager with `initial` as the initial edge, alone in the first list, and `chain` as
  /// the second list.
  HRESULT Verify(QORMfEdgeInitManager& manager, const QORListValQORBaseUnknown_var& chain,
                 const QORBaseUnknown_var& initial, int mode, int& result, int version = MfIE_Current) {
    return manager.VerifyAndSet(version, mode, {initial}, scope, {initial}, chain, Ones(1), Ones(chain.Size()), result);
  }

  /// An intersection edge of the part, to own a manager's memory.
  QORISpecObject_var MakeOwner() {
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp("QORISpecObject", MfIntersectionEdge, MfIntersectionEdge, container);
    return startUp->Instanciate(QORUnicodeString(L"Edge.1"), container, 0);
  }
  static QORMfIntersectionEdge& Implementation(const QORISpecObject_var& edge) {
    return *dynamic_cast<QORMfIntersectionEdge*>(As<QORIMfPrivIntersectionEdge>(edge).Get());
  }
  static QORListValQORISpecObject_var StoredLocations(const QORISpecObject_var& edge) {
    const auto access = As<QORISpecAttrAccess>(edge);
    const auto key = QORKeySetKivo::GetKeyFeatureIntersectionEdgeLocationsInit(access);
    QORListValQORISpecObject_var features;
    for (int i = 1; i <= access->GetListSize(key); ++i) features.Append(access->GetSpecObject(key, i));
    return features;
  }
  static long InfoInit(const QORISpecObject_var& edge) {
    const auto access = As<QORISpecAttrAccess>(edge);
    return access->GetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeInfoInit(access));
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
  QORBrpScope* scope = nullptr;
  QORBaseUnknown_var front, right, back, left;
};

TEST_F(EdgeInitManager, ANeighbourTouchesTheEndItSharesWithTheInitialEdge) {
  QORMfEdgeInitManager manager(nullptr);
  const auto ends = LocationsOf(front);
  int touch = -1;
  const auto b = VerticesOf(back);
  ASSERT_EQ(manager.ChercherCommune(scope, b[0], b[1], ends[0], ends[1], touch), S_OK);
  EXPECT_EQ(touch, 0);
  // The two side neighbours touch opposite ends.
  int atLeft = 0, atRight = 0;
  const auto l = VerticesOf(left), r = VerticesOf(right);
  ASSERT_EQ(manager.ChercherCommune(scope, l[0], l[1], ends[0], ends[1], atLeft), S_OK);
  ASSERT_EQ(manager.ChercherCommune(scope, r[0], r[1], ends[0], ends[1], atRight), S_OK);
  EXPECT_NE(atLeft, 0);
  EXPECT_EQ(atLeft + atRight, 3);

  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(manager.ChercherCommune(nullptr, l[0], l[1], ends[0], ends[1], touch), E_FAIL);
  EXPECT_TRUE(recorder.Has(9201, "QORMfEdgeInitManager::ChercherCommune"));
}

TEST_F(EdgeInitManager, AChangeIsANeighbourNowAtAnotherEndWithItsFarVertexMoved) {
  QORMfEdgeInitManager manager(nullptr);
  const auto ends = LocationsOf(front);
  const auto l = VerticesOf(left), r = VerticesOf(right), f = VerticesOf(front);
  const auto storedLeft = LocationsOf(left);
  int atLeft = 0;
  manager.ChercherCommune(scope, l[0], l[1], ends[0], ends[1], atLeft);
  const int atRight = 3 - atLeft;
  int changed = -1;
  // Still where it was: no change.
  ASSERT_EQ(
      manager.ChercherChangement(scope, atLeft, l[0], l[1], ends[0], ends[1], storedLeft[0], storedLeft[1], changed),
      S_OK);
  EXPECT_EQ(changed, 0);
  // The right edge now stands where the left one was remembered: it touches the other end, far away.
  ASSERT_EQ(
      manager.ChercherChangement(scope, atLeft, r[0], r[1], ends[0], ends[1], storedLeft[0], storedLeft[1], changed),
      S_OK);
  EXPECT_EQ(changed, 1);
  // Remembered at that end already: not reported.
  manager.ChercherChangement(scope, atRight, r[0], r[1], ends[0], ends[1], storedLeft[0], storedLeft[1], changed);
  EXPECT_EQ(changed, 0);

  QORBreadcrumbRecorder recorder;
  // The initial edge itself spans both ends.
  EXPECT_EQ(manager.ChercherChangement(scope, 0, f[0], f[1], ends[0], ends[1], storedLeft[0], storedLeft[1], changed),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9104, "QORMfEdgeInitManager::ChercherChangement"));
  EXPECT_EQ(manager.ChercherChangement(scope, 0, f[0], f[1], ends[0], ends[0], storedLeft[0], storedLeft[1], changed),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9102));
  EXPECT_EQ(manager.ChercherChangement(nullptr, 0, f[0], f[1], ends[0], ends[1], {}, {}, changed), E_FAIL);
  EXPECT_TRUE(recorder.Has(9101));
}

TEST_F(EdgeInitManager, AChainRememberedThenReorderedReportsTheCutNeighbour) {
  QORMfEdgeInitManager manager(nullptr);
  int result = -1;
  QORBreadcrumbRecorder recorder;
  // First resolution: the initial edge at position 1, so its previous neighbour is the last edge (left).
  ASSERT_EQ(Verify(manager, {front, right, back, left}, front, kCheckAndStore, result), S_OK);
  EXPECT_EQ(result, 0);
  // Without owner the memory is kept in the manager only.
  EXPECT_TRUE(recorder.Has(9920, "QORMfEdgeInitManager::StoreAttributes"));
  // The same chain again: nothing changed.
  ASSERT_EQ(Verify(manager, {front, right, back, left}, front, kCheckAndStore, result), S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(recorder.Has(9910, "QORMfEdgeInitManager::RetrieveAttributes"));
  // The right edge comes before the initial edge now, and the left one after it: both neighbours moved.
  ASSERT_EQ(Verify(manager, {right, front, left, back}, front, kCheckOnly, result), S_OK);
  EXPECT_EQ(result, 1010);
}

TEST_F(EdgeInitManager, TheMemoryStoredOnItsOwnerIsReadBackByTheNextManager) {
  const auto owner = MakeOwner();
  int result = -1;
  {
    QORMfEdgeInitManager manager(&Implementation(owner));
    QORBreadcrumbRecorder recorder;
    ASSERT_EQ(Verify(manager, {front, right, back, left}, front, kCheckAndStore, result), S_OK);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(recorder.Has(9922));
  }
  // Six locations, each kept by a feature of its own, all six flagged.
  const auto stored = StoredLocations(owner);
  ASSERT_EQ(stored.Size(), 6);
  EXPECT_EQ(InfoInit(owner) / 100, 111111);
  QORListValQORBrpLocation_var locations;
  ASSERT_EQ(Implementation(owner).GetLocationsInit(locations), S_OK);
  ASSERT_EQ(locations.Size(), 6);
  const auto ends = LocationsOf(front);
  EXPECT_TRUE(QORBrpLocation::IsEqual(locations[1].Get(), ends[0].Get(), 0) ||
              QORBrpLocation::IsEqual(locations[1].Get(), ends[1].Get(), 0));
  for (const auto& location : locations) EXPECT_FALSE(location->Locate(*scope).IsEmpty());

  // A manager made afresh on the same owner knows the chain from the attributes alone.
  QORMfEdgeInitManager reader(&Implementation(owner));
  ASSERT_EQ(Verify(reader, {right, front, left, back}, front, kCheckOnly, result), S_OK);
  EXPECT_EQ(result, 1010);
  // Storing again replaces the features that kept the former locations.
  ASSERT_EQ(Verify(reader, {front, right, back, left}, front, kCheckAndStore, result), S_OK);
  EXPECT_EQ(StoredLocations(owner).Size(), 6);
  for (const auto& former : stored) EXPECT_FALSE(former->GetFeatContainer());
}

TEST_F(EdgeInitManager, OnlyThePresentLocationsAreKeptAndFlagged) {
  const auto owner = MakeOwner();
  auto& edge = Implementation(owner);
  ASSERT_EQ(edge.SetInfoInit(2, 1), S_OK);
  const auto ends = LocationsOf(back);
  ASSERT_EQ(edge.SetLocationsInit({ends[0], {}, ends[1], {}, {}, {}}), S_OK);
  EXPECT_EQ(InfoInit(owner), 10100 + 12);
  EXPECT_EQ(StoredLocations(owner).Size(), 2);
  QORListValQORBrpLocation_var locations;
  ASSERT_EQ(edge.GetLocationsInit(locations), S_OK);
  ASSERT_EQ(locations.Size(), 6);
  EXPECT_TRUE(QORBrpLocation::IsEqual(locations[1].Get(), ends[0].Get(), 0));
  EXPECT_TRUE(QORBrpLocation::IsEqual(locations[3].Get(), ends[1].Get(), 0));
  for (const int slot : {2, 4, 5, 6}) EXPECT_FALSE(locations[slot]) << slot;
  // No location at all: nothing kept, the touches stay.
  ASSERT_EQ(edge.SetLocationsInit({{}, {}, {}, {}, {}, {}}), S_OK);
  EXPECT_EQ(InfoInit(owner), 12);
  EXPECT_TRUE(StoredLocations(owner).IsEmpty());
}

TEST_F(EdgeInitManager, TheModeAndTheVersionDecideWhetherToCompareAndToStore) {
  QORMfEdgeInitManager manager(nullptr);
  int result = -1;
  ASSERT_EQ(Verify(manager, {front, right, back, left}, front, kCheckAndStore, result), S_OK);
  QORBreadcrumbRecorder recorder;
  // A check that may not store leaves the memory as it was.
  ASSERT_EQ(Verify(manager, {front, right, back, left}, front, kCheckOnly, result), S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(recorder.Has(-1389, "QORMfEdgeInitManager::VerifyAndSet PasToucheAttributs"));
  EXPECT_FALSE(recorder.Has(9920));
  // Check switched off, or an older version: never compared, the new layout stored.
  ASSERT_EQ(Verify(manager, {right, front, left, back}, front, kStoreOnly, result), S_OK);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(recorder.Has(9920));
  ASSERT_EQ(Verify(manager, {front, right, back, left}, front, kCheckAndStore, result, MfIE_R18GA - 1), S_OK);
  EXPECT_EQ(result, 0);
  // The layout stored last is the one compared with.
  ASSERT_EQ(Verify(manager, {front, right, back, left}, front, kCheckOnly, result), S_OK);
  EXPECT_EQ(result, 0);
  // After a reset nothing is remembered.
  manager.Reset(0);
  ASSERT_EQ(Verify(manager, {right, front, left, back}, front, kCheckOnly, result), S_OK);
  EXPECT_EQ(result, 0);
}

TEST_F(EdgeInitManager, BadInputsFailWithTheirCodes) {
  QORMfEdgeInitManager manager(nullptr);
  QORBreadcrumbRecorder recorder;
  int result = -1;
  const QORListValQORBaseUnknown_var chain{front, right, back, left};
  const auto ones = Ones(4);
  struct Case {
    int code;
    HRESULT status;
  };
  const Case cases[] = {
      {9001, manager.VerifyAndSet(MfIE_Current, 0, {front}, nullptr, chain, chain, ones, ones, result)},
      {9003, manager.VerifyAndSet(MfIE_Current, 0, {}, scope, chain, chain, ones, ones, result)},
      {9004, manager.VerifyAndSet(MfIE_Current, 0, {front}, scope, chain, chain, Ones(3), ones, result)},
      {9005, manager.VerifyAndSet(MfIE_Current, 0, {front}, scope, chain, chain, ones, Ones(3), result)},
      {9011, manager.VerifyAndSet(MfIE_Current, 0, {front}, scope, {right, back}, chain, Ones(2), ones, result)},
      {9011, manager.VerifyAndSet(MfIE_Current, 0, {front}, scope, {front}, {right, back}, Ones(1), Ones(2), result)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.status, E_FAIL) << c.code;
    EXPECT_TRUE(recorder.Has(c.code, "QORMfEdgeInitManager::VerifyAndSet")) << c.code;
  }
  EXPECT_EQ(result, 0);
}

}  // namespace
