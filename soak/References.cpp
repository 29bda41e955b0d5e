// The long run of references under random edits: `soakReferences [seed] [parts] [edits]` makes, edits (a
// dozen times unless told) and judges that many parts from the seed (by default the time's), prints each
// fault's first failures with their seed and their edits, the kernel's refusals by reason, the edits a situation
// could not be given, the losses by their error, each edit kind's counts, and last
// `references N wrong N lost N ambiguous N outside N`. Exits with 1 when, under a kind that counts (an ordinary
// edit, a settled situation, and after a refusal once the library holds there), any reference was wrong or gave
// a cell outside the part's current result, or more than one in a thousand was lost or ambiguous.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#ifdef _WIN32
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include "soak/References/ReferenceSoak.h"

int main(int argc, char** argv) {
  Soak::Options options;
  options.seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10)
                          : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  options.parts = argc > 2 ? std::atoi(argv[2]) : 400;
  if (argc > 3) options.edits = std::atoi(argv[3]);
  options.verbose = std::getenv("SOAK_VERBOSE") != nullptr;
  // The process's own: two runs of one seed side by side would save into each other's folder, and the first
  // to end would take it from the other.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("kivaform-soak-" + std::to_string(options.seed) + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  options.folder = folder.string();
  std::printf("seed %llu, %d parts, %d edits each\n", static_cast<unsigned long long>(options.seed), options.parts,
              options.edits);

  Soak::Tally total;
  // The first failures of each fault are told whole; the counts say how many there were.
  constexpr long kToldOfEachFault = 3;
  std::map<std::string, long> told;
  const int batch = 20;
  for (int done = 0; done < options.parts; done += batch) {
    Soak::Options part = options;
    part.seed = options.seed + static_cast<std::uint64_t>(done);
    part.parts = std::min(batch, options.parts - done);
    const Soak::Tally tally = Soak::Run(part);
    for (const auto& failure : tally.failures)
      if (++told[failure.fault] <= kToldOfEachFault) std::printf("%s\n", failure.text.c_str());
    total.Add(tally);
    std::fflush(stdout);
  }
  std::filesystem::remove_all(folder);

  std::printf("%ld parts, %ld edits, %ld refused by the kernel, %ld references gone with their error\n", total.parts,
              total.edits, total.refused, total.gone);
  for (const auto& [why, count] : total.refusals) std::printf("  %ld refused: %s\n", count, why.c_str());
  for (const auto& [what, count] : total.unmade) std::printf("  %ld not made: %s\n", count, what.c_str());
  for (const auto& [why, count] : total.losses) std::printf("  %ld lost or ambiguous: %s\n", count, why.c_str());
  for (const auto& [kind, count] : total.faults) std::printf("  %ld %s\n", count, kind.c_str());
  for (const auto& [kind, counts] : total.kinds)
    std::printf("%s%s: references %ld wrong %ld lost %ld ambiguous %ld outside %ld gone %ld\n", kind.c_str(),
                Soak::Counts(kind) ? "" : " (not yet held)", counts.references, counts.wrong, counts.lost,
                counts.ambiguous, counts.outside, counts.gone);
  std::printf("references %ld wrong %ld lost %ld ambiguous %ld outside %ld\n", total.references, total.wrong,
              total.lost, total.ambiguous, total.outside);
  return total.Holds() ? 0 : 1;
}
