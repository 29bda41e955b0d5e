// An intersection edge answers a replace attribute by attribute: its support, its initial edge, its operand
// lists and its initial result feature, on a block with two pockets cut into its side.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Features/QORIAttrBehavior.h"
#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIReplacable.h"
#include "Host/Features/QORIReplace.h"
#include "Host/Features/QORIReplacePacket.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepKinds.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestCells.h"

namespace {

using QORTestSupport::LieAt;

/// Where a pocket 5 deep, from y0 to y0 + 10 and across the block's side, meets the block.
std::vector<QORMathPoint> PocketMeetsBlock(double y0) {
  // The first three points are the middles of the edges on the side x = 0, the last three those on
  // the top z = 20. For y0 = 10 the floor edge runs from y = 10 to 20 at z = 15, so its middle is
  // (0, 15, 15). The upright edges span z = 15 to 20, hence 17.5. The sketch starts at x = -10,
  // but the block only at x = 0, so the top edges run from 0 to 20 and have their middle at x =
  // 10.
  return {{0, y0 + 5, 15}, {0, y0, 17.5}, {0, y0 + 10, 17.5}, {20, y0 + 5, 20}, {10, y0, 20}, {10, y0 + 10, 20}};
}

QORUnicodeString Role(const char* name) { return QORUnicodeString(name); }

// Each test starts from a block of 100 x 50 x 20 with two pockets that do not touch, y = 10 to 20
// and y = 30 to 40, and from an edge made on the first one. The second pocket is the target that
// replaces move to.
class IntersEdgeReplace : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
    // The sketch face is picked at x = 50, clear of the pockets, which end at x = 20.
    other = part.Pocket(part.NewSketch(pad.FaceAt({50, 45, 20}), Workbench::Rectangle(-10, 30, 20, 40)), 5);
    part.Update();
    // MakeEdge looks up "References" in the part and appends to it, so that set has to be there
    // before it runs.
    part.Reference(pad.FaceAt({50, 25, 0}));
    edge = MakeEdge();
    // A fatal failure in SetUp keeps gtest from running the test body, which is why the tests use
    // the edge without checking it again.
    ASSERT_TRUE(edge);
    priv = As<QORIMfPrivIntersectionEdge>(edge);
  }
  /// An intersection edge of the first pocket's floor and the block's side, among the references.
  QORISpecObject_var MakeEdge() {
    // (0, 15, 15) is the middle of the floor edge on the side. It is decoded in the scope of the
    // pocket, the same feature the factory gets below.
    const QORIBRepAccess_var access = QORBRepDecode(As<QORCell>(pocket.EdgeAt({0, 15, 15}).cell),
                                                    QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0));
    const auto factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
    QORIMfBRep_var made;
    factory->CreateMfIntersectionEdge(made, access, MfFeaturizeIntersection, pocket.Spec());
    const auto feature = made ? As<QORISpecObject>(made) : QORISpecObject_var();
    // A factory that makes nothing yields a null feature here, which the assertion in SetUp then
    // reports.
    if (!feature) return feature;
    feature->SetName(QORUnicodeString(L"Edge.1"));
    As<QORIDescendants>(part.Find("References").Spec())->Append(feature);
    return feature;
  }
  // Flattens the accesses of the edge into one list of cells. They are read anew at each call, so
  // a call after an update sees the edge's current cells.
  QORListValQORBaseUnknown_var Cells() const {
    QORListValQORBaseUnknown_var cells;
    for (const auto& access : As<QORIMfBRep>(edge)->GetBRep(QORBaseUnknown_var()))
      for (const auto& cell : As<QORIBRepAccess>(access)->GetBRepCells()) cells.Append(cell);
    return cells;
  }
  QORListValQORISpecObject_var FirstOperands() const {
    QORListValQORISpecObject_var first;
    priv->GetFirstOperands(first);
    return first;
  }
  void SetMode(unsigned mode) { priv->SetIntersectionResolveMode(mode, QORBaseUnknown_var()); }
  // Sets the whole list rather than adding to it: a call with one feature after a call with three
  // leaves one operand.
  void SetFirst(const QORListValQORISpecObject_var& features) {
    QORListValQORIZviMechanicalFeature_var operands;
    for (const auto& feature : features) operands.Append(As<QORIZviMechanicalFeature>(feature));
    priv->SetFirstOperands(operands);
  }
  void SetSecond(const QORListValQORISpecObject_var& features) {
    QORListValQORIZviMechanicalFeature_var operands;
    for (const auto& feature : features) operands.Append(As<QORIZviMechanicalFeature>(feature));
    priv->SetSecondOperands(operands);
  }
  // Starting from -1 shows an answer that was never written, since neither 0 nor 1 would match it.
  // A call expected to fail is held to its written answer too.
  int Allowed(const char* role, const QORBaseUnknown_var& element, HRESULT expected = S_OK) {
    int allowed = -1;
    EXPECT_EQ(As<QORIReplacable>(edge)->AllowReplace(Role(role), element, allowed), expected) << role;
    return allowed;
  }

  // Declared first and so destroyed last: the handles below are released before the part goes.
  Workbench::Part part;
  Workbench::Feature pad, pocket, other;
  QORISpecObject_var edge;
  QORIMfPrivIntersectionEdge_var priv;
};

TEST_F(IntersEdgeReplace, OperandsMayBeReplacedOnlyWhereTheResolutionModeReadsThem) {
  SetFirst({pocket.Spec()});
  SetSecond({pad.Spec()});
  const struct {
    unsigned mode;
    int first, second;
  } cases[] = {{1, 1, 0}, {2, 1, 1}, {3, 1, 0}, {4, 1, 0}};
  // The first operand may be replaced in all four modes, the second in mode 2 alone. The loop
  // leaves the edge in mode 4, which the checks after it run under.
  for (const auto& row : cases) {
    SetMode(row.mode);
    EXPECT_EQ(Allowed("FirstOperand", pocket.Spec()), row.first) << "mode " << row.mode;
    EXPECT_EQ(Allowed("SecondOperand", pad.Spec()), row.second) << "mode " << row.mode;
  }
  EXPECT_EQ(Allowed("FirstOperand", other.Spec()), 0) << "not an operand";
  EXPECT_EQ(Allowed("Support", pocket.Spec()), 1);
  EXPECT_EQ(Allowed("FeatureResInit", pocket.Spec()), 1);
  EXPECT_EQ(Allowed("AreteInit", pocket.Spec()), 0);
  EXPECT_EQ(Allowed("label", QORBaseUnknown_var()), 0) << "an unknown role without element";
  // With an element, the unknown role is an error and leaves a breadcrumb; without one, just
  // above, it was a plain "no" with S_OK.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Allowed("label", pocket.Spec(), E_FAIL), 0);
  EXPECT_TRUE(recorder.Has(9290, "QORMfIntersEdgeReplaceExt::AllowReplace"));
}

TEST_F(IntersEdgeReplace, CandidatesAreJudgedByWhatEachAttributeHolds) {
  const auto replace = As<QORIReplace>(edge);
  const QORBaseUnknown_var edgeAccess(
      QORBRepDecode(As<QORCell>(other.EdgeAt({0, 35, 15}).cell), QORMfGNServices::GetScope(other.Spec(), nullptr, 0))
          .Get());
  const QORBaseUnknown_var faceAccess(
      QORBRepDecode(As<QORCell>(other.FaceAt({5, 35, 15}).cell), QORMfGNServices::GetScope(other.Spec(), nullptr, 0))
          .Get());
  // The initial edge takes an edge access but neither a face access nor a feature. An operand
  // takes the result of a feature, and the support the feature itself.
  const struct {
    const char* role;
    QORBaseUnknown_var candidate;
    int validity;
  } cases[] = {
      {"AreteInit", edgeAccess, 1},    {"AreteInit", faceAccess, 0},
      {"AreteInit", other.Spec(), 0},  {"FirstOperand", QORMfProceduralServices::GetFeatResultOut(other.Spec(), 0), 1},
      {"FirstOperand", edgeAccess, 0}, {"SecondOperand", faceAccess, 0},
      {"Support", other.Spec(), 1}};
  for (const auto& row : cases) {
    QORUnicodeString message;
    int validity = -1;
    EXPECT_EQ(replace->IsElementValidForReplace(Role(row.role), row.candidate, message, validity, pocket.Spec()), S_OK)
        << row.role;
    EXPECT_EQ(validity, row.validity) << row.role;
  }
  QORBreadcrumbRecorder recorder;
  QORUnicodeString message;
  int validity = -1;
  // The candidate accepted as a support is refused here through the status, the validity and the
  // message at once. Replace itself does accept this role, as a later test shows.
  EXPECT_EQ(replace->IsElementValidForReplace(Role("FeatureResInit"), other.Spec(), message, validity, pocket.Spec()),
            E_FAIL);
  EXPECT_EQ(validity, 0);
  EXPECT_EQ(message, QORUnicodeString("Attribute: FeatureResInit Verboten for modification"));
  EXPECT_TRUE(recorder.Has(9090, "QORMfIntersEdgeReplaceExt::IsElementValidForReplace"));
}

TEST_F(IntersEdgeReplace, AReplacedOperandLeavesItsPlaceAndTheNewOneComesLast) {
  SetMode(3);
  SetFirst({pad.Spec(), pocket.Spec(), other.Spec()});
  ASSERT_EQ(FirstOperands().Size(), 3);
  const auto replace = As<QORIReplace>(edge);
  // The new element is the old one, so the list keeps its members and only the order tells: {pad,
  // pocket, other} becomes {pad, other, pocket}.
  QORBaseUnknown_var newcomer = pocket.Spec();
  EXPECT_EQ(replace->Replace(Role("FirstOperand"), newcomer, pocket.Spec()), S_OK);
  EXPECT_EQ(FirstOperands(), (QORListValQORISpecObject_var{pad.Spec(), other.Spec(), pocket.Spec()}));

  QORBreadcrumbRecorder recorder;
  // This is the new element of the calls below. What the operand list lacks is the old one, the
  // second pocket, as the list holds only the first.
  QORBaseUnknown_var absent = pad.Spec();
  SetFirst({pocket.Spec()});
  EXPECT_EQ(replace->Replace(Role("FirstOperand"), absent, other.Spec()), E_FAIL);
  EXPECT_TRUE(recorder.Has(9121, "QORMfIntersEdgeReplaceExt::Replace"));
  EXPECT_EQ(FirstOperands(), (QORListValQORISpecObject_var{pocket.Spec()})) << "unchanged";
  QORBaseUnknown_var none;
  EXPECT_EQ(replace->Replace(Role("FirstOperand"), none, pocket.Spec()), E_FAIL);
  EXPECT_TRUE(recorder.Has(9102, "QORMfIntersEdgeReplaceExt::Replace"));
  EXPECT_EQ(replace->Replace(Role("label"), absent, pocket.Spec()), E_FAIL);
  EXPECT_TRUE(recorder.Has(9190, "QORMfIntersEdgeReplaceExt::Replace"));

  QORRawCollint results;
  QORListValQORUnicodeString messages;
  // The packet takes the old elements before the new ones, the reverse of Replace. It answers S_OK
  // although nothing is replaced, so a caller can tell only by the empty results.
  EXPECT_EQ(
      As<QORIReplacePacket>(edge)->ReplacePacket({Role("FirstOperand")}, {pocket.Spec()}, {absent}, results, messages),
      S_OK);
  EXPECT_TRUE(results.IsEmpty());
  EXPECT_TRUE(recorder.Has(2008, "QORMfIntersEdgeReplaceExt::ReplacePacket je fais quoi la ?"));
  EXPECT_EQ(FirstOperands(), (QORListValQORISpecObject_var{pocket.Spec()})) << "a packet replaces nothing";
}

// The attribute is read back as a number, so it is compared with the number the services give for
// the new feature.
TEST_F(IntersEdgeReplace, AReplacedInitialResultFeatureIsTheNewFeature) {
  SetMode(3);
  const auto replace = As<QORIReplace>(edge);
  QORBaseUnknown_var newcomer = other.Spec();
  EXPECT_EQ(replace->Replace(Role("FeatureResInit"), newcomer, pocket.Spec()), S_OK);
  unsigned number = 0;
  ASSERT_EQ(priv->GetFeatureResInit(number), S_OK);
  EXPECT_EQ(number, QORMfBRepServices::GetDiezele(newcomer));
}

TEST_F(IntersEdgeReplace, AnEdgeMovedOntoTheOtherPocketDesignatesItsEdgesAfterTheUpdate) {
  part.Update();
  ASSERT_TRUE(LieAt(Cells(), PocketMeetsBlock(10)));
  const auto replace = As<QORIReplace>(edge);
  QORBaseUnknown_var newcomer = other.Spec();
  EXPECT_EQ(replace->Replace(Role("Support"), newcomer, pocket.Spec()), S_OK);
  // The replace was given the feature, yet the support reads back as its result. The first operand
  // below stays the feature itself.
  EXPECT_EQ(As<QORIMfBRep>(edge)->GetSupport(), QORMfProceduralServices::GetFeatResultOut(other.Spec(), 0))
      << "an edge stands on the result of the feature";
  EXPECT_EQ(replace->Replace(Role("FirstOperand"), newcomer, pocket.Spec()), S_OK);
  EXPECT_EQ(FirstOperands(), (QORListValQORISpecObject_var{other.Spec()}));
  part.Update();
  // Both pockets have the same shape, so each point moves by 20 along y: (0, 15, 15) becomes (0,
  // 35, 15).
  EXPECT_TRUE(LieAt(Cells(), PocketMeetsBlock(30)));
}

TEST_F(IntersEdgeReplace, TheAttributeBehaviourNamesWhatEachValueMustAnswer) {
  const auto behavior = As<QORIAttrBehavior>(edge);
  ASSERT_TRUE(behavior) << "semantic-edge replace is on by default";
  // The first call gets an empty pointer and creates the lists; the later ones go on with the same
  // object. Lists and their entries count from 1.
  std::unique_ptr<QORAttrBehaviorList> lists;
  EXPECT_EQ(behavior->GetRequestedBehavior(Role("AreteInit"), lists), S_OK);
  ASSERT_TRUE(lists);
  ASSERT_EQ(lists->Size(), 4);
  EXPECT_EQ((*lists)[1][1], QORIREdge::IID());
  EXPECT_EQ((*lists)[4][1], QORIMfBorderRedge::IID());
  EXPECT_EQ(behavior->GetRequestedBehavior(Role("FirstOperand"), lists), S_OK);
  // The extra list is expected only where this interface is registered. Positions 5 and 6 hold
  // either way, as the total is 6 without it and 7 with it.
  const int functional = QORIID::Find("QORIFunctionalSpecification").IsValid() ? 1 : 0;
  ASSERT_EQ(lists->Size(), 6 + functional) << "appended after the caller's lists";
  EXPECT_EQ((*lists)[5][1], QORIMfTriDimResult::IID());
  EXPECT_EQ((*lists)[6][1], QORIMfBiDimResult::IID());
  QORBreadcrumbRecorder recorder;
  // A refused role must leave the lists gathered so far as they were.
  EXPECT_EQ(behavior->GetRequestedBehavior(Role("FeatureResInit"), lists), E_FAIL);
  EXPECT_TRUE(recorder.Has(9090, "QORMfIntersEdgeAttrBehaviorExt::GetRequestedBehavior"));
  EXPECT_EQ(lists->Size(), 6 + functional);
}

}  // namespace
