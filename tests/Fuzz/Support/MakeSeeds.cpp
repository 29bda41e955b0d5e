// Writes the seeds of every fuzz target from parts made with the workbench: `fuzzSeeds <corpus folder>
// [target...]` puts each target's seeds into <corpus folder>/<Target>/, named "seed-<name>", replacing
// the seeds written before and leaving every other input of the folder alone.

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "tests/Fuzz/Support/Fuzz.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <corpus folder> [target...]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  const std::set<std::string> chosen(argv + 2, argv + argc);
  for (const auto& [target, make] : Fuzz::AllSeeds()) {
    if (!chosen.empty() && !chosen.count(target)) continue;
    const auto folder = root / target;
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().rfind("seed-", 0) == 0) std::filesystem::remove(entry.path());
    const Fuzz::SeedList seeds = make();
    for (const auto& [name, bytes] : seeds) Fuzz::WriteBytes(folder / ("seed-" + name), bytes);
    std::printf("%s: %zu seeds\n", target.c_str(), seeds.size());
  }
  return 0;
}
