// The data a fast run is given: pairs of bodies and a copy of the last operation's journal.

#include "Host/Naming/QORFastRunData.h"

#include <gtest/gtest.h>

#include <memory>

#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"

// Fills one fast-run record step by step and reads each part back: the active flag, a pair of
// bodies, the journal with its previous result and completeness flag, and the message. The same
// record serves throughout, so the last step can show that a null journal takes the stored one
// away.
TEST(FastRunData, KeepsItsBodiesAndItsOwnCopyOfTheJournal) {
  QORGeoFactory_var factory = QORCreateGeoFactory();
  QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
  QORFastRunData data;
  EXPECT_EQ(data.IsActive(), 1);
  EXPECT_EQ(QORFastRunData(0).IsActive(), 0);

  QORBody_var before = factory->CreateBody();
  QORBody_var after = factory->CreateBody();
  // The pair keeps the argument order, the body after the operation first. Positions count from 1,
  // so with one pair stored both 0 and 2 are out of range and read null.
  data.AddBodies(after.Get(), before.Get());
  ASSERT_EQ(data.GetNbBodies(), 1);
  EXPECT_EQ(data.GetBodies(1).first, after.Get());
  EXPECT_EQ(data.GetBodies(1).second, before.Get());
  EXPECT_EQ(data.GetBodies(2).first, nullptr);
  EXPECT_EQ(data.GetBodies(0).second, nullptr);

  auto journal = std::make_unique<QORRZLJournalList>(configuration.Get());
  journal->ReportKeeping(after.Get());
  data.SetJournal(before.Get(), journal.get(), 1);
  journal.reset();
  ASSERT_TRUE(data.GetJournal());
  EXPECT_EQ(data.GetJournal()->GetItems().size(), 1u) << "the copy outlives the journal it was made from";
  EXPECT_EQ(data.GetPreviousResult(), before.Get());
  EXPECT_EQ(data.IsJournalComplete(), 1);

  data.SetMessage(QORString("no fast run"));
  EXPECT_EQ(data.GetMessage().Str(), "no fast run");
  data.SetJournal(nullptr, nullptr, 0);
  EXPECT_FALSE(data.GetJournal());
}
