// File names: splitting paths and real paths.

#include "Host/Runtime/QORFilePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

// The later of the two separator kinds decides the cut: in "parts/sub\Screws" the backslash comes
// after the slash, so the directory is "parts/sub". The separator itself lands in neither half,
// and "/parts/" gives "/parts" with an empty name.
TEST(FilePath, SplitsAtTheLastSeparatorOfEitherKind) {
  const struct {
    const char* path;
    const char* directory;
    const char* name;
  } cases[] = {
      {"/parts/catalogs/Screws.catalog", "/parts/catalogs", "Screws.catalog"},
      {"C:\\parts\\Screws.catalog", "C:\\parts", "Screws.catalog"},
      {"parts/sub\\Screws", "parts/sub", "Screws"},
      {"Screws.catalog", "", "Screws.catalog"},
      {"/parts/", "/parts", ""},
  };
  for (const auto& each : cases) {
    QORString directory;
    QORString name;
    EXPECT_EQ(QORSplitPath(each.path, directory, name), S_OK);
    EXPECT_EQ(directory, each.directory) << each.path;
    EXPECT_EQ(name, each.name) << each.path;
  }
  // Both strings start filled, so the final check proves that a refused call empties them.
  QORString directory = "x";
  QORString name = "y";
  EXPECT_EQ(QORSplitPath(nullptr, directory, name), E_INVALIDARG);
  EXPECT_TRUE(directory.IsEmpty() && name.IsEmpty());
}

TEST(FilePath, TheRealPathResolvesDotsAndLinksOfAnExistingFile) {
  const char* root = std::getenv("QOR_TEST_TMP");
  const auto dir = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "realpath";
  // Leftovers of an earlier run must go first, because creating the symlink throws when "link"
  // already exists.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "sub");
  std::ofstream(dir / "sub" / "file.txt") << "x";
  std::filesystem::create_directory_symlink(dir / "sub", dir / "link");
  // The expectation is canonical too, since the temporary directory may itself lie behind a link.
  const auto expected = std::filesystem::canonical(dir / "sub" / "file.txt").string();

  QORString real;
  EXPECT_EQ(QORGetRealPath((dir / "link" / ".." / "sub" / "." / "file.txt").c_str(), real), S_OK);
  EXPECT_EQ(real, expected.c_str());
  EXPECT_EQ(QORGetRealPath((dir / "link" / "file.txt").c_str(), real), S_OK);
  EXPECT_EQ(real, expected.c_str());
  // The string still holds the path found before, so finding it empty shows that failure clears
  // it.
  EXPECT_EQ(QORGetRealPath((dir / "missing.txt").c_str(), real), E_FAIL);
  EXPECT_TRUE(real.IsEmpty());
}
