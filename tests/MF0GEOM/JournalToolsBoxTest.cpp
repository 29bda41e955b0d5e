// Edits of the journals of real kernel operations: orders written and retyped, information numbers
// added, changed, removed and merged.

#include <gtest/gtest.h>

#include "Host/Kernel/QORReportMergeInfo.h"
#include "Kernel/KernelFixture.h"
#include "Kivaform/MF0GEOM/QORMfJournalToolsBox.h"
#include "tests/Kernel/CountedJournal.h"

using Tools = QORMfJournalToolsBox;

namespace {

// Box faces give the tests real cells for orders, which the journal tools class then writes,
// retypes, renumbers, splits or drops, and each test reads the journal back to see what is left.
// The first group of tests edits the orders and their information numbers; the second handles the
// cells followed from one body to another and the nesting of one journal in another. An order
// carries a type number, the cells before, the cells after and at most one information. Cell lists
// are indexed from 1, while the vector of items is indexed from 0, so both conventions meet in the
// same expressions.
class JournalTools : public KernelTest {
 protected:
  // The tests below use faces at positions 1 to 5, so a body with fewer than six faces must stop
  // the set-up here, before a journal exists.
  void SetUp() override {
    body = Box(10, 20, 30);
    faces = body->GetAllCells(2);
    ASSERT_GE(faces.Size(), 6);
    NewJournal();
  }
  // Orders written in a sub-journal are counted too, because the list's items include them: the
  // conversion test writes its deletions in a sub-journal and finds them by counting on the outer
  // journal.
  static int Count(const QORRZLJournalList& list, int type) {
    int count = 0;
    for (QORRZLJournalItem* item : list.GetItems()) count += item->GetType() == type;
    return count;
  }
  // An order without information reads as -1, which no test uses as a number, so a missing
  // information can't be mistaken for the number 0.
  static int NumberOf(const QORRZLJournalItem* item) {
    return item->GetAssociatedInfo() ? item->GetAssociatedInfo()->GetNumber() : -1;
  }
  // Positions count from 1, as in the face list itself: Cells({1, 2}) gives the first two faces.
  QORListPtrQORCell Cells(std::initializer_list<int> positions) {
    QORListPtrQORCell cells;
    for (int k : positions) cells.Append(faces[k]);
    return cells;
  }
  QORBody_var body;
  QORListPtrQORCell faces;
};

TEST_F(JournalTools, CreateOrderWritesWhatEachTypeAllowsAndRefusesTheRest) {
  // For type 21 one order is written per cell after, and each takes the whole list before. Two
  // cells before and three after therefore give three orders with two first objects each, all
  // numbered 7.
  EXPECT_EQ(Tools::CreateOrder(journal.get(), Cells({1, 2}), Cells({3, 4, 5}), 21, 1, 7), S_OK);
  ASSERT_EQ(journal->GetItems().size(), 3u);
  for (QORRZLJournalItem* item : journal->GetItems()) {
    EXPECT_EQ(item->GetFirstObjs().Size(), 2);
    EXPECT_EQ(NumberOf(item), 7);
  }
  // The number is equal but the object is not: with one shared information, renumbering one order
  // would silently renumber its neighbours.
  EXPECT_NE(journal->GetItems()[0]->GetAssociatedInfo(), journal->GetItems()[1]->GetAssociatedInfo());

  struct Case {
    QORListPtrQORCell before, after;
    int type, withInfo;
  };
  // Each row breaks one rule: 23 takes no information, 24 needs cells before, 21 needs cells
  // after, 26 takes none after, 27 takes none before and no null cell after, and 22 is not a type
  // that can be written even with both sides filled.
  const Case refused[] = {{Cells({1}), Cells({2}), 23, 1}, {{}, Cells({2}), 24, 0},
                          {Cells({1}), {}, 21, 0},         {Cells({1}), Cells({2}), 26, 0},
                          {Cells({1}), Cells({2}), 27, 0}, {{}, QORListPtrQORCell{nullptr}, 27, 0},
                          {Cells({1}), Cells({2}), 22, 0}};
  for (const Case& c : refused)
    EXPECT_EQ(Tools::CreateOrder(journal.get(), c.before, c.after, c.type, c.withInfo, 0), E_FAIL);
  // A refused call leaves nothing half written: the three orders of the first call are still the
  // only ones.
  EXPECT_EQ(journal->GetItems().size(), 3u);
  // The form with single cells takes null for the side a type doesn't use: a keeping (27) has no
  // cell before and a deletion (26) none after. A null journal fails even when both cells are
  // good.
  EXPECT_EQ(Tools::CreateOrder(nullptr, faces[1], faces[2], 23, 0, 0), E_FAIL);
  EXPECT_EQ(Tools::CreateOrder(journal.get(), nullptr, faces[2], 27, 0, 0), S_OK);
  EXPECT_EQ(Tools::CreateOrder(journal.get(), faces[1], nullptr, 26, 0, 0), S_OK);

  QORListPtrQORCell before, after;
  int type = -1;
  // The first order carries the first of the cells {3, 4, 5}, so its only cell after is face 3.
  Tools::ReadOrder(journal->GetItems()[0], before, after, type, 0, 0);
  EXPECT_EQ(type, 21);
  EXPECT_EQ(before.Size(), 2);
  EXPECT_EQ(after[1], faces[3]);
  // The variables still hold the values of the previous read. A null order has to reset them to
  // type 0 and empty lists, or a caller would take the old order for the new one.
  Tools::ReadOrder(nullptr, before, after, type, 0, 0);
  EXPECT_EQ(type, 0);
  EXPECT_TRUE(before.IsEmpty() && after.IsEmpty());
}

TEST_F(JournalTools, ChangeInfoValuesReadsTheNumbersAsTheyWereBeforeTheCall) {
  Tools::CreateOrder(journal.get(), faces[1], faces[2], 21, 1, 1);
  Tools::CreateOrder(journal.get(), faces[1], faces[3], 21, 1, 3);
  // The pairs are 1 to 2 and 2 to 3. Applied one after the other to the same order they would
  // carry 1 through 2 to 3; the first order must stop at 2.
  Tools::ChangeInfoValues(journal.get(), {1, 2}, {2, 3});
  EXPECT_EQ(NumberOf(journal->GetItems()[0]), 2);
  // One old number against two new ones can't be paired, so the call changes nothing and the
  // second order keeps its 3.
  Tools::ChangeInfoValues(journal.get(), {3}, {4, 5});
  EXPECT_EQ(NumberOf(journal->GetItems()[1]), 3);
  Tools::ChangeInfoValue(journal.get(), 3, 9);
  EXPECT_EQ(NumberOf(journal->GetItems()[1]), 9);
}

TEST_F(JournalTools, CreationsTurnIntoModificationsAndTheirParentsDeletionsGo) {
  Tools::CreateOrder(journal.get(), faces[1], faces[2], 21, 1, 5);
  QORRZLJournalList* sub = journal->CreateSubJournal();
  // Face 1 is the parent of the creation above and face 4 has no other order. Only the first of
  // these two deletions contradicts a modification of face 1.
  Tools::CreateOrder(sub, faces[1], nullptr, 26, 0, 0);
  Tools::CreateOrder(sub, faces[4], nullptr, 26, 0, 0);
  Tools::ChangeCreationIntoModification(journal.get());
  EXPECT_EQ(Count(*journal, 21), 0);
  EXPECT_EQ(Count(*journal, 23), 1);
  // The number 5 is lost with the change of type, in keeping with CreateOrder, which refuses an
  // information on type 23.
  EXPECT_EQ(NumberOf(journal->GetItems()[0]), -1);
  ASSERT_EQ(Count(*journal, 26), 1);
  // The deletion that remains sits in the sub-journal, so the clean-up reaches nested journals and
  // not just the orders at the top.
  EXPECT_EQ(journal->GetItems()[1]->GetFirstObjs()[1], faces[4]);

  // The way back splits the modification in two, a creation of face 2 and a deletion of face 1.
  // With the deletion of face 4 that makes two deletions, but the lost number 5 does not return.
  Tools::ChangeModificationIntoCreationAndDeletion(journal.get());
  EXPECT_EQ(Count(*journal, 21), 1);
  EXPECT_EQ(Count(*journal, 26), 2);
}

TEST_F(JournalTools, RemovalsOfInformationsKeepToTheirTypesAndNumbers) {
  Tools::CreateOrder(journal.get(), faces[1], faces[2], 21, 1, 1);
  Tools::CreateOrder(journal.get(), faces[1], faces[3], 21, 1, 3);
  // Only the order numbered 1 loses its cells before; the one numbered 3 keeps its parent.
  Tools::RemoveParentsIfCreationWithInfo1or2(journal.get());
  EXPECT_TRUE(journal->GetItems()[0]->GetFirstObjs().IsEmpty());
  EXPECT_EQ(journal->GetItems()[1]->GetFirstObjs().Size(), 1);
  // Both orders are creations, so a removal aimed at modifications leaves them alone although
  // their numbers are in the list.
  Tools::RemoveSpecificInfosOnModification(journal.get(), {1, 3});
  EXPECT_EQ(NumberOf(journal->GetItems()[1]), 3);
  Tools::RemoveSpecificInfosOnCreation(journal.get(), {3});
  EXPECT_EQ(NumberOf(journal->GetItems()[1]), -1);
  EXPECT_EQ(NumberOf(journal->GetItems()[0]), 1);
  // The last argument of 0 forbids overwriting: the first order keeps its 1, and only the second,
  // emptied just above, receives 8.
  Tools::AddSpecificInfoOnCreation(journal.get(), 8, 0);
  EXPECT_EQ(NumberOf(journal->GetItems()[0]), 1);
  EXPECT_EQ(NumberOf(journal->GetItems()[1]), 8);
  // Without a list of numbers the removal takes whatever information it finds.
  Tools::RemoveInfos(journal.get());
  EXPECT_EQ(NumberOf(journal->GetItems()[0]), -1);
}

TEST_F(JournalTools, NumbersOnSomeResultsOfACreationSplitIt) {
  // One creation with two results and one information: a number meant for a single result can't be
  // put on it without also marking the other.
  journal->Report(21, {faces[1]}, {faces[2], faces[3]}, QORMake<QORRZLJournalInfo>(4).Get());
  Tools::AddSpecificInfoOnSpecificCells(journal.get(), {6}, Cells({2}), 1);
  // The vector is copied once and its pointers are used to the end of the test, so the calls
  // further down must edit these orders in place rather than replace them.
  const auto items = journal->GetItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->GetLastObjs()[1], faces[2]);
  EXPECT_EQ(NumberOf(items[0]), 6);
  EXPECT_EQ(items[1]->GetLastObjs()[1], faces[3]);
  EXPECT_EQ(NumberOf(items[1]), 4);
  // Both halves of the split keep the parent, face 1; otherwise face 3 would look as if it came
  // from nothing.
  EXPECT_EQ(items[1]->GetFirstObjs()[1], faces[1]);

  Tools::ChangeInfoValuesOnSpecificCells(journal.get(), {2}, Cells({3}));
  EXPECT_EQ(NumberOf(items[1]), 2);
  Tools::RemoveInfosForSpecifiedCells(journal.get(), Cells({2}));
  EXPECT_EQ(NumberOf(items[0]), -1);
  // Two numbers for one cell don't pair up, so nothing is added and the order stays without
  // information even though overwriting is allowed.
  Tools::AddSpecificInfoOnSpecificCells(journal.get(), {1, 2}, Cells({2}), 1);
  EXPECT_EQ(NumberOf(items[0]), -1);
}

TEST_F(JournalTools, NumbersOnEveryResultOfACreationReplaceItOrSplitIt) {
  journal->Report(21, {faces[1]}, {faces[2], faces[3]}, QORMake<QORRZLJournalInfo>(4).Get());
  // The numbers 6 and 7 differ and would call for a split, but with overwriting off the existing 4
  // wins and the order is left whole.
  Tools::AddSpecificInfoOnSpecificCells(journal.get(), {6, 7}, Cells({2, 3}), 0);
  ASSERT_EQ(journal->GetItems().size(), 1u);
  EXPECT_EQ(NumberOf(journal->GetItems()[0]), 4) << "an information is kept without overwrite";

  Tools::AddSpecificInfoOnSpecificCells(journal.get(), 8, Cells({2, 3}), 1);
  ASSERT_EQ(journal->GetItems().size(), 1u) << "one number for all results stays on the creation";
  EXPECT_EQ(NumberOf(journal->GetItems()[0]), 8);

  // The same numbers with overwriting on now split the order, one result each.
  Tools::AddSpecificInfoOnSpecificCells(journal.get(), {6, 7}, Cells({2, 3}), 1);
  const auto items = journal->GetItems();
  ASSERT_EQ(items.size(), 2u) << "a number of its own for each result splits the creation";
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(items[k]->GetFirstObjs()[1], faces[1]);
    ASSERT_EQ(items[k]->GetLastObjs().Size(), 1);
    // Which half comes first is left open, so the expected number follows from the cell: 6 for
    // face 2, 7 for face 3.
    EXPECT_EQ(NumberOf(items[k]), items[k]->GetLastObjs()[1] == faces[2] ? 6 : 7);
  }
}

TEST_F(JournalTools, MergedNumbersOnSomeResultsOfACreationSplitIt) {
  journal->Report(21, {faces[1]}, {faces[2], faces[3]}, QORMake<QORRZLJournalInfo>(4).Get());
  // Merging doesn't replace the number 4 as overwriting would. It wraps 4 and 7 in one merge
  // information on the order of face 2, and face 3 has to be split off so that it doesn't receive
  // the 7.
  Tools::AddMergedInfoOnSpecificCells(journal.get(), {7}, Cells({2}));
  const auto items = journal->GetItems();
  ASSERT_EQ(items.size(), 2u);
  // The two orders are told apart by their result, not their position, so the test holds for
  // either sequence of the halves.
  const QORRZLJournalItem* in = items[0]->GetLastObjs()[1] == faces[2] ? items[0] : items[1];
  const QORRZLJournalItem* out = in == items[0] ? items[1] : items[0];
  ASSERT_EQ(in->GetLastObjs().Size(), 1);
  ASSERT_EQ(out->GetLastObjs().Size(), 1);
  EXPECT_EQ(out->GetLastObjs()[1], faces[3]);
  EXPECT_EQ(NumberOf(out), 4) << "the result left out keeps a copy of the information";
  EXPECT_EQ(in->GetFirstObjs()[1], faces[1]);
  EXPECT_EQ(out->GetFirstObjs()[1], faces[1]);
  // The cast tells a merge information from a plain one that merely carries a number.
  auto* merged = dynamic_cast<QORReportMergeInfo*>(in->GetAssociatedInfo());
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->GetFirst()->GetNumber(), 4);
  EXPECT_EQ(merged->GetSecond()->GetNumber(), 7);
  // Pointers are compared, not numbers: both read 4, but the merged half and the half left out
  // must not share the object.
  EXPECT_NE(merged->GetFirst(), out->GetAssociatedInfo()) << "each order carries an information of its own";
}

TEST_F(JournalTools, MergedNumbersChainOntoTheCreationsInformation) {
  Tools::CreateOrder(journal.get(), faces[1], faces[2], 21, 0, 0);
  Tools::CreateOrder(journal.get(), faces[1], faces[3], 21, 1, 5);
  // A single number needs something to merge with. The first order has no information and stays
  // that way; the second, numbered 5, gets the pair 5 and 7.
  Tools::AddMergedInfoOnSpecificCells(journal.get(), {7}, Cells({2, 3}));
  auto items = journal->GetItems();
  EXPECT_EQ(NumberOf(items[0]), -1);
  auto* merged = dynamic_cast<QORReportMergeInfo*>(items[1]->GetAssociatedInfo());
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->GetFirst()->GetNumber(), 5);
  EXPECT_EQ(merged->GetSecond()->GetNumber(), 7);

  // Two numbers for one cell are accepted here, unlike in AddSpecificInfoOnSpecificCells, because
  // they are chained and not dealt out to cells. With no information on the order to start from,
  // the pair is made of 1 and 2 themselves.
  Tools::AddMergedInfoOnSpecificCells(journal.get(), {1, 2}, Cells({2}));
  items = journal->GetItems();
  auto* chain = dynamic_cast<QORReportMergeInfo*>(items[0]->GetAssociatedInfo());
  ASSERT_TRUE(chain);
  EXPECT_EQ(chain->GetFirst()->GetNumber(), 1);
  EXPECT_EQ(chain->GetSecond()->GetNumber(), 2);
}

}  // namespace

namespace {

// It adds no set-up of its own: the tests build the bodies they need and call NewJournal when an
// empty journal is wanted.
class FollowedTopology : public KernelTest {};

TEST_F(FollowedTopology, CleaningKeepsOnlyOrdersOnFollowedCellsAndEndsOnOrdersItWrites) {
  QORBody_var box = Box(10, 20, 30);
  // A separate body whose cells are foreign to the first box.
  QORBody_var other = Box(1, 1, 1, 50, 50, 50);
  QORListPtrQORCell cells, foreign;
  // More than six means that the followed cells go beyond the six faces of the box.
  ASSERT_GT(QORMfJournalToolsBox::GetFollowedCells(box.Get(), cells), 6);
  QORMfJournalToolsBox::GetFollowedCells(other.Get(), foreign);
  QORGeometry *a = cells[1], *b = foreign[1], *c = cells[2];
  NewJournal();
  // The four orders cover the cases in turn: a deletion of a cell the box still has, a keeping of
  // a foreign cell, a modification of a cell into itself, and an order of type 24 that mixes
  // followed and foreign cells before.
  journal->ReportDeletion({a});
  journal->ReportKeeping(b);
  journal->Report(23, {a}, {a});
  journal->Report(24, {a, b}, {a, c}, QORMake<QORRZLJournalInfo>(3).Get());
  QORMfJournalToolsBox::CleanUselessOrders(journal.get(), box.Get());
  const auto items = journal->GetItems();
  // Two orders remain. The first is a keeping of a. The second is the order of type 24 without a
  // among its cells before; its two results and its number 3 survive the rewriting.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->GetType(), 27);
  EXPECT_EQ(items[0]->GetLastObjs()[1], a);
  EXPECT_EQ(items[1]->GetType(), 24);
  EXPECT_EQ(items[1]->GetFirstObjs().Size(), 1);
  EXPECT_EQ(items[1]->GetFirstObjs()[1], b);
  EXPECT_EQ(items[1]->GetLastObjs().Size(), 2);
  EXPECT_EQ(items[1]->GetAssociatedInfo()->GetNumber(), 3);

  QORListPtrQORCell none;
  EXPECT_EQ(QORMfJournalToolsBox::GetFollowedCells(nullptr, none), 0);
}

TEST_F(FollowedTopology, CopiesDeleteVanishedCellsAndKeepSharedOnes) {
  QORBody_var box = Box(10, 20, 30);
  QORBody_var other = Box(1, 1, 1, 50, 50, 50);
  QORListPtrQORCell cells;
  QORMfJournalToolsBox::GetFollowedCells(box.Get(), cells);
  NewJournal();
  QORListPtrQORBody inputs{box.Get()};
  // None of the box's cells is in the other body, and in this mode their disappearance is not
  // reported.
  QORMfJournalToolsBox::ManageNoCopy(journal.get(), inputs, other.Get());
  EXPECT_EQ(journal->GetItems().size(), 0u);
  // With the box as its own result every followed cell is shared, which gives one order per cell.
  QORMfJournalToolsBox::ManageNoCopy(journal.get(), inputs, box.Get());
  EXPECT_EQ(static_cast<int>(journal->GetItems().size()), cells.Size());
  NewJournal();
  // The first cell already has an order, so ManageCopy has to write orders only for the others: 1
  // + (n - 1) gives n again for n followed cells.
  journal->Report(23, {cells[1]}, {other->GetAllCells(2)[1]});
  QORMfJournalToolsBox::ManageCopy(journal.get(), inputs, other.Get());
  EXPECT_EQ(static_cast<int>(journal->GetItems().size()), cells.Size());

  // This deletion contradicts the modification of the same cell and brings the count to n + 1; the
  // next call takes it out again.
  journal->ReportDeletion({cells[1]});
  QORMfJournalToolsBox::RemoveDeletionIfModification(journal.get());
  EXPECT_EQ(static_cast<int>(journal->GetItems().size()), cells.Size());

  // The list is not emptied first: the 2 counts cells[2], put in beforehand, as well as the one
  // face that cells[1] was modified into.
  QORListPtrQORCell children{cells[2]};
  EXPECT_EQ(QORMfJournalToolsBox::FindChildren(journal.get(), cells[1], children, QORRZLJournalRequest::Ends), 2);
}

TEST_F(FollowedTopology, AnInnerTopDataGoesIntoTheOuterJournalOrIsFreed) {
  NewJournal();
  std::unique_ptr<QORMfInnerTopData> inner = QORMfJournalToolsBox::CreateTopData(&topData);
  ASSERT_TRUE(inner && inner->GetJournal());
  inner->GetJournal()->ReportKeeping(nullptr);
  // The unique pointer is passed by reference and comes back null, so the caller gives up the
  // inner data at this point whatever the outer data does with it.
  QORMfJournalToolsBox::InsertTopData(inner, &topData);
  EXPECT_EQ(inner, nullptr);
  EXPECT_EQ(journal->GetNbNodes(), 1);
  // Top data without a journal: there is nowhere to insert, yet the inner data must still be taken
  // from the caller.
  QORTopData bare(configuration.Get());
  inner = QORMfJournalToolsBox::CreateTopData(&topData);
  QORMfJournalToolsBox::InsertTopData(inner, &bare);
  EXPECT_EQ(inner, nullptr);
  EXPECT_EQ(QORMfJournalToolsBox::CreateTopData(nullptr), nullptr);
  // Whether the inner data gets a journal follows from the outer one; without a journal outside,
  // none is made inside.
  std::unique_ptr<QORMfInnerTopData> withoutJournal = QORMfJournalToolsBox::CreateTopData(&bare);
  EXPECT_EQ(withoutJournal->GetJournal(), nullptr);
  // No outer data at all must be tolerated as well.
  QORMfJournalToolsBox::InsertTopData(withoutJournal, nullptr);
}

TEST_F(FollowedTopology, AJournalGoesIntoTheOuterJournalOrIsFreed) {
  // The counter is static and outlives a test, so it starts from 0 here.
  CountedJournal::destroyed = 0;
  QORRZLJournalList outer(configuration.Get());
  Tools::InsertJournal(std::make_unique<CountedJournal>(configuration.Get()), &outer);
  EXPECT_EQ(outer.GetNbNodes(), 1);
  // The outer journal now owns the inserted one and is still alive, so nothing may have been
  // destroyed yet.
  EXPECT_EQ(CountedJournal::destroyed, 0);
  Tools::InsertJournal(std::make_unique<CountedJournal>(configuration.Get()), nullptr);
  EXPECT_EQ(CountedJournal::destroyed, 1) << "a journal with nowhere to go is freed";
  // A null journal is ignored and adds no empty node.
  Tools::InsertJournal(nullptr, &outer);
  EXPECT_EQ(outer.GetNbNodes(), 1);
}

}  // namespace
