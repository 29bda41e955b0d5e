// Journals of domains read from the journals of cells.

#include "Host/Kernel/QORPGMTopJournalTools.h"
#include "tests/Kernel/KernelFixture.h"

namespace {

/// The orders of a journal about `domain`: as a last object, or as a first one for a deletion.
std::vector<const QORRZLJournalItem*> OrdersOf(const QORRZLJournalList& domains, const QORDomain* domain) {
  std::vector<const QORRZLJournalItem*> found;
  for (const QORRZLJournalItem* item : domains.GetItems()) {
    const QORListPtrQORGeometry objects =
        item->GetType() == QORRZLDeletion ? item->GetFirstObjs() : item->GetLastObjs();
    if (objects.Locate(const_cast<QORDomain*>(domain))) found.push_back(item);
  }
  return found;
}

}  // namespace

TEST_F(KernelTest, AJournalOfDomainsGivesEachDomainOfAResultTheInputDomainsItsCellsComeFrom) {
  QORBody_var left = Box(10, 10, 10);
  QORBody_var right = Box(10, 10, 10, 5);
  QORBody_var apart = Box(2, 2, 2, 50);
  QORBody_var joined = Boolean(QORBooleanType::Union, left.Get(), right.Get());
  ASSERT_EQ(joined->GetNbDomains(), 1);

  QORListPtrQORBody inputs;
  inputs.Append(left.Get());
  inputs.Append(right.Get());
  inputs.Append(apart.Get());
  std::unique_ptr<QORRZLJournalList> domains;
  ASSERT_EQ(QORPGMTopJournalTools::ComputeJournalOfDomains(inputs, joined.Get(), journal.get(), domains), 0);
  ASSERT_TRUE(domains);

  const auto created = OrdersOf(*domains, joined->GetDomain(1));
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0]->GetType(), QORRZLCreation);
  const QORListPtrQORGeometry parents = created[0]->GetFirstObjs();
  ASSERT_EQ(parents.Size(), 2);
  EXPECT_EQ(parents[1], left->GetDomain(1));
  EXPECT_EQ(parents[2], right->GetDomain(1));
  // The box that took no part is deleted; a domain the result shares with an input is kept.
  const auto deleted = OrdersOf(*domains, apart->GetDomain(1));
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0]->GetType(), QORRZLDeletion);

  QORListPtrQORBody same;
  same.Append(apart.Get());
  std::unique_ptr<QORRZLJournalList> kept;
  ASSERT_EQ(QORPGMTopJournalTools::ComputeJournalOfDomains(same, apart.Get(), journal.get(), kept), 0);
  const auto keeps = OrdersOf(*kept, apart->GetDomain(1));
  ASSERT_EQ(keeps.size(), 1u);
  EXPECT_EQ(keeps[0]->GetType(), QORRZLKeep);

  EXPECT_EQ(QORPGMTopJournalTools::ComputeJournalOfDomains(inputs, joined.Get(), nullptr, kept), 1);
  EXPECT_EQ(kept, nullptr) << "a journal held before is given up";
}

TEST_F(KernelTest, AJournalOfDomainsFollowsACellsAncestryThroughEveryOrderOfTheJournal) {
  QORBody_var first = Box(10, 10, 10);
  QORBody_var between = Box(10, 10, 10, 40);
  QORBody_var last = Box(10, 10, 10, 80);
  QORBody_var unrelated = Box(10, 10, 10, 120);
  // A face of the first box became one of the box between, which became one of the last box, in two operations.
  QORRZLJournalList cells(configuration.Get());
  cells.CreateSubJournal()->Report(QORRZLModification, QORListPtrQORGeometry({first->GetAllCells(2)[1]}),
                                   QORListPtrQORGeometry({between->GetAllCells(2)[1]}));
  cells.CreateSubJournal()->Report(QORRZLModification, QORListPtrQORGeometry({between->GetAllCells(2)[1]}),
                                   QORListPtrQORGeometry({last->GetAllCells(2)[1]}));

  QORListPtrQORBody inputs;
  inputs.Append(first.Get());
  inputs.Append(unrelated.Get());
  std::unique_ptr<QORRZLJournalList> domains;
  ASSERT_EQ(QORPGMTopJournalTools::ComputeJournalOfDomains(inputs, last.Get(), &cells, domains), 0);
  const auto created = OrdersOf(*domains, last->GetDomain(1));
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0]->GetType(), QORRZLCreation);
  EXPECT_EQ(created[0]->GetFirstObjs(), QORListPtrQORGeometry({first->GetDomain(1)}));
  const auto deleted = OrdersOf(*domains, unrelated->GetDomain(1));
  ASSERT_EQ(deleted.size(), 1u);
  EXPECT_EQ(deleted[0]->GetType(), QORRZLDeletion);
}
