// The cells of a pad cut by a pocket related to the features that made them, and the candidate cells of a
// geometric search drawn from a reference on the pocket's rim.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteSearch.h"
#include "Kivaform/QORMfReroute/src/FindCellsToSearchInMethods.h"
#include "Kivaform/QORMfReroute/src/QORMfRerouteGeomUtils.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrHandedSelector.h"
#include "Workbench/Builder/Part.h"

namespace {

using Utils = QORMfRerouteGeomUtils;

QORCell* CellOf(const Workbench::Element& element) { return As<QORCell>(element.cell).Get(); }

/// A pad of 100 by 50 by 20 with a slot 5 deep across it from x = 40 to 60, and a reference on the slot's
/// rim edge along y at x = 40.
struct SlottedPad {
  Workbench::Part part;
  Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  Workbench::Feature slot =
      (part.Update(), part.Pocket(part.NewSketch(pad.FaceAt({50, 25, 20}), Workbench::Rectangle(40, -10, 60, 60)), 5));
  Workbench::Reference rimReference = (part.Update(), part.Reference(slot.EdgeAt({40, 25, 20})));
  QORBody_var body = slot.Result();
  QORBrpScope* scope = QORMfGNServices::GetScope(slot.Spec(), nullptr, 0);
  unsigned int padId = QORMfBRepServices::GetDiezele(pad.Spec());
  unsigned int slotId = QORMfBRepServices::GetDiezele(slot.Spec());

  QORCell* Face(const QORMathPoint& point) const { return CellOf(slot.FaceAt(point)); }
  QORCell* Edge(const QORMathPoint& point) const { return CellOf(slot.EdgeAt(point)); }
  QORIMfBRep_var Rim() const { return As<QORIMfBRep>(rimReference.Spec()); }
};

QORListValQORBaseUnknown_var Objects(std::initializer_list<QORCell*> cells) {
  QORListValQORBaseUnknown_var objects;
  for (QORCell* cell : cells) objects.Append(QORBaseUnknown_var(cell));
  return objects;
}

}  // namespace

TEST(RerouteCellUtils, CellsTellTheFeatureThatMadeThem) {
  SlottedPad part;
  ASSERT_TRUE(part.scope);
  unsigned int identifier = 0;
  ASSERT_EQ(Utils::GetSpecIdOfCell(part.Face({80, 25, 20}), part.scope, identifier), S_OK);
  EXPECT_EQ(identifier, part.padId);
  ASSERT_EQ(Utils::GetSpecIdOfCell(part.Face({50, 25, 15}), part.scope, identifier), S_OK);
  EXPECT_EQ(identifier, part.slotId);

  // The rim edge bounds the pad's top and the slot's wall, in whichever order they are asked.
  QORCell* rim = part.Edge({40, 25, 20});
  QORBody* body = part.body.Get();
  for (const int method : {1, 2}) {
    EXPECT_EQ(Utils::IsEdgeDeriveFromFeature(method, part.scope, body, rim, part.slotId, part.padId, 0), S_OK);
    EXPECT_EQ(Utils::IsEdgeDeriveFromFeature(method, part.scope, body, rim, part.padId, part.slotId, 0), S_OK);
    EXPECT_EQ(Utils::IsEdgeDeriveFromFeature(method, part.scope, body, rim, part.padId, part.padId, 0), E_FAIL);
  }
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Utils::IsEdgeDeriveFromFeature(1, part.scope, body, rim, part.padId, 0, 0), E_FAIL);
  EXPECT_TRUE(recorder.Has(9702, "Erreur QORMfRerouteGeomUtils::IsEdgeDeriveFromFeature;"));
  EXPECT_EQ(Utils::IsEdgeDeriveFromFeature(1, part.scope, body, rim, 0, 0, 0), S_OK) << "no feature asked";
  EXPECT_EQ(Utils::IsEdgeDeriveFromFeature(part.scope, body, rim, part.slotId), S_OK);
  EXPECT_EQ(Utils::IsEdgeDeriveFromFeature(part.scope, body, part.Edge({80, 0, 20}), part.slotId), E_FAIL);

  const QORRawCollint slotOnly{static_cast<int>(part.slotId)};
  EXPECT_EQ(Utils::IsNeighborFaceDeriveFromFeature(part.scope, body, part.Face({20, 25, 20}), rim, &slotOnly), S_OK);
  EXPECT_EQ(Utils::IsNeighborFaceDeriveFromFeature(part.scope, body, part.Face({40, 25, 17.5}), rim, &slotOnly),
            E_FAIL);
}

TEST(RerouteCellUtils, EdgesAreFoundBetweenFacesAndAlongTheFacesOfAFeature) {
  SlottedPad part;
  QORCell* left = part.Face({20, 25, 20});
  QORCell* right = part.Face({80, 25, 20});
  QORCell* wall = part.Face({40, 25, 17.5});
  QORListPtrQORCell edges;
  ASSERT_EQ(Utils::GetEdgeFromFaceAndFace(Objects({left, right}), Objects({wall}), part.scope, &edges), S_OK);
  ASSERT_EQ(edges.Size(), 1);
  EXPECT_EQ(edges[1], part.Edge({40, 25, 20}));

  // Along the left piece of the top, one run of edges borders the slot: its one edge.
  const QORRawCollint slotOnly{static_cast<int>(part.slotId)};
  edges.RemoveAll();
  ASSERT_EQ(Utils::GetEdgeFromFaceAndFeature(Objects({left}), part.scope, slotOnly, &edges), S_OK);
  EXPECT_EQ(edges[1], part.Edge({40, 25, 20}));
  // Both pieces give two edges: no single answer.
  QORBreadcrumbRecorder recorder;
  EXPECT_EQ(Utils::GetEdgeFromFaceAndFeature(Objects({left, right}), part.scope, slotOnly, &edges), E_FAIL);
  EXPECT_TRUE(recorder.Has(9504, "Erreur QORMfRerouteGeomUtils::GetEdgeFromFaceAndFeature;"));
  EXPECT_TRUE(edges.IsEmpty());
  // With no feature every edge of the loop counts.
  EXPECT_EQ(Utils::GetEdgeFromFaceAndFeature(Objects({left}), part.scope, {}, &edges), E_FAIL);
  EXPECT_TRUE(recorder.Has(9504));
}

TEST(RerouteCellUtils, AReferenceOnTheRimNamesItsTwoFathers) {
  SlottedPad part;
  const QORIMfBRep_var rim = part.Rim();
  ASSERT_TRUE(rim);
  QORZvrHandedSelector selector;
  unsigned int first = 9, second = 9, third = 9;
  ASSERT_EQ(Utils::GetFatherSpecId(rim, selector, first, second, third), S_OK);
  ASSERT_TRUE(selector);
  selector.GiveBack();
  EXPECT_EQ(std::min(first, second), std::min(part.padId, part.slotId));
  EXPECT_EQ(std::max(first, second), std::max(part.padId, part.slotId));
  EXPECT_EQ(third, 0u);

  QORRawCollint identifiers;
  const QORBrpLocation_var location = QORBrpLocation::OfNode(part.scope->GetNode(1, QORBrpScope::Cells), 2);
  ASSERT_EQ(Utils::GetSimplifSpecId(location.Get(), &identifiers), S_OK);
  EXPECT_FALSE(identifiers.IsEmpty());

  // A form feature does not serve the geometric reroute; a number of no feature names nothing.
  QORISpecObject_var feature;
  QORBreadcrumbRecorder recorder;
  const QORBaseUnknown_var context = part.slot.Spec()->GetFeatContainer();
  EXPECT_EQ(Utils::IsAValidFeature(context, part.scope, part.slotId, feature), E_FAIL);
  EXPECT_TRUE(recorder.Has(91207, "Erreur QORMfRerouteGeomUtils::IsAValidFeature;"));
  EXPECT_EQ(Utils::IsAValidFeature(context, part.scope, 0, feature), E_FAIL);
  EXPECT_TRUE(recorder.Has(91201));
  EXPECT_EQ(Utils::IsAValidFeature(context, part.scope, 99999, feature), E_FAIL);
  EXPECT_TRUE(recorder.Has(91205));
}

TEST(RerouteCellUtils, TheCellsToSearchInComeFromTheSupportOrFromTheFathersFaces) {
  SlottedPad part;
  const QORIMfBRep_var rim = part.Rim();
  QORBrpScope* scope = part.scope;
  QORListPtrQORCell cells;
  int first = -1, second = -1, third = -1;
  ASSERT_EQ(
      FindCellsToSearchInMethods::FindCellsToSearchInFromFtrBRep(0, 1, rim, scope, &cells, &first, &second, &third),
      S_OK);
  const QORBody_var support = As<QORIGeometricalElement>(rim->GetSupport())->GetBodyResult();
  EXPECT_EQ(cells.Size(), support->GetNbCells(1));
  EXPECT_EQ(first, 0) << "mode 0 reads no father";

  cells.RemoveAll();
  ASSERT_EQ(
      FindCellsToSearchInMethods::FindCellsToSearchInFromFtrBRep(1, 2, rim, scope, &cells, &first, &second, &third),
      S_OK);
  EXPECT_EQ(cells.Size(), support->GetNbCells(2));
  EXPECT_NE(first, 0);
  EXPECT_NE(second, 0);

  // Mode 2: the edges between the faces of the two fathers.
  cells.RemoveAll();
  ASSERT_EQ(
      FindCellsToSearchInMethods::FindCellsToSearchInFromFtrBRep(2, 1, rim, scope, &cells, &first, &second, &third),
      S_OK);
  EXPECT_TRUE(cells.Locate(part.Edge({40, 25, 20})));
  EXPECT_TRUE(cells.Locate(part.Edge({60, 25, 20})));
  EXPECT_FALSE(cells.Locate(part.Edge({80, 0, 20})));

  // Around the first support face: the edges of its loops.
  cells.RemoveAll();
  ASSERT_EQ(FindCellsToSearchInMethods::GetCellsToSearchInFromFtrBRep(rim, scope, &cells), S_OK);
  EXPECT_GE(cells.Size(), 4);
  EXPECT_TRUE(cells.Locate(part.Edge({40, 25, 20})));

  // Both supports still resolve: nothing was lost.
  QORBreadcrumbRecorder recorder;
  int failed = 0;
  cells.RemoveAll();
  EXPECT_EQ(FindCellsToSearchInMethods::GetCellsToSearchInFromFtrBRep2(1, rim, scope, &failed, &cells), E_FAIL);
  EXPECT_TRUE(recorder.Has(9418, "Erreur FindCellsToSearchInMethods::GetCellsFromIRedge;"));
  EXPECT_TRUE(recorder.Has(91304));
  EXPECT_TRUE(cells.IsEmpty());
}
#include "Host/Naming/QORBrpObject.h"

TEST(RerouteCellUtils, AnIntersectionEdgeWithOneLostSupportNamesTheFailedFeature) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const Workbench::Feature fillet = part.Fillet({pad.EdgeAt({50, 0, 20})}, 2);
  part.Update();
  // The edge where the fillet meets the pad's top, named by the two faces.
  const QORIMfBRep_var edge = As<QORIMfBRep>(part.Reference(fillet.EdgeAt({50, 2, 20})).Spec());
  ASSERT_TRUE(edge);
  const unsigned int filletId = QORMfBRepServices::GetDiezele(fillet.Spec());

  // In the pad's own result the top face is there and the fillet's face is not.
  QORBrpScope* before = QORMfGNServices::GetScope(pad.Spec(), nullptr, 0);
  QORBreadcrumbRecorder recorder;
  QORListPtrQORCell cells;
  int failed = 0;
  EXPECT_EQ(FindCellsToSearchInMethods::GetCellsToSearchInFromFtrBRep2(1, edge, before, &failed, &cells), E_FAIL);
  EXPECT_EQ(failed, static_cast<int>(filletId));
  // The fillet's face was made from the pad's faces, as the top face was: the two share a simplest feature.
  EXPECT_TRUE(recorder.Has(9415, "Erreur FindCellsToSearchInMethods::GetCellsFromIRedge;"));
  EXPECT_TRUE(recorder.Has(91304, "Erreur FindCellsToSearchInMethods::GetCellsToSearchInFromFtrBRep2;"));
  EXPECT_TRUE(cells.IsEmpty());

  // A filter list too short to hold the first five filters gives no options.
  const QORRawCollint three{1, 1, 1};
  double distance = 1;
  QORCellListOut found;
  QORDistanceListOut distances;
  QORListPtrQORCell candidates = pad.Result()->GetAllCells(2);
  EXPECT_EQ(OldCall_GetCellsAndDistanceOnCellsFromCellByReroute(&three, QORGeoFactory_var(pad.Result()->GetFactory()),
                                                                pad.Result().Get(), &candidates, nullptr, nullptr,
                                                                candidates[1], 0, distance, found, distances, nullptr),
            9001);
}
