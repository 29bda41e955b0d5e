// The long run of references under random edits: `soakReferences [seed] [parts] [edits]` makes, edits (a
// dozen times unless told) and judges that many parts from the seed (by default the time's), prints each
// failure with its seed and its edits, the kernel's refusals by reason, the losses by kind, and last
// `references N wrong N lost N`. Exits with 1 when any reference was wrong or more than one in a thousand
// lost.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "soak/References/ReferenceSoak.h"

int main(int argc, char** argv) {
  Soak::Options options;
  options.seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10)
                          : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  options.parts = argc > 2 ? std::atoi(argv[2]) : 400;
  if (argc > 3) options.edits = std::atoi(argv[3]);
  options.verbose = std::getenv("SOAK_VERBOSE") != nullptr;
  const auto folder = std::filesystem::temp_directory_path() / ("kivaform-soak-" + std::to_string(options.seed));
  std::filesystem::create_directories(folder);
  options.folder = folder.string();
  std::printf("seed %llu, %d parts, %d edits each\n", static_cast<unsigned long long>(options.seed), options.parts,
              options.edits);

  Soak::Tally total;
  const int batch = 20;
  for (int done = 0; done < options.parts; done += batch) {
    Soak::Options part = options;
    part.seed = options.seed + static_cast<std::uint64_t>(done);
    part.parts = std::min(batch, options.parts - done);
    const Soak::Tally tally = Soak::Run(part);
    for (const std::string& failure : tally.failures) std::printf("%s\n", failure.c_str());
    total.Add(tally);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(folder);

  std::printf("%ld parts, %ld edits, %ld refused by the kernel, %ld references gone with their error\n", total.parts,
              total.edits, total.refused, total.gone);
  for (const auto& [why, count] : total.refusals) std::printf("  %ld refused: %s\n", count, why.c_str());
  for (const auto& [kind, count] : total.faults) std::printf("  %ld %s\n", count, kind.c_str());
  std::printf("references %ld wrong %ld lost %ld\n", total.references, total.wrong, total.lost);
  const bool held = total.wrong == 0 && total.lost * 1000 <= total.references;
  return held ? 0 : 1;
}
