// The initial feature of a stored selector on a real pad, and the common absorbing feature of a list.

#include <gtest/gtest.h>

#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Builder/Part.h"

namespace {

using GN = QORMfGNServices;

// A rectangle of 100 by 50 is padded by 20, so points with z = 20 lie on the top cap and points
// with y = 0 on a side face. The sketch is kept beside the pad because the tests tell the two
// apart as initial features.
class SelectorOnPad : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(100, 50));
    pad = part.Pad(sketch, 20);
    part.Update();
    // The scope is fetched after the update, which builds the pad's result. It is a plain pointer
    // into the naming data of the part, so it is of use only while the part lives.
    scope = GN::GetScope(pad.Spec(), nullptr, 0);
    ASSERT_TRUE(scope);
  }
  // Finds the face cell at the point and has the scope make a relimited-face selector for it. The
  // point must therefore lie on a face of the pad.
  QORReportSelect_var FaceSelector(const QORMathPoint& point) const {
    return QORReportSelect::GetSelect(scope, QORBaseUnknown_var(pad.FaceAt(point).cell),
                                      QORReportSelect::RelimitedFace);
  }
  QORINamingContext_var Context() const { return As<QORINamingContext>(pad.Spec()->GetFeatContainer()); }

  Workbench::Part part;
  // Starts on a null specification as a placeholder until SetUp assigns the real sketch.
  Workbench::Sketch sketch{QORISpecObject_var()};
  Workbench::Feature pad;
  QORBrpScope* scope = nullptr;
};

TEST_F(SelectorOnPad, OneGroupGivesTheEarliestFeatureItNames) {
  QORISpecObject_var feature;
  ASSERT_EQ(GN::GetInitialFeatureFromSelector(FaceSelector({50, 25, 20}).Get(), Context(), feature), S_OK);
  EXPECT_EQ(feature.Get(), pad.Spec().Get()) << "a cap is named by the pad alone";
  // A side face is made from a line of the sketch, which comes first.
  ASSERT_EQ(GN::GetInitialFeatureFromSelector(FaceSelector({50, 0, 10}).Get(), Context(), feature), S_OK);
  EXPECT_EQ(feature.Get(), sketch.Spec().Get());
}

TEST_F(SelectorOnPad, RefusesWhatItCannotReadWithItsBreadcrumbs) {
  QORBreadcrumbRecorder recorder;
  // Starts with a valid feature, so the null found after the refused call shows that the output is
  // cleared and no old answer is left.
  QORISpecObject_var feature = pad.Spec();
  EXPECT_EQ(GN::GetInitialFeatureFromSelector(nullptr, Context(), feature), E_FAIL);
  EXPECT_FALSE(feature);
  EXPECT_TRUE(recorder.Has(9101, "QORMfGNServices::GetInitialFeatureFromSelector erreur "));
  EXPECT_EQ(GN::GetInitialFeatureFromSelector(FaceSelector({50, 25, 20}).Get(), QORINamingContext_var(), feature),
            E_FAIL);
  // The null selector and the null context share one breadcrumb number, so after both calls it has
  // been left twice.
  EXPECT_EQ(recorder.Count(9101), 2);
}

TEST_F(SelectorOnPad, TheCommonAbsorbingFeatureOfOneIsItselfAndAnEmptyOrHollowListIsRefused) {
  QORListValQORISpecObject_var features;
  QORISpecObject_var common;
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(GN::GetCommonAbsorbingFeature(features, common), E_FAIL);
  EXPECT_TRUE(recorder.Has(9201, "QORMfGNServices::GetCommonAbsorbingFeature erreur "));
  // A null entry makes the whole list refused, even with a valid feature after it. It has its own
  // number, 9202, while the empty list gives 9201.
  features.Append(QORISpecObject_var());
  features.Append(pad.Spec());
  EXPECT_EQ(GN::GetCommonAbsorbingFeature(features, common), E_FAIL);
  EXPECT_TRUE(recorder.Has(9202));
  features.RemoveAll();
  // A single feature needs no search for an absorber: even the sketch, which absorbs nothing here,
  // comes back as itself.
  features.Append(sketch.Spec());
  ASSERT_EQ(GN::GetCommonAbsorbingFeature(features, common), S_OK);
  EXPECT_EQ(common.Get(), sketch.Spec().Get());
}

}  // namespace

namespace {

TEST(CommonAbsorbingFeature, IsTheFeatureThatAbsorbsTheOthersOrIsRefusedWhenNoneDoes) {
  Workbench::Part part;
  const auto pad = part.Pad(Workbench::Rectangle(100, 50), 20).Spec();
  const auto pocket = part.Pocket(part.NewSketch(Workbench::Rectangle(10, 10, 20, 20)), 5).Spec();
  // The new body comes before the second pad, so that pad lands outside the body that holds the
  // first pad and the pocket.
  part.NewBody();
  const auto otherPad = part.Pad(Workbench::Rectangle(200, 0, 210, 10), 5).Spec();
  QORISpecObject_var common;
  // Both orders are tried, so the answer cannot come from taking the first or the last entry of
  // the list.
  for (QORListValQORISpecObject_var features :
       {QORListValQORISpecObject_var{pad, pocket}, QORListValQORISpecObject_var{pocket, pad}}) {
    ASSERT_EQ(GN::GetCommonAbsorbingFeature(features, common), S_OK);
    EXPECT_EQ(common.Get(), pocket.Get()) << "the pocket absorbs the pad, in either order";
  }
  QORBreadcrumbRecorder recorder;
  QORListValQORISpecObject_var apart{pad, otherPad};
  // The output still holds the pocket from the loop above, so the null check that follows shows
  // that a failed search clears it.
  EXPECT_EQ(GN::GetCommonAbsorbingFeature(apart, common), E_FAIL);
  EXPECT_FALSE(common);
  EXPECT_TRUE(recorder.Has(9206, "QORMfGNServices::GetCommonAbsorbingFeature erreur "))
      << "pads of two bodies share no absorber";
}

}  // namespace
