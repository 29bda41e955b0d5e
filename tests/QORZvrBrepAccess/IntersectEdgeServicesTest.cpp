// Intersection-edge types, behaviour versions and version gates. The two gates read switches once a process,
// so each switch case is a test of its own.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <algorithm>
#include <vector>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Modeler/BRepFeatures/QORMfIntersectionEdgeVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QOREnvironment.h"
#include "Kivaform/QORZvrBrepAccess/QORMfIntersectEdgeServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

using IE = QORMfIntersectEdgeServices;

// Types run from -1 to 8, one step past each end of the 0..7 range used in the table, so values
// outside the range must answer 0 as well. Type 6 stands in no row, so all five predicates must
// refuse it, while 2 and 7 each stand in two rows: 7 is both simple and not propagated.
TEST(IntersectionEdgeTypes, EachPredicateHoldsForItsTypes) {
  const struct {
    const char* name;
    int (*predicate)(int);
    std::vector<int> types;
  } cases[] = {
      {"standard", &IE::IsThisIEStandard, {0}},
      {"continue C1", &IE::IsThisIEContinueC1, {1, 2}},
      {"functional", &IE::IsThisIEFunctional, {4, 5}},
      {"simple", &IE::IsThisIESimple, {2, 7}},
      {"not propagated", &IE::IsThisIENotPropagated, {3, 7}},
  };
  // A new type or predicate is covered by editing the table alone; the inner bounds must then
  // still reach one past the highest type.
  for (const auto& entry : cases)
    for (int type = -1; type <= 8; ++type) {
      // The expected answer comes from the row's list and is compared with exactly 1 or 0, so a
      // predicate that answered some other non-zero value would fail here.
      const bool expected = std::find(entry.types.begin(), entry.types.end(), type) != entry.types.end();
      EXPECT_EQ(entry.predicate(type), expected ? 1 : 0) << entry.name << " " << type;
    }
}

// The second argument can reverse the answer for the same type: type 0 is semantic with 0 and not
// with 1, and type 4 owns its initial edge with 0 and not with 1. Callers therefore have to pass
// the flag that goes with the edge and cannot decide from the type alone.
TEST(IntersectionEdgeTypes, SemanticAndOwningInitDependOnTheFlag) {
  EXPECT_EQ(IE::IsThisIESemantic(0, 0), 1);
  EXPECT_EQ(IE::IsThisIESemantic(0, 1), 0);
  EXPECT_EQ(IE::IsThisIESemantic(1, 1), 1);
  EXPECT_EQ(IE::IsThisIESemantic(3, 1), 1);
  EXPECT_EQ(IE::IsThisIESemantic(2, 0), 0);
  EXPECT_EQ(IE::IsThisOwningInit(4, 1), 0);
  EXPECT_EQ(IE::IsThisOwningInit(4, 0), 1);
  EXPECT_EQ(IE::IsThisOwningInit(5, 0), 1);
  EXPECT_EQ(IE::IsThisOwningInit(0, 0), 0);
  EXPECT_EQ(IE::IsThisOwningInit(6, 0), 0);
  for (int type : {1, 2, 3, 7}) EXPECT_EQ(IE::IsThisOwningInit(type, 1), 1) << type;
}

TEST(IntersectionEdgeVersions, AreNonZeroOrderedAndTheCurrentOneIsNamed) {
  const auto& named = MfIE_NamedVersions;
  for (int version : named) EXPECT_NE(version, 0);
  // These four are checked apart from the table, so the check holds whether or not the table lists
  // them.
  for (int version :
       {MfIE_Current, MfIE_Unknown, MfIE_MGN18_CorrectingNumeroIEVersion, MfIE_MGN18_CleanDefinitlyNumeroIEVersion})
    EXPECT_NE(version, 0);
  // The version gates tested below open from a given version, which makes sense only if the
  // numbers grow with the releases. The checks form separate chains: R20SP4HFAA up to R22SP4HFJJ,
  // then pairs within R25 and within R26.
  EXPECT_LT(MfIE_R20SP4HFAA, MfIE_R20SP4HFBB);
  EXPECT_LT(MfIE_R20SP4HFBB, MfIE_R20SP4HFCC);
  EXPECT_LT(MfIE_R20SP4HFCC, MfIE_R22SP4);
  EXPECT_LT(MfIE_R22SP4, MfIE_R22SP4HFCC);
  EXPECT_LT(MfIE_R22SP4HFCC, MfIE_R22SP4HFJJ);
  EXPECT_LT(MfIE_R25SP3, MfIE_R25SP4);
  EXPECT_LT(MfIE_R26SP3HFAA, MfIE_R26SP3HFBB);
  QORUnicodeString name;
  // A new current version that is not given a name in the conversion fails here.
  EXPECT_EQ(IE::FromMfIEVersionToQORUnicodeString(MfIE_Current, name), S_OK);
}

TEST(IntersectionEdgeVersions, NamesConvertBothWaysExactly) {
  int version = 0;
  // The variable starts at 0, which no named version equals, so a conversion that answered S_OK
  // without writing its result would be caught by the next check.
  EXPECT_EQ(IE::FromQORUnicodeStringToMfIEVersion(QORUnicodeString(L"MfIE_R26SP3HFBB"), version), S_OK);
  EXPECT_EQ(version, MfIE_R26SP3HFBB);
  QORUnicodeString name;
  EXPECT_EQ(IE::FromMfIEVersionToQORUnicodeString(MfIE_R20SP7, name), S_OK);
  EXPECT_EQ(name, QORUnicodeString(L"MfIE_R20SP7"));

  QORBreadcrumbRecorder recorder;
  // 77 is a marker: a failed conversion must leave the caller's variable as it was. The name
  // differs from the one accepted above in letter case alone, so the match is case-sensitive.
  version = 77;
  EXPECT_EQ(IE::FromQORUnicodeStringToMfIEVersion(QORUnicodeString(L"mfie_r26sp3hfbb"), version), E_FAIL);
  EXPECT_EQ(version, 77);
  EXPECT_TRUE(recorder.Has(1793, "QORMfIntersectEdgeServices::FromQORUnicodeStringToMfIEVersion version inconnue"));
  // The unknown version is non-zero like the others but has no name, so turning it into text fails
  // instead of giving a placeholder.
  EXPECT_EQ(IE::FromMfIEVersionToQORUnicodeString(MfIE_Unknown, name), E_FAIL);
  EXPECT_TRUE(recorder.Has(1793, "QORMfIntersectEdgeServices::FromMfIEVersionToQORUnicodeString version inconnue"));
}

TEST(IntersectionEdgeGates, OpenFromTheirVersion) {
  // Each gate is probed on both sides of its threshold: the neighbouring lower version must answer
  // 0 and the threshold version itself 1, so the bound is inclusive.
  EXPECT_EQ(IE::OKVersionBetterInitialFeature(MfIE_R25SP3), 0);
  EXPECT_EQ(IE::OKVersionBetterInitialFeature(MfIE_R25SP4), 1);
  EXPECT_EQ(IE::OKVersionGetBorderedFacesJJ(MfIE_R22SP4HFCC), 0);
  EXPECT_EQ(IE::OKVersionGetBorderedFacesJJ(MfIE_R22SP4HFJJ), 1);
  EXPECT_EQ(IE::OKVersionStockeConfig(MfIE_R26SP3HFAA), 0);
  EXPECT_EQ(IE::OKVersionStockeConfig(MfIE_R26SP3HFBB), 1);
  // Open on the CC hot fix of R20, closed on R22 itself, open again from R22's CC hot fix.
  EXPECT_EQ(IE::OKVersionManageOrientationCC(MfIE_R20SP4HFBB), 0);
  EXPECT_EQ(IE::OKVersionManageOrientationCC(MfIE_R20SP4HFCC), 1);
  EXPECT_EQ(IE::OKVersionManageOrientationCC(MfIE_R22SP4), 0);
  EXPECT_EQ(IE::OKVersionManageOrientationCC(MfIE_R22SP4HFCC), 1);
  EXPECT_EQ(IE::OKVersionManageOrientationCC(MfIE_R26SP3HFBB), 1);
}

TEST(IntersectionEdgeGates, OldOrientationHoldsForThreeVersionsByDefault) {
  QOR_TEST_IN_OWN_PROCESS();
  // The switch has to be set before the first call of the gate, because the value read then stays
  // for the rest of the process.
  QORSetEnv("SEMANTIC_EDGE_MANAGE_ORIENTATION", nullptr);
  // R20SP4HFBB and R22SP4 are also the versions for which the CC gate above answers 0, while the
  // two CC hot fixes close this gate and open that one. R18GA shows that an older version does not
  // count as old orientation by itself.
  for (int version : {MfIE_R20SP4HFAA, MfIE_R20SP4HFBB, MfIE_R22SP4})
    EXPECT_EQ(IE::OKVersionOldManageOrientationAA(version), 1);
  for (int version : {MfIE_R20SP4HFCC, MfIE_R22SP4HFCC, MfIE_R18GA})
    EXPECT_EQ(IE::OKVersionOldManageOrientationAA(version), 0);
}

TEST(IntersectionEdgeGates, OldOrientationHoldsForAllAtHundred) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("SEMANTIC_EDGE_MANAGE_ORIENTATION", "100");
  // R18GA and R22SP4HFCC answer 0 when the switch is absent, so a 1 here can come from the value
  // 100 alone.
  for (int version : {MfIE_R18GA, MfIE_R22SP4HFCC, MfIE_R26SP3HFBB})
    EXPECT_EQ(IE::OKVersionOldManageOrientationAA(version), 1);
}

TEST(IntersectionEdgeGates, ClosedContoursTranslateFromR25SP3) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("SEMANTIC_EDGE_CLOSED_TRANSLATEIFNEGATIVE", nullptr);
  // The hot fix JJ of R22SP4 is the last version tested below the threshold, and R25SP3 is the
  // first that opens.
  EXPECT_EQ(IE::OKVersionTranslateClosedContour(MfIE_R22SP4HFJJ), 0);
  EXPECT_EQ(IE::OKVersionTranslateClosedContour(MfIE_R25SP3), 1);
}

TEST(IntersectionEdgeGates, ClosedContoursNeverTranslateWhenSwitchedOff) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("SEMANTIC_EDGE_CLOSED_TRANSLATEIFNEGATIVE", "0");
  // R25SP3 answers 1 when the switch is absent, so the value 0 overrides the version.
  for (int version : {MfIE_R25SP3, MfIE_R26SP3HFBB}) EXPECT_EQ(IE::OKVersionTranslateClosedContour(version), 0);
}

namespace {

/// A block with a pocket in its top face: the rim edge of the pocket's wall, at (-10, 15, 20) of the
/// sketch, is a plain edge of two faces, not a branch of a tangent chain.
class MayUseIntersectionEdge : public ::testing::Test {
 protected:
  // The block spans x 0..100, y 0..50, z 0..20. The pocket's rectangle runs from (-10, 10) to (20,
  // 20) and is 5 deep, so it cuts through the side face at x = 0 and its floor lies at z = 20 - 5
  // = 15. The pad is updated before its top face is picked to carry the sketch.
  void SetUp() override {
    pad = part.Pad(Workbench::Rectangle(100, 50), 20);
    part.Update();
    pocket = part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(-10, 10, 20, 20)), 5);
    part.Update();
  }
  Workbench::Part part;
  Workbench::Feature pad, pocket;
};

TEST_F(MayUseIntersectionEdge, APlainEdgeBecomesOneOnlyForATangentFeaturizationOfAWholeEdge) {
  // The point (0, 15, 15) is the middle of the edge where the pocket's floor meets the side face x
  // = 0. The cell is decoded in the pocket's own naming scope and then asked for its edge
  // interface, which would be null for a face.
  const QORIREdge_var edge = As<QORIREdge>(QORBRepDecode(As<QORCell>(pocket.EdgeAt({0, 15, 15}).cell),
                                                         QORMfGNServices::GetScope(pocket.Spec(), nullptr, 0)));
  ASSERT_TRUE(edge);
  // The tangent bit by itself is what allows the change. Adding the sub-element bit cancels it,
  // and neither the plain intersection bit nor an empty mode is enough.
  const struct {
    std::uint32_t mode;
    int expected;
  } cases[] = {
      {MfFeaturizeC1Intersection, 1},
      {MfFeaturizeC1Intersection | MfFeaturizeSubElement, 0},
      {MfFeaturizeIntersection, 0},
      {MfFeaturizeSubElement, 0},
      {0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(IE::MayUseIntersectionEdge(edge, c.mode), c.expected) << c.mode;

  // The recorder is created after the table has run, so the breadcrumb found below belongs to the
  // call with the null edge, which is answered with 0 and not raised.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(IE::MayUseIntersectionEdge(QORIREdge_var(), MfFeaturizeC1Intersection), 0);
  EXPECT_TRUE(recorder.Has(9001, "QORMfIntersectEdgeServices::MayUseIntersectionEdge erreur"));
}

}  // namespace
