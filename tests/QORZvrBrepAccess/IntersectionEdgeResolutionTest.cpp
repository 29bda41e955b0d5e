// The resolution of intersection edges in the naming scope of a real pad with a pocket in its top face, the
// queries on what it cached, and the simple-edge, split-border and simplified resolutions beneath it.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfIntersectApplicativeResolution.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectResolve.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestRaised.h"

using QORTestSupport::RaisedBy;

/// An application's object that resolves intersection edges of the application mode.
QOR_DECLARE_STARTUPS(IntersectionEdgeResolutionTests, {"TestEdgeApplication", "", "", "MechanicalFeature", {}});

namespace {

/// What the application answers: the cells it is given to find, whatever their dimension.
QORListValQORBaseUnknown_var applicationCells;

/// The application: it answers the cells set for it when asked about the feature it was told of.
class TestEdgeApplicationResolver : public QORIMfIntersectApplicativeResolution {
  QOR_CLASS(TestEdgeApplicationResolver);

 public:
  // Appends to the list it is given and reports success even when applicationCells is empty, so an
  // application that finds nothing is not a failure here. The operand lists are kept as their
  // sizes alone.
  HRESULT Resolve(const QORListValQORISpecObject_var& first, const QORListValQORISpecObject_var& second,
                  const QORBaseUnknown_var& feature, QORListValQORBaseUnknown_var& cells) override {
    asked.push_back({first.Size(), second.Size()});
    askedFeature = feature;
    for (const auto& cell : applicationCells) cells.Append(cell);
    return S_OK;
  }
  // Static because the tests set the application object on the edge and never hold the resolver
  // that answers. The record outlives a test, so a test that counts the questions clears it first.
  static inline std::vector<std::pair<int, int>> asked;
  // Holds the last feature asked about until it is assigned again. The test that reads it resets
  // it before its part goes away.
  static inline QORBaseUnknown_var askedFeature;
};

}  // namespace

// The name given to Extends must be that of the start-up declared above, which is also the one the
// application test instantiates. This ties the resolver to the object put on the edge.
QOR_REGISTER(TestEdgeApplicationResolver)
    .Kind(2)
    .Extends("TestEdgeApplication")
    .Answers<QORIMfIntersectApplicativeResolution>();

namespace {

using Edge = QORIMfIntersectionEdge;
using KeyOf = QORISpecAttrKey_var (*)(const QORISpecAttrAccess_var&);

// The tolerance is an absolute distance, small against a model whose edges are at least 5 long, so
// two different edges cannot pass for each other.
bool Near(const QORMathPoint& point, const QORMathPoint& expected) { return point.DistanceTo(expected) < 1e-6; }

// Tests recognise a cell by its centre rather than by identity, since an update or a reopening may
// give new cells. The rim runs from y = 10 to y = 20 at x = 10, z = 20, hence (10, 15, 20).
QORMathPoint CentreOf(const QORBaseUnknown_var& cell) { return CellOf(cell)->EstimateCenter(); }

/// A block of 100 x 50 x 20 with a pocket 5 deep over x 10..20, y 10..20 of its top face; the pocket's side
/// face at x = 10 meets the top face along the edge centred at (10, 15, 20).
class IntersectionEdgeResolution : public ::testing::Test {
 protected:
  // Each step needs the geometry of the one before. The pad is built before a sketch is put on its
  // top face, and the pocket is built before its rim can be picked by a point.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    // The sketch plane is the top face, found by its centre (50, 25, 20). A depth of 5 from z = 20
    // puts the pocket's floor at z = 15, where the application test picks it.
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(10, 10, 20, 20)), 5);
    part.Update();
    rim = part.Reference(pocket.EdgeAt({10, 15, 20}));
  }

  /// An intersection edge of the type in the resolution mode, between the pocket and the pad, from the rim.
  QORISpecObject_var MakeEdge(int type, int mode = Edge::GeneratedEdges) {
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp("QORISpecObject", MfIntersectionEdge, MfIntersectionEdge, container);
    const QORISpecObject_var edge = startUp->Instanciate(QORUnicodeString(L"Edge.1"), container, 0);
    const auto access = As<QORISpecAttrAccess>(edge);
    // Type and mode share one integer, the mode in the last four decimal digits: a type of 3 with
    // a mode of 2 would be stored as 30002. A mode must therefore stay below 10000.
    access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access), type * 10000 + mode);
    // The version is stored on the edge. The tests about the migration overwrite it after this
    // call, before they resolve.
    access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis(access), MfIE_Current);
    Add(edge, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand, pocket.Spec());
    Add(edge, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeSecondOperand, pad.Spec());
    // The initial edge is a single value, set without an index, whereas the operands above are
    // lists that Add extends.
    access->SetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeAreteInit(access), rim.Spec().Get());
    return edge;
  }
  // Adds to a list attribute instead of replacing its value: a second call with the same key
  // leaves two features, which the test of two first operands relies on. The key is passed as a
  // function because it is looked up from the edge's own attribute access.
  static void Add(const QORISpecObject_var& edge, KeyOf key, const QORISpecObject_var& feature) {
    const auto access = As<QORISpecAttrAccess>(edge);
    access->SetSpecObject(key(access), feature.Get(), 0);
  }
  // Gives the concrete class, because the tests call methods and read caches through it. The
  // argument must be an intersection edge, as the result of the cast is dereferenced at once.
  static QORMfIntersectionEdge& Implementation(const QORISpecObject_var& edge) {
    return *dynamic_cast<QORMfIntersectionEdge*>(As<QORIMfPrivIntersectionEdge>(edge).Get());
  }
  // Asked for anew at each call, so it follows the current value of the pocket member. A test that
  // reopens the part must assign that member again before it resolves.
  QORBrpScope* PocketScope() const { return QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0); }
  /// The full resolution in the pocket's scope: the number of cells, the cells and orientations.
  int Resolve(const QORISpecObject_var& edge, QORListValQORBaseUnknown_var& cells, QORRawCollint& orientations,
              int full = 1) {
    // MfIE_Unknown gives no version, which leaves the edge to work from the one stored on it.
    // Lists count from 1, and the tests pass empty ones so that cells[1] is the first answer of
    // this call.
    return Implementation(edge).GNResolveCells(PocketScope(), cells, orientations, full, 0, MfIE_Unknown);
  }

  // Declared before the features and the reference so that it is destroyed after them. Each test
  // gets a fixture of its own, so edits to the part do not reach the next test.
  Workbench::Part part;
  Workbench::Feature pad, pocket;
  Workbench::Reference rim;
};

// The same edge is resolved three times: as built, after the pad has grown, and after a save and
// reopening. Its initial edge must lead to the rim each time, wherever the rim then is.
TEST_F(IntersectionEdgeResolution, ASingleEdgeFollowsItsInitialEdgeThroughAnEditSaveAndReopen) {
  const auto edge = MakeEdge(Edge::SngEdge);
  auto& implementation = Implementation(edge);
  // Starts at a value no count can have, so the 0 expected below proves that the call wrote it.
  int cached = -1;
  implementation.CachedCellsCount(cached);
  EXPECT_EQ(cached, 0);

  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  ASSERT_EQ(Resolve(edge, cells, orientations), 1);
  EXPECT_TRUE(Near(CentreOf(cells[1]), {10, 15, 20}));
  ASSERT_EQ(orientations.Size(), 1);
  // The sign depends on the direction of the modeler's edge, which this test does not fix; it asks
  // only that there is an orientation.
  EXPECT_EQ(std::abs(orientations[1]), 1);
  implementation.CachedCellsCount(cached);
  EXPECT_EQ(cached, 1);

  // The pocket's sketch lies on the top face, so raising that face from 20 to 30 takes the rim
  // with it, to (10, 15, 30).
  pad.SetLength(30);
  part.Update();
  cells.RemoveAll();
  orientations.RemoveAll();
  ASSERT_EQ(Resolve(edge, cells, orientations), 1);
  EXPECT_TRUE(Near(CentreOf(cells[1]), {10, 15, 30}));

  // The process number keeps test processes running at the same time from writing to the same
  // file.
  const std::string path = ::testing::TempDir() + "intersection-edge-" + std::to_string(::getpid()) + ".part";
  // Copied before the reopening, because afterwards the edge has to be looked up again by its
  // name.
  const std::wstring name = edge->GetName().Str();
  part.Reopen(path);
  // Removed before the assertions that follow, which may leave the test early, so that a failure
  // leaves no file behind.
  std::remove(path.c_str());
  pocket = part.Find("Pocket.1");
  ASSERT_TRUE(pocket.Spec());
  // Narrowing the name character by character is enough for plain ASCII names such as Edge.1.
  const QORISpecObject_var reopened = part.Find(std::string(name.begin(), name.end())).Spec();
  ASSERT_TRUE(reopened);
  cells.RemoveAll();
  orientations.RemoveAll();
  ASSERT_EQ(Resolve(reopened, cells, orientations), 1);
  EXPECT_TRUE(Near(CentreOf(cells[1]), {10, 15, 30}));
}

TEST_F(IntersectionEdgeResolution, ATangentEdgeGroupsItsChainFromItsInitialEdge) {
  // The pocket's corners are sharp: the chain that grows from the rim is the rim alone.
  const auto edge = MakeEdge(Edge::TgtEdge);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  // Created before the resolution, as it can only be asked about breadcrumbs left while it exists.
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(Resolve(edge, cells, orientations), 1);
  EXPECT_TRUE(Near(CentreOf(cells[1]), {10, 15, 20}));
  // The initial edge is taken as already resolved and serves as the start of the chain. The
  // breadcrumb refused on the next line would mean that the chain did not start from exactly one
  // edge.
  EXPECT_TRUE(recorder.Has(-1917, "==> AreteInit DEJA RESOLUE <== QORMfIntersectionEdge::GNResolveCells"));
  EXPECT_FALSE(recorder.Has(-1, "QORMfIntersectionEdge::GNResolveCells nbEdgesDepart<> 1"));
  int cached = 0;
  Implementation(edge).CachedCellsCount(cached);
  EXPECT_EQ(cached, 1);
}

// The same edge is resolved first without an application object and then with one, which shows
// that the failure comes from the missing object and not from the operands.
TEST_F(IntersectionEdgeResolution, AnApplicationEdgeKeepsTheEdgesItsApplicationFinds) {
  const auto edge = MakeEdge(Edge::IntersectionEdge, Edge::Application);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  {
    // Without its application object the edge finds nothing, which is an error.
    QORBreadcrumbRecorder recorder;
    const auto none = RaisedBy([&] { Resolve(edge, cells, orientations); });
    EXPECT_EQ(none.errorClass, "QORReportConnexityError");
    // Two breadcrumbs are left on the way to the error: the first for the application, the second
    // for a resolution that ended with no cell.
    EXPECT_TRUE(recorder.Has(9007, "QORMfIntersectionEdge::GNResolveCells pb appli;"));
    EXPECT_TRUE(recorder.Has(9015, "QORMfIntersectionEdge::GNResolveCells, pas de resultat"));
  }
  const auto container = part.PartFeature()->GetFeatContainer();
  const auto startUp = FindStartUp("QORISpecObject", "TestEdgeApplication", "TestEdgeApplication", container);
  const QORISpecObject_var application = startUp->Instanciate(QORUnicodeString(L"Application.1"), container, 0);
  const auto access = As<QORISpecAttrAccess>(edge);
  // From here the resolution has an object to ask, the one whose interface
  // TestEdgeApplicationResolver implements.
  access->SetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeAppliRes(access), application.Get());
  // A face among what the application finds is dropped.
  applicationCells = {pocket.EdgeAt({10, 15, 20}).cell, pocket.FaceAt({15, 15, 15}).cell,
                      pocket.EdgeAt({15, 10, 20}).cell};
  // The record is static, so without this the count of one question below could include those of
  // an earlier test.
  TestEdgeApplicationResolver::asked.clear();
  cells.RemoveAll();
  // Three cells are offered and two kept: the face at (15, 15, 15) is the pocket's floor. The two
  // edges keep the order in which the application gave them.
  ASSERT_EQ(Resolve(edge, cells, orientations), 2);
  applicationCells.RemoveAll();
  EXPECT_TRUE(Near(CentreOf(cells[1]), {10, 15, 20}));
  EXPECT_TRUE(Near(CentreOf(cells[2]), {15, 10, 20}));
  ASSERT_EQ(TestEdgeApplicationResolver::asked.size(), 1u);
  // One first operand, the pocket, and one second operand, the pad, as MakeEdge sets them.
  EXPECT_EQ(TestEdgeApplicationResolver::asked[0], std::make_pair(1, 1));
  EXPECT_EQ(As<QORISpecObject>(TestEdgeApplicationResolver::askedFeature), pocket.Spec());
  TestEdgeApplicationResolver::askedFeature = {};

  // The application gives cells without orientations: the correction of an edge it found has none to read.
  const QORListValQORBaseUnknown_var rimAccesses = As<QORIMfBRep>(rim.Spec())->GetBRep(QORBaseUnknown_var());
  // The correction below is asked for one access, so the rim must give exactly one for the index
  // to be unambiguous.
  ASSERT_EQ(rimAccesses.Size(), 1);
  QORBreadcrumbRecorder recorder;
  int correction = 0;
  EXPECT_EQ(Implementation(edge).GetCumulatedCorrectingOrientation(correction, As<QORIBRepAccess>(rimAccesses[1])),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(97219, "QORMfIntersectionEdge::GetCumulatedCorrectingOrientation erreur"));
}

TEST_F(IntersectionEdgeResolution, TheDefinitionRefersToItsOperandsThenToWhatItsInitialEdgesNeed) {
  const auto edge = MakeEdge(Edge::SngEdge);
  const QORListValQORISpecObject_var referenced = Implementation(edge).GetReferencedFeatures();
  // An assertion rather than an expectation, since the next lines read the first two entries.
  ASSERT_GE(referenced.Size(), 2);
  EXPECT_EQ(referenced[1], pocket.Spec());
  EXPECT_EQ(referenced[2], pad.Spec());
  QORListValQORISpecObject_var needed;
  dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(rim.Spec()).Get())->ListNecessaryFeatures(needed);
  // What the rim needs may overlap the operands, so each feature is looked for anywhere in the
  // list and not at a given place.
  for (const auto& feature : needed) EXPECT_TRUE(referenced.Locate(feature)) << feature->GetName().ConvertToChar();
  // With an initial edge, each feature is listed once.
  for (int i = 1; i <= referenced.Size(); ++i)
    for (int j = i + 1; j <= referenced.Size(); ++j) EXPECT_NE(referenced[i], referenced[j]);
}

TEST_F(IntersectionEdgeResolution, AnInversedFeatureGetsItsCachedOrientationsNegated) {
  const auto edge = MakeEdge(Edge::SngEdge);
  auto& implementation = Implementation(edge);
  const QORListValQORBaseUnknown_var accesses = As<QORIMfBRep>(rim.Spec())->GetBRep(QORBaseUnknown_var());
  ASSERT_EQ(accesses.Size(), 1);
  const auto access = As<QORIBRepAccess>(accesses[1]);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  // The mode is set explicitly in both halves of the test, so that the comparison does not depend
  // on the mode a new edge starts with.
  implementation.SetBRepInverseMode(MfNotInversedMode);
  ASSERT_EQ(Resolve(edge, cells, orientations), 1);
  int straight = 0;
  // Read while the cache holds the orientation of the straight resolution. The second resolution
  // replaces it, so this value must be taken first.
  ASSERT_EQ(implementation.GetCumulatedCorrectingOrientation(straight, access), S_OK);
  ASSERT_EQ(std::abs(straight), 1);
  // Without an access the correction is the product of the stored factor and orientation, both unset.
  int unset = 0;
  EXPECT_EQ(implementation.GetCumulatedCorrectingOrientation(unset, QORIBRepAccess_var()), S_OK);
  EXPECT_EQ(unset, 1);

  implementation.SetBRepInverseMode(MfInversedMode);
  QORListValQORBaseUnknown_var again;
  QORRawCollint againOrientations;
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(Resolve(edge, again, againOrientations), 1);
  EXPECT_TRUE(recorder.Has(-12345678, "QORMfIntersectionEdge::GNResolveCells INVERSION"));
  // The output orientations are those of the resolution; the cached one is negated, and the correction of
  // an inversed feature negates it back.
  EXPECT_EQ(againOrientations[1], orientations[1]);
  int inversed = 0;
  ASSERT_EQ(implementation.GetCumulatedCorrectingOrientation(inversed, access), S_OK);
  // With an orientation of 1, the inversed resolution caches -1 and the correction negates that
  // again, giving 1 as in the straight case. A single negation would give -1 here.
  EXPECT_EQ(inversed, straight);
}

// A full value of 0 asks for the plain resolution. The edge does have an initial edge, but this
// path does not use it and ends in an error.
TEST_F(IntersectionEdgeResolution, ThePlainResolutionOfASimpleEdgeHasNoInitialEdgeToResolveFrom) {
  const auto edge = MakeEdge(Edge::TgtEdge);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  QORBreadcrumbRecorder recorder;
  bool thrown = false;
  try {
    Resolve(edge, cells, orientations, 0);
  } catch (const QORThrown& error) {
    thrown = error->IsAKindOf("QORReportConnexityError");
    error.Flush();
  }
  EXPECT_TRUE(thrown);
  // The same breadcrumb that ResolveSimpleEdge leaves when it is called with neither explicit
  // cells nor a B-rep feature.
  EXPECT_TRUE(recorder.Has(9102, "QORMfIntersectResolve::ResolveSimpleEdge"));
  int cached = -1;
  Implementation(edge).CachedCellsCount(cached);
  // The failed resolution leaves nothing in the cache for a later query to take as an answer.
  EXPECT_EQ(cached, 0);
}

TEST_F(IntersectionEdgeResolution, AFunctionalEdgeTakesTheCellsOfItsInitialEdges) {
  const auto edge = MakeEdge(Edge::TgtFunctionalREdge);
  const auto other = part.Reference(pocket.EdgeAt({15, 10, 20}));
  // The second edge goes into a different attribute from the rim. The answer lists the rim first,
  // then the edges of this attribute.
  Add(edge, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeToutesLesAretes, other.Spec());
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  ASSERT_EQ(Resolve(edge, cells, orientations), 2);
  EXPECT_TRUE(Near(CentreOf(cells[1]), {10, 15, 20}));
  EXPECT_TRUE(Near(CentreOf(cells[2]), {15, 10, 20}));
  // The orientations are not given out; the cache holds 1 for each cell.
  EXPECT_TRUE(orientations.IsEmpty());
  int cached = 0;
  Implementation(edge).CachedCellsCount(cached);
  EXPECT_EQ(cached, 2);

  // Resolved again at the next build, the caches still hold one entry for each cell.
  QORListValQORBaseUnknown_var again;
  // Fresh cells, but the same edge with its caches filled by the first resolution. The count must
  // stay at 2.
  ASSERT_EQ(Resolve(edge, again, orientations), 2);
  QORListPtrQORCell oriented;
  QORRawCollint cachedOrientations;
  // Reads the cached orientations, which the resolution itself does not hand out. If the caches
  // were added to instead of renewed, there would be four values of 1 here instead of two.
  ASSERT_EQ(Implementation(edge).ComputeEdgesOrientedV2(oriented, cachedOrientations, pocket.Spec()), S_OK);
  ASSERT_EQ(oriented.Size(), 2);
  EXPECT_EQ((std::vector<int>(cachedOrientations.begin(), cachedOrientations.end())), (std::vector<int>{1, 1}));
}

TEST_F(IntersectionEdgeResolution, UnresolvableDefinitionsThrowTheirErrors) {
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  // No scope.
  const auto single = MakeEdge(Edge::SngEdge);
  // Called directly because the fixture's Resolve supplies a scope. The text of the error is the
  // name of the refused parameter.
  const auto noScope = RaisedBy([&] { Implementation(single).GNResolveCells(nullptr, cells, orientations, 1, 0, -1); });
  EXPECT_EQ(noScope.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(noScope.text, L"iScope");

  // A generated-edges edge with two first operands.
  const auto twoOperands = MakeEdge(Edge::IntersectionEdge);
  // MakeEdge already put the pocket there, so the first operands are now the pocket and the pad,
  // one too many for this mode.
  Add(twoOperands, &QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand, pad.Spec());
  const auto tooMany = RaisedBy([&] { Resolve(twoOperands, cells, orientations); });
  EXPECT_EQ(tooMany.errorClass, "QORMfErrNullPointerAccess");
  EXPECT_EQ(tooMany.text, L"nbprems");

  // A list-against-current edge without first operand is incoherent.
  const auto incoherent = MakeEdge(Edge::IntersectionEdge, Edge::ListAgainstCurrent);
  // Removes the operand that MakeEdge set, leaving the second operand and the initial edge in
  // place.
  As<QORISpecAttrAccess>(incoherent)
      ->UnsetAttributeValue(
          QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand(As<QORISpecAttrAccess>(incoherent)));
  QORBreadcrumbRecorder recorder;
  // Declared outside the try block so that the error can be examined after the handler, and so
  // that the test fails if nothing was thrown.
  QORError_var incoherence;
  try {
    Resolve(incoherent, cells, orientations);
  } catch (const QORThrown& thrown) {
    incoherence = thrown.Error();
    thrown.Flush();
  }
  ASSERT_TRUE(incoherence);
  EXPECT_TRUE(incoherence->IsAKindOf("QORReportConnexityError"));
  EXPECT_STREQ(incoherence->GetMsgId(), "nlsReportConnexityError_ERR_1003");
  EXPECT_TRUE(recorder.Has(9004, "QORMfIntersectionEdge::GNResolveCells pb coherence;"));
  // The error passes through a handler of the resolution that leaves its own breadcrumb, so both
  // this one and that of the incoherence are recorded.
  EXPECT_TRUE(recorder.Has(9099, "QORMfIntersectionEdge::GNResolveCells ya eu un throw ..."));
}

TEST_F(IntersectionEdgeResolution, AGeneratedEdgesEdgeWithoutFirstOperandLeavesItToTheIntersection) {
  // Where a list-against-current edge is refused at once, a generated-edges one only notes the absence and
  // goes on to intersect: the intersection finds no first feature and the edge fails there.
  const auto edge = MakeEdge(Edge::TgtIntersEdge);
  As<QORISpecAttrAccess>(edge)->UnsetAttributeValue(
      QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand(As<QORISpecAttrAccess>(edge)));
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  QORBreadcrumbRecorder recorder;
  std::string raised;
  try {
    Resolve(edge, cells, orientations);
  } catch (const QORThrown& thrown) {
    raised = thrown->GetMsgId();
    thrown.Flush();
  }
  EXPECT_TRUE(recorder.Has(-1346, "QORMfIntersectionEdge::GNResolveCells absence FirstOperand ... traite plus loin"));
  // Breadcrumb 9004 is that of the incoherent list-against-current edge; its absence shows that
  // this edge got past the check.
  EXPECT_FALSE(recorder.Has(9002) || recorder.Has(9004));
  EXPECT_TRUE(recorder.Has(1005, "QORMfIntersectResolve::ResolveIntersection, pas de ftr1"));
  // The message differs from the ERR_1003 of an incoherent definition: here the definition was
  // accepted and the resolution failed.
  EXPECT_EQ(raised, "nlsReportConnexityError_ERR_1002");
}

TEST_F(IntersectionEdgeResolution, AnEdgeWhoseInitialEdgeIsGoneFailsWithAConnexityError) {
  const auto edge = MakeEdge(Edge::SngEdge);
  // Without the pocket its rim no longer exists, while the edge still refers to it. The update is
  // needed for the model to lose it.
  part.Deactivate(pocket);
  part.Update();
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  QORBreadcrumbRecorder recorder;
  QORError_var caught;
  try {
    // The scope is the pad's, since the pocket has just been deactivated. The version is
    // MfIE_Unknown, as in the fixture's Resolve.
    Implementation(edge).GNResolveCells(QORMfGNServices::GetScope(pad.Spec(), nullptr, 0), cells, orientations, 1, 0,
                                        MfIE_Unknown);
  } catch (const QORThrown& thrown) {
    caught = thrown.Error();
    thrown.Flush();
  }
  ASSERT_TRUE(caught);
  EXPECT_TRUE(caught->IsAKindOf("QORReportConnexityError"));
  EXPECT_STREQ(caught->GetMsgId(), "nlsReportConnexityError_ERR_1002");
  EXPECT_FALSE(caught->GetMessageText().IsEmpty());
  EXPECT_TRUE(recorder.Has(9005, "QORMfIntersectionEdge::GNResolveCells pb annexe;"));
}

TEST_F(IntersectionEdgeResolution, CachedCellsAnswerTheCorrectionOfAnAccessAndRefuseAnotherOne) {
  const auto edge = MakeEdge(Edge::SngEdge);
  auto& implementation = Implementation(edge);
  implementation.SetBRepInverseMode(MfNotInversedMode);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  ASSERT_EQ(Resolve(edge, cells, orientations), 1);
  const QORListValQORBaseUnknown_var accesses = As<QORIMfBRep>(rim.Spec())->GetBRep(QORBaseUnknown_var());
  ASSERT_EQ(accesses.Size(), 1);
  int value = 0;
  // The access comes from the same rim the edge was resolved from, so its cell is among those
  // cached and its orientation can be read.
  EXPECT_EQ(implementation.GetCumulatedCorrectingOrientation(value, As<QORIBRepAccess>(accesses[1])), S_OK);
  EXPECT_EQ(std::abs(value), 1);

  // The pad's top edge along y = 0, centred at x = 50. The pocket starts at y = 10 and does not
  // touch it, so its cell cannot be in the cache.
  const auto far = part.Reference(pad.EdgeAt({50, 0, 20}));
  const QORListValQORBaseUnknown_var farAccesses = As<QORIMfBRep>(far.Spec())->GetBRep(QORBaseUnknown_var());
  ASSERT_EQ(farAccesses.Size(), 1);
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(implementation.GetCumulatedCorrectingOrientation(value, As<QORIBRepAccess>(farAccesses[1])), E_FAIL);
  EXPECT_TRUE(recorder.Has(97219, "QORMfIntersectionEdge::GetCumulatedCorrectingOrientation erreur"));
}

TEST_F(IntersectionEdgeResolution, TheMigrationCheckConcernsOnlyC1EdgesOfTheCleanVersion) {
  const auto edge = MakeEdge(Edge::TgtEdge);
  auto& implementation = Implementation(edge);
  // Start values that differ from the expected ones, to show that the call writes all three even
  // when the check does not concern the edge.
  int answer = -1, second = -1, indicator = 0;
  EXPECT_EQ(implementation.CompareOrientationBodyWireVersusEdges(1, 1, answer, second, &indicator), S_OK);
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(indicator, -1);

  const auto access = As<QORISpecAttrAccess>(edge);
  // Replaces the current version set by MakeEdge. From here on the same edge is one the check
  // concerns.
  access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis(access),
                     MfIE_MGN18_CleanDefinitlyNumeroIEVersion);
  const struct {
    int mode, configuration, answer;
  } cases[] = {// Level 1, then mode 2 that checks nothing, the check off, level 2 (a tangent edge is no semantic
               // one), and only edges under an edge fillet.
               {0, 1, 1},
               {2, 1, 0},
               {0, 0, 0},
               {0, 2, 1},
               {0, 11, 0}};
  for (const auto& c : cases) {
    // Mode and configuration in one number: mode 2 with configuration 1 shows as 201, mode 0 with
    // configuration 11 as 11.
    SCOPED_TRACE(c.mode * 100 + c.configuration);
    answer = -1;
    // The indicator is optional: null is accepted here, while the other calls pass one.
    EXPECT_EQ(implementation.CompareOrientationBodyWireVersusEdges(c.mode, c.configuration, answer, second, nullptr),
              S_OK);
    EXPECT_EQ(answer, c.answer);
  }
  // The comparison itself cannot be made on an edge that was never built: it still answers, flagging the edge.
  QORBreadcrumbRecorder recorder;
  // Set to 0 so that the 1 expected below can only come from the call.
  answer = 0;
  EXPECT_EQ(implementation.CompareOrientationBodyWireVersusEdges(1, 1, answer, second, &indicator), S_OK);
  EXPECT_EQ(answer, 1);
  EXPECT_TRUE(recorder.Has(-12345, "QORMfIntersectionEdge::CompareOrientationBodyWireVersusEdges rattrap in extremis"));
}

// ---- The resolutions beneath -------------------------------------------------------------------------------

TEST_F(IntersectionEdgeResolution, AnEdgeCleanedOfTheMigrationTakesTheCorrectingVersionUnlessAVersionIsGiven) {
  const auto edge = MakeEdge(Edge::SngEdge);
  auto& implementation = Implementation(edge);
  const auto access = As<QORISpecAttrAccess>(edge);
  access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis(access),
                     MfIE_MGN18_CleanDefinitlyNumeroIEVersion);
  int migrated = -1;
  // A first argument of 2 stores the value and one of 1 reads it back, as the calls below show.
  // The edge is thus marked with -1 before it is resolved.
  ASSERT_EQ(implementation.ManagePropertyMGN18(2, migrated), S_OK);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  // A given version: the stored one is neither read nor changed.
  ASSERT_EQ(implementation.GNResolveCells(PocketScope(), cells, orientations, 1, 1, MfIE_Current), 1);
  int version = 0, property = 0;
  implementation.GetIntersEdgeVersion(version);
  implementation.ManagePropertyMGN18(1, property);
  EXPECT_EQ(version, MfIE_MGN18_CleanDefinitlyNumeroIEVersion);
  EXPECT_EQ(property, -1);

  QORBreadcrumbRecorder recorder;
  cells.RemoveAll();
  orientations.RemoveAll();
  // No version is given this time, so the stored one counts. The resolution changes the edge
  // itself: the version becomes the correcting one and the property goes from -1 to -2.
  ASSERT_EQ(Resolve(edge, cells, orientations), 1);
  implementation.GetIntersEdgeVersion(version);
  implementation.ManagePropertyMGN18(1, property);
  EXPECT_EQ(version, MfIE_MGN18_CorrectingNumeroIEVersion);
  EXPECT_EQ(property, -2);
  EXPECT_TRUE(recorder.Has(-1, "QORMfIntersectionEdge::GNResolveCells take into account of previous clean MGN18"));
}

TEST_F(IntersectionEdgeResolution, ASimpleEdgeOfTwoDisconnectedEdgesIsRefusedOnlyWhenStrict) {
  // Opposite sides of the pocket, at x = 10 and x = 20. They share no vertex, so they cannot form
  // one connected edge.
  QORListPtrQORCell two{CellOf(pocket.EdgeAt({10, 15, 20}).cell), CellOf(pocket.EdgeAt({20, 15, 20}).cell)};
  for (const int strict : {0, 1}) {
    SCOPED_TRACE(strict);
    QORListValQORBaseUnknown_var cells, shells;
    QORRawCollint orientations;
    QORBreadcrumbRecorder recorder;
    const HRESULT status = QORMfIntersectResolve::ResolveSimpleEdge(
        MfIE_Current, QORIMfBRep_var(), PocketScope(), cells, orientations, shells, nullptr, nullptr, &two, strict);
    if (strict) {
      EXPECT_EQ(status, E_FAIL);
      EXPECT_TRUE(recorder.Has(9111, "QORMfIntersectResolve::ResolveSimpleEdge"));
    } else {
      // When not strict, the break in connexity is only noted, and both cells still get an
      // orientation and a shell.
      EXPECT_EQ(status, S_OK);
      EXPECT_TRUE(recorder.Has(-2, "QORMfIntersectResolve::ResolveSimpleEdge non-connexite"));
      EXPECT_EQ(orientations.Size(), 2);
      EXPECT_EQ(shells.Size(), 2);
    }
  }
}

TEST_F(IntersectionEdgeResolution, ASimpleEdgeCorrectsItsOrientationAgainstThePreviousOne) {
  QORListPtrQORCell one{CellOf(pocket.EdgeAt({10, 15, 20}).cell)};
  QORListValQORBaseUnknown_var cells, shells;
  QORRawCollint orientations;
  // The cell is given explicitly, so no B-rep feature is needed; this first call has no previous
  // result to compare with.
  ASSERT_EQ(QORMfIntersectResolve::ResolveSimpleEdge(MfIE_Current, QORIMfBRep_var(), PocketScope(), cells, orientations,
                                                     shells, nullptr, nullptr, &one, 1),
            S_OK);
  ASSERT_EQ(orientations.Size(), 1);
  QORListValQORBaseUnknown_var previous = cells;
  // The same cell with its orientation reversed, so that the next resolution is bound to disagree
  // with it.
  QORRawCollint previousOrientations{-orientations[1]};
  QORListValQORBaseUnknown_var again, againShells;
  QORRawCollint againOrientations;
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(
      QORMfIntersectResolve::ResolveSimpleEdge(MfIE_Current, QORIMfBRep_var(), PocketScope(), again, againOrientations,
                                               againShells, &previous, &previousOrientations, &one, 1),
      S_OK);
  // If the first call gave 1, the previous orientation is -1 and the answer becomes -1: the
  // earlier orientation wins over the computed one.
  EXPECT_EQ(againOrientations[1], -orientations[1]);
  EXPECT_TRUE(recorder.Has(-2011, "QORMfIntersectResolve::ResolveSimpleEdge iorn edge simple corrigee1"));
  // Neither explicit cells nor a B-rep feature.
  EXPECT_EQ(QORMfIntersectResolve::ResolveSimpleEdge(MfIE_Current, QORIMfBRep_var(), PocketScope(), again,
                                                     againOrientations, againShells, nullptr, nullptr, nullptr, 0),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9102, "QORMfIntersectResolve::ResolveSimpleEdge"));
}

TEST_F(IntersectionEdgeResolution, TheSimplifiedIntersectionRefusesTwoFacesOfOneOperand) {
  // This edge lies between the pad's top face and its side at y = 0. Both faces belong to the pad,
  // so none comes from the pocket on the other side.
  const auto face = As<QORIMfBRep>(part.Reference(pad.EdgeAt({50, 0, 20})).Spec());
  const QORListValQORBaseUnknown_var accesses = face->GetBRep(QORBaseUnknown_var());
  ASSERT_EQ(accesses.Size(), 1);
  const QORListValQORISpecObject_var a{pad.Spec()}, b{pocket.Spec()};
  QORListValQORBaseUnknown_var cells, domains;
  QORRawCollint orientations;
  int problem = -1;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(QORMfIntersectResolve::ResolveIntersectionSimplified(MfIE_Current, PocketScope(),
                                                                 As<QORIBRepAccess>(accesses[1]), 0, pocket.Spec(), a,
                                                                 b, cells, orientations, domains, problem),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9340, "QORMfIntersectResolve::ResolveIntersectionSimplified"));
  // The problem indicator is written even on refusal: it went in as -1.
  EXPECT_EQ(problem, 0);
  // One side with its one operand and the other with none: there is nothing to intersect with.
  for (const auto& [left, right] :
       {std::pair{a, QORListValQORISpecObject_var()}, std::pair{QORListValQORISpecObject_var(), b}}) {
    // Without this, the breadcrumb of the first case would satisfy the expectation of the second.
    recorder.Clear();
    EXPECT_EQ(QORMfIntersectResolve::ResolveIntersectionSimplified(MfIE_Current, PocketScope(),
                                                                   As<QORIBRepAccess>(accesses[1]), 0, pocket.Spec(),
                                                                   left, right, cells, orientations, domains, problem),
              E_FAIL);
    EXPECT_TRUE(recorder.Has(9305, "QORMfIntersectResolve::ResolveIntersectionSimplified"));
  }
  // A missing access is refused with a breadcrumb of its own, although both sides have their
  // operand here.
  EXPECT_EQ(
      QORMfIntersectResolve::ResolveIntersectionSimplified(MfIE_Current, PocketScope(), QORIBRepAccess_var(), 0,
                                                           pocket.Spec(), a, b, cells, orientations, domains, problem),
      E_FAIL);
  EXPECT_TRUE(recorder.Has(9301, "QORMfIntersectResolve::ResolveIntersectionSimplified"));
}

TEST_F(IntersectionEdgeResolution, TheBordersOfASurfaceInItsOwnScopeAreItsEdgesOnly) {
  // A line of 40 extruded by 10 gives a strip with one face, four edges and four vertices, so a
  // wrong choice of dimension would show in the count.
  const auto surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 40, 0)), 10);
  part.Update();
  // The scope of the surface itself, not the pocket's, since the strip has no part in the pad.
  QORBrpScope* scope = QORMfGNServices::GetScope(surface.Spec(), nullptr, 0);
  QORListValQORBaseUnknown_var cells, shells;
  QORRawCollint orientations;
  int problem = -1;
  QORBreadcrumbRecorder recorder;
  const HRESULT status =
      QORMfIntersectResolve::AretesBordSplit(MfIE_Current, surface.Spec(), scope, cells, orientations, shells, problem);
  ASSERT_EQ(status, S_OK);
  EXPECT_EQ(problem, 0);
  // The four borders of the strip, none of its face or vertices.
  EXPECT_EQ(cells.Size(), 4);
  // The three lists run in parallel: entry i of each concerns the same border.
  EXPECT_EQ(orientations.Size(), cells.Size());
  EXPECT_EQ(shells.Size(), cells.Size());
  for (const auto& cell : cells) EXPECT_EQ(CellOf(cell)->GetDimension(), 1);
  EXPECT_EQ(QORMfIntersectResolve::AretesBordSplit(MfIE_Current, surface.Spec(), nullptr, cells, orientations, shells,
                                                   problem),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9001, "QORMfIntersectResolve::AretesBordSplit"));
}

}  // namespace

namespace {

TEST_F(IntersectionEdgeResolution, TheSemanticResolutionGivesTheEdgeAndItsAccessAndRefusesANullScope) {
  auto& edge = Implementation(MakeEdge(Edge::SngEdge));
  QORListValQORBaseUnknown_var cells;
  // An entry that is no cell is put in beforehand, to show that the resolution empties the list
  // instead of adding to it.
  cells.Append(pocket.Spec());
  ASSERT_EQ(edge.Resolve(PocketScope(), cells, 0), 1);
  ASSERT_EQ(cells.Size(), 1) << "what the list held is no answer";
  EXPECT_TRUE(Near(CentreOf(cells[1]), {10, 15, 20}));

  QORListValQORBaseUnknown_var accesses;
  // The same edge asked for its accesses instead of its cells. There is one for the one edge, and
  // it must be of the edge type.
  ASSERT_EQ(edge.GNResolveBReps(PocketScope(), nullptr, accesses, 0, 0), 1);
  ASSERT_EQ(accesses.Size(), 1);
  const auto access = As<QORIBRepAccess>(accesses[1]);
  ASSERT_TRUE(access);
  EXPECT_EQ(access->GetElementType(), MfREdgeElement);

  QORBreadcrumbRecorder recorder;
  // The error names the parameter, here scope, where GNResolveCells names its own iScope.
  EXPECT_EQ(RaisedBy([&] { edge.Resolve(static_cast<QORBrpScope*>(nullptr), cells, 0); }).text, L"scope");
  EXPECT_TRUE(recorder.Has(5001, "QORMfSemanticBrep::Resolve;"));
}

}  // namespace
