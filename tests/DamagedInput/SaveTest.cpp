// Saves that do not finish: killed at any moment, stopped by a full disk, or with no room beside the file.
// Each leaves the file as it was, or as the new save made it, whole and readable; and a file cut at any
// length is refused by name.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Host/Documents/QORDocumentError.h"
#include "Host/Documents/QORDocumentServices.h"
#include "Workbench/Builder/Part.h"
#include "tests/DamagedInput/Damage.h"
#include "tests/Support/QORTestFiles.h"

namespace {

using Damage::Bytes;
using Reason = QORDocumentError::Reason;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Listing(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

/// The length of the pad of the part a file holds; throws what the opening throws.
double PadLengthIn(const std::filesystem::path& path) {
  Workbench::Part part = Workbench::Part::Open(path.string());
  return part.Find("Pad.1").Length();
}

class UnfinishedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = QORTestSupport::TempDir(("DamagedInput-save-" + std::to_string(::getpid())).c_str());
    target_ = directory_ / "part.part";
    pad_ = part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
    part_.Save(target_.string());
    old_ = ReadFile(target_);
    pad_.SetLength(35);
    part_.Update();
  }

  std::filesystem::path directory_, target_;
  Workbench::Part part_;
  Workbench::Feature pad_;
  Bytes old_;
};

/// Limits the size of the files this process writes, as a full disk would, for as long as it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &kept_);
    previous_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = kept_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &kept_);
    ::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit kept_{};
  void (*previous_)(int) = nullptr;
};

}  // namespace

TEST_F(UnfinishedSave, AFullDiskLeavesTheOldFileWholeAndNothingBesideIt) {
  const rlim_t size = old_.size();
  for (const rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{20}, rlim_t{4096}, size / 2, size - 4, size - 1}) {
    SCOPED_TRACE("room for " + std::to_string(room) + " of " + std::to_string(size) + " bytes");
    try {
      FileSizeLimit limit(room);
      part_.Save(target_.string());
      ADD_FAILURE() << "the save went through";
    } catch (const QORThrown& thrown) {
      auto* error = dynamic_cast<QORDocumentError*>(thrown.Get());
      ASSERT_NE(error, nullptr) << thrown->IsA();
      EXPECT_EQ(error->GetReason(), Reason::Unwritable);
    }
    EXPECT_EQ(ReadFile(target_), old_);
    EXPECT_EQ(Listing(directory_), std::vector<std::string>{"part.part"});
  }
  part_.Save(target_.string());  // with room again, the new state is saved
  EXPECT_NE(ReadFile(target_), old_);
}

TEST_F(UnfinishedSave, NoRoomBesideTheFileLeavesItWhole) {
  // The place a save writes to first is taken by a folder.
  std::filesystem::create_directory(target_.string() + ".saving-" + std::to_string(::getpid()));
  EXPECT_THROW(part_.Save(target_.string()), QORThrown);
  EXPECT_EQ(ReadFile(target_), old_);
  std::filesystem::remove(target_.string() + ".saving-" + std::to_string(::getpid()));
  // A folder that cannot be written to, for a user whom its permissions bind.
  if (::geteuid() != 0) {
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(part_.Save(target_.string()), QORThrown);
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(target_), old_);
  }
  EXPECT_EQ(Listing(directory_), std::vector<std::string>{"part.part"});
}

TEST_F(UnfinishedSave, ASaveKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
  // The new state goes to a file of its own, from which each saver opens it; the part is closed here, so that
  // the file it saves can be opened beside it.
  const auto fresh = directory_ / "fresh.part";
  part_.Save(fresh.string());
  { Workbench::Part closed = std::move(part_); }
  // How long a saver takes to open and save, to spread the kills over it.
  const auto started = std::chrono::steady_clock::now();
  {
    Workbench::Part timed = Workbench::Part::Open(fresh.string());
    timed.Save((directory_ / "timed.part").string());
  }
  const auto span =
      std::chrono::duration_cast<std::chrono::microseconds>((std::chrono::steady_clock::now() - started) * 3).count();
  std::filesystem::remove(directory_ / "timed.part");

  std::mt19937_64 random = Damage::Generator("KilledSave");
  int news = 0;
  for (int round = 0; round < 24; ++round) {
    WriteFile(target_, old_);
    const long delay = std::uniform_int_distribution<long>(0, span)(random);
    SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(delay) + " us (seed " +
                 std::to_string(Damage::Seed()) + ")");
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      try {
        Workbench::Part part = Workbench::Part::Open(fresh.string());
        for (;;) part.Save(target_.string());
      } catch (...) {
      }
      ::_exit(1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself";
    double length = 0;
    ASSERT_NO_THROW(length = PadLengthIn(target_));
    EXPECT_TRUE(length == 20 || length == 35) << length;
    news += length == 35 ? 1 : 0;
    for (const std::string& name : Listing(directory_))  // what a killed save left beside the file
      if (name != "part.part" && name != "fresh.part") std::filesystem::remove(directory_ / name);
  }
  RecordProperty("rounds that found the new state", news);
}

TEST_F(UnfinishedSave, AFileCutAtAnyLengthIsRefusedByName) {
  { Workbench::Part closed = std::move(part_); }
  // Documents that other tests of this program keep open for its whole run are not this test's.
  const std::size_t open = QORDocumentServices::ListOpenDocuments().size();
  const auto cut = directory_ / "cut.part";
  // Every length of the frame at either end; between them, lengths a seeded stride apart, which keeps the
  // run short and still reaches every container on the way.
  std::mt19937_64 random = Damage::Generator("CutFile");
  const std::size_t stride = std::max<std::size_t>(1, old_.size() / 2000);
  for (std::size_t length = 0; length < old_.size();
       length += length < 64 || length + 64 >= old_.size() ? 1 : 1 + random() % (2 * stride)) {
    WriteFile(cut, Bytes(old_.begin(), old_.begin() + static_cast<std::ptrdiff_t>(length)));
    Damage::Guard guard("the saved file cut to " + std::to_string(length) + " bytes");
    try {
      QORDocumentServices::Open(QORUnicodeString(cut.c_str()));
      ADD_FAILURE() << "opened when cut to " << length << " bytes";
      break;
    } catch (const QORThrown& thrown) {
      auto* error = dynamic_cast<QORDocumentError*>(thrown.Get());
      ASSERT_NE(error, nullptr) << length;
      ASSERT_TRUE(error->GetReason() == Reason::Truncated || error->GetReason() == Reason::Foreign) << length;
      ASSERT_NE(error->GetMessageText().ConvertToChar().find(cut.string()), std::string::npos) << length;
    }
    ASSERT_EQ(QORDocumentServices::ListOpenDocuments().size(), open) << length;
  }
  EXPECT_EQ(PadLengthIn(target_), 20);
}
