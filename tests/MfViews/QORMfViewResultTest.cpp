// What features show per view: the solid of a pad, a wireframe point and a sketch of a workbench part, asked for
// their shape, result, symbol and cells in the three geometry views and in views that are none of them.

#include <gtest/gtest.h>

#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Visualization/QORViews.h"
#include "Workbench/Builder/Part.h"

using Workbench::Part;

namespace {

// Checks what a pad's solid, a wireframe point and a sketch show when asked by view name. The
// fixture builds all three in one part and updates it before each test, which then goes through
// view names and compares shape, result, symbol or cells. The solid shows in the default 3D and
// simulation views, the point in the unfolded view as well, and the sketch under every name tried.
// The last test expects the naming services to give the same answers for the point and the solid.
class ViewResults : public ::testing::Test {
 protected:
  void SetUp() override {
    sketch = part.NewSketch(Workbench::Rectangle(0, 0, 100, 50)).Spec();
    pad = part.Pad(Workbench::Sketch(sketch), 20).Spec();
    solid = As<QORIShapeFeatureBody>(pad)->GetResultOUT();
    part.NewGeometricalSet();
    point = part.Point({10, 20, 30}).Spec();
    part.Update();
  }
  static QORIMfViewResult_var ResultOf(const QORISpecObject_var& feature) {
    const auto result = As<QORIMfViewResult>(feature);
    EXPECT_TRUE(result) << "every geometrical element and sketch answers per view";
    return result;
  }

  Part part;
  /// The pad's solid: the geometrical element that its shape body designates.
  QORISpecObject_var sketch, pad, solid, point;
};

// An empty name, an unknown one and a lower-case spelling: view names are matched exactly, case
// included.
const QORUnicodeString kOtherViews[] = {L"", L"Other", L"mfdefault3dview"};

TEST_F(ViewResults, ASolidShowsItsShapeBodysResultInThe3DViewsAndNothingUnfolded) {
  ASSERT_TRUE(solid);
  const auto views = ResultOf(solid);
  for (const auto& view : {MfDefault3DView, MfViewForSimulation}) {
    EXPECT_EQ(views->GetShapeInView(view), solid);
    EXPECT_EQ(views->GetResultInView(view), solid) << "a solid's shape body designates the solid itself";
  }
  EXPECT_FALSE(views->GetShapeInView(MfUnfoldedView));
  EXPECT_FALSE(views->GetResultInView(MfUnfoldedView));
  for (const auto& view : kOtherViews) {
    EXPECT_FALSE(views->GetShapeInView(view));
    EXPECT_FALSE(views->GetResultInView(view));
  }
  EXPECT_FALSE(views->GetSymbolInView(MfDefault3DView));
}

TEST_F(ViewResults, AWireframeFeatureIsItsOwnShapeAndResultInEveryGeometryView) {
  const auto views = ResultOf(point);
  for (const auto& view : {MfDefault3DView, MfUnfoldedView, MfViewForSimulation}) {
    EXPECT_EQ(views->GetShapeInView(view), point);
    EXPECT_EQ(views->GetResultInView(view), point);
    EXPECT_FALSE(views->GetSymbolInView(view));
  }
  for (const auto& view : kOtherViews) {
    EXPECT_FALSE(views->GetShapeInView(view));
    EXPECT_FALSE(views->GetResultInView(view));
  }
}

TEST_F(ViewResults, CellsComeOnlyInThe3DAndUnfoldedViewsForAnObjectThatDesignatesThem) {
  const auto views = ResultOf(solid);
  const QORBaseUnknown_var element(As<QORIGeometricalElement>(solid));
  ASSERT_TRUE(element);
  QORListValQORBaseUnknown_var cells;
  for (const auto& view : {MfDefault3DView, MfUnfoldedView}) {
    // Emptied before each call, so that a filled list proves this view gave cells and not the one
    // before.
    cells.RemoveAll();
    EXPECT_EQ(views->GetCellsInView(element, cells, view), S_OK);
    EXPECT_FALSE(cells.IsEmpty());
  }
  // The list is still full from the unfolded view when this loop starts, so finding it empty shows
  // that the failing call cleared it. The simulation view shows the solid's shape but gives no
  // cells.
  for (const auto& view : {MfViewForSimulation, QORUnicodeString(L""), QORUnicodeString(L"Other")}) {
    EXPECT_EQ(views->GetCellsInView(element, cells, view), E_FAIL);
    EXPECT_TRUE(cells.IsEmpty()) << "the list is emptied before the view is checked";
  }
  // The view is an accepted one here, so the failure comes from the null element alone.
  EXPECT_EQ(views->GetCellsInView(QORBaseUnknown_var(), cells, MfDefault3DView), E_FAIL);
  // A sketch is neither a geometrical element nor an access.
  EXPECT_EQ(views->GetCellsInView(QORBaseUnknown_var(sketch), cells, MfDefault3DView), E_FAIL);
}

TEST_F(ViewResults, ASketchShowsItselfInEveryViewAndNeverGivesCells) {
  const auto views = ResultOf(sketch);
  // Unlike the solid and the point, the sketch does not check the name: even an empty or unknown
  // view gets the sketch itself.
  for (const auto& view :
       {MfDefault3DView, MfUnfoldedView, MfViewForSimulation, QORUnicodeString(L""), QORUnicodeString(L"Other")}) {
    EXPECT_EQ(views->GetShapeInView(view), sketch);
    EXPECT_EQ(views->GetResultInView(view), sketch);
    EXPECT_FALSE(views->GetSymbolInView(view));
  }
  QORListValQORBaseUnknown_var cells;
  // The same element and view give cells when the solid is asked, so the failure is the sketch's
  // own answer.
  EXPECT_EQ(views->GetCellsInView(QORBaseUnknown_var(As<QORIGeometricalElement>(solid)), cells, MfDefault3DView),
            E_FAIL);
}

}  // namespace

TEST_F(ViewResults, TheResultOutOfAFeatureInAViewIsWhatShowsItsResultThere) {
  const auto resultIn = [](const QORISpecObject_var& feature, const QORUnicodeString& view) {
    return QORZvlGNServices::GetFeatResultOut(QORBaseUnknown_var(feature), view, 0);
  };
  EXPECT_TRUE(resultIn(point, MfUnfoldedView) == point) << "a wireframe feature shows itself unfolded";
  EXPECT_TRUE(resultIn(point, MfViewForSimulation) == point);
  EXPECT_TRUE(resultIn(solid, MfViewForSimulation) == solid);
  EXPECT_FALSE(resultIn(solid, MfUnfoldedView)) << "a solid shows nothing unfolded";
  // Passing 0 in place of a view name gives the same result as naming the default 3D view.
  EXPECT_TRUE(resultIn(solid, MfDefault3DView) == QORZvlGNServices::GetFeatResultOut(solid, 0, 0));
  // The point shows in all three geometry views, so an empty answer here is due to the name and
  // not to the feature.
  for (const auto& view : kOtherViews) EXPECT_FALSE(resultIn(point, view));
}
