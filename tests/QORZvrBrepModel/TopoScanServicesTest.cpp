// The orientation scan of a pad's topology: a face access or a face reference gives its face with its
// orientation, a vertex access or reference nothing, a body its faces alone.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrTopoScanServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/QORZvrBrepModel/FactoryPadDocument.h"

namespace {

struct Scan {
  HRESULT result = E_UNEXPECTED;
  QORBody_var body;
  QORListValQORBaseUnknown_var cells;
  QORRawCollint orientations;
  QORListValQORBaseUnknown_var nodes;
};

Scan ScanOf(const QORBaseUnknown_var& object) {
  Scan scan;
  scan.result =
      QORZvrTopoScanServices::GetOrientationsTopoGN(object, scan.body, scan.cells, scan.orientations, scan.nodes);
  return scan;
}

using TopoScan = FactoryPadDocument;

}  // namespace

TEST_F(TopoScan, AFaceAccessGivesItsFaceWithItsOrientation) {
  const Scan scan = ScanOf(top);
  ASSERT_EQ(scan.result, S_OK);
  EXPECT_EQ(scan.body.Get(), NamingPart::Body(pad));
  ASSERT_EQ(scan.cells.Size(), 1);
  EXPECT_EQ(scan.cells[1].Get(), NamingPart::CellAt(pad, 2, 50, 25, 20));
  EXPECT_EQ(scan.orientations.Size(), 1);
}

TEST_F(TopoScan, AVertexAccessFillsNothing) {
  const QORIBRepAccess_var corner = accessOwner->GetBRepAccessFactory()->DecodeInScope(
      QORTopology_var(NamingPart::CellAt(pad, 0, 0, 0, 20)), pad, MfSelectInitReuse);
  ASSERT_TRUE(corner);
  const Scan scan = ScanOf(corner);
  EXPECT_EQ(scan.result, S_OK);
  EXPECT_FALSE(scan.body);
  EXPECT_TRUE(scan.cells.IsEmpty());
  EXPECT_TRUE(scan.nodes.IsEmpty());
}

TEST_F(TopoScan, ABodyGivesItsFacesWithoutOrientationsOrNodes) {
  QORBody* body = NamingPart::Body(pad);
  const Scan scan = ScanOf(QORBaseUnknown_var(body));
  ASSERT_EQ(scan.result, S_OK);
  EXPECT_EQ(scan.body.Get(), body);
  EXPECT_EQ(scan.cells.Size(), 6);
  for (const QORBaseUnknown_var& cell : scan.cells) EXPECT_EQ(CellOf(cell)->GetDimension(), 2);
  EXPECT_TRUE(scan.orientations.IsEmpty());
  EXPECT_TRUE(scan.nodes.IsEmpty());
}

TEST_F(TopoScan, AnObjectOfNoKnownKindFillsNothing) {
  const Scan scan = ScanOf(QORBaseUnknown_var(pad));
  EXPECT_EQ(scan.result, S_OK);
  EXPECT_TRUE(scan.cells.IsEmpty());
}

TEST(TopoScanOfReferences, AFaceReferenceGivesTheFaceItResolvesToWithItsOrientationAndNode) {
  Workbench::Part part;
  const Workbench::Feature pad = part.Pad(Workbench::Rectangle(100, 50), 20);
  part.Update();
  const Workbench::Reference top = part.ReferenceOnItsFeature(pad.FaceAt({50, 25, 20}));
  const Workbench::Reference corner = part.ReferenceOnItsFeature(pad.VertexAt({0, 0, 20}));
  part.Update();
  ASSERT_TRUE(top && corner);
  const Scan scan = ScanOf(top.Spec());
  ASSERT_EQ(scan.result, S_OK);
  EXPECT_EQ(scan.body.Get(), pad.Result().Get());
  ASSERT_EQ(scan.cells.Size(), 1);
  EXPECT_EQ(scan.cells[1].Get(), pad.FaceAt({50, 25, 20}).cell.Get());
  EXPECT_EQ(scan.orientations.Size(), 1);
  EXPECT_FALSE(scan.nodes.IsEmpty());

  // A vertex carries no orientation: the scan of its reference fills nothing.
  const Scan vertex = ScanOf(corner.Spec());
  EXPECT_EQ(vertex.result, S_OK);
  EXPECT_FALSE(vertex.body);
  EXPECT_TRUE(vertex.cells.IsEmpty());
  EXPECT_TRUE(vertex.nodes.IsEmpty());
}
