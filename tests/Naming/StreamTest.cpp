// The naming library's byte stream and the tagged value forms kept in node names.

#include <gtest/gtest.h>

#include "Host/Naming/QORBrpReadWrite.h"
#include "Host/Naming/QORBrpStream.h"

// Closing a block must move the reader to the block's end wherever it stopped inside. Otherwise
// the last read would return the unread 99 and not -5.
TEST(BrpStream, ReadsBackNestedBlocksAndSkipsWhatWasNotRead) {
  QORBrpStream writer;
  writer.WriteUShort(7);
  writer.BeginBlock();
  writer.WriteUChar(1);
  writer.BeginBlock();
  writer.WriteBytes({9, 8, 7});
  writer.WriteULong(99);
  writer.EndBlock();
  writer.EndBlock();
  writer.WriteLong(-5);

  QORBrpStream reader(writer.Bytes());
  std::uint16_t first = 0;
  std::uint8_t inner = 0;
  _SEQUENCE_octet bytes;
  std::int32_t last = 0;
  ASSERT_EQ(reader.ReadUShort(first), S_OK);
  ASSERT_EQ(reader.OpenBlock(), S_OK);
  ASSERT_EQ(reader.ReadUChar(inner), S_OK);
  ASSERT_EQ(reader.OpenBlock(), S_OK);
  ASSERT_EQ(reader.ReadBytes(bytes), S_OK);
  ASSERT_EQ(reader.CloseBlock(), S_OK);  // the 99 is skipped
  ASSERT_EQ(reader.CloseBlock(), S_OK);
  ASSERT_EQ(reader.ReadLong(last), S_OK);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(bytes, (_SEQUENCE_octet{9, 8, 7}));
  EXPECT_EQ(last, -5);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(BrpStream, RefusesToReadPastTheEndOrOutOfABlock) {
  QORBrpStream writer;
  writer.BeginBlock();
  writer.WriteUChar(1);
  writer.EndBlock();
  // Follows the block so that the buffer does hold four more bytes. The read below therefore fails
  // at the block's limit, not at the end of the data.
  writer.WriteULong(12345);

  QORBrpStream reader(writer.Bytes());
  std::uint32_t value = 0;
  ASSERT_EQ(reader.OpenBlock(), S_OK);
  EXPECT_EQ(reader.ReadULong(value), E_FAIL);  // four bytes asked of a one-byte block
  // A refused read leaves the caller's value as it was.
  EXPECT_EQ(value, 0u);
  EXPECT_TRUE(reader.Failed());
  EXPECT_EQ(reader.CloseBlock(), E_FAIL);  // a failed stream stays failed

  // A byte block whose length word claims more than there is.
  QORBrpStream lying;
  // The length word says 1000 but a single byte follows, so the claim has to be checked against
  // what is left before anything is copied.
  lying.WriteULong(1000);
  lying.WriteUChar(3);
  QORBrpStream liar(lying.Bytes());
  _SEQUENCE_octet bytes;
  EXPECT_EQ(liar.ReadBytes(bytes), E_FAIL);
  EXPECT_TRUE(bytes.empty());
}

TEST(BrpStream, SwapsBytesWhenAsked) {
  // With the flag set the high byte comes first: 01 02 reads as 0x0102 and 00 00 00 2A as 42.
  QORBrpStream reader(_SEQUENCE_octet{0x01, 0x02, 0x00, 0x00, 0x00, 0x2A}, true);
  std::uint16_t shortValue = 0;
  std::uint32_t longValue = 0;
  ASSERT_EQ(reader.ReadUShort(shortValue), S_OK);
  ASSERT_EQ(reader.ReadULong(longValue), S_OK);
  EXPECT_EQ(shortValue, 0x0102);
  EXPECT_EQ(longValue, 42u);
}

// Five values of four bytes make 20, which leaves four for the rest of the form. 0x11223344 has
// four different bytes, so a mix-up in their order would show, and -1 checks the sign.
TEST(BrpReadWrite, FiveIntegersTakeTwentyFourBytesAndComeBack) {
  _SEQUENCE_octet bytes;
  QORBrpWrite(QORRawCollint{0x11223344, -1, 0, 7, 255}, bytes);
  EXPECT_EQ(bytes.size(), 24u);
  QORRawCollint read;
  ASSERT_EQ(QORBrpRead(bytes, read), S_OK);
  EXPECT_EQ(read, (QORRawCollint{0x11223344, -1, 0, 7, 255}));
}

TEST(BrpReadWrite, KeysReadFromEitherFormAndDamagedBytesAreRefused) {
  _SEQUENCE_octet asInteger, asText, asList;
  QORBrpWrite(12, asInteger);
  QORBrpWrite(QORString("7"), asText);
  QORBrpWrite(QORRawCollint{3, 4}, asList);
  std::uint32_t key = 0;
  // QORBrpReadU accepts a key stored as an integer or as text, so "7" gives 7, while the plain
  // QORBrpRead below insists on the form that matches its argument.
  ASSERT_EQ(QORBrpReadU(asInteger, key), S_OK);
  EXPECT_EQ(key, 12u);
  ASSERT_EQ(QORBrpReadU(asText, key), S_OK);
  EXPECT_EQ(key, 7u);
  QORList<std::uint32_t> keys;
  ASSERT_EQ(QORBrpReadUKeys(asList, keys), S_OK);
  EXPECT_EQ(keys, (QORList<std::uint32_t>{3, 4}));

  QORString text;
  int value = 0;
  EXPECT_EQ(QORBrpRead(asInteger, text), E_FAIL);
  EXPECT_EQ(QORBrpRead(asText, value), E_FAIL);
  // One byte short, so the last value, 4, is incomplete and the whole list is refused.
  _SEQUENCE_octet cut(asList.begin(), asList.end() - 1);
  QORRawCollint list;
  EXPECT_EQ(QORBrpRead(cut, list), E_FAIL);
  EXPECT_EQ(QORBrpRead(_SEQUENCE_octet{'L', 0xFF, 0xFF, 0xFF}, list), E_FAIL);
  // The form is valid text, but x1 is no number and so cannot be a key.
  QORBrpWrite(QORString("x1"), asText);
  EXPECT_EQ(QORBrpReadU(asText, key), E_FAIL);
}
