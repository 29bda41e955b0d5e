// Trace channels: activation, modes, buffering, devices and the registry of names.

#include <gtest/gtest.h>

#include "Support/QORTestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORFilePath.h"
#include "Host/Runtime/QORTrace.h"

namespace {
// Creates the directory but removes the named file, so a test starts without text from an earlier
// run.
std::filesystem::path TempFile(const char* name) {
  const char* root = std::getenv("QOR_TEST_TMP");
  auto dir = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "TraceChannel";
  std::filesystem::create_directories(dir);
  std::filesystem::remove(dir / name);
  return dir / name;
}

using QORTestSupport::Contents;
}  // namespace

TEST(TraceChannel, PrintsOnlyWhileItsFlagIsSet) {
  QORTrace channel("TEST_CHANNEL", "a test channel", 1, "STDERR", 64);
  std::string printed;
  channel.RedirectOutput(&printed);
  channel.TraPut(2, "one ");
  channel.Activation() = 0;
  EXPECT_EQ(channel.IsActive(), 0);
  channel.TraPut(2, "hidden ");
  channel.Activation() = 1;
  channel.TraPut(5, "two");
  // Null text is accepted and adds nothing to the output.
  channel.TraPut(2, nullptr);
  EXPECT_EQ(printed, "one two");
}

// In mode 0 the channel's own name is the variable looked up: "1" activates it, while "OFF", "0"
// and an unset variable leave it inactive. Mode 3 is active even though its variable is unset.
TEST(TraceChannel, ModeZeroAsksTheEnvironment) {
  QORSetEnv("TEST_ON", "1");
  QORSetEnv("TEST_OFF", "OFF");
  QORSetEnv("TEST_ZERO", "0");
  EXPECT_EQ(QORTrace("TEST_ON", "", 0, "STDERR", 0).IsActive(), 1);
  EXPECT_EQ(QORTrace("TEST_OFF", "", 0, "STDERR", 0).IsActive(), 0);
  EXPECT_EQ(QORTrace("TEST_ZERO", "", 0, "STDERR", 0).IsActive(), 0);
  EXPECT_EQ(QORTrace("TEST_UNSET", "", 0, "STDERR", 0).IsActive(), 0);
  EXPECT_EQ(QORTrace("TEST_UNSET", "", 3, "STDERR", 0).IsActive(), 1);
}

TEST(TraceChannel, HoldsTextUntilTheLineEndsOrTheBufferFills) {
  const auto path = TempFile("buffered.txt");
  {
    // With a buffer size of 8, "abc" waits. "de\n" brings the total to only 6 characters, but its
    // line end sends them out. The 9 characters of "123456789" exceed the buffer and go out
    // without a line end.
    QORTrace channel("TEST_FILE", "", 1, path.string().c_str(), 8);
    channel.TraPut(2, "abc");
    EXPECT_EQ(Contents(path), "") << "held in the buffer";
    channel.TraPut(2, "de\n");
    EXPECT_EQ(Contents(path), "abcde\n");
    channel.TraPut(2, "123456789");
    EXPECT_EQ(Contents(path), "abcde\n123456789");
    // Four characters without a line end stay pending, so only the end of this scope writes them.
    channel.TraPut(2, "tail");
  }
  EXPECT_EQ(Contents(path), "abcde\n123456789tail") << "what is pending goes out when the channel dies";
}

TEST(TraceChannel, DropsTextForAFileItCannotOpen) {
  // TempFile leaves "none" absent, so the file's parent directory does not exist and opening it
  // fails.
  const auto path = TempFile("none") / "deeper" / "x.txt";
  QORTrace channel("TEST_NOWHERE", "", 1, path.string().c_str(), 0);
  channel.TraPut(2, "lost\n");
  // A second write checks that the channel still takes text after the failed open.
  channel.TraPut(2, "lost again\n");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TraceChannel, IsFoundByNameWhileItLives) {
  EXPECT_EQ(QORTrace::Find("TEST_FIND"), nullptr);
  {
    QORTrace first("TEST_FIND", "first", 1, "STDERR", 0);
    EXPECT_EQ(QORTrace::Find("TEST_FIND"), &first);
    {
      QORTrace second("TEST_FIND", "second", 1, "STDERR", 0);
      EXPECT_EQ(QORTrace::Find("TEST_FIND"), &second) << "the latest of a name";
    }
    // The end of the second channel uncovers the first again, so a newer channel hides an older
    // namesake without replacing it.
    EXPECT_EQ(QORTrace::Find("TEST_FIND"), &first);
  }
  EXPECT_EQ(QORTrace::Find("TEST_FIND"), nullptr);
}

TEST(FilePath, JoinsADirectoryAndAName) {
  QORString path;
  EXPECT_EQ(QORMakePath("/tmp/run", "a.txt", path), S_OK);
  EXPECT_EQ(path, "/tmp/run/a.txt");
  // A directory that already ends in a separator, slash or backslash, gets no second one.
  EXPECT_EQ(QORMakePath("/tmp/run/", "a.txt", path), S_OK);
  EXPECT_EQ(path, "/tmp/run/a.txt");
  EXPECT_EQ(QORMakePath("C:\\run\\", "a.txt", path), S_OK);
  EXPECT_EQ(path, "C:\\run\\a.txt");
  // An empty directory yields the bare name, with no leading separator that would make it
  // absolute.
  EXPECT_EQ(QORMakePath("", "a.txt", path), S_OK);
  EXPECT_EQ(path, "a.txt");
  // The path still holds "a.txt" here, so the empty result shows that a null directory clears it.
  EXPECT_EQ(QORMakePath(nullptr, "a.txt", path), E_INVALIDARG);
  EXPECT_EQ(path, "");
}
