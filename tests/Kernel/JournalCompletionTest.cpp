// The completion of a journal: the cells that a result still shares with the inputs that stayed are
// reported kept, unless the journal says what became of them or a replaced input holds them.

#include "Host/Kernel/QORRZLJournalCompletion.h"
#include "Host/Runtime/QORWeakRef.h"
#include "tests/Kernel/KernelFixture.h"

TEST_F(KernelTest, ACompletionKeepsTheSharedCellsThatTheJournalDoesNotMention) {
  QORBody_var box = Box(10, 20, 30);
  QORBody_var other = Box(1, 1, 1, 50, 50, 50);
  const int cells = box->GetNbCells();
  // A box has 6 faces, 12 edges and 8 vertices, 26 cells; the bound is a minimum so that a count
  // that also takes in the volume passes.
  ASSERT_GE(cells, 26);
  QORRZLJournalList journal(configuration.Get());
  QORCell* face = box->GetAllCells(2)[1];
  // Reported before the run, so that the journal already says what became of this one face and the
  // completion has to pass over it.
  journal.ReportDeletion(QORListPtrQORGeometry({face}));

  QORListPtrQORBody inputs;
  inputs.Append(box.Get());
  inputs.Append(other.Get());
  const auto completion = QORCreateRZLJournalCompletion(inputs, box.Get(), &journal, configuration.Get());
  ASSERT_TRUE(completion);
  EXPECT_EQ(completion->Run(), cells - 1) << "every cell of the result but the deleted face; none of the other box";
  QORListPtrQORGeometry images;
  // Face 2, since face 1 is the one reported deleted.
  journal.FindLasts(box->GetAllCells(2)[2], images);
  EXPECT_EQ(images, QORListPtrQORGeometry({box->GetAllCells(2)[2]})) << "a kept cell is its own image";
  EXPECT_EQ(completion->Run(), 0) << "what the journal now says is not said again";
}

TEST_F(KernelTest, ACompletionLeavesTheCellsOfReplacedInputsAndNeedsAResultAndAJournal) {
  QORBody_var box = Box(10, 20, 30);
  QORRZLJournalList journal(configuration.Get());
  QORListPtrQORBody inputs;
  inputs.Append(box.Get());
  const auto completion = QORCreateRZLJournalCompletion(inputs, box.Get(), &journal, configuration.Get());
  ASSERT_TRUE(completion);
  // The same list serves as inputs and as replaced inputs, so every cell that the result shares
  // with an input is also held by a replaced one, and nothing is left to keep.
  completion->SetReplacedInputs(inputs);
  EXPECT_EQ(completion->Run(), 0);
  EXPECT_TRUE(journal.GetItems().empty());

  EXPECT_FALSE(QORCreateRZLJournalCompletion(inputs, nullptr, &journal, configuration.Get()));
  EXPECT_FALSE(QORCreateRZLJournalCompletion(inputs, box.Get(), nullptr, configuration.Get()));
}

TEST_F(KernelTest, TheCellsACompletionKeepsLiveAsLongAsItsJournalAndNoLonger) {
  // Weak references, so that this list can tell whether a cell lives without itself keeping it
  // alive.
  std::vector<QORWeakRef<QORGeometry>> cells;
  {
    // The box, the inputs and the completion all end with this block, while the fixture's journal
    // goes on; after it only the journal can hold the cells.
    QORBody_var box = Box(10, 20, 30);
    QORRZLJournalList* journal = NewJournal();
    QORListPtrQORBody inputs;
    inputs.Append(box.Get());
    const auto completion = QORCreateRZLJournalCompletion(inputs, box.Get(), journal, configuration.Get());
    ASSERT_EQ(completion->Run(), box->GetNbCells());
    for (QORCell* cell : box->GetAllCells()) cells.emplace_back(cell);
  }
  std::size_t keeps = 0;
  for (const QORRZLJournalItem* item : journal->GetItems()) {
    // Checked before indexing: a surplus order would otherwise read past the end of the list.
    ASSERT_LT(keeps, cells.size());
    ASSERT_TRUE(cells[keeps].IsAlive()) << "kept cell " << keeps;
    EXPECT_EQ(item->GetType(), QORRZLKeep);
    EXPECT_EQ(item->LastObjects().front().Get(), cells[keeps].GetRaw()) << "the keeps follow the body's cells";
    ++keeps;
  }
  // Without this count, a journal with no orders would pass the loop above unchecked.
  EXPECT_EQ(keeps, cells.size());

  journal.reset();
  for (std::size_t cell = 0; cell < cells.size(); ++cell) EXPECT_FALSE(cells[cell].IsAlive()) << "cell " << cell;
}
