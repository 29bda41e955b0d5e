// The orientation scan of a pad's topology: a face access gives its face with its orientation, a vertex access
// nothing, a body its faces alone.

#include <gtest/gtest.h>

#include "Kivaform/QORZvrBrepModel/QORZvrTopoScanServices.h"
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
  const Scan scan = ScanOf(QORBaseUnknown_var(top.Get()));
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
  const Scan scan = ScanOf(QORBaseUnknown_var(corner.Get()));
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
  for (const QORBaseUnknown_var& cell : scan.cells) EXPECT_EQ(dynamic_cast<QORCell*>(cell.Get())->GetDimension(), 2);
  EXPECT_TRUE(scan.orientations.IsEmpty());
  EXPECT_TRUE(scan.nodes.IsEmpty());
}

TEST_F(TopoScan, AnObjectOfNoKnownKindFillsNothing) {
  const Scan scan = ScanOf(QORBaseUnknown_var(pad));
  EXPECT_EQ(scan.result, S_OK);
  EXPECT_TRUE(scan.cells.IsEmpty());
}
