// The representation stream a document keeps of its own, read through a handle or whole.

#include <gtest/gtest.h>

#include <vector>

#include "Host/Visualization/QORPlqStream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(PlqStream, IsReadThroughItsHandleOrWholeAndOnlyWhenTheDocumentKeepsOne) {
  auto document = QORMake<QORDocument>("QORPart", "plq-stream");
  Bytes bytes;
  EXPECT_FALSE(QORGetPlqStreamHandle(nullptr));
  EXPECT_FALSE(QORGetPlqStreamHandle(document.Get())) << "no stream yet";
  EXPECT_EQ(QORPLQStreamGetter::GetStream(document.Get(), bytes), E_FAIL);

  document->SetStoredPlqStream({1, 2, 3, 4, 5});
  const auto stream = QORGetPlqStreamHandle(document.Get());
  ASSERT_TRUE(stream);
  std::uint32_t size = 0;
  ASSERT_EQ(QORGetPlqStreamSize(*stream, size), S_OK);
  EXPECT_EQ(size, 5u);
  Bytes read(size, 0);
  EXPECT_EQ(QORGetPlqStream(*stream, nullptr, size), E_INVALIDARG);
  EXPECT_EQ(QORGetPlqStream(*stream, read.data(), size - 1), E_FAIL) << "a buffer of another length";
  ASSERT_EQ(QORGetPlqStream(*stream, read.data(), size), S_OK);
  EXPECT_EQ(read, Bytes({1, 2, 3, 4, 5}));
  ASSERT_EQ(QORPLQStreamGetter::GetStream(document.Get(), bytes), S_OK);
  EXPECT_EQ(bytes, read);

  // The handle keeps its document: the stream is still read once every other holder let it go.
  document = nullptr;
  ASSERT_EQ(QORGetPlqStreamSize(*stream, size), S_OK);
  EXPECT_EQ(size, 5u);
}

}  // namespace
