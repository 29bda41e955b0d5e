// The checker of topological journals: a sweep's journal accounts for its solid, an empty one for nothing.

#include <gtest/gtest.h>

#include <sstream>

#include "Host/Kernel/QORPGMTopCheckJournal.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "tests/Kernel/KernelFixture.h"

// Box() here hides the fixture's own and leaves the sweep's journal in topData, where each test
// hands it to a checker.
class TopCheckJournal : public KernelTest {
 protected:
  // The throw level is set through a static function, not on one checker, so it would carry over
  // into later tests. TearDown also runs when an assertion has ended the test early.
  void TearDown() override { QORIPGMTopCheckJournal::UnsetThrowOnError(); }

  /// A 10 x 20 x 5 box swept from its profile, with the sweep's journal in `topData`.
  QORBody_var Box() {
    profile = Face(QORTopProfile::Rectangle(0, 0, 10, 20));
    // The journal has to be fresh before the sweep is made, so that it holds the sweep's orders
    // and nothing earlier.
    NewJournal();
    auto op = QORPGMCreateTopPrism(factory.Get(), &topData, profile.Get(), {0, 0, 1}, 0, 5);
    op->Run();
    return op->GetResult();
  }

  // Kept beyond Box(), since the checker must be given the very body that was swept.
  QORBody_var profile;
  std::ostringstream report, details;
};

TEST_F(TopCheckJournal, ASweepsJournalAccountsForEveryFaceOfItsSolid) {
  const QORBody_var box = Box();
  auto checker =
      QORPGMCreateTopCheckJournal(nullptr, nullptr, &topData, box.Get(), "Pad", 1, &report, &details, 1, 1, 0, 0);
  ASSERT_TRUE(checker);
  // The sweep's operand is named as read before the run.
  checker->AddBody(profile.Get(), QORTopCheckJournalRead);
  EXPECT_EQ(checker->Run(), 0) << report.str();
  EXPECT_NE(details.str().find("Pad: "), std::string::npos);
}

TEST_F(TopCheckJournal, AnEmptyJournalAccountsForNothingAndThrowsAtLevelTwo) {
  const QORBody_var box = Box();
  NewJournal();
  auto checker =
      QORPGMCreateTopCheckJournal(nullptr, nullptr, &topData, box.Get(), "Pad", 1, &report, &details, 1, 1, 0, 0);
  ASSERT_TRUE(checker);
  EXPECT_EQ(checker->Run(), 6) << "the six faces of the box";
  EXPECT_NE(report.str().find("a cell of the result comes from no order and no operand"), std::string::npos);

  // The journal is still empty; naming the box as a copied operand is enough to bring the count
  // from 6 to 0.
  checker->AddBody(box.Get(), QORTopCheckJournalCopied);
  EXPECT_EQ(checker->Run(), 0) << "a result that is an operand is accounted for";

  NewJournal();
  auto strict =
      QORPGMCreateTopCheckJournal(nullptr, nullptr, &topData, box.Get(), "Pad", 1, &report, nullptr, 1, 1, 0, 0);
  // Without an operand, the strict checker meets the same six faces, and now throws instead of
  // returning their count.
  QORIPGMTopCheckJournal::SetThrowOnError(2);
  EXPECT_THROW(strict->Run(), QORThrown);
  EXPECT_FALSE(
      QORPGMCreateTopCheckJournal(nullptr, nullptr, nullptr, box.Get(), "Pad", 1, nullptr, nullptr, 1, 1, 0, 0));
}
