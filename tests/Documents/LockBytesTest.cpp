// Byte stores over memory, over files and over a caller's stream used as a storage.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Host/Documents/QORDocumentPersistancyServices.h"
#include "Host/Documents/QORILockBytes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The process number in the folder name keeps test runs going on at the same time apart. The file
// itself is not made, only its folder.
std::filesystem::path TempFile(const char* name) {
  const char* root = std::getenv("QOR_TEST_TMP");
  auto folder = std::filesystem::path(root ? root : "/tmp") / ("lockbytes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder / name;
}

// Takes the size first and reads it in one call, so the store must hold less than 4 GiB to survive
// the narrowing cast. EXPECT is used because the ASSERT macros need a function that returns void.
Bytes ReadAll(QORILockBytes& store) {
  std::uint64_t size = 0;
  EXPECT_EQ(store.Stat(size), S_OK);
  Bytes bytes(size);
  std::uint32_t read = 0;
  EXPECT_EQ(store.ReadAt(0, bytes.data(), static_cast<std::uint32_t>(size), read), S_OK);
  EXPECT_EQ(read, size);
  return bytes;
}

TEST(LockBytes, AMemoryStoreKeepsACopyAndGrowsAsItIsWritten) {
  Bytes source{1, 2, 3};
  QORILockBytes_var store;
  ASSERT_EQ(QORCreateMemILockBytes(source.data(), 3, store), S_OK);
  // Changed after the store was made: had the store kept the pointer, the next read would begin
  // with 9.
  source[0] = 9;
  EXPECT_EQ(ReadAll(*store), (Bytes{1, 2, 3}));
  const Bytes tail{7, 8};
  std::uint32_t written = 0;
  // The store holds 3 bytes and the write starts at 4, so offset 3 is filled with zero and the
  // size becomes 4 + 2 = 6.
  ASSERT_EQ(store->WriteAt(4, tail.data(), 2, written), S_OK);
  EXPECT_EQ(ReadAll(*store), (Bytes{1, 2, 3, 0, 7, 8}));
  std::uint8_t beyond[4] = {};
  // Starts at 5 so that the 0 expected below must come from the call.
  std::uint32_t read = 5;
  EXPECT_EQ(store->ReadAt(10, beyond, 4, read), S_OK);
  EXPECT_EQ(read, 0u) << "nothing lies past the end";
  EXPECT_EQ(store->ReadAt(0, nullptr, 1, read), E_INVALIDARG);
  EXPECT_EQ(QORCreateMemILockBytes(nullptr, 4, store), E_INVALIDARG);
}

TEST(LockBytes, AFileStoreIsMadeOrEmptiedWhenOpenedToCreate) {
  const auto path = TempFile("store.bin");
  { std::ofstream(path, std::ios::binary) << "old content that is longer"; }
  QORIFileLockBytes_var file;
  ASSERT_EQ(QORCreateFileILockBytes2(QORUnicodeString(path.string().c_str()), file), S_OK);
  std::uint32_t written = 0;
  const Bytes bytes{'n', 'e', 'w'};
  EXPECT_EQ(file->WriteAt(0, bytes.data(), 3, written), E_FAIL) << "not open yet";
  // The file already holds a longer text; unless creating emptied it, the end of that text would
  // follow "new".
  ASSERT_EQ(file->Open(QORLockBytesDirect | QORLockBytesCreate | QORLockBytesWrite, 2), S_OK);
  // A second Open is refused and leaves the store open, as the write after it shows.
  EXPECT_EQ(file->Open(QORLockBytesWrite, 0), E_UNEXPECTED);
  ASSERT_EQ(file->WriteAt(0, bytes.data(), 3, written), S_OK);
  EXPECT_EQ(ReadAll(*file), bytes);
  EXPECT_EQ(file->Close(), S_OK);
  EXPECT_EQ(file->Close(), S_FALSE);
  // Read with a plain stream after Close, so the check is on what reached the file and not on what
  // the store reports.
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");

  QORIFileLockBytes_var reader;
  ASSERT_EQ(QORCreateFileILockBytes2(QORUnicodeString(path.string().c_str()), reader), S_OK);
  ASSERT_EQ(reader->Open(QORLockBytesRead, 0), S_OK);
  EXPECT_EQ(reader->WriteAt(0, bytes.data(), 3, written), E_FAIL) << "opened to read";
  // The folder "store.bin-none" does not exist, and opening to create makes a file but not its
  // folders. The failure comes from Open, while an empty name is already refused when the store is
  // made.
  QORIFileLockBytes_var missing;
  ASSERT_EQ(QORCreateFileILockBytes2(QORUnicodeString((path.string() + "-none/x").c_str()), missing), S_OK);
  EXPECT_EQ(missing->Open(QORLockBytesCreate | QORLockBytesWrite, 0), E_FAIL);
  EXPECT_EQ(QORCreateFileILockBytes2(QORUnicodeString(), missing), E_INVALIDARG);
  std::filesystem::remove_all(path.parent_path());
}

TEST(DocumentPersistancyServices, AStreamUsedAsAStorageIsWrittenOnlyInWriteMode) {
  using Services = QORDocumentPersistancyServices;
  // Must outlive the storage, which writes into it; declared first, it is destroyed last.
  Bytes stream{5, 6, 7};
  QORILockBytes_var storage;
  ASSERT_EQ(Services::UseStreamAsAStorageWithModeAndCopyMode(&stream, Services::WriteStorage, Services::ReplaceStream,
                                                             storage),
            S_OK);
  EXPECT_TRUE(stream.empty()) << "the stream's bytes are dropped";
  const Bytes bytes{1, 2};
  std::uint32_t written = 0;
  ASSERT_EQ(storage->WriteAt(0, bytes.data(), 2, written), S_OK);
  EXPECT_EQ(stream, bytes) << "the storage writes into the caller's stream";

  ASSERT_EQ(
      Services::UseStreamAsAStorageWithModeAndCopyMode(&stream, Services::ReadStorage, Services::KeepStream, storage),
      S_OK);
  EXPECT_EQ(ReadAll(*storage), bytes);
  EXPECT_EQ(storage->WriteAt(0, bytes.data(), 2, written), E_FAIL);
  EXPECT_EQ(Services::UseStreamAsAStorageWithModeAndCopyMode(nullptr, 2, 3, storage), E_INVALIDARG);
  EXPECT_EQ(Services::UseStreamAsAStorageWithModeAndCopyMode(&stream, 1, 3, storage), E_INVALIDARG);
  // The handle still held the reading storage before the refused calls, so a failure also empties
  // the caller's handle.
  EXPECT_FALSE(storage);
}

}  // namespace
