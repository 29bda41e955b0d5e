// Journals as feature code edits them: orders, informations, deactivation, compaction and searches.

#include <algorithm>
#include <sstream>
#include <vector>

#include "Host/Kernel/QORReportMergeInfo.h"
#include "Host/Runtime/QORWeakRef.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

QORListPtrQORGeometry Of(std::initializer_list<QORGeometry*> objects) { return QORListPtrQORGeometry(objects); }

}  // namespace

TEST_F(KernelTest, JournalsAreEditedCompactedAndSearched) {
  QORBody_var box = Box(1, 2, 3);
  const QORListPtrQORCell faces = box->GetAllCells(2);
  QORGeometry *a = faces[1], *b = faces[2], *c = faces[3], *d = faces[4];
  QORRZLJournalList journal(configuration.Get());
  EXPECT_EQ(journal.GetConfiguration(), configuration.Get());
  journal.Report(QORRZLModification, Of({a}), Of({b}), QORMake<QORRZLJournalInfo>(7).Get());
  QORRZLJournalList* inner = journal.CreateSubJournal();
  inner->Report(QORRZLSubdivision, Of({b}), Of({c, d}));
  journal.ReportKeeping(a);
  journal.ReportKeeping(a);
  QORRZLJournalItem* deletion = journal.ReportDeletion(Of({d}));

  // Chains run through sub-journals; a keep is its own image.
  QORListPtrQORGeometry found;
  journal.FindLasts(a, found, QORRZLJournalRequest::Direct);
  EXPECT_EQ(found, Of({b, a}));
  journal.FindLasts(b, found, QORRZLJournalRequest::Direct);
  EXPECT_EQ(found, Of({c, d}));
  journal.FindLasts(a, found, QORRZLJournalRequest::Ends);
  EXPECT_EQ(found, Of({c, d}));
  journal.FindFirsts(c, found, QORRZLJournalRequest::Ends);
  EXPECT_EQ(found, Of({a}));
  journal.FindFirsts(c, found, QORRZLJournalRequest::All);
  EXPECT_EQ(found, Of({b, a}));

  // Editing: types, informations, forgotten objects, deactivation.
  QORRZLJournalItem* first = journal.Next(nullptr)->CastToReportItem();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetAssociatedInfo()->GetNumber(), 7);
  first->ChangeType(QORRZLCreation);
  first->SetAssociatedInfo(
      QORReportMergeInfo::MergeInfo(first->GetAssociatedInfo(), QORMake<QORRZLJournalInfo>(9).Get()).Get());
  EXPECT_EQ(first->GetAssociatedInfo()->GetNumber(), 7);
  first->SetAssociatedInfo(nullptr);
  EXPECT_EQ(first->GetAssociatedInfo(), nullptr);
  QORRZLJournal* second = journal.Next(first);
  ASSERT_NE(second->CastToReportList(), nullptr);
  second->CastToReportList()->Next(nullptr)->CastToReportItem()->ForgetObjects(Of({d}));
  deletion->SetActiveMode(0);
  EXPECT_EQ(journal.GetItems().size(), 4u);
  // A visit of the orders goes through those GetItems lists, the sub-journal's included, in the same order.
  std::vector<QORRZLJournalItem*> visited;
  journal.ForEachItem([&visited](QORRZLJournalItem* item) { visited.push_back(item); });
  EXPECT_EQ(visited, journal.GetItems());

  // Compaction brings the sub-journal up, drops the inactive order and the repeated keep.
  journal.Tass();
  EXPECT_EQ(journal.GetNbNodes(), 3);
  std::vector<int> types;
  for (QORRZLJournalItem* item : journal.GetItems()) types.push_back(item->GetType());
  EXPECT_EQ(types, std::vector<int>({QORRZLCreation, QORRZLSubdivision, QORRZLKeep}));
  journal.FindLasts(b, found);
  EXPECT_EQ(found, Of({c}));

  // A copy on the same configuration, and a journal taken into another.
  auto copy = std::make_unique<QORRZLJournalList>(configuration.Get());
  journal.Duplicate(copy.get(), 1);
  EXPECT_EQ(copy->GetItems().size(), 3u);
  QORRZLJournalList outer(configuration.Get());
  outer.InsertJournal(std::move(copy));
  EXPECT_EQ(outer.GetItems().size(), 3u);
  std::ostringstream dump;
  outer.Dump(dump);
  EXPECT_NE(dump.str().find("24 [ " + std::to_string(b->GetTag()) + " ]"), std::string::npos) << dump.str();
}

TEST_F(KernelTest, AJournalOfManyOrdersKeepsThemThroughCompactionAndLetsGoOfWhatItDrops) {
  // Points held by the journal alone: each lives while an order names it.
  std::vector<QORWeakRef<QORGeometry>> points;
  QORRZLJournalList journal(configuration.Get());
  QORRZLJournalList* inner = journal.CreateSubJournal();
  QORRZLJournalList* innermost = inner->CreateSubJournal();
  constexpr int kOrders = 700;
  for (int order = 0; order < kOrders; ++order) {
    QORGeometry_var point(factory->CreatePoint({double(order), 0, 0}).Get());
    points.emplace_back(point);
    QORRZLJournalList* into = order % 3 == 0 ? &journal : order % 3 == 1 ? inner : innermost;
    QORRZLJournalItem* item = into->ReportKeeping(point.Get());
    // Every tenth order is dropped by the compaction: inactive, or a repeated keep.
    if (order % 10 == 0) item->SetActiveMode(0);
    if (order % 10 == 5) into->ReportKeeping(point.Get());
  }
  journal.Report(QORRZLSubdivision, {points[1].GetRaw()}, {points[2].GetRaw(), nullptr, points[4].GetRaw()});

  journal.Tass();
  const std::vector<QORRZLJournalItem*> items = journal.GetItems();
  ASSERT_EQ(items.size(), std::size_t(kOrders - kOrders / 10 + 1));
  EXPECT_EQ(journal.GetNbNodes(), static_cast<int>(items.size()));
  // Each keep still names its point; the split names its objects without the null one.
  for (QORRZLJournalItem* item : items) {
    if (item->GetType() != QORRZLKeep) continue;
    ASSERT_EQ(item->LastObjects().size(), 1u);
    EXPECT_TRUE(item->GetFirstObjs().IsEmpty());
  }
  EXPECT_EQ(items.back()->GetLastObjs(), QORListPtrQORGeometry({points[2].GetRaw(), points[4].GetRaw()}));
  for (int order = 0; order < kOrders; ++order)
    EXPECT_EQ(points[order].IsAlive(), order % 10 != 0) << "point " << order;

  // An order forgets objects down to one, and to none.
  QORRZLJournalItem* split = items.back();
  split->ForgetObjects({points[4].GetRaw()});
  EXPECT_EQ(split->GetLastObjs(), QORListPtrQORGeometry({points[2].GetRaw()}));
  EXPECT_EQ(split->HasLastObj(points[2].GetRaw()), 1);
  split->ForgetObjects({points[2].GetRaw(), points[1].GetRaw()});
  EXPECT_TRUE(split->LastObjects().empty());
  EXPECT_EQ(split->HasFirstObj(points[1].GetRaw()), 0);
}

TEST_F(KernelTest, KeepsReportedTogetherAreTheOrdersThatKeepsReportedOneByOneMake) {
  // Points held by the journals alone, with a null in place of one, on either side of a block's end.
  std::vector<QORWeakRef<QORGeometry>> points;
  std::vector<QORGeometry*> objects;
  constexpr int kKept = 40;
  {
    std::vector<QORGeometry_var> held;
    for (int order = 0; order < kKept; ++order) {
      held.emplace_back(factory->CreatePoint({double(order), 1, 0}).Get());
      points.emplace_back(held.back());
      objects.push_back(order == 17 ? nullptr : held.back().Get());
    }
    QORRZLJournalList oneByOne(configuration.Get()), together(configuration.Get());
    oneByOne.Report(QORRZLModification, Of({objects[0]}), Of({objects[1]}));
    together.Report(QORRZLModification, Of({objects[0]}), Of({objects[1]}));
    for (QORGeometry* object : objects) oneByOne.ReportKeeping(object);
    together.ReportKeepings(objects);
    together.ReportDeletion(Of({objects[2]}));
    oneByOne.ReportDeletion(Of({objects[2]}));
    held.clear();

    std::ostringstream expected, reported;
    oneByOne.Dump(expected);
    together.Dump(reported);
    EXPECT_EQ(reported.str(), expected.str());
    ASSERT_EQ(together.GetNbNodes(), kKept + 2);
    const std::vector<QORRZLJournalItem*> items = together.GetItems();
    for (int order = 0; order < kKept; ++order) {
      const QORRZLJournalItem* keep = items[static_cast<std::size_t>(order) + 1];
      EXPECT_EQ(keep->GetType(), QORRZLKeep);
      EXPECT_TRUE(keep->FirstObjects().empty());
      EXPECT_EQ(keep->GetLastObjs(), order == 17 ? QORListPtrQORGeometry() : Of({objects[order]})) << order;
      EXPECT_EQ(points[order].IsAlive(), order != 17) << "point " << order;
    }
    QORListPtrQORGeometry found;
    together.FindLasts(objects[5], found);
    EXPECT_EQ(found, Of({objects[5]}));
  }
  // Each point lived while an order named it.
  for (int order = 0; order < kKept; ++order) EXPECT_FALSE(points[order].IsAlive()) << "point " << order;
}

TEST_F(KernelTest, TheCellsACutKeepsLiveWhileItsJournalNamesThemWhereverCompactionTakesThemAndNoLonger) {
  std::vector<QORWeakRef<QORGeometry>> kept;
  std::size_t shared = 0;
  QORWeakRef<QORGeometry> drilledGone;
  {
    QORBody_var box = Box(20, 20, 10);
    QORBody_var drill = Cylinder(10, 10, 3, -1, 12);
    // The cut reports into a sub-journal, which compaction brings up into the journal and frees.
    NewJournal();
    QORTopData intoInner(configuration.Get(), journal->CreateSubJournal());
    auto cut = QORPGMCreateTopBoolean(factory.Get(), &intoInner, QORBooleanType::Difference, box.Get(), drill.Get());
    cut->Run();
    QORBody_var drilled = cut->GetResult();
    for (QORCell* cell : box->GetAllCells())
      if (drilled->ContainsCell(cell)) ++shared;
    for (QORRZLJournalItem* item : journal->GetItems())
      if (item->GetType() == QORRZLKeep) kept.emplace_back(item->LastObjects().front().Get());
    drilledGone = QORWeakRef<QORGeometry>(drilled.Get());
  }
  // The far side faces of the box, all its edges and vertices.
  ASSERT_EQ(kept.size(), shared);
  ASSERT_GT(shared, 0u);
  EXPECT_FALSE(drilledGone.IsAlive()) << "the journal holds no body";

  journal->Tass();
  EXPECT_EQ(journal->GetNbNodes(), static_cast<int>(journal->GetItems().size()));
  std::size_t keeps = 0;
  for (QORRZLJournalItem* item : journal->GetItems()) {
    if (item->GetType() != QORRZLKeep) continue;
    ASSERT_LT(keeps, kept.size());
    ASSERT_TRUE(kept[keeps].IsAlive()) << "kept cell " << keeps;
    EXPECT_EQ(item->LastObjects().front().Get(), kept[keeps].GetRaw());
    // A cell still answers as a cell of the factory: its tag finds it.
    EXPECT_EQ(factory->FindObjectFromTag(kept[keeps].GetRaw()->GetPersistentTag()).Get(), kept[keeps].GetRaw());
    ++keeps;
  }
  EXPECT_EQ(keeps, kept.size());

  journal.reset();
  for (std::size_t cell = 0; cell < kept.size(); ++cell) EXPECT_FALSE(kept[cell].IsAlive()) << "kept cell " << cell;
}

TEST_F(KernelTest, ACutReportsTheKeepsAndDeletionsOfItsOperandsInTheOrderOfTheirCells) {
  // A cutter takes off the box's first corner in its list of vertices, so that the corner's vertex goes. With a
  // vertex far from it taken out of the factory first, the box's list of vertices is out of order by tag, and that
  // vertex, whose shape the cut leaves as it is, goes as a cell too: the result holds its shape in a new cell.
  for (const bool vertexTakenOut : {false, true}) {
    SCOPED_TRACE(vertexTakenOut ? "a vertex taken out of the factory" : "every cell in the factory");
    QORBody_var box = Box(40, 30, 10);
    QORCell* corner = box->GetAllCells(0)[1];
    const QORMathPoint at = corner->EstimateCenter();
    QORCell* far = nullptr;
    if (vertexTakenOut) {
      for (QORCell* vertex : box->GetAllCells(0))
        if (vertex->EstimateCenter().DistanceTo(at) > 20) far = vertex;
      ASSERT_NE(far, nullptr);
      factory->Remove(far);
    }
    QORBody_var cutter = Box(4, 4, 4, at.GetX() - 2, at.GetY() - 2, at.GetZ() - 2);
    QORBody_var cut = Boolean(QORBooleanType::Difference, box.Get(), cutter.Get());
    ASSERT_FALSE(cut->ContainsCell(corner));

    std::vector<const QORGeometry*> keeps, deletions;
    for (const QORRZLJournalItem* item : journal->GetItems()) {
      if (item->GetType() == QORRZLKeep) keeps.push_back(item->GetLastObjs()[1]);
      if (item->GetType() == QORRZLDeletion) deletions.push_back(item->GetFirstObjs()[1]);
    }
    std::vector<const QORGeometry*> expectedKeeps, expectedDeletions;
    for (const QORBody* operand : {box.Get(), cutter.Get()})
      for (QORCell* cell : operand->GetAllCells()) {
        if (operand != box.Get() && box->ContainsCell(cell)) continue;
        if (cut->ContainsCell(cell)) expectedKeeps.push_back(cell);
        if (std::find(deletions.begin(), deletions.end(), cell) != deletions.end()) expectedDeletions.push_back(cell);
      }
    EXPECT_GT(keeps.size(), 10u);
    EXPECT_EQ(keeps, expectedKeeps);
    EXPECT_EQ(deletions, expectedDeletions);
    EXPECT_EQ(std::count(deletions.begin(), deletions.end(), corner), 1);
    if (far) {
      EXPECT_EQ(std::count(deletions.begin(), deletions.end(), far), 1);
    }
  }
}
