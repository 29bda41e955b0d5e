// The move of a geometrical element by a transformation: the result of each view it shows moves once, with
// its naming scope and the technological results it imported.

#include <gtest/gtest.h>

#include "Host/Kernel/QORBody.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Import/QORImportedTR.h"
#include "Host/Modeler/Visualization/QORIMfViewResult.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Workbench/Builder/Part.h"

namespace {

// Reads the box from the feature's current body result, so a call before the move and one after
// can be compared. A feature without a body gives a default box; the feature must answer
// QORIGeometricalElement, as that handle is used without a check.
QORMathBox BoxOf(const QORISpecObject_var& feature) {
  const QORBody_var body = As<QORIGeometricalElement>(feature)->GetBodyResult();
  return body ? body->GetBoundingBox() : QORMathBox();
}

// The imported placement goes along X and the move along Z, so the final placement shows on
// separate axes whether the import was kept and how often the move was applied.
TEST(MoveOfAGeometricalElement, ASurfaceMovesOnceWithItsScopeAndItsImportedResults) {
  Workbench::Part part;
  const Workbench::Feature surface = part.ExtrudedSurface(part.NewSketch(Workbench::Profile().Line(0, 0, 10, 0)), 5);
  part.Update();
  const QORISpecObject_var spec = surface.Spec();
  // Taken before the move, because the same feature gives the moved body afterwards.
  const double lowZ = BoxOf(spec).GetLow().GetZ();
  QORBrpScope* before = QORMfGNServices::GetScope(spec, nullptr, 0);
  ASSERT_NE(before, nullptr);
  const QORMathTransformation imported(QORMathVector(100, 0, 0));
  ASSERT_EQ(QORCreateOrSynchroniseImportedTR(spec, spec, imported), S_OK);

  // The recorder starts after the set-up, so it is asked only about crumbs left from the move on.
  QORBreadcrumbRecorder crumbs;
  const QORMathTransformation up(QORMathVector(0, 0, 10));
  QORMfBRepServices::InternalMoveGeomElem(up, spec.Get());
  // Both views show the surface itself: its body moves once, by 10.
  EXPECT_NEAR(BoxOf(spec).GetLow().GetZ(), lowZ + 10, 1e-6);
  // The scope is asked for again: the imported record below must carry the key of the scope that
  // the feature has after the move.
  QORBrpScope* after = QORMfGNServices::GetScope(spec, nullptr, 0);
  ASSERT_NE(after, nullptr);
  // Neither crumb may be left: the text of 1939 speaks of identical scopes, that of 1914 of no
  // views to treat.
  EXPECT_FALSE(crumbs.Has(1939, "QORMfBRepServices::InternalMoveGeomElem scopes identiques -> tres bizarre"));
  EXPECT_FALSE(crumbs.Has(1914, "QORMfBRepServices::InternalMoveGeomElem zero views a traiter -> tres bizarre"));
  // The move changes the result outside an update, and the feature must then answer 0, not up to
  // date.
  EXPECT_EQ(spec->IsUpToDate(QORBaseUnknown_var()), 0);
  QORMathTransformation placement;
  std::uint32_t scopeKey = 0;
  ASSERT_TRUE(QORGetImportedTR(spec, placement, scopeKey));
  EXPECT_EQ(scopeKey, after->GetKey());
  // Applied to the origin, the placement gives the total shift: 100 in X from the import and 10 in
  // Z from the move. A second move would give 20 in Z, and a lost import 0 in X.
  const QORMathPoint origin = placement * QORMathPoint(0, 0, 0);
  EXPECT_NEAR(origin.GetX(), 100, 1e-9);
  EXPECT_NEAR(origin.GetZ(), 10, 1e-9) << "the imported results moved once with the surface";
}

// The move is made on the feature that GetFeatResultOut gives for the pad, since that one holds
// the solid's body.
TEST(MoveOfAGeometricalElement, ASolidMovesItsOwnResultOnly) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  // A solid shows nothing in the unfolded view: the 3D view's result alone moves.
  const QORISpecObject_var solid = QORMfProceduralServices::GetFeatResultOut(pad.Spec(), 0);
  // BoxOf uses this interface without a check, so the test stops here if the result does not have
  // it.
  ASSERT_TRUE(As<QORIGeometricalElement>(solid));
  const double highZ = BoxOf(solid).GetHigh().GetZ();
  QORBreadcrumbRecorder crumbs;
  QORMfBRepServices::InternalMoveGeomElem(QORMathTransformation(QORMathVector(0, 0, -5)), solid.Get());
  // The top must sink by exactly 5; moving the result once for each of two views would sink it by
  // 10.
  EXPECT_NEAR(BoxOf(solid).GetHigh().GetZ(), highZ - 5, 1e-6);
  EXPECT_FALSE(crumbs.Has(1914, "QORMfBRepServices::InternalMoveGeomElem zero views a traiter -> tres bizarre"));
}

}  // namespace
