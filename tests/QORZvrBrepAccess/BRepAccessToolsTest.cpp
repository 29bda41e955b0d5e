// The better cell of an access of a real pad: a face access gives its face, a vertex access its vertex, and a
// missing access is refused.

#include <gtest/gtest.h>

#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORZvrBRepAccessTools.h"
#include "tests/QORZvrBrepAccess/PadDocument.h"

namespace {

class BRepAccessTools : public ::testing::Test {
 protected:
  void SetUp() override { pad.Open(); }
  void TearDown() override { pad.Close(); }

  PadDocument pad;
};

}  // namespace

TEST_F(BRepAccessTools, AnAccessOfOneCellGivesThatCell) {
  const struct {
    short dimension;
    double x, y, z;
  } cases[] = {{2, 50, 25, 20}, {1, 50, 0, 20}, {0, 100, 50, 20}};
  for (const auto& [dimension, x, y, z] : cases) {
    QORCell_var cell;
    EXPECT_EQ(QORZvrBRepAccessTools::GetBetterCell(pad.Decode(dimension, x, y, z), cell), S_OK) << dimension;
    EXPECT_EQ(cell, pad.At(dimension, x, y, z)) << dimension;
  }
}

TEST_F(BRepAccessTools, NoAccessGivesNoCell) {
  QORBreadcrumbRecorder recorder;
  QORCell_var cell(CellOf(pad.At(2, 50, 25, 20)));
  EXPECT_EQ(QORZvrBRepAccessTools::GetBetterCell(QORIBRepAccess_var(), cell), E_FAIL);
  EXPECT_FALSE(cell);
  EXPECT_TRUE(recorder.Has(9001, "QORZvrBRepAccessTools::GetBetterCell"));
}
