// Journals as feature code edits them: orders, informations, deactivation, compaction and searches.

#include <sstream>

#include "Host/Kernel/QORReportMergeInfo.h"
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
  outer.InsertJournal(copy.release());
  EXPECT_EQ(outer.GetItems().size(), 3u);
  std::ostringstream dump;
  outer.Dump(dump);
  EXPECT_NE(dump.str().find("24 [ " + std::to_string(b->GetTag()) + " ]"), std::string::npos) << dump.str();
}
