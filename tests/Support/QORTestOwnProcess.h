#pragma once
// A process of its own for a test whose switches the library reads once a process. The test driver runs
// every test alone in its process; a program run whole runs such a test again in a child process started
// from the same program with a filter that names it alone, and takes the child's failures as its own.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace QORTestSupport {

namespace OwnProcessDetail {

/// The environment of this process without the test framework's own variables, so that the child runs
/// its one test once and writes no report over the parent's.
inline std::vector<char*> ChildEnvironment() {
  std::vector<char*> variables;
  for (char** variable = environ; *variable; ++variable)
    if (std::strncmp(*variable, "GTEST_", 6) != 0) variables.push_back(*variable);
  variables.push_back(nullptr);
  return variables;
}

/// Runs this program on the one test `name`; gives its exit status and everything it wrote.
inline int RunAlone(const std::string& name, std::string& output) {
  int ends[2];
  if (::pipe(ends) != 0) return -1;
  std::string program = "/proc/self/exe";
  std::string filter = "--gtest_filter=" + name;
  std::string color = "--gtest_color=no";
  char* arguments[] = {program.data(), filter.data(), color.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, ends[0]);
  posix_spawn_file_actions_addclose(&actions, ends[1]);
  std::vector<char*> environment = ChildEnvironment();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  char buffer[4096];
  for (ssize_t count = 0; (count = ::read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, count);
  ::close(ends[0]);
  if (spawned != 0) return -1;
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace OwnProcessDetail

/// True when this process runs one test alone, as the test driver starts it. A suite that sets a switch for
/// all its tests sets it only then: run whole, each of its tests sets it in its own process.
inline bool RunsAlone() { return testing::UnitTest::GetInstance()->test_to_run_count() == 1; }

/// True when the running test is the only one its process runs: the test goes on. Otherwise the test has
/// just run in a process of its own, whose failures are now this test's, and the caller returns at once.
inline bool InOwnProcess() {
  if (RunsAlone()) return true;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test.test_suite_name()) + "." + test.name();
  std::string output;
  const int status = OwnProcessDetail::RunAlone(name, output);
  const bool ended = output.find("[  PASSED  ] 1 test.") != std::string::npos ||
                     output.find("[  SKIPPED ] 1 test,") != std::string::npos;
  if (status != 0 || !ended)
    ADD_FAILURE() << "in a process of its own, " << name << " ended with status " << status << ":\n" << output;
  return false;
}

}  // namespace QORTestSupport

/// The first statement of a test whose switches are read once a process.
#define QOR_TEST_IN_OWN_PROCESS() \
  if (!QORTestSupport::InOwnProcess()) return
