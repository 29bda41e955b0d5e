#pragma once
// Damage for decoders: seeded mutations of good inputs (cuts, flipped bytes, huge counts, repeated slices
// that nest what they hold), and the guard that names the input being decoded when the process dies of it,
// hangs on it or asks for a huge allocation.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/Support/QORTestDocumentFrame.h"

namespace Damage {

/// The whole of a file, and a file made of exactly these bytes.
inline std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) { return QORTestSupport::ReadBytes(path); }
inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  QORTestSupport::WriteBytes(path, bytes);
}

using Bytes = std::vector<std::uint8_t>;

/// The seed of this run: QOR_DAMAGE_SEED when set, else a fixed one, so that a run is reproduced by its seed.
std::uint64_t Seed();
/// A generator for one decoder, from the run's seed and the decoder's name.
std::mt19937_64 Generator(const std::string& decoder);

/// A damaged copy of `good`; `told` says what was done. Bytes before `from` are left alone.
Bytes MutateBytes(const Bytes& good, std::mt19937_64& random, std::string& told, std::size_t from = 0);
/// A damaged copy of a text: cut, characters changed to ones the formats give meaning to, numbers made huge
/// or negative, slices repeated.
std::string MutateText(const std::string& good, std::mt19937_64& random, std::string& told);

/// The largest single allocation that decoding may ask for; a larger one stops the process, naming the input.
constexpr std::size_t kMaxAllocation = std::size_t{256} << 20;
/// The time a decoding may take before the process stops, naming the input.
constexpr unsigned kMaxSeconds = 20;

/// Names the input being decoded for as long as it lives: a crash, a sanitizer report, a hang or a huge
/// allocation meanwhile prints the name before the process ends.
class Guard {
 public:
  explicit Guard(const std::string& what);
  ~Guard();
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
};

/// What a decoding gave: the input decoded, or it was refused with the decoder's own error.
enum class Outcome { Decoded, Refused };

}  // namespace Damage
