// Comparison, solvability and resolution queries of B-rep features on a real plate: features naming one
// face are the same whatever selector they keep, a gone face is not solvable, a resolution without scope
// raises, and a resolution with parameters that cannot hold leaves empty outputs and its breadcrumb.

#include <gtest/gtest.h>

#include "Support/QORTestRaised.h"

#include "Host/Features/QORFeatCont.h"
#include "Host/Features/QORSpecStartUps.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/StartUps/QORMfStartUpNames.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Workbench/Builder/Part.h"
#include "tests/Naming/NamingPart.h"
#include "tests/QORZvrBrepAccess/PlateReferences.h"

namespace {

using QORTestSupport::RaisedBy;

constexpr char kWithParameters[] = "Erreur QORMfBRep::ResolveBRepWithParameters;";

class MfBRepComparison : public PlateReferences {
 protected:
  QORReportSelect_var Right() { return part_.Select(pad_, QORReportSelect::RelimitedFace, 2, 100, 25, 10); }
};

}  // namespace

TEST_F(MfBRepComparison, FeaturesNamingOneFaceAreTheSameAndOthersAreNot) {
  QORMfBRep& top = Reference(MfRSUR, Top());
  QORMfBRep& again = Reference(MfRSUR, Top());
  QORMfBRep& right = Reference(MfRSUR, Right());
  EXPECT_EQ(top.IsSame(features_[2]), 1);
  EXPECT_EQ(again.IsSameBRepFeature(features_[1]), 1);
  EXPECT_EQ(top.IsSame(features_[3]), 0);
  EXPECT_EQ(right.IsSameBRepFeature(features_[1]), 0);
  // A handle that is neither a B-rep feature nor an access, and an empty one.
  EXPECT_EQ(top.IsSame(container_), 0);
  EXPECT_EQ(top.IsSameBRepFeature(QORISpecObject_var()), 0);
  // The selector of the face itself.
  EXPECT_EQ(top.IsSameSelector(Top().Get()), 1);
  EXPECT_EQ(top.IsSameSelector(Right().Get()), 0);
}

TEST(MfBRepCachedSelector, ComparingWithItsCachedSelectorGivesBackTheReferenceItTook) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const auto reference = part.Reference(pad.FaceAt({50, 25, 20}));
  part.Update();
  auto* top = dynamic_cast<QORMfBRep*>(As<QORIMfBRep>(reference.Spec()).Get());
  ASSERT_NE(top, nullptr);
  QORReportSelect* cached = top->GetCacheCurrentSelector();
  ASSERT_NE(cached, nullptr) << "the build kept the selector it resolved with";
  const auto before = cached->GetReferenceCount();
  EXPECT_EQ(top->IsSameSelector(cached), 1);
  EXPECT_EQ(cached->GetReferenceCount(), before);
}

TEST_F(MfBRepComparison, AFeatureSharingTheSpecLabelIsTheSameWithoutComparingSelectors) {
  QORMfBRep& top = Reference(MfRSUR, Top());
  QORMfBRep& other = Reference(MfRSUR, Right());
  other.SetSpecLabel(top.GetSpecLabel());
  EXPECT_EQ(other.IsSameBRepFeature(features_[1]), 1);
}

TEST_F(MfBRepComparison, SolvabilityFollowsTheFaceAndANullScopeIsNotSolvable) {
  QORMfBRep& right = Reference(MfRSUR, Right());
  EXPECT_EQ(right.IsSolvableInScope(pad_, 0), 1);
  EXPECT_EQ(right.IsSolvableInScope(nullptr, 0), 0);
  QORBrpScope* trimmed = part_.Cut(3, pad_, 90, -1, -1, 101, 51, 21);
  EXPECT_EQ(right.IsSolvableInScope(trimmed, 0), 0);
  // Without support there is no resolution scope to solve in.
  EXPECT_EQ(right.IsSolvableInContext(QORBaseUnknown_var()), 0);
}

TEST_F(MfBRepComparison, ResolutionGivesTheFaceAndRaisesWithoutScope) {
  QORMfBRep& top = Reference(MfRSUR, Top());
  QORListValQORBaseUnknown_var cells;
  EXPECT_EQ(top.Resolve(pad_, cells, 0), 1);
  ASSERT_EQ(cells.Size(), 1);
  EXPECT_EQ(cells[1].Get(), part_.CellAt(pad_, 2, 50, 25, 20));
  EXPECT_EQ(RaisedBy([&] { top.Resolve(static_cast<QORBrpScope*>(nullptr), cells, 0); }).text, L"scope");
}

TEST_F(MfBRepComparison, ResolutionForAFeatureWithoutResolutionScopeGivesNothing) {
  QORMfBRep& top = Reference(MfRSUR, Top());
  ASSERT_FALSE(top.GetResolutionScope(QORBaseUnknown_var()));
  QORListValQORBaseUnknown_var cells;
  EXPECT_EQ(top.Resolve(QORBaseUnknown_var(), cells, 0), 0);
  EXPECT_EQ(cells.Size(), 0);
  // Its own cells asked with parameters are then none, with a count of 0.
  QORRawCollint counts;
  EXPECT_EQ(top.ResolveBRepWithParameters(QORBaseUnknown_var(), -1, 2, 2, 1, cells, counts), S_OK);
  EXPECT_EQ(cells.Size(), 0);
  EXPECT_EQ(counts, QORRawCollint{0});
}

TEST_F(MfBRepComparison, AResolutionWithParametersThatCannotHoldLeavesEmptyOutputs) {
  QORMfBRep& top = Reference(MfRSUR, Top());
  const int otherFond = top.IsMultiFond() ? 0 : 1;
  struct Case {
    int fondMode;
    int modeFlag;
    int code;
  };
  // A fond mode other than the feature's; a selector resolution without resolution scope.
  const Case cases[] = {{otherFond, 1, 8002}, {2, 0, 8008}};
  for (const Case& refused : cases) {
    QORListValQORBaseUnknown_var cells;
    cells.Append(container_);
    QORRawCollint counts{7};
    QORBreadcrumbRecorder crumbs;
    EXPECT_EQ(
        top.ResolveBRepWithParameters(QORBaseUnknown_var(), -1, refused.fondMode, 2, refused.modeFlag, cells, counts),
        E_FAIL)
        << refused.code;
    EXPECT_TRUE(crumbs.Has(refused.code, kWithParameters)) << refused.code;
    EXPECT_TRUE(cells.IsEmpty()) << refused.code;
    EXPECT_TRUE(counts.IsEmpty()) << refused.code;
  }
}

TEST_F(MfBRepComparison, EachKindNamesItself) {
  const struct {
    const char* kind;
    const wchar_t* name;
  } kinds[] = {{MfRSUR, L"RSur"}, {MfFSUR, L"FSur"}, {MfREDGE, L"REdge"}, {MfFEDGE, L"FEdge"}};
  for (const auto& kind : kinds) {
    QORUnicodeString name;
    Reference(kind.kind, Top()).GetBRepFeatureType(name);
    EXPECT_EQ(name, QORUnicodeString(kind.name)) << kind.kind;
  }
}
