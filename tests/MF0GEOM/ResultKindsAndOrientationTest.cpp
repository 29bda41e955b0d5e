// What kind of result a 3D element has, asked through interfaces that are handed out only for that kind;
// the orientation of elements with a low-dimension result; and the removal of 3D elements.

#include <gtest/gtest.h>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Knowledge/QORIInstance.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Modeler/Visualization/QORIZVNotifier.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Workbench/Builder/Part.h"
#include "Workbench/Features/WbNames.h"
#include "tests/Support/QORTestNotifier.h"

namespace {

// One flag for each interface asked. The order of the fields matters, because KindsOf fills them
// by position: a field moved here without its cast moved there would swap two answers silently.
struct Kinds {
  bool zero, mono, bi, tri, point, line, plane;
};

// An interface that the element does not hand out comes back as a null handle, which the cast
// turns into false. Nothing is cached, so a second call after an update or a change of filter
// gives the new state.
Kinds KindsOf(const QORISpecObject_var& element) {
  return {static_cast<bool>(As<QORIMfZeroDimResult>(element)), static_cast<bool>(As<QORIMfMonoDimResult>(element)),
          static_cast<bool>(As<QORIMfBiDimResult>(element)),   static_cast<bool>(As<QORIMfTriDimResult>(element)),
          static_cast<bool>(As<QORIMfPoint>(element)),         static_cast<bool>(As<QORIMfLine>(element)),
          static_cast<bool>(As<QORIMfPlane>(element))};
}

// The nines are a value no test here expects. If the call wrote nothing, the point returned would
// be (9, 9, 9) and the comparison with (1, 2, 3) or with the middle of a line would fail.
QORMathPoint FavouritePoint(const QORIOrientation_var& orientation) {
  double point[3] = {9, 9, 9};
  orientation->GetFavoritePoint(point, QORBody_var());
  return {point[0], point[1], point[2]};
}

}  // namespace

TEST(ResultKinds, APointIsOfDimensionZeroAndAPointOnly) {
  Workbench::Part part;
  const auto point = part.Point({1, 2, 3}).Spec();
  part.Update();
  const Kinds kinds = KindsOf(point);
  EXPECT_TRUE(kinds.zero);
  EXPECT_TRUE(kinds.point);
  // The refusals matter as much as the answers: callers tell kinds apart by which interface they
  // get, so two dimensions at once would be ambiguous.
  EXPECT_FALSE(kinds.mono || kinds.bi || kinds.tri || kinds.line || kinds.plane);
  const auto orientation = As<QORIOrientation>(point);
  ASSERT_TRUE(orientation) << "a single vertex is oriented";
  EXPECT_EQ(orientation->GetOrientation(QORBody_var()), 0);
  const QORMathPoint favourite = FavouritePoint(orientation);
  EXPECT_NEAR(favourite.GetX(), 1, 1e-9);
  EXPECT_NEAR(favourite.GetY(), 2, 1e-9);
  EXPECT_NEAR(favourite.GetZ(), 3, 1e-9);
}

TEST(ResultKinds, ALineIsOfDimensionOneWithItsMiddleForPoint) {
  Workbench::Part part;
  const auto line = part.Line({0, 0, 0}, {10, 0, 0}).Spec();
  part.Update();
  const Kinds kinds = KindsOf(line);
  EXPECT_TRUE(kinds.mono);
  EXPECT_TRUE(kinds.line);
  EXPECT_FALSE(kinds.zero || kinds.bi || kinds.tri || kinds.point || kinds.plane);
  const auto orientation = As<QORIOrientation>(line);
  ASSERT_TRUE(orientation);
  // The line runs from 0 to 10 along X, so its middle is at 5; either end would give 0 or 10.
  EXPECT_NEAR(FavouritePoint(orientation).GetX(), 5, 1e-9);
}

TEST(ResultKinds, APlaneIsOfDimensionTwo) {
  Workbench::Part part;
  const auto plane = part.Plane({0, 0, 5}, QORMathDirection(0, 0, 1)).Spec();
  part.Update();
  const Kinds kinds = KindsOf(plane);
  EXPECT_TRUE(kinds.bi);
  EXPECT_FALSE(kinds.zero || kinds.mono || kinds.tri || kinds.point || kinds.line);
  const QORBody_var body = As<QORIGeometricalElement>(plane)->GetBodyResult();
  // The plane flag is compared with what the topology service says of the body, not with a fixed
  // true, so the test holds the interface to the geometry.
  EXPECT_EQ(kinds.plane, QORMfTopoServices::IsAPlane(body) != 0);
}

namespace {

/// Tells that a workbench plane is to be refused as a plane, while a test asks it to.
class PlaneFilter : public QORIMfPlaneFilter {
  QOR_CLASS(PlaneFilter);

 public:
  // Static because the condition function gets no PlaneFilter to ask. It is shared by the whole
  // test program and starts off, so other workbench planes keep their ordinary answers.
  static inline bool filtering = false;
};
int Filtering(QORBaseUnknown*, const QORIID&) { return PlaneFilter::filtering ? 1 : 0; }
// The filter is attached to the type WbPlane as a whole, and the condition is what limits it to
// the moment a test switches it on.
QOR_REGISTER(PlaneFilter).Kind(2).Extends("WbPlane").AnswersWhen<QORIMfPlaneFilter>(Filtering);

}  // namespace

// The same element is asked before and after the switch, so the condition must be evaluated at
// each query. The body is first shown to be planar, which leaves the filter as the only reason for
// the later refusal.
TEST(ResultKinds, APlaneThatFiltersItselfIsNoPlane) {
  Workbench::Part part;
  const auto plane = part.Plane({0, 0, 5}, QORMathDirection(0, 0, 1)).Spec();
  part.Update();
  ASSERT_NE(QORMfTopoServices::IsAPlane(As<QORIGeometricalElement>(plane)->GetBodyResult()), 0);
  EXPECT_TRUE(As<QORIMfPlane>(plane));
  PlaneFilter::filtering = true;
  EXPECT_FALSE(As<QORIMfPlane>(plane));
  EXPECT_TRUE(As<QORIMfBiDimResult>(plane)) << "it is still of dimension two";
  // The switch must go back off for the tests that follow. The checks since it was set are
  // EXPECTs, which do not leave the test on failure, so this line is reached; an ASSERT among them
  // could skip it.
  PlaneFilter::filtering = false;
}

TEST(ResultKinds, ASolidOfOneVolumeIsOfDimensionThreeAndNotOriented) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(10, 20), 5).Spec();
  part.Update();
  const auto access = As<QORISpecAttrAccess>(pad);
  // The pad itself is not asked: its result belongs to the solid held in this attribute, and that
  // is the element with the body of one volume.
  const QORISpecObject_var solid = access->GetSpecObject(access->GetAttrKey(Workbench::kSolid));
  ASSERT_TRUE(solid);
  ASSERT_TRUE(As<QORIGeometricalElement>(solid)->GetBodyResult());
  EXPECT_TRUE(As<QORIMfTriDimResult>(solid));
  EXPECT_FALSE(As<QORIMfPoint>(solid));
  EXPECT_FALSE(As<QORIMfZeroDimResult>(solid));
  EXPECT_FALSE(As<QORIOrientation>(solid)) << "a volume is above dimension 2";
}

TEST(ResultKinds, AnElementWithoutResultIsOfNoKind) {
  Workbench::Part part;
  const auto point = part.Point({1, 2, 3}).Spec();
  // No update has run, so the point has no body yet. The same point after an update is of
  // dimension zero, which shows that the kind comes from the result and not from the type of the
  // feature.
  const Kinds kinds = KindsOf(point);
  EXPECT_FALSE(kinds.zero || kinds.mono || kinds.bi || kinds.tri || kinds.point || kinds.line || kinds.plane);
  EXPECT_FALSE(As<QORIOrientation>(point)) << "no body, no orientation";
}

namespace {

/// Listens for deletions of workbench points while a test asks it to.
class DeletionListener : public QORTestSupport::SilentNotifier {
  QOR_CLASS(DeletionListener);

 public:
  static inline bool listening = false;
  // Being static, the count outlives a test, and SetUp has to bring it back to 0.
  static inline int deletions = 0;
  HRESULT IAmDeleted() override {
    ++deletions;
    return S_OK;
  }
};

int Listening(QORBaseUnknown*, const QORIID&) { return DeletionListener::listening ? 1 : 0; }

QOR_REGISTER(DeletionListener).Kind(2).Extends("WbPoint").AnswersWhen<QORIZVNotifier>(Listening);

/// Counts the removals the knowledge layer hears of.
class RemovalListener : public QORIInstanceListener {
  QOR_CLASS(RemovalListener);

 public:
  int removals = 0;
  void OnInstanceEvent(QORKnqInstanceEvent event, const QORBaseUnknown_var&, const QORUnicodeString&,
                       const QORIValue_var&) override {
    // Other instance events are ignored, so the count speaks of removals only.
    if (event == QORKnqInstanceEvent::Removed) ++removals;
  }
};
QOR_REGISTER(RemovalListener).Answers<QORIInstanceListener>();

// Prepares a point whose removal can be watched from three sides: the notifier, the knowledge
// layer and the naming graph. Listening starts after the update, so events of the build are not in
// the way.
class ElementRemoval : public ::testing::Test {
 protected:
  void SetUp() override {
    point = part.Point({1, 2, 3}).Spec();
    part.Update();
    DeletionListener::listening = true;
    DeletionListener::deletions = 0;
    const auto instance = As<QORIInstance>(point);
    ASSERT_TRUE(instance);
    instance->AddListener(QORIInstanceListener_var(listener.Get()));
    QORBrpScope* scope = As<QORIGeometricalElement>(point)->GetScope();
    ASSERT_TRUE(scope);
    graph = QORMfGNServices::GetGraph(point);
    // The key is kept instead of the scope pointer, because the removal may release the scope and
    // leave the pointer unusable. The graph can still be asked by key afterwards.
    scopeKey = scope->GetKey();
    ASSERT_TRUE(graph && ScopeKept());
  }
  // GoogleTest runs TearDown even when an assertion in SetUp fails, so the static switch does not
  // stay on for other points.
  void TearDown() override { DeletionListener::listening = false; }
  /// Whether the point's naming scope is still a live scope of its graph.
  bool ScopeKept() const {
    // A scope counts as released in two cases: the graph no longer finds its key, or it finds a
    // scope marked as deleted.
    const QORBrpScope* scope = graph->FindScopeByKey(scopeKey);
    return scope && !scope->IsDeleted();
  }

  Workbench::Part part;
  QORISpecObject_var point;
  QORBrpGraph* graph = nullptr;
  std::uint32_t scopeKey = 0;
  // A new listener for each test, so its count starts at 0 without a reset, unlike the static one
  // above.
  QORHandle<RemovalListener> listener = QORMake<RemovalListener>();
};

}  // namespace

TEST_F(ElementRemoval, ARemovalReleasesTheScopeAndTellsTheNotifierAndTheKnowledgeLayer) {
  As<LifeCycleObject>(point)->remove(0);
  EXPECT_EQ(DeletionListener::deletions, 1);
  EXPECT_EQ(listener->removals, 1);
  EXPECT_FALSE(ScopeKept());
  EXPECT_FALSE(point->GetFather());
}

// The point still leaves its father, but the scope stays live and neither listener hears of it. A
// caller that passes a flag must therefore not count on the clean-up of remove(0).
TEST_F(ElementRemoval, ARemovalWithAFlagOnlyRemoves) {
  As<LifeCycleObject>(point)->remove(1);
  EXPECT_EQ(DeletionListener::deletions, 0);
  EXPECT_EQ(listener->removals, 0);
  EXPECT_TRUE(ScopeKept());
  EXPECT_FALSE(point->GetFather());
}

TEST_F(ElementRemoval, ARemovalFromACopyBufferReleasesTheScopeButSendsNoDeletionNotice) {
  // The container must be marked as a copy buffer before the removal, since the removal consults
  // it. Only the deletion notice depends on this mark; the scope and the knowledge layer are
  // treated as in a plain removal.
  dynamic_cast<QORFeatCont*>(point->GetFeatContainer()->GetImpl(0))->SetClipSource(1);
  As<LifeCycleObject>(point)->remove(0);
  EXPECT_EQ(DeletionListener::deletions, 0);
  EXPECT_FALSE(ScopeKept());
  EXPECT_EQ(listener->removals, 1);
}
