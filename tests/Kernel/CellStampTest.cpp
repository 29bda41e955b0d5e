// The tracking stamps of cells.

#include "Host/Kernel/QORBrpInternalCellAttribute.h"
#include "tests/Kernel/KernelFixture.h"

// A stamp is put on a face that a box and a cut body share, then read through the cut, which shows
// that it belongs to the cell and not to a body. The steps depend on each other: the first read
// must find nothing, the refused calls come while the stamp is set, and the removal comes last.
TEST_F(KernelTest, ACellKeepsItsStampInEveryBodyThatSharesItUntilItIsTakenOff) {
  QORBody_var box = Box(10, 10, 10);
  // The tool spans z from 9 to 11, so it cuts only through the top at z = 10.
  QORBody_var cut = Boolean(QORBooleanType::Difference, box.Get(), Box(2, 2, 2, 4, 4, 9).Get());
  QORCell* bottom = nullptr;
  for (QORCell* cell : box->GetAllCells(2))
    if (cell->EstimateCenter().GetZ() < 1e-9) bottom = cell;
  ASSERT_TRUE(bottom);
  ASSERT_TRUE(cut->ContainsCell(bottom)) << "the cut leaves the bottom alone";

  const QORUuid identifier({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  std::unique_ptr<QORUuid> read;
  ASSERT_EQ(QORBrpInternalCellAttribute::GetQORBrpInternalCellAttribute(bottom, read), S_OK);
  EXPECT_FALSE(read);
  ASSERT_EQ(QORBrpInternalCellAttribute::SetQORBrpInternalCellAttribute(factory.Get(), bottom, &identifier, 0), S_OK);
  ASSERT_EQ(QORBrpInternalCellAttribute::GetQORBrpInternalCellAttribute(
                cut->GetAllCells(2)[cut->GetAllCells(2).Locate(bottom)], read),
            S_OK);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, identifier);

  // A null identifier is refused with a last argument of 0, but with 1, as below, it takes the
  // stamp off.
  EXPECT_EQ(QORBrpInternalCellAttribute::SetQORBrpInternalCellAttribute(factory.Get(), bottom, nullptr, 0),
            E_INVALIDARG);
  EXPECT_EQ(QORBrpInternalCellAttribute::SetQORBrpInternalCellAttribute(factory.Get(), nullptr, &identifier, 0),
            E_INVALIDARG);
  ASSERT_EQ(QORBrpInternalCellAttribute::SetQORBrpInternalCellAttribute(nullptr, bottom, nullptr, 1), S_OK);
  ASSERT_EQ(QORBrpInternalCellAttribute::GetQORBrpInternalCellAttribute(bottom, read), S_OK);
  EXPECT_FALSE(read);
}
