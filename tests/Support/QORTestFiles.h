#pragma once
// Files for tests: a fresh folder of the test's own, and what a file holds.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace QORTestSupport {

/// An empty folder named `name` under the build's test folder (QOR_TEST_TMP), or the system's.
inline std::filesystem::path TempDir(const char* name) {
  const char* root = std::getenv("QOR_TEST_TMP");
  auto dir = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / name;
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
