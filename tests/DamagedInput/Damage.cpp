/*
 * Damages good decoder inputs from a seeded generator and reports which input was being decoded
 * when the process dies. The mutators copy the input, make one kind of change and put into words
 * what they did. A Guard writes the input's name and the seed into a static buffer and starts a
 * timer; signal handlers, the sanitizer callback and the allocation check then read that buffer
 * through a shared flag. The handlers are installed during static initialisation, and the buffer,
 * flag and timer are single for the process, so guards must follow one another and never nest.
 */
#include "tests/DamagedInput/Damage.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// What is being decoded, kept where a signal handler can print it without allocating.
char running[1024];
// Set only after the buffer is filled; volatile sig_atomic_t is the type a handler may read while
// normal code is interrupted.
volatile sig_atomic_t guarded = 0;

// Uses only strlen and write, so it can run inside a signal handler, where printf or an allocation
// could deadlock. A short write continues from where it stopped, and an error ends the message.
void Say(const char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0) {
    const ssize_t written = ::write(2, text, length);
    if (written <= 0) return;
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Stays silent outside a guard, so that a crash elsewhere is not blamed on the last input decoded.
void SayRunning(const char* why) {
  if (!guarded) return;
  Say("\n*** ");
  Say(why);
  Say(" while decoding: ");
  Say(running);
  Say("\n");
}

const char* NameOf(int signal) {
  switch (signal) {
    case SIGALRM:
      return "no answer in time";
    case SIGSEGV:
      return "a segmentation fault";
    case SIGBUS:
      return "a bus error";
    case SIGFPE:
      return "an arithmetic fault";
    case SIGILL:
      return "an illegal instruction";
    default:
      return "an abort";
  }
}

// Reports, restores the default action and raises the signal again, so the process still ends with
// a signal status that its parent can see. A signal raised inside its own handler stays blocked
// until the handler returns, and then kills the process.
extern "C" void OnSignal(int signal) {
  SayRunning(NameOf(signal));
  // A hang ends as an abort. The name was taken before this change, so the report still speaks of
  // time; resetting SIGABRT before raising it keeps this handler from running twice.
  if (signal == SIGALRM) signal = SIGABRT;
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

extern "C" void OnSanitizerDeath() { SayRunning("a sanitizer report"); }

}  // namespace

// Weak, so the program links without a sanitizer runtime; the address is then null, which is why
// it is tested before the call.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

/// The handlers go in at start-up, on a stack of their own so that an exhausted stack is reported too.
const bool installed = [] {
  // Static because the kernel keeps using this memory after the lambda returns. An alternate stack
  // belongs to the thread that sets it, here the one running static initialisation.
  static std::array<char, 1 << 16> stack;
  stack_t alternate{};
  alternate.ss_sp = stack.data();
  alternate.ss_size = stack.size();
  ::sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  // SA_ONSTACK moves the handler to the alternate stack; without it, an overflowed stack would
  // leave no room to report. SA_RESETHAND makes a second fault of the same kind inside the handler
  // fatal instead of looping.
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM}) ::sigaction(signal, &action, nullptr);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(OnSanitizerDeath);
  return true;
}();

[[maybe_unused]] void* Allocate(std::size_t size) {
  // The limit itself passes: 268435456 bytes are allocated, one more aborts. Aborting rather than
  // throwing bad_alloc keeps a decoder's own catch from hiding the request.
  if (size > Damage::kMaxAllocation) {
    SayRunning("a huge allocation");
    std::abort();
  }
  // malloc(0) may return null, which would look like exhausted memory, while operator new must
  // give a non-null pointer; hence at least one byte.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps the pairs of allocation and release: it refuses the huge allocation itself,
// with a report that names the input.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256"; }
#else
// Every allocation of the program and its libraries passes here, so that one of unbounded size is caught.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The releases must pair with malloc in Allocate, so all forms go to free, and the sized ones
// ignore their size.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace Damage {

// Read once, so the seed stays the same for the whole run. Base 0 accepts prefixes: "0x10" gives
// 16 and "010" gives 8. An unset or empty variable takes the fixed seed.
std::uint64_t Seed() {
  static const std::uint64_t seed = [] {
    const char* given = std::getenv("QOR_DAMAGE_SEED");
    return given && *given ? std::strtoull(given, nullptr, 0) : std::uint64_t{20261229};
  }();
  return seed;
}

// Mixes the name into the seed, so each decoder's sequence depends on its own name and not on
// which decoders ran before. The unsigned char keeps bytes above 127 from being sign-extended, and
// the multiplication wraps by design.
std::mt19937_64 Generator(const std::string& decoder) {
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char character : decoder) hash = (hash ^ character) * 1099511628211ull;
  return std::mt19937_64(Seed() ^ hash);
}

namespace {

// Uniform in 0 to bound - 1. A zero bound returns 0 without drawing, since bound - 1 would wrap to
// the largest value. The distribution's algorithm is left to the standard library, so a seed
// replays exactly only with the same one.
std::size_t Below(std::mt19937_64& random, std::size_t bound) {
  return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

std::string Hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
  return text;
}

constexpr std::array<std::uint64_t, 6> kHuge{0xFFFFFFFFull, 0x7FFFFFFFull, 0x80000000ull,
                                             0x10000000ull, 0xFFFFFFFEull, 0xFFFFFFFFFFFFFFFFull};

}  // namespace

Bytes MutateBytes(const Bytes& good, std::mt19937_64& random, std::string& told, std::size_t from) {
  Bytes bad = good;
  // A start at or past the end falls back to the whole input, so the span below is zero only when
  // the input is empty.
  if (from >= bad.size()) from = 0;
  const std::size_t span = bad.size() - from;
  if (span == 0) {
    bad.push_back(static_cast<std::uint8_t>(Below(random, 256)));
    told = "one byte added to nothing";
    return bad;
  }
  switch (Below(random, 6)) {
    case 0: {
      // Keeps at least the first `from` bytes and loses at least one: with from 4 and size 10,
      // between 4 and 9 remain.
      const std::size_t keep = from + Below(random, span);
      told = "cut to " + std::to_string(keep) + " of " + std::to_string(bad.size()) + " bytes";
      bad.resize(keep);
      break;
    }
    case 1: {
      told = "flipped";
      for (std::size_t count = 1 + Below(random, 3); count > 0; --count) {
        const std::size_t at = from + Below(random, span);
        // The mask is 1 to 255, never 0, so each flip really changes its byte.
        const auto mask = static_cast<std::uint8_t>(1 + Below(random, 255));
        bad[at] ^= mask;
        told += " byte " + std::to_string(at) + " ^" + Hex(mask);
      }
      break;
    }
    case 2: {
      const std::size_t at = from + Below(random, span);
      const std::uint64_t value = kHuge[Below(random, kHuge.size())];
      // A value beyond 32 bits needs 8 bytes; the others take 4, or 8 one time in four. Bytes go
      // lowest first, so 0x10000000 on 4 bytes becomes 00 00 00 10, and the loop stops at the end
      // of the input.
      const int width = value > 0xFFFFFFFFull || Below(random, 4) == 0 ? 8 : 4;
      for (int byte = 0; byte < width && at + byte < bad.size(); ++byte)
        bad[at + byte] = static_cast<std::uint8_t>(value >> (8 * byte));
      told = "count " + Hex(value) + " on " + std::to_string(width) + " bytes at " + std::to_string(at);
      break;
    }
    case 3: {
      const std::size_t at = from + Below(random, span);
      const std::size_t length = 1 + Below(random, std::min<std::size_t>(64, bad.size() - at));
      const std::size_t times = 2 + Below(random, 2000);
      // Copied out first, because inserting into the vector invalidates iterators into it. With at
      // most 64 bytes taken 2001 times, the input grows by no more than 128064 bytes.
      const Bytes slice(bad.begin() + static_cast<std::ptrdiff_t>(at),
                        bad.begin() + static_cast<std::ptrdiff_t>(at + length));
      Bytes repeated;
      for (std::size_t time = 0; time < times; ++time) repeated.insert(repeated.end(), slice.begin(), slice.end());
      bad.insert(bad.begin() + static_cast<std::ptrdiff_t>(at), repeated.begin(), repeated.end());
      told = "bytes " + std::to_string(at) + "+" + std::to_string(length) + " repeated " + std::to_string(times) +
             " times";
      break;
    }
    case 4: {
      // One more place than there are bytes, so the noise can also land after the last one.
      const std::size_t at = from + Below(random, span + 1);
      const std::size_t count = 1 + Below(random, 16);
      Bytes noise(count);
      for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(Below(random, 256));
      bad.insert(bad.begin() + static_cast<std::ptrdiff_t>(at), noise.begin(), noise.end());
      told = std::to_string(count) + " random bytes put in at " + std::to_string(at);
      break;
    }
    default: {
      const std::size_t at = from + Below(random, span);
      const std::size_t count = 1 + Below(random, std::min<std::size_t>(32, bad.size() - at));
      std::fill_n(bad.begin() + static_cast<std::ptrdiff_t>(at), count, std::uint8_t{0});
      told = std::to_string(count) + " bytes zeroed at " + std::to_string(at);
      break;
    }
  }
  return bad;
}

std::string MutateText(const std::string& good, std::mt19937_64& random, std::string& told) {
  static const std::string meaningful = "0123456789.VABXTSEFGNDWZIRHQ!_-:;()+ \x7f\xff";
  static const std::array<const char*, 7> numbers{"4294967295",           "4294967296", "2147483648", "-1",
                                                  "99999999999999999999", "0",          "-2147483649"};
  std::string bad = good;
  const std::size_t size = bad.size();
  // An empty text can only gain a character; the other cases need an existing position.
  switch (size == 0 ? 5 : Below(random, 6)) {
    case 0: {
      const std::size_t keep = Below(random, size);
      told = "cut to " + std::to_string(keep) + " of " + std::to_string(size) + " characters";
      bad.resize(keep);
      break;
    }
    case 1: {
      told = "changed";
      for (std::size_t count = 1 + Below(random, 3); count > 0; --count) {
        const std::size_t at = Below(random, size);
        bad[at] = meaningful[Below(random, meaningful.size())];
        told += " character " + std::to_string(at) + " to " + Hex(static_cast<unsigned char>(bad[at]));
      }
      break;
    }
    case 2: {
      // A number of the text, else a place, takes a huge or negative value.
      std::vector<std::pair<std::size_t, std::size_t>> runs;
      // Collects each unbroken run of digits as start and length: "A12-345" gives (1, 2) and (4,
      // 3). A sign is not part of the run, so it stays in front of the replacement.
      for (std::size_t at = 0; at < size;) {
        if (bad[at] < '0' || bad[at] > '9') {
          ++at;
          continue;
        }
        std::size_t end = at;
        while (end < size && bad[end] >= '0' && bad[end] <= '9') ++end;
        runs.emplace_back(at, end - at);
        at = end;
      }
      const char* number = numbers[Below(random, numbers.size())];
      // Without digits the length is 0, and the replacement becomes an insertion anywhere, the end
      // included.
      const auto [at, length] =
          runs.empty() ? std::make_pair(Below(random, size + 1), std::size_t{0}) : runs[Below(random, runs.size())];
      bad.replace(at, length, number);
      told = "number at " + std::to_string(at) + " made " + number;
      break;
    }
    case 3: {
      const std::size_t at = Below(random, size);
      const std::size_t length = 1 + Below(random, std::min<std::size_t>(32, size - at));
      const std::size_t times = 2 + Below(random, 2000);
      std::string repeated;
      for (std::size_t time = 0; time < times; ++time) repeated += bad.substr(at, length);
      bad.insert(at, repeated);
      told = "characters " + std::to_string(at) + "+" + std::to_string(length) + " repeated " + std::to_string(times) +
             " times";
      break;
    }
    case 4: {
      const std::size_t at = Below(random, size);
      const std::size_t count = 1 + Below(random, std::min<std::size_t>(8, size - at));
      bad.erase(at, count);
      told = std::to_string(count) + " characters dropped at " + std::to_string(at);
      break;
    }
    default: {
      const std::size_t at = Below(random, size + 1);
      const char character = meaningful[Below(random, meaningful.size())];
      bad.insert(bad.begin() + static_cast<std::ptrdiff_t>(at), character);
      told = "character " + Hex(static_cast<unsigned char>(character)) + " put in at " + std::to_string(at);
      break;
    }
  }
  return bad;
}

// Fills the buffer before raising the flag, so a signal in between cannot print half a name. The
// text is cut to 1023 characters with the seed last, so a long name can push the seed out.
Guard::Guard(const std::string& what) {
  (void)installed;
  std::snprintf(running, sizeof running, "%s (QOR_DAMAGE_SEED=%llu)", what.c_str(),
                static_cast<unsigned long long>(Seed()));
  guarded = 1;
  ::alarm(kMaxSeconds);
}

// Stops the timer before lowering the flag, so that it cannot fire later, outside any decoding,
// and end the process without a name.
Guard::~Guard() {
  ::alarm(0);
  guarded = 0;
}

}  // namespace Damage
