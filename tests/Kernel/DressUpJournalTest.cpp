// What the journal of a dress-up says of the edge it replaces by a face: the face is created from it, and no
// edge of the result comes from it, so that nothing the dress-up made is taken for the edge.

#include "Host/Kernel/QORRZLJournalItem.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

bool Names(const QORListPtrQORGeometry& objects, const QORGeometry* object) {
  for (const QORGeometry* named : objects)
    if (named == object) return true;
  return false;
}

}  // namespace

TEST_F(KernelTest, ADressedEdgeGoesOnInItsFaceAloneAndInNoEdge) {
  for (const auto kind : {QORTopFilletOperator::Kind::Fillet, QORTopFilletOperator::Kind::Chamfer}) {
    QORBody_var box = Box(10, 20, 30);
    QOREdge* edge = EdgeThrough(box.Get(), {0, 0, 15});
    ASSERT_NE(edge, nullptr);
    NewJournal();
    QORListPtrQOREdge edges;
    edges.Append(edge);
    auto op = kind == QORTopFilletOperator::Kind::Fillet
                  ? QORPGMCreateTopFillet(factory.Get(), &topData, box.Get(), edges, 2)
                  : QORPGMCreateTopChamfer(factory.Get(), &topData, box.Get(), edges, 2);
    op->Run();
    QORBody_var dressed = op->GetResult();
    int facesFromIt = 0;
    for (QORRZLJournalItem* item : journal->GetItems()) {
      if (!Names(item->GetFirstObjs(), edge)) continue;
      for (QORGeometry* last : item->GetLastObjs()) {
        const auto* cell = CellOf(last);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetDimension(), 2)
            << "an edge of the result comes from the dressed edge, order " << item->GetType();
        if (cell->GetDimension() == 2) {
          EXPECT_EQ(item->GetType(), QORRZLCreation);
          ++facesFromIt;
        }
      }
    }
    EXPECT_FALSE(dressed->ContainsCell(edge));
    EXPECT_EQ(facesFromIt, 1) << "the round or the bevel";
  }
}
