// Intersection edges initialised on a real part, a block with a pocket cut into its side: the pocket's
// floor meets the block's side face along the edge centred at (0, 15, 15). The edge is made from the
// selected edge, built by the part's update, followed through an edit, saved and reopened; and made again
// from its naming reference.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORVertex.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORIZviBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepFieldTypes.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORMfBRepReroute.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestCells.h"
#include "tests/Support/QORTestTraceLog.h"

namespace {

using QORTestSupport::LieAt;

using Edge = QORIMfIntersectionEdge;

// A tolerance is used and not rounding, because some centres here lie at half units, such as z =
// 17.5.
bool Near(const QORBaseUnknown_var& cell, const QORMathPoint& point) {
  return CellOf(cell)->EstimateCenter().DistanceTo(point) < 1e-6;
}

/// Where the pocket of the given depth meets the block: its floor and two walls along the side face, its
/// three walls along the top face.
std::vector<QORMathPoint> PocketMeetsBlock(double depth) {
  // For depth 5 the floor lies at 15 and the upright edges on the side face are centred at 15 +
  // 2.5 = 17.5; for depth 8 these become 12 and 16. The edges on the top face do not move with the
  // depth.
  const double floor = 20 - depth;
  return {{0, 15, floor}, {0, 10, floor + depth / 2}, {0, 20, floor + depth / 2}, {20, 15, 20}, {10, 10, 20},
          {10, 20, 20}};
}

class IntersectionEdgeInit : public ::testing::Test {
 protected:
  // The pocket's rectangle runs from (-10, 10) to (20, 20) and so passes through the side face x =
  // 0. Inside the block it covers x 0..20, which is why the long walls have their top edges
  // centred at x = 10.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
    // The references' set, where the edges made here are placed so that the part's update builds them.
    part.Reference(pad.FaceAt({50, 25, 0}));
  }
  // The point is where the cell lies in the pocket's current result, so it has to match the
  // present depth; decoding in the pocket's scope gives the access that the factory takes.
  QORIBRepAccess_var AccessAt(const QORMathPoint& point) {
    return QORBRepDecode(As<QORCell>(pocket.EdgeAt(point).cell), QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
  }
  /// An intersection edge made by the part's factory from the access, placed among the references.
  QORISpecObject_var MakeEdge(const QORIBRepAccess_var& access, std::uint32_t mode = MfFeaturizeIntersection) {
    // The factory hands the feature back through its first parameter. If it makes none, the caller
    // gets a null and nothing is named or placed. A null access still makes an edge, an empty one,
    // which some tests initialise themselves.
    const auto factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
    QORIMfBRep_var made;
    factory->CreateMfIntersectionEdge(made, access, mode, pocket.Spec());
    const auto edge = made ? As<QORISpecObject>(made) : QORISpecObject_var();
    if (!edge) return edge;
    edge->SetName(QORUnicodeString(L"Edge.1"));
    As<QORIDescendants>(part.Find("References").Spec())->Append(edge);
    return edge;
  }
  /// The cells of the accesses the edge resolves to in its own result.
  static QORListValQORBaseUnknown_var CellsOf(const QORISpecObject_var& edge) {
    // Reads the edge's own result, so the part has to be updated after the edge is made or the
    // pocket is edited.
    QORListValQORBaseUnknown_var cells;
    for (const auto& access : As<QORIMfBRep>(edge)->GetBRep(QORBaseUnknown_var()))
      for (const auto& cell : As<QORIBRepAccess>(access)->GetBRepCells()) cells.Append(cell);
    return cells;
  }
  static QORMfIntersectionEdge& Implementation(const QORISpecObject_var& edge) {
    return *dynamic_cast<QORMfIntersectionEdge*>(As<QORIMfPrivIntersectionEdge>(edge).Get());
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
};

TEST_F(IntersectionEdgeInit, AnEdgeOfTheFloorAndTheSideFollowsThePocketThroughAnEditSaveAndReopen) {
  // The edge at (0, 15, 15) is where the floor meets the side face. Its point is used for the
  // selection alone; what the new feature keeps is the pocket as its one operand and the
  // generated-edges mode, and this is what lets it follow edits.
  const auto edge = MakeEdge(AccessAt({0, 15, 15}));
  ASSERT_TRUE(edge);
  auto& implementation = Implementation(edge);
  int type = -1, mode = -1, version = 0;
  QORISpecObject_var applicative;
  implementation.GetIntersectionEdgeType(type);
  implementation.GetIntersectionResolveMode(mode, applicative);
  implementation.GetIntersEdgeVersion(version);
  EXPECT_EQ(type, Edge::IntersectionEdge);
  EXPECT_EQ(mode, Edge::GeneratedEdges);
  EXPECT_EQ(version, MfIE_Current);
  QORListValQORISpecObject_var first;
  implementation.GetFirstOperands(first);
  ASSERT_EQ(first.Size(), 1);
  EXPECT_EQ(first[1], pocket.Spec());

  // A standard edge designates every edge along which the pocket meets the shape before it.
  part.Update();
  // One edge was selected, but the type is the standard one, so six are expected: three on the
  // side face and three on the top face.
  EXPECT_TRUE(LieAt(CellsOf(edge), PocketMeetsBlock(5)));

  // At depth 8 the floor sinks from z = 15 to z = 12 and the selected point no longer lies on an
  // edge of it. The six edges are still found, through the operand.
  pocket.SetLength(8);
  part.Update();
  EXPECT_TRUE(LieAt(CellsOf(edge), PocketMeetsBlock(8)));

  // The process number in the name keeps test processes that run at the same time from writing the
  // same file.
  const std::string path = ::testing::TempDir() + "intersection-edge-init-" + std::to_string(::getpid()) + ".part";
  // The name is copied before the reopening, as the feature has to be looked up again in the
  // reopened part and is not reached through the old pointer.
  const std::wstring name = edge->GetName().Str();
  part.Reopen(path);
  std::remove(path.c_str());
  // The wide name is narrowed character by character, which is enough for a plain ASCII name.
  const QORISpecObject_var reopened = part.Find(std::string(name.begin(), name.end())).Spec();
  ASSERT_TRUE(reopened);
  part.Update();
  EXPECT_TRUE(LieAt(CellsOf(reopened), PocketMeetsBlock(8)));
}

}  // namespace

namespace {

TEST_F(IntersectionEdgeInit, AnEdgeMadeFromAnAccessIsFunctionalOnlyUnderAFunctionalC1Featurization) {
  const auto factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
  const QORBaseUnknown_var support = pocket.Spec();
  // Both bits are needed for a functional edge. Each of the two rows after the first drops or
  // replaces one of them and must give the relimited type.
  const struct {
    std::uint32_t mode;
    int brepType;
  } cases[] = {
      {MfFeaturizeFunctionalC1Intersection | MfFunctionalFeaturization, MfFunctionalBRepType},
      {MfFeaturizeFunctionalC1Intersection, MfRelimitedBRepType},
      {MfFeaturizeIntersection | MfFunctionalFeaturization, MfRelimitedBRepType},
  };
  for (const auto& [mode, brepType] : cases) {
    QORIMfBRep_var made;
    factory->CreateMfIntersectionEdge(made, AccessAt({0, 15, 15}), mode, support);
    ASSERT_TRUE(made) << mode;
    EXPECT_EQ(made->GetBRepType(), brepType) << mode;
    EXPECT_TRUE(As<QORISpecObject>(made)->IsAKindOf(MfIntersectionEdge)) << mode;
  }

  // Without an access the edge is made empty, relimited and current.
  QORIMfBRep_var empty;
  factory->CreateMfIntersectionEdge(empty, QORIBRepAccess_var(), MfFeaturizeIntersection, support);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->GetBRepType(), MfRelimitedBRepType);
  EXPECT_EQ(empty->GetBRepVersion(), MFBRepVersion_CURRENT);

  // The public form hands the edge back, and answers S_OK with nothing for a face.
  QORIZviUseMfBRep_var published;
  // Asks the same factory through its public interface, which hands back a status along with the
  // edge.
  EXPECT_EQ(As<QORIZviBRepFactory>(factory)->CreateIntersectionEdge(AccessAt({0, 15, 15}), MfFeaturizeIntersection,
                                                                    support, published),
            S_OK);
  EXPECT_TRUE(published);
  const QORIBRepAccess_var face = QORBRepDecode(As<QORCell>(pocket.FaceAt({10, 15, 15}).cell),
                                                QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
  ASSERT_TRUE(face);
  // S_OK does not mean that an edge was made. The variable still holds the edge of the previous
  // call, so finding it null shows that the call clears it for a face; callers have to test the
  // pointer.
  EXPECT_EQ(As<QORIZviBRepFactory>(factory)->CreateIntersectionEdge(face, MfFeaturizeIntersection, support, published),
            S_OK);
  EXPECT_FALSE(published);
}

TEST_F(IntersectionEdgeInit, EdgesOfTheSameDefinitionAreTheSameAndDesignateTheSameCells) {
  const QORIBRepAccess_var floor = AccessAt({0, 15, 15});
  const auto edge = MakeEdge(floor);
  // The twin starts from another selected edge, the upright one at (0, 10, 17.5). Standard edges
  // keep the pocket as operand and not the selected edge, so the two definitions agree.
  const auto twin = MakeEdge(AccessAt({0, 10, 17.5}));
  ASSERT_TRUE(edge && twin);
  part.Update();
  auto& implementation = Implementation(edge);
  EXPECT_EQ(implementation.IsSame(twin), 1);
  // An edge access is the same when its feature is the one first operand of a generated-edges edge.
  // Under the versions that read the access's feature, an edge access is the same when its feature is the
  // one first operand of a generated-edges edge.
  ASSERT_EQ(implementation.SetIntersEdgeVersion(MfIE_R25SP3, 0), S_OK);
  EXPECT_EQ(implementation.IsSame(floor), 1);
  // The current version is put back because the comparisons that follow are meant to run under it.
  ASSERT_EQ(implementation.SetIntersEdgeVersion(MfIE_Current, 0), S_OK);
  EXPECT_EQ(implementation.IsIntersectionSameResult(As<QORIMfIntersectionEdge>(twin), QORISpecObject_var()), 1);
  EXPECT_EQ(implementation.IsIntersectionSameResult(As<QORIMfIntersectionEdge>(edge), QORISpecObject_var()), 1);

  // Another resolution mode or other operands designate something else.
  auto& other = Implementation(twin);
  // The twin is still in generated-edges mode here, so a difference in the second operands is
  // already enough to make the two edges unlike.
  ASSERT_EQ(other.SetSecondOperands(QORListValQORISpecObject_var{pad.Spec()}), S_OK);
  EXPECT_EQ(implementation.IsSame(twin), 0);
  ASSERT_EQ(other.SetIntersectionResolveMode(Edge::ListAgainstList, QORBaseUnknown_var()), S_OK);
  EXPECT_EQ(implementation.IsSame(twin), 0);

  QORBreadcrumbRecorder recorder;
  // Null input is answered with 0 and a breadcrumb, so a comparison with nothing is simply not the
  // same.
  EXPECT_EQ(implementation.IsSame(QORBaseUnknown_var()), 0);
  EXPECT_TRUE(recorder.Has(3001, "QORMfIntersectionEdge::IsSame"));
  EXPECT_EQ(implementation.SetSupport(QORISpecObject_var()), static_cast<int>(E_FAIL));
  EXPECT_TRUE(recorder.Has(98301, "QORMfIntersectionEdge::SetSupport"));
  EXPECT_EQ(implementation.IsSolvable(pocket.Spec()), 1);
}

TEST_F(IntersectionEdgeInit, ATangentEdgeIsMadeFromItsNamingReferenceWithItsInitialEdge) {
  // A reference to the floor edge provides the naming reference that serves as the initial edge,
  // from which a tangent type starts.
  const Workbench::Reference floor = part.Reference(pocket.EdgeAt({0, 15, 15}));
  const QORNamingReference_var initial = As<QORIMfBRep>(floor.Spec())->GetNamingReference();
  ASSERT_TRUE(initial);
  // The list holds a plain pointer, so the variable above has to stay alive while the list is in
  // use.
  QORListPtrQORNamingReference initials{initial.Get()};
  const QORNamingReference_var reference = QORMfJNServices::GetIntersectionEdgeNamingReference(
      Edge::TgtEdge, Edge::GeneratedEdges, MfIE_Current, Edge::MfTangentPropagationMode_Fillet,
      QORListValQORISpecObject_var{pocket.Spec()}, {}, initials, {});
  ASSERT_TRUE(reference);
  const auto factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
  QORBreadcrumbRecorder recorder;
  QORIMfBRep_var made;
  // The way back: the feature is rebuilt from the naming reference alone, with the pocket as its
  // support.
  factory->CreateMfBRepFromNamingReference(made, reference.Get(), pocket.Spec());
  ASSERT_TRUE(made);
  EXPECT_FALSE(recorder.Has(8031));
  auto& edge = Implementation(As<QORISpecObject>(made));
  int type = -1;
  // 9 is no tangent mode, so the check for 1 fails if the getter leaves the variable untouched.
  unsigned tangent = 9;
  edge.GetIntersectionEdgeType(type);
  edge.GetTangentPropagationMode(tangent);
  EXPECT_EQ(type, Edge::TgtEdge);
  EXPECT_EQ(tangent, 1u);
  QORListValQORISpecObject_var edges;
  edge.GetEdgesAllInit(0, edges);
  // The initial edge given through the list has become a stored initial edge of the new feature.
  EXPECT_EQ(edges.Size(), 1);
}

TEST_F(IntersectionEdgeInit, TheDirectInitialisationRefusesTypesWithoutInitialEdges) {
  // A null access gives an edge without a definition, which the direct initialisation is then
  // asked to fill.
  const auto edge = MakeEdge(QORIBRepAccess_var());
  ASSERT_TRUE(edge);
  auto& implementation = Implementation(edge);
  const QORListValQORISpecObject_var operands{pocket.Spec()};
  for (const unsigned type : {0u, 7u}) {
    QORBreadcrumbRecorder recorder;
    // The method answers 1 for success and 0 for failure, the reverse of S_OK, so its answer must
    // not be tested like an HRESULT. Types 0 and 7 are refused for the type itself.
    EXPECT_EQ(implementation.InitDirectos(type, Edge::GeneratedEdges, 15.0, MfIE_Current, 0, operands, {}, {}, {},
                                          pocket.Spec()),
              0);
    EXPECT_TRUE(recorder.Has(98604, "QORMfIntersectionEdge::InitDirectos"));
  }
  QORBreadcrumbRecorder recorder;
  // The type is now one that takes initial edges, but the list of them is empty, which is a
  // different failure with the code 98602.
  EXPECT_EQ(implementation.InitDirectos(Edge::TgtEdge, Edge::GeneratedEdges, 15.0, MfIE_Current, 0, operands, {}, {},
                                        {}, pocket.Spec()),
            0);
  EXPECT_TRUE(recorder.Has(98602, "QORMfIntersectionEdge::InitDirectos"));
}

TEST_F(IntersectionEdgeInit, TheDirectInitialisationStoresTheOperandsItsModeTakesAndFailsOnARefusal) {
  const Workbench::Reference floor = part.Reference(pocket.EdgeAt({0, 15, 15}));
  const QORListValQORISpecObject_var both{pocket.Spec(), pad.Spec()}, one{pocket.Spec()}, initials{floor.Spec()};
  // The type, the second operand and the initial edge are the same in all three rows, so the mode
  // together with the number of first operands decides the outcome. The failure codes tell a
  // refused operand list from a refused mode.
  const struct {
    unsigned mode;
    QORListValQORISpecObject_var first;
    int answer, failure;
  } cases[] = {
      // List against list takes several first operands.
      {Edge::ListAgainstList, both, 1, 0},
      // Generated edges take exactly one.
      {Edge::GeneratedEdges, both, 0, 98607},
      // The application mode needs its application object.
      {Edge::Application, one, 0, 98610},
  };
  for (const auto& c : cases) {
    // A new edge for each row keeps whatever a refused initialisation may have stored out of the
    // next one.
    const auto edge = MakeEdge(QORIBRepAccess_var());
    ASSERT_TRUE(edge);
    auto& implementation = Implementation(edge);
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(implementation.InitDirectos(Edge::TgtEdge, c.mode, 15.0, MfIE_Current, 0, c.first,
                                          QORListValQORISpecObject_var{pad.Spec()}, {}, initials, pocket.Spec()),
              c.answer)
        << c.mode;
    if (c.failure != 0) {
      EXPECT_TRUE(recorder.Has(c.failure, "QORMfIntersectionEdge::InitDirectos")) << c.mode;
    }
    // Only an accepted definition is read back; after a refusal just the answer and the breadcrumb
    // are checked.
    if (c.answer == 0) continue;
    QORListValQORISpecObject_var first, second;
    implementation.GetFirstOperands(first);
    implementation.GetSecondOperands(second);
    EXPECT_EQ(first.Size(), 2);
    EXPECT_EQ(second.Size(), 1);
    int mode = 0;
    QORISpecObject_var applicative;
    EXPECT_EQ(implementation.GetIntersectionResolveMode(mode, applicative), S_OK);
    EXPECT_EQ(mode, Edge::ListAgainstList);
  }
}

TEST_F(IntersectionEdgeInit, AContourIsTurnedOnlyWhenItsListsAgree) {
  QORListValQORBaseUnknown_var edges{pocket.EdgeAt({0, 15, 15}).cell, pocket.EdgeAt({20, 15, 20}).cell};
  QORListValQORBaseUnknown_var companions{edges[1], edges[2]};
  // One orientation for two edges: the lists are meant to run in parallel, so this is refused
  // before anything is turned.
  QORRawCollint orientations{-1};
  // The shift starts at 7 so that the 0 found after the refusal shows that it is reset even when
  // the call fails.
  int shift = 7;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(
      QORMfIntersectionEdge::TranslateListIfClosedContourBeginsNegative(0, edges, orientations, companions, &shift),
      E_FAIL);
  EXPECT_EQ(shift, 0);
  EXPECT_TRUE(recorder.Has(97401, "QORMfIntersectionEdge::TranslateListIfClosedContourBeginsNegative"));
  // Two edges that do not join: nothing turns.
  orientations = {-1, 1};
  EXPECT_EQ(
      QORMfIntersectionEdge::TranslateListIfClosedContourBeginsNegative(0, edges, orientations, companions, &shift),
      S_OK);
  EXPECT_EQ(shift, 0);
  EXPECT_TRUE(Near(edges[1], {0, 15, 15}));
}

}  // namespace

namespace {

/// The pieces appear in the text in this order.
void ExpectInOrder(const std::string& text, std::initializer_list<const char*> pieces) {
  // The search for a piece starts where the one before it was found, so order is enforced but
  // other text may stand between. As the position is not moved past the piece, two equal pieces in
  // a row would match the same place.
  std::size_t at = 0;
  for (const char* piece : pieces) {
    const std::size_t found = text.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << " in " << text;
    at = found;
  }
}

TEST_F(IntersectionEdgeInit, TheDumpShowsTheFeatureItsCellsAndItsDefinition) {
  const auto edge = MakeEdge(AccessAt({0, 15, 15}));
  ASSERT_TRUE(edge);
  part.Update();
  const auto dump = As<QORIDump>(edge);
  ASSERT_TRUE(dump);
  std::string text;
  {
    // The log lives in its own block, so its text is copied out before the block ends.
    QORTestSupport::TraceLog log;
    dump->Dump(1);
    text = log.Text();
  }
  // The six cells and six orientations are the edges where the pocket meets the block. The
  // properties show what they read when absent: 0, 0, -666 and 0.
  ExpectInOrder(text, {"--- Dump Feature Brep IntersectionEdge-----------------",
                       ">Relimited< [Updated] ",
                       "QORMfIntersectionEdge",
                       "--> Basic BRep <-- ",
                       "kvl15",
                       " [",
                       "WithTemporaryBody",
                       "]",
                       "--- Attributs -----------------------------------",
                       "support  : ",
                       "Cellules internes (6) : [",
                       "Cellules Orientations (6) : [",
                       "TheManagePropertyOneSemanticOrientation: 0",
                       "TheManagePropertyOneSCFactor: 0",
                       "TheManagePropertyOneSemanticConvexity: -666 (-666 si non actif ou si non semantique)",
                       "TheManagePropertyMGN18: 0",
                       "body interne : ",
                       "Low Dimension : ",
                       "Resolution mode  : MfResolutionMode_GeneratedEdges",
                       "FirstOperands  : ",
                       "SecondOperands  : ",
                       " there is no second operand.",
                       "TypeMode : IntersectionEdge (standard)",
                       " IntersectionEdge Version: ",
                       "There is No Edge Init (OK if TypeMode is Standard)",
                       "--- Dump Feature Brep IntersectionEdge -- The End --------------- "});
  // The dump reports cells and orientations whose numbers differ; with six of each, that line must
  // be missing. A standard edge shows no tangent mode either.
  EXPECT_EQ(text.find("non-couplage cells/orient bizarre"), std::string::npos);
  EXPECT_EQ(text.find("TangentPropagationMode : "), std::string::npos);

  // A type that does not read is a problem, and an edge outside any father says so.
  const auto access = As<QORISpecAttrAccess>(edge);
  // 6 * 10000 + 1 = 60001 puts 6 in the type digit and 1 in the mode. It is written by key, past
  // the setter, to get a word whose type the getter refuses.
  access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeResolution(access), 6 * 10000 + 1);
  // Taken out of the references, the edge has no father, so the dump warns and leaves out the
  // aggregation line.
  As<QORIDescendants>(part.Find("References").Spec())->RemoveChild(edge);
  QORTestSupport::TraceLog log;
  dump->Dump(1);
  ExpectInOrder(log.Text(),
                {"*** WARNING ***    father : NULL  ", "*** PROBLEM *** ", " Pb To Access GetIntersectionEdgeType"});
  EXPECT_EQ(log.Text().find("aggregation : "), std::string::npos);
}

}  // namespace

namespace {

TEST_F(IntersectionEdgeInit, AClosedContourThatBeginsBackwardsIsTurnedToBeginForwards) {
  // The boundary of the pocket's wall at y = 10, walked from its edge on the side face taken backwards: each
  // next edge starts where the walk stands, or is taken backwards.
  const std::vector<QORMathPoint> centres{{0, 10, 17.5}, {10, 10, 15}, {20, 10, 17.5}, {10, 10, 20}};
  // The edges are taken from this pool one by one until it is empty, so the walk uses each of the
  // four once.
  std::vector<QORBaseUnknown_var> pool;
  for (const auto& centre : centres) pool.push_back(pocket.EdgeAt(centre).cell);
  // The walk begins with the first edge backwards, hence the -1, and so stands at that edge's
  // start vertex.
  QORListValQORBaseUnknown_var edges{pool[0]};
  QORRawCollint orientations{-1};
  QORVertex_var at = dynamic_cast<QOREdge*>(pool[0].Get())->GetStartVertex();
  pool.erase(pool.begin());
  while (!pool.empty()) {
    const auto next = std::find_if(pool.begin(), pool.end(), [&](const QORBaseUnknown_var& cell) {
      const auto* edge = dynamic_cast<QOREdge*>(cell.Get());
      return edge->GetStartVertex() == at || edge->GetEndVertex() == at;
    });
    // The iterator is dereferenced right after this, so the test has to stop if no remaining edge
    // touches the current vertex.
    ASSERT_NE(next, pool.end());
    const auto* edge = dynamic_cast<QOREdge*>(next->Get());
    // An edge whose start vertex is here is walked forwards and leaves the walk at its end vertex;
    // otherwise it is walked backwards to its start vertex.
    const bool forwards = edge->GetStartVertex() == at;
    orientations.Append(forwards ? 1 : -1);
    at = forwards ? edge->GetEndVertex() : edge->GetStartVertex();
    edges.Append(*next);
    pool.erase(next);
  }
  // The first position that is not backwards is where the turned contour must begin. The search
  // starts at 2 because the first orientation is -1 by construction, and 0 stands for none found.
  int start = 0;
  for (int i = 2; i <= orientations.Size() && start == 0; ++i)
    if (orientations[i] != -1) start = i;
  // If all the edges ran backwards there would be no edge to turn to, and the checks below would
  // have nothing to show.
  ASSERT_NE(start, 0) << "the wall's boundary runs one way only";

  // The call turns the lists in place, so the starting order is kept here for the comparison.
  const QORListValQORBaseUnknown_var before = edges;
  QORListValQORBaseUnknown_var companions = edges;
  int shift = -1;
  QORBreadcrumbRecorder recorder;
  ASSERT_EQ(
      QORMfIntersectionEdge::TranslateListIfClosedContourBeginsNegative(0, edges, orientations, companions, &shift),
      S_OK);
  // The shift is the number of places turned: if the first forward edge is third, the shift is 2
  // and that edge comes first.
  EXPECT_EQ(shift, start - 1);
  EXPECT_NE(orientations[1], -1);
  for (int i = 1; i <= edges.Size(); ++i) {
    // The turn wraps round. With four edges and a shift of 2, position 1 takes (0 + 2) % 4 + 1 = 3
    // and position 3 takes (2 + 2) % 4 + 1 = 1. The companion list must be turned by the same
    // amount or its entries would no longer match their edges.
    EXPECT_EQ(edges[i], before[(i - 1 + shift) % before.Size() + 1]);
    EXPECT_EQ(companions[i], edges[i]);
  }
  // The breadcrumb carries the shift with its sign reversed, so -2 for a shift of 2.
  EXPECT_TRUE(
      recorder.Has(1 - start, "QORMfIntersectionEdge::TranslateListIfClosedContourBeginsNegative DeplacementEffectif"));
}

TEST_F(IntersectionEdgeInit, AFunctionalEdgeNeedsAnEdgeAccess) {
  const auto edge = MakeEdge(QORIBRepAccess_var());
  ASSERT_TRUE(edge);
  QORBreadcrumbRecorder recorder;
  const QORIBRepAccess_var face = QORBRepDecode(As<QORCell>(pocket.FaceAt({10, 15, 15}).cell),
                                                QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
  ASSERT_TRUE(face);
  // The face is a valid access but not an edge, and the method answers 1 with the breadcrumb
  // 98001, whereas InitDirectos answers 0 when it refuses.
  EXPECT_EQ(Implementation(edge).InitFunctional(face, pocket.Spec(), 1, MfFeaturizeFunctionalC1Intersection, 15.0), 1);
  EXPECT_TRUE(recorder.Has(98001, "QORMfIntersectionEdge::InitFunctional"));
  QORListValQORBaseUnknown_var collected;
  // Here the access is a proper edge and the null third argument is what makes the call fail.
  EXPECT_EQ(Implementation(edge).PropagateForInitFunctional(MfIE_Current, AccessAt({0, 15, 15}), nullptr, 1, collected),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(98101, "QORMfIntersectionEdge::PropagateForInitFunctional"));
}

}  // namespace

TEST_F(IntersectionEdgeInit, TheRerouteMappingVerifiesTheHelpListsAnIntersectionEdgeIsGiven) {
  QOR_TEST_IN_OWN_PROCESS();
  // The verification level is read at the first search of the process.
  setenv("SEMANTIC_EDGE_DBG_VERIFY_HELP_VISU", "2", 1);
  const Workbench::Reference floor = part.Reference(pocket.EdgeAt({0, 15, 15}));
  const QORNamingReference_var initial = As<QORIMfBRep>(floor.Spec())->GetNamingReference();
  QORListPtrQORNamingReference initials{initial.Get()};
  const QORNamingReference_var reference = QORMfJNServices::GetIntersectionEdgeNamingReference(
      Edge::TgtEdge, Edge::GeneratedEdges, MfIE_Current, Edge::MfTangentPropagationMode_Fillet,
      QORListValQORISpecObject_var{pocket.Spec()}, {}, initials, {});
  ASSERT_TRUE(reference);
  QORIMfBRep_var edge;
  As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer())
      ->CreateMfBRepFromNamingReference(edge, reference.Get(), pocket.Spec());
  ASSERT_TRUE(edge);
  // Both failures below leave the same text, so only the code tells them apart: 1 for missing
  // lists and 12 for lists of the wrong size.
  constexpr const char* text =
      "QORMfBRepReroute::GetBRepAccessFromFtrBRepByMapping pb BodiesHelp absents alors que attendus";
  QORBreadcrumbRecorder recorder;
  QORIBRepAccess_var access;
  // The two null pointers at the end are the help lists. The breadcrumb is the point of the call;
  // the access it finds is not looked at.
  QORMfBRepReroute::GetBRepAccessFromFtrBRepByMapping(edge, nullptr, access, nullptr, nullptr);
  EXPECT_TRUE(recorder.Has(1, text)) << "a tangent edge is asked for help lists, and none were given";

  // Cleared so that the breadcrumb of the first search cannot be mistaken for one of the second.
  recorder.Clear();
  QORListPtrQORBody bodies;
  QORRawCollint kinds;
  // One kind against no bodies, while the level was set to 2: the lists are present this time, but
  // neither has the expected size.
  kinds.Append(1);
  QORMfBRepReroute::GetBRepAccessFromFtrBRepByMapping(edge, nullptr, access, &bodies, &kinds);
  EXPECT_TRUE(recorder.Has(12, text)) << "lists of another size than the level";
  unsetenv("SEMANTIC_EDGE_DBG_VERIFY_HELP_VISU");
}

namespace {

TEST_F(IntersectionEdgeInit, TheEdgeAndAReferenceShowTheirNewInternalScopesWhileTheScopeDebugIsOn) {
  QOR_TEST_IN_OWN_PROCESS();
  QORTestSupport::TraceLog log;
  // The debug level has to be on before the edge and the reference are made and built, because
  // their internal scopes are traced at the moment they are created. The log is opened before that
  // to catch the lines.
  QORZvrBrepDump::ForceDebug(ZVRDebug_Scope);
  const auto edge = MakeEdge(AccessAt({0, 15, 15}));
  ASSERT_TRUE(edge);
  const auto side = part.Reference(pad.FaceAt({50, 0, 10}));
  part.Update();
  // Switched off only after the update, since the scopes may be created as late as that.
  QORZvrBrepDump::RazDebug(ZVRDebug_Scope);
  // One name is that of the intersection edge and the other that of an ordinary face reference, so
  // the trace is checked for both kinds of feature.
  for (const std::string& name : {std::string("Edge.1"), side.Name()})
    EXPECT_TRUE(log.Holds("*** Create Scope *** . Impl : [" + name + " ")) << name << "\n" << log.Text();
}

}  // namespace

namespace {

TEST_F(IntersectionEdgeInit, TheMigrationCheckLeavesWhatTheEdgeCachedFromItsLastBuild) {
  const QORIBRepAccess_var floor = AccessAt({0, 15, 15});
  // With the tangent featurization the selected plain edge stays a single edge, so one cell is
  // cached after the update and not the six of a standard edge.
  const auto edge = MakeEdge(floor, MfFeaturizeC1Intersection);
  ASSERT_TRUE(edge);
  part.Update();
  auto& implementation = Implementation(edge);
  int cached = 0, correcting = 0;
  implementation.CachedCellsCount(cached);
  ASSERT_EQ(cached, 1);
  // The orientation is read before the definition is damaged and serves as the value to compare
  // with at the end.
  ASSERT_EQ(implementation.GetCumulatedCorrectingOrientation(correcting, floor), S_OK);

  // A document migrated by the clean version, whose edge lost its initial edge since it was built: the
  // check cannot resolve the edge again and flags it, but the edge keeps answering what it was built to.
  const auto access = As<QORISpecAttrAccess>(edge);
  access->SetInteger(QORKeySetKivo::GetKeyFeatureIntersectionEdgeNumerobis(access),
                     MfIE_MGN18_CleanDefinitlyNumeroIEVersion);
  // Without its initial edge a tangent edge has nothing to start from, so a new resolution has to
  // fail while the cells of the last build are still cached.
  access->SetSpecObject(QORKeySetKivo::GetKeyFeatureIntersectionEdgeAreteInit(access), nullptr);
  int answer = 0, second = 0;
  QORBreadcrumbRecorder recorder;
  // The check answers S_OK although the resolution inside it fails; the finding is in the third
  // argument, where 1 flags the edge.
  EXPECT_EQ(implementation.CompareOrientationBodyWireVersusEdges(1, 1, answer, second, nullptr), S_OK);
  EXPECT_EQ(answer, 1);
  EXPECT_TRUE(recorder.Has(9005, "QORMfIntersectionEdge::GNResolveCells pb annexe;"));
  implementation.CachedCellsCount(cached);
  // The failed resolution must not empty or replace the cache, or the edge would lose its built
  // result through a mere check.
  EXPECT_EQ(cached, 1);
  int after = 0;
  EXPECT_EQ(implementation.GetCumulatedCorrectingOrientation(after, floor), S_OK);
  EXPECT_EQ(after, correcting);
}

TEST_F(IntersectionEdgeInit, AnUpToDateEdgeWithNothingCachedAnswersItsInternalCellsWithoutResolving) {
  const auto edge = MakeEdge(AccessAt({0, 15, 15}), MfFeaturizeC1Intersection);
  ASSERT_TRUE(edge);
  part.Update();
  // Reopened, the edge is up to date with its internal scope, and nothing of its resolution is cached.
  const std::string path = ::testing::TempDir() + "intersection-edge-internal-" + std::to_string(::getpid()) + ".part";
  // The reopening is what empties the cache while the built result stays, a state that an update
  // in the same session would not give.
  part.Reopen(path);
  std::remove(path.c_str());
  const QORISpecObject_var reopened = part.Find("Edge.1").Spec();
  ASSERT_TRUE(reopened);
  auto& implementation = Implementation(reopened);
  int cached = -1;
  implementation.CachedCellsCount(cached);
  ASSERT_EQ(cached, 0);
  // Both conditions matter for what follows: with an edge that is out of date, or with cells
  // already cached, the call below would not show that the internal cells are used.
  ASSERT_TRUE(reopened->IsUpToDate(QORBaseUnknown_var()));
  QORBrpScope* scope = As<QORIMfBRepPriv>(reopened)->GetResolutionScope(QORBaseUnknown_var());
  ASSERT_TRUE(scope);

  QORListValQORBaseUnknown_var cells;
  QORListValQORReportSelect_var reports;
  QORRawCollint orientations;
  // The edge is asked in its own resolution scope, the one that holds its internal cells.
  ASSERT_EQ(implementation.GNResolve(scope, nullptr, cells, reports, orientations, 0), 1);
  EXPECT_TRUE(Near(cells[1], {0, 15, 15}));
  // The edge was not resolved again: a resolution would have filled its cache.
  implementation.CachedCellsCount(cached);
  // The count is read again after the call because the returned cell alone does not show where it
  // came from.
  EXPECT_EQ(cached, 0);
}

}  // namespace
