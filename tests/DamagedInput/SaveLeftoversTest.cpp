// What saves leave beside their file: the file a killed save was writing is removed by the next save of the
// same file, or by its opening, once its process no longer runs; and a save that cannot write says why, in the
// system's words.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Host/Documents/QORDocumentError.h"
#include "Workbench/Builder/Part.h"
#include "tests/Support/QORTestFiles.h"

namespace {

using Reason = QORDocumentError::Reason;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

/// The number of a process that ran and is gone.
pid_t GoneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

/// A process that runs until the test ends it.
class RunningProcess {
 public:
  RunningProcess() : process_(::fork()) {
    if (process_ == 0)
      for (;;) ::pause();
  }
  ~RunningProcess() {
    ::kill(process_, SIGKILL);
    ::waitpid(process_, nullptr, 0);
  }
  pid_t Id() const { return process_; }

 private:
  pid_t process_;
};

class SaveLeftovers : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = QORTestSupport::TempDir("DamagedInput-leftovers");
    target_ = directory_ / "part.part";
    part_.Pad(Workbench::Rectangle(100, 50), 20);
    part_.Update();
    part_.Save(target_.string());
  }

  std::filesystem::path Beside(pid_t process, const std::string& name = "part.part") const {
    return directory_ / (name + ".saving-" + std::to_string(process));
  }

  std::filesystem::path directory_, target_;
  Workbench::Part part_;
};

}  // namespace

TEST_F(SaveLeftovers, TheNextSaveOrOpeningRemovesThoseOfProcessesThatNoLongerRun) {
  const RunningProcess running;
  const std::vector<std::filesystem::path> gone{Beside(GoneProcess()), Beside(GoneProcess())};
  // Files that no save of this target leaves, and that of a save that may still be under way.
  const std::vector<std::filesystem::path> kept{Beside(running.Id()), Beside(GoneProcess(), "other.part"),
                                                directory_ / "part.part.saving-12ab", directory_ / "part.part.saving-"};
  for (const auto& path : gone) WriteFile(path, "half a save");
  for (const auto& path : kept) WriteFile(path, "not ours");

  part_.Save(target_.string());
  for (const auto& path : gone) EXPECT_FALSE(std::filesystem::exists(path)) << path;
  for (const auto& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;

  { Workbench::Part closed = std::move(part_); }
  const auto left = Beside(GoneProcess());
  WriteFile(left, "half a save");
  const Workbench::Part opened = Workbench::Part::Open(target_.string());
  EXPECT_FALSE(std::filesystem::exists(left));
  for (const auto& path : kept) EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST_F(SaveLeftovers, ASaveThatCannotWriteSaysTheSystemsReason) {
  const std::string old = ReadFile(target_);
  // The place this process writes to first leads to a device that is always full.
  std::filesystem::create_symlink("/dev/full", Beside(::getpid()));
  try {
    part_.Save(target_.string());
    ADD_FAILURE() << "the save went through";
  } catch (const QORThrown& thrown) {
    auto* error = dynamic_cast<QORDocumentError*>(thrown.Get());
    ASSERT_NE(error, nullptr) << thrown->IsA();
    EXPECT_EQ(error->GetReason(), Reason::Unwritable);
    const std::string message = error->GetMessageText().ConvertToChar();
    EXPECT_NE(message.find(std::strerror(ENOSPC)), std::string::npos) << message;
  }
  EXPECT_EQ(ReadFile(target_), old);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Beside(::getpid()))));
  // A folder that cannot be written to, for a user whom its permissions bind.
  if (::geteuid() != 0) {
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    try {
      part_.Save(target_.string());
      ADD_FAILURE() << "the save went through";
    } catch (const QORThrown& thrown) {
      const std::string message = thrown->GetMessageText().ConvertToChar();
      EXPECT_NE(message.find(std::strerror(EACCES)), std::string::npos) << message;
    }
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all);
  }
}
