// Selectors resolved with parameters, and the live topology services, on a padded plate.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Naming/QORZvlResolve.h"
#include "Naming/NamingPart.h"

namespace {
struct Plate : NamingPart {
  QORBrpScope* sketch = Sketch(1, 0, 0, 100, 50);
  QORBrpScope* pad = Pad(2, sketch, 20);
};
}  // namespace

TEST(LiveResolve, BringsAFaceDownToItsEdgesAndChecksConnexity) {
  Plate part;
  auto top = part.Select(part.pad, QORReportSelect::RelimitedFace, 2, 50, 25, 20);
  QORListValQORBaseUnknown_var cells;
  QORRawCollint counts;
  ASSERT_EQ(QORZvlResolve::ResolveSelectorWithParameters(top.Get(), part.pad, 2, 0, -1, 2, 2, 0, cells, counts), S_OK);
  EXPECT_EQ(cells.Size(), 1);
  ASSERT_EQ(QORZvlResolve::ResolveSelectorWithParameters(top.Get(), part.pad, 2, 0, 1, 2, 1, 0, cells, counts), S_OK);
  EXPECT_EQ(cells.Size(), 1 + 4);
  EXPECT_EQ(counts, (QORRawCollint{1, 4}));
  EXPECT_EQ(QORZvlResolve::ResolveSelectorWithParameters(top.Get(), part.pad, 2, 0, 3, 2, 2, 0, cells, counts), E_FAIL);

  // Split in two by a slot: one element no longer, and gone from a scope that never held it.
  QORBrpScope* slot = part.Cut(3, part.pad, 45, -1, 10, 55, 51, 30);
  QORListValQORBaseUnknown_var pieces;
  EXPECT_EQ(QORZvlResolve::ResolveSelectorWithParameters(top.Get(), slot, 2, 0, -1, 2, 1, 0, pieces, counts), E_FAIL);
  EXPECT_EQ(QORZvlResolve::ResolveSelectorWithParameters(top.Get(), slot, 2, 0, -1, 2, 2, 0, pieces, counts), S_OK);
  EXPECT_EQ(pieces.Size(), 2);
  EXPECT_EQ(QORZvlResolve::ResolveSelectorWithParameters(top.Get(), part.sketch, 2, 0, -1, 2, 2, 0, pieces, counts),
            E_FAIL);
}

TEST(LiveTopoServices, AnswersDimensionsNeighboursAndIntersections) {
  Plate part;
  QORBody_var body(NamingPart::Body(part.pad));
  QORBaseUnknown_var top(part.CellAt(part.pad, 2, 50, 25, 20)), front(part.CellAt(part.pad, 2, 50, 0, 10));
  QORBaseUnknown_var edge(part.CellAt(part.pad, 1, 50, 0, 20)), side(part.CellAt(part.pad, 1, 0, 0, 10));
  EXPECT_EQ(QORZvlTopoServices::GetTopoDimension(top), 2);
  EXPECT_EQ(QORZvlTopoServices::GetTopoDimension(QORBaseUnknown_var(body->GetDomain(1))), 3);
  EXPECT_EQ(QORZvlTopoServices::GetTopoDimension(body), -1);

  const auto faces = QORZvlTopoServices::GetBoundedCells(edge, body);
  EXPECT_EQ(faces.Size(), 2);
  EXPECT_TRUE(faces.Locate(top) && faces.Locate(front));
  EXPECT_EQ(QORZvlTopoServices::GetBoundaryCells(QORListValQORBaseUnknown_var{edge}).Size(), 2);
  EXPECT_EQ(QORZvlTopoServices::GetBoundaryCells(QORListValQORBaseUnknown_var{top}, body).Size(), 4);

  QORCell_var corner = QORZvlTopoServices::GetCellIntersection(edge, side);
  ASSERT_TRUE(corner);
  EXPECT_LT(corner->EstimateCenter().DistanceTo({0, 0, 20}), 1e-6);
  EXPECT_FALSE(QORZvlTopoServices::GetCellIntersection(edge, edge));

  const QORBaseUnknown_var bottom(part.CellAt(part.pad, 2, 50, 25, 0));
  EXPECT_EQ(QORZvlTopoServices::GetCommonNeighbors({top, front}, body), (QORListValQORBaseUnknown_var{edge}));
  EXPECT_EQ(QORZvlTopoServices::GetCommonNeighbors({edge, side}, body).Size(), 1);  // the corner
  EXPECT_TRUE(QORZvlTopoServices::GetCommonNeighbors({top, bottom}, body).IsEmpty());
  EXPECT_TRUE(QORZvlTopoServices::GetCommonNeighbors({}, body).IsEmpty());
  EXPECT_TRUE(QORZvlTopoServices::GetCommonNeighbors({top, front}, QORBody_var()).IsEmpty());

  QORListValQORBaseUnknown_var both;
  EXPECT_EQ(QORZvlTopoServices::GetCommonNeighborsCells({top, front}, body, both), 2);  // the two ends
  QORBody_var profile(NamingPart::Body(part.sketch));
  EXPECT_TRUE(QORZvlTopoServices::GetBodyGeometry(profile, 1, -1));
  EXPECT_FALSE(QORZvlTopoServices::GetBodyGeometry(body, 1, -1));
}

TEST(LiveTopoServices, GoesUpOrDownToTheCellsOfADimension) {
  Plate part;
  QORBody_var body(NamingPart::Body(part.pad));
  const QORBaseUnknown_var edge(part.CellAt(part.pad, 1, 50, 0, 20));
  const struct {
    int dimension;
    int count;
  } cases[] = {{3, 1}, {2, 2}, {1, 1}, {0, 2}};
  for (const auto& [dimension, count] : cases) {
    QORListValQORBaseUnknown_var cells;
    ASSERT_EQ(QORZvlTopoServices::GetUpToDimBoundedOrBoundaryCells(edge, body, dimension, cells), S_OK);
    EXPECT_EQ(cells.Size(), count) << dimension;
    for (const QORBaseUnknown_var& cell : cells)
      EXPECT_EQ(QORZvlTopoServices::GetTopoDimension(cell), dimension) << dimension;
  }
  // The faces of the volume, from the volume.
  QORListValQORBaseUnknown_var faces;
  ASSERT_EQ(
      QORZvlTopoServices::GetUpToDimBoundedOrBoundaryCells(QORBaseUnknown_var(body->GetAllCells(3)[1]), body, 2, faces),
      S_OK);
  EXPECT_EQ(faces.Size(), 6);

  QORListValQORBaseUnknown_var none;
  QORBrpScope* other = part.Cut(3, part.pad, 45, -1, 10, 55, 51, 30);
  EXPECT_EQ(QORZvlTopoServices::GetUpToDimBoundedOrBoundaryCells(QORBaseUnknown_var(part.CellAt(other, 2, 50, 25, 10)),
                                                                 body, 3, none),
            E_FAIL);
  EXPECT_EQ(QORZvlTopoServices::GetUpToDimBoundedOrBoundaryCells(edge, QORBody_var(), 3, none), E_FAIL);
  EXPECT_TRUE(none.IsEmpty());
}
