// The services around the definition of intersection edges, on a block with a pocket cut into its side:
// the intersection that defines a selected edge, the specific featurization of tangent and single edges,
// the borders of splits, the copy of behaviour parameters, and the semantic context of a replace.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdlib>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Frame/QORLevels.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/StartUps/QORKeySetKivo.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessForReplace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectionEdge.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestCells.h"

namespace {

using QORTestSupport::LieAt;

using IE = QORMfIntersectEdgeServices;
using Edge = QORIMfIntersectionEdge;

/// Where the pocket, 5 deep over y 10..20 and open on the block's side x = 0, meets the block.
const std::vector<QORMathPoint> kPocketMeetsBlock{{0, 15, 15},  {0, 10, 17.5}, {0, 20, 17.5},
                                                  {20, 15, 20}, {10, 10, 20},  {10, 20, 20}};

// The tests call the services directly on edges featurized from one pocket. Access decodes an edge
// of the pocket's result, MakeEdge turns the floor edge into an intersection edge of a chosen
// type, and Implementation opens the class behind it to set what its interface does not offer.
// MakeFeature supplies features known only by their start-up, to stand as operands.
class IntersectEdgeDefinitionServices : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    // The rectangle starts at x = -10, outside the block, so the cut opens the side at x = 0. What
    // remains is a pocket over x 0..20, y 10..20 and z 15..20, whose floor meets that side in the
    // edge around (0, 15, 15).
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
    // MakeEdge looks up "References" by name, and this is the only reference the fixture makes
    // before that.
    part.Reference(pad.FaceAt({50, 25, 0}));
  }
  /// The pocket's result, the geometrical element whose scope holds its edges.
  QORISpecObject_var Result() const {
    // The result is read from the pocket's attribute by key, as a feature of its own apart from
    // the pocket.
    const auto access = As<QORISpecAttrAccess>(pocket.Spec());
    return access->GetSpecObject(access->GetAttrKey("ResultOUT"));
  }
  QORBrpScope* PocketScope() const { return QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0); }
  /// The access of the pocket's edge at the point, in the pocket's result.
  QORIBRepAccess_var Access(const QORMathPoint& point) const {
    // The cell comes from the pocket's result and is decoded in the pocket's scope; the two have
    // to go together.
    return QORBRepDecode(As<QORCell>(pocket.EdgeAt(point).cell), PocketScope());
  }
  /// An intersection edge featurized from the pocket's floor edge on the block's side, of the given type.
  QORISpecObject_var MakeEdge(int type = Edge::IntersectionEdge) {
    const auto factory = As<QORIMfBRepFactory>(part.PartFeature()->GetFeatContainer());
    QORIMfBRep_var made;
    factory->CreateMfIntersectionEdge(made, Access({0, 15, 15}), MfFeaturizeIntersection, pocket.Spec());
    const auto feature = made ? As<QORISpecObject>(made) : QORISpecObject_var();
    // An edge that was not made is returned empty before anything is asked of it.
    if (!feature) return feature;
    As<QORIDescendants>(part.Find("References").Spec())->Append(feature);
    // The type is set only after the factory has made a plain intersection edge, so it changes how
    // the services treat the edge and not how it was featurized.
    Implementation(feature).SetIntersectionEdgeType(type);
    return feature;
  }
  // The feature must be an intersection edge, as the cast is dereferenced without a check.
  static QORMfIntersectionEdge& Implementation(const QORISpecObject_var& edge) {
    return *dynamic_cast<QORMfIntersectionEdge*>(As<QORIMfPrivIntersectionEdge>(edge).Get());
  }
  /// A bare feature of the start-up, in the part's container.
  QORISpecObject_var MakeFeature(const char* startUpName) {
    // Such a feature is instantiated only; it is not placed among the references and has no
    // inputs.
    const auto container = part.PartFeature()->GetFeatContainer();
    const auto startUp = FindStartUp("QORISpecObject", startUpName, startUpName, container);
    return startUp->Instanciate(QORUnicodeString(startUpName), container, 0);
  }

  Workbench::Part part;
  Workbench::Feature pad, pocket;
};

// No access is given, so the edges are worked out from the pocket as operand and its result alone.
// The expected six are those lying on the block's own faces; edges between the pocket's walls and
// its floor do not count.
TEST_F(IntersectEdgeDefinitionServices, TheOperandAloneDefinesTheEdgesItGenerated) {
  QORListValQORISpecObject_var operands{pocket.Spec()};
  QORISpecObject_var feature = Result();
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  // Starts at a value the service does not answer, so that the 1 below must have been written.
  int found = -1;
  ASSERT_EQ(IE::GetIntersectionEdgeInformation({}, operands, feature, MfFeaturizeIntersection, MfIE_Current, cells,
                                               orientations, found),
            S_OK);
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(LieAt(cells, kPocketMeetsBlock));
  // The two lists run side by side, one orientation of 1 or -1 for each cell.
  ASSERT_EQ(orientations.Size(), cells.Size());
  for (const int orientation : orientations) EXPECT_EQ(std::abs(orientation), 1);
}

TEST_F(IntersectEdgeDefinitionServices, AnEdgeWithoutOperandsGivesItsOwnFeatureAsTheOperand) {
  // Left empty on purpose: the service has to find the operand from the access and add it.
  QORListValQORISpecObject_var operands;
  QORISpecObject_var feature;
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  int found = -1;
  for (const int version : {MfIE_Current, MfIE_R25SP3}) {
    // The call before has filled the list, so without emptying it the second version would start
    // with an operand and test another case.
    operands.RemoveAll();
    feature = Result();
    ASSERT_EQ(IE::GetIntersectionEdgeInformation(Access({0, 15, 15}), operands, feature, MfFeaturizeIntersection,
                                                 version, cells, orientations, found),
              S_OK)
        << version;
    EXPECT_EQ(found, 1);
    ASSERT_EQ(operands.Size(), 1);
    EXPECT_EQ(operands[1], pocket.Spec()) << version;
    EXPECT_TRUE(LieAt(cells, kPocketMeetsBlock)) << version;
  }
}

TEST_F(IntersectEdgeDefinitionServices, ADefinitionThatCannotBeWorkedOutFailsWithItsCode) {
  QORBreadcrumbRecorder recorder;
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  int found = -1;
  QORListValQORISpecObject_var none;
  QORISpecObject_var feature;
  // No access, no operand and no feature leave nothing to work from. The count, -1 before the
  // call, is set to 0 even though it fails.
  EXPECT_EQ(IE::GetIntersectionEdgeInformation({}, none, feature, MfFeaturizeIntersection, MfIE_Current, cells,
                                               orientations, found),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, "QORMfIntersectEdgeServices::GetIntersectionEdgeInformation"));
  EXPECT_EQ(found, 0);

  // A feature that has no naming scope of its own.
  QORListValQORISpecObject_var operands{pocket.Spec()};
  feature = MakeFeature("GNExtendedLabel");
  EXPECT_EQ(IE::GetIntersectionEdgeInformation({}, operands, feature, MfFeaturizeIntersection, MfIE_Current, cells,
                                               orientations, found),
            E_FAIL);
  EXPECT_TRUE(recorder.Has(9111));
  // Neither failure has put a cell into the list.
  EXPECT_TRUE(cells.IsEmpty());
}

TEST_F(IntersectEdgeDefinitionServices, AReplaceCarriesTheSemanticOrientationOntoTheReplacingAccess) {
  // The second pocket lies apart at x 60..70, so the first one's edge at (0, 15, 15) is unchanged
  // in the later result. The same edge can then be decoded in two scopes, once as the old access
  // and once as the replacing one.
  const auto later = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(60, 10, 70, 20)), 5);
  part.Update();
  const QORIBRepAccess_var old = Access({0, 15, 15});
  const QORIBRepAccess_var replacing =
      QORBRepDecode(As<QORCell>(later.EdgeAt({0, 15, 15}).cell), QORMfGNServices::GetScope(later.Spec(), nullptr, 0));
  // The transfer needs two distinct accesses; with one and the same, the flags read below would
  // prove nothing.
  ASSERT_NE(old, replacing);
  const auto oldFlags = As<QORIBRepAccessForReplace>(old);
  const auto newFlags = As<QORIBRepAccessForReplace>(replacing);
  const auto edge = MakeEdge();
  int orientation = 0;
  auto& implementation = Implementation(edge);
  // Hands the context on from an edge or an access and returns the code it leaves on the replacing
  // access. Without comparison the code is twice the orientation: 1 gives 2, -1 gives -2 and a
  // former code of 5 gives 10.
  const auto transfer = [&](const QORBaseUnknown_var& from, unsigned char compare) {
    EXPECT_EQ(IE::TransferSemanticContext(from.Get(), replacing.Get(), compare), S_OK);
    return newFlags->GetFirstFlag();
  };
  QORBreadcrumbRecorder recorder;
  // An intersection edge without a stored orientation counts as 1; a stored -1 stays as it is.
  EXPECT_EQ(transfer(edge, 0), 2);
  EXPECT_TRUE(recorder.Has(2, "QORMfIntersectEdgeServices::TransferSemanticContext effectif"));
  orientation = -1;
  // With 2 as its first argument the method stores the value. It takes it by reference, hence the
  // variable.
  ASSERT_EQ(implementation.ManagePropertyOneSemanticOrientation(2, orientation), S_OK);
  EXPECT_EQ(transfer(edge, 0), -2);
  // Compared: the negative orientation counts 2, and the edge, no access, compares with nothing.
  EXPECT_EQ(transfer(edge, 1), 6);

  // An access hands on the code a former replace left on it; compared with the same edge of the later
  // result, it runs the same way.
  oldFlags->SetFirstFlag(5);
  EXPECT_EQ(transfer(old, 0), 10);
  // With comparison the code is a multiple of 3. The former code 5 plus 10 for running the same
  // way gives 45, where the edge above had 2 plus nothing and gave 6.
  EXPECT_EQ(transfer(old, 1), 3 * (5 + 10));
  // No context to hand on: the replacing access is emptied and nothing else happens.
  oldFlags->SetFirstFlag(0);
  // The earlier transfers left breadcrumbs, which would hide that this one leaves none.
  recorder.Clear();
  EXPECT_EQ(transfer(old, 1), 0);
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
  EXPECT_EQ(newFlags->GetSecondFlag(), 1) << "the second flag keeps the mark of the former code";
  // Emptying with 1 also takes the mark off the second flag, which the transfer without context
  // had left standing.
  EXPECT_EQ(IE::VidangeSemanticContext(replacing, 1), S_OK);
  EXPECT_EQ(newFlags->GetSecondFlag(), 0);
}

TEST_F(IntersectEdgeDefinitionServices, OnlyASemanticEdgeWithoutOrientationIsComputedAgain) {
  // The edge has no stored orientation yet, which is the one state in which the service announces
  // a computation.
  const auto edge = MakeEdge();
  QORBreadcrumbRecorder recorder;
  // An empty feature is passed on as an empty interface handle, so that the service itself answers
  // for it.
  const auto update = [&](const QORISpecObject_var& feature) {
    return IE::UpdateSemanticOrientationIfNeeded(feature ? As<QORIMfIntersectionEdge>(feature)
                                                         : QORIMfIntersectionEdge_var());
  };
  EXPECT_EQ(update(edge), S_OK);
  EXPECT_TRUE(recorder.Has(-98765, "QORMfIntersectEdgeServices::UpdateSemanticOrientationIfNeeded will be done"));
  // Breadcrumb -98765 from the first call would otherwise still be found after the second.
  recorder.Clear();
  int orientation = 1;
  // Once an orientation is stored, the same call on the same edge succeeds without computing.
  ASSERT_EQ(Implementation(edge).ManagePropertyOneSemanticOrientation(2, orientation), S_OK);
  EXPECT_EQ(update(edge), S_OK);
  EXPECT_FALSE(recorder.Has(-98765));
  // A simple C1 edge is not semantic: nothing to do either.
  const auto simple = MakeEdge(Edge::TgtEdge);
  EXPECT_EQ(update(simple), S_OK);
  EXPECT_FALSE(recorder.Has(-98765));
  EXPECT_EQ(update({}), E_FAIL);
  EXPECT_TRUE(recorder.Has(9201, "QORMfIntersectEdgeServices::UpdateSemanticOrientationIfNeeded"));
}

TEST_F(IntersectEdgeDefinitionServices, AnEdgeBordersASplitWhenItsOneOperandIsASplit) {
  const auto edge = MakeEdge();
  const auto access = As<QORISpecAttrAccess>(edge);
  const auto key = QORKeySetKivo::GetKeyFeatureIntersectionEdgeFirstOperand(access);
  // The attribute is unset first, because setting adds to what it holds and an operand of the case
  // before would remain. An empty list simply leaves it without operands.
  const auto setFirst = [&](const QORListValQORISpecObject_var& operands) {
    access->UnsetAttributeValue(key);
    for (const auto& operand : operands) access->SetSpecObject(key, operand.Get(), 0);
  };
  const auto answer = [&] { return IE::IsAreteBordSplit(As<QORIMfIntersectionEdge>(edge)); };
  setFirst({MakeFeature("WFSSplit")});
  // The answer for a border is 2, not 1, so a comparison with 1 would miss it.
  EXPECT_EQ(answer(), 2);
  setFirst({pocket.Spec()});
  EXPECT_EQ(answer(), 0);
  QORBreadcrumbRecorder recorder;
  setFirst({});
  // An edge without operands gets the same 0 as one whose operand is no split; only breadcrumb 540
  // tells the two apart.
  EXPECT_EQ(answer(), 0);
  EXPECT_TRUE(recorder.Has(540, "QORMfIntersectEdgeServices::IsAreteBordSplit erreur"));
  // Another resolution mode is no split's border, whatever its operands.
  setFirst({MakeFeature("WFSSplit")});
  // The operand is a split again, so the 0 that follows can come only from the resolution mode.
  Implementation(edge).SetIntersectionResolveMode(Edge::ListAgainstCurrent, QORBaseUnknown_var());
  recorder.Clear();
  EXPECT_EQ(answer(), 0);
  EXPECT_TRUE(recorder.Breadcrumbs().empty());
  EXPECT_EQ(IE::IsAreteBordSplit({}), 0);
  // An empty edge is answered with 0 as well, with a breadcrumb of its own.
  EXPECT_TRUE(recorder.Has(500));
}

TEST_F(IntersectEdgeDefinitionServices, ParametersAreCopiedOnlyWhileTheSwitchAllowsIt) {
  // The environment belongs to the whole process, so a value set here would reach the other tests.
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("SEMANTIC_EDGE_MAKESAMEIEPARAMETERS", nullptr);
  const auto from = MakeEdge(), to = MakeEdge();
  ASSERT_EQ(Implementation(from).SetTangentPropagationMode(Edge::MfTangentPropagationMode_Fillet), S_OK);
  // S_FALSE is a success code: a caller that checks only for failure does not notice that nothing
  // was copied.
  EXPECT_EQ(IE::MakeSameIEParameters(from, to, 0), S_FALSE);
  // 9 is no expected mode, so the 0 read below is what the target really holds, and not the fillet
  // mode of the source.
  unsigned tangent = 9;
  Implementation(to).GetTangentPropagationMode(tangent);
  EXPECT_EQ(tangent, 0u);
}

TEST_F(IntersectEdgeDefinitionServices, TheAskedParametersAreCopiedOntoTheOtherEdge) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("SEMANTIC_EDGE_MAKESAMEIEPARAMETERS", "1");
  const auto from = MakeEdge();
  ASSERT_EQ(Implementation(from).SetTangentPropagationMode(Edge::MfTangentPropagationMode_Fillet), S_OK);
  ASSERT_EQ(Implementation(from).SetIntersEdgeVersion(MfIE_R22SP4, 0), S_OK);
  // The first number chooses what is copied: 2 the tangent propagation, 1 the version, 0 both. The
  // breadcrumbs follow the same split, -10 and -1 for the single parameters and -11, their sum,
  // for the two together.
  const struct {
    int what;
    int breadcrumb;
    unsigned tangent;
    int version;
  } cases[] = {{2, -10, 1, MfIE_Current}, {1, -1, 0, MfIE_R22SP4}, {0, -11, 1, MfIE_R22SP4}};
  for (const auto& c : cases) {
    // Each case gets a new target, so a parameter copied by the case before cannot pass for one
    // copied now.
    const auto to = MakeEdge();
    // The target starts on the current version and the source on MfIE_R22SP4, so the version read
    // afterwards tells whether it was copied.
    ASSERT_EQ(Implementation(to).SetIntersEdgeVersion(MfIE_Current, 0), S_OK);
    QORBreadcrumbRecorder recorder;
    EXPECT_EQ(IE::MakeSameIEParameters(from, to, c.what), S_OK);
    EXPECT_TRUE(recorder.Has(c.breadcrumb, "QORMfIntersectEdgeServices::MakeSameIEParameters effectif")) << c.what;
    unsigned tangent = 9;
    int version = 0;
    Implementation(to).GetTangentPropagationMode(tangent);
    Implementation(to).GetIntersEdgeVersion(version);
    EXPECT_EQ(tangent, c.tangent) << c.what;
    EXPECT_EQ(version, c.version) << c.what;
  }
  QORBreadcrumbRecorder recorder;
  // The pocket is no intersection edge, so there is nothing to copy onto and the call fails,
  // although the switch is on.
  EXPECT_EQ(IE::MakeSameIEParameters(from, pocket.Spec(), 0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9101, "QORMfIntersectEdgeServices::MakeSameIEParameters"));
}

TEST_F(IntersectEdgeDefinitionServices, OnlyAssembliesAndTrimsTakeSeveralOperands) {
  const auto assemble = MakeFeature("WFSAssemble");
  const auto access = Access({0, 15, 15});
  // Feature, access and mode decide together. An assembly with an access takes several operands in
  // either intersection mode, also with the sub-element mode added, but not in that mode alone.
  // Without an access only the plain intersection mode does. The pocket and the empty feature
  // never do.
  const struct {
    QORISpecObject_var feature;
    bool withAccess;
    std::uint32_t mode;
    int expected;
  } cases[] = {
      {assemble, true, MfFeaturizeIntersection, 1},
      {assemble, true, MfFeaturizeC1Intersection, 1},
      {assemble, true, MfFeaturizeIntersection | MfFeaturizeSubElement, 1},
      {assemble, true, MfFeaturizeSubElement, 0},
      {assemble, false, MfFeaturizeIntersection, 1},
      {assemble, false, MfFeaturizeC1Intersection, 0},
      {MakeFeature("WFSTrim"), true, MfFeaturizeIntersection, 1},
      {pocket.Spec(), true, MfFeaturizeC1Intersection, 0},
      {QORISpecObject_var(), true, MfFeaturizeC1Intersection, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IE::TraiterMultiOperandes(c.feature, c.withAccess ? access : QORIBRepAccess_var(), c.mode), c.expected)
        << c.mode << " " << c.withAccess;
  // The pocket is asked again only for its breadcrumbs: two are left in one call, one for the
  // plain intersection mode and one for the kind of feature.
  QORBreadcrumbRecorder recorder;
  IE::TraiterMultiOperandes(pocket.Spec(), access, MfFeaturizeIntersection);
  EXPECT_TRUE(recorder.Has(-1274, "QORMfIntersectEdgeServices::TraiterMultiOperandes IE std mit edge"));
  EXPECT_TRUE(recorder.Has(-987, "QORMfIntersectEdgeServices::TraiterMultiOperandes feature kivapa...pour le moment"));
  // Without the level of C1 branches nothing is taken as several operands.
  QORScopedLevel level("IRD_C1BRANCH", 0);
  // The same call answers 1 in the table above; the level set to 0 until the end of the test is
  // all that differs.
  EXPECT_EQ(IE::TraiterMultiOperandes(assemble, access, MfFeaturizeC1Intersection), 0);
}

TEST_F(IntersectEdgeDefinitionServices, TangentAndSingleEdgesAreFeaturizedOnTheirSupport) {
  const auto access = Access({0, 15, 15});
  // For these three types the service makes the feature itself: it answers 1 and hands back a
  // B-rep feature in the result.
  for (const int type : {Edge::TgtIntersEdge, Edge::NotPropagEdge, Edge::SngEdge}) {
    QORBaseUnknown_var result;
    EXPECT_EQ(IE::NeedSpecificProcess(MakeEdge(type), access, result), 1) << type;
    EXPECT_TRUE(As<QORIMfBRep>(result)) << type;
  }
  // The result starts out holding the pocket, so finding it empty shows that the service clears it
  // even when it answers 0.
  QORBaseUnknown_var result = pocket.Spec();
  EXPECT_EQ(IE::NeedSpecificProcess(MakeEdge(), access, result), 0);
  EXPECT_FALSE(result);
  // The type alone is not enough: without an access there is nothing to featurize.
  EXPECT_EQ(IE::NeedSpecificProcess(MakeEdge(Edge::TgtIntersEdge), {}, result), 0);
  QORScopedLevel level("IRD_C1BRANCH", 0);
  // The type and the access are those that gave 1 in the loop, so the 0 comes from the level being
  // off.
  EXPECT_EQ(IE::NeedSpecificProcess(MakeEdge(Edge::TgtIntersEdge), access, result), 0);
}

}  // namespace
