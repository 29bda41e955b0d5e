#pragma once
// Files for tests: a fresh folder of the test's own, and what a file holds.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifdef _WIN32
#include <process.h>
#define QOR_TEST_PID _getpid
#else
#include <unistd.h>
#define QOR_TEST_PID getpid
#endif

namespace QORTestSupport {

/// An empty folder named `name` under the build's test folder (QOR_TEST_TMP), or the system's. The
/// folder is the process's own: tests run side by side may ask for the same name.
inline std::filesystem::path TempDir(const char* name) {
  const char* root = std::getenv("QOR_TEST_TMP");
  const auto base = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string());
  auto dir = base / (std::string(name) + "." + std::to_string(QOR_TEST_PID()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

/// The whole text of a file; empty when it cannot be read.
inline std::string Contents(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace QORTestSupport
