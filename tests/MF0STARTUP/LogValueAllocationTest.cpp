// The values of the logs when memory runs out: every allocation of an operation is made to fail in turn,
// and each failure comes back as E_FAIL with the operation's breadcrumb, never as an exception.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <set>

#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0STARTUP/QORZvrLogValue.h"

namespace {

/// The allocations let through before one fails; negative while no failure is asked for.
std::atomic<long> allowedAllocations{-1};

}  // namespace

// Kept out of line: once inlined, the compiler would see a free of what operator new gave and refuse it.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (allowedAllocations.fetch_sub(1) == 0) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The library's temporary buffers ask without exceptions: they must come from the same store as the rest.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (allowedAllocations.fetch_sub(1) == 0) return nullptr;
  return std::malloc(size == 0 ? 1 : size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

namespace Keys = QORZviLogProtocolKeys;
using Value = std::unique_ptr<QORZviLogValue>;
using Step = std::function<HRESULT()>;

/// Runs the step with its allocation `n` (from 0) failing and every other one let through.
HRESULT WithFailingAllocation(long n, const Step& step) {
  allowedAllocations = n;
  HRESULT result = S_OK;
  try {
    result = step();
  } catch (...) {
    allowedAllocations = -1;
    ADD_FAILURE() << "allocation " << n << " made the step throw";
    return E_FAIL;
  }
  allowedAllocations = -1;
  return result;
}

/// The codes that the step leaves under `text` when each of its allocations fails in turn, up to the first
/// run that goes through; `prepare` runs, with every allocation let through, before each run.
std::set<int> CodesWhenMemoryRunsOut(const char* text, const Step& step, const std::function<void()>& prepare = {}) {
  std::set<int> codes;
  for (long n = 0; n < 1000; ++n) {
    if (prepare) prepare();
    QORBreadcrumbRecorder recorder;
    const HRESULT result = WithFailingAllocation(n, step);
    if (result == S_OK) return codes;
    EXPECT_EQ(result, E_FAIL) << text;
    bool left = false;
    for (const QORBreadcrumb& crumb : recorder.Breadcrumbs())
      if (crumb.text == text) {
        codes.insert(crumb.code);
        left = true;
      }
    EXPECT_TRUE(left) << text << ": allocation " << n << " failed without its breadcrumb";
  }
  ADD_FAILURE() << text << " never goes through";
  return codes;
}

TEST(LogValueAllocation, EachLiteralNamesItsOverloadForTheMapAndTheValue) {
  QORZvrLogValueFactory factory;
  Value value;
  const QORUnicodeString text(L"a text too long to be kept inside the string itself");
  const QORRawCollint integers{1, 2, 3};
  const QORRawColldouble doubles{1.5, 2.5};
  const QORListValQORUnicodeString texts{text, text};
  const struct {
    const char* text;
    Step make;
  } cases[] = {
      {"QORZvrLogValueFactory::CreateLogLitteral(bool)", [&] { return factory.CreateLogLitteral(true, value); }},
      {"QORZvrLogValueFactory::CreateLogLitteral(int)", [&] { return factory.CreateLogLitteral(7, value); }},
      {"QORZvrLogValueFactory::CreateLogLitteral(double)", [&] { return factory.CreateLogLitteral(0.5, value); }},
      {"QORZvrLogValueFactory::CreateLogLitteral(string)", [&] { return factory.CreateLogLitteral(text, value); }},
      {"QORZvrLogValueFactory::CreateLogLitteral(list integer)",
       [&] { return factory.CreateLogLitteralArray(integers, value); }},
      {"QORZvrLogValueFactory::CreateLogLitteral(list double)",
       [&] { return factory.CreateLogLitteralArray(doubles, value); }},
      {"QORZvrLogValueFactory::CreateLogLitteral(list string)",
       [&] { return factory.CreateLogLitteralArray(texts, value); }},
      {"QORZvrLogValueFactory::CreateLogLitteral(list boolean)",
       [&] { return factory.CreateLogLitteralBooleanArray(integers, value); }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodesWhenMemoryRunsOut(c.text, c.make), (std::set<int>{100, 200})) << c.text;
    ASSERT_TRUE(value) << c.text;
    value.reset();
  }
  EXPECT_EQ(CodesWhenMemoryRunsOut("QORZvrLogValueFactory::CreateLogCollection",
                                   [&] { return factory.CreateLogCollection(value); }),
            std::set<int>{100});
}

TEST(LogValueAllocation, ACollectionFailsAtEachStepOfStoringAndReadingAnEntry) {
  QORZvrLogValueFactory factory;
  Value collection, number, array, read;
  ASSERT_EQ(factory.CreateLogLitteral(5, number), S_OK);
  ASSERT_EQ(factory.CreateLogLitteralArray(QORRawCollint{1, 2}, array), S_OK);
  // Each run stores into a new collection: a run cut short may leave its key in the key order.
  const auto fresh = [&] { ASSERT_EQ(factory.CreateLogCollection(collection), S_OK); };
  for (const Value* stored : {&number, &array})
    EXPECT_EQ(CodesWhenMemoryRunsOut(
                  "QORZvrLogValue::SetLogValue", [&] { return collection->SetLogValue("Stored", **stored); }, fresh),
              (std::set<int>{400, 500, 800, 900}))
        << "an array's flag fails as its type does: " << (*stored)->IsArray();
  ASSERT_EQ(collection->SetLogValue("Number", *number), S_OK);
  EXPECT_EQ(
      CodesWhenMemoryRunsOut("QORZvrLogValue::GetLogValue", [&] { return collection->GetLogValue("Number", read); }),
      std::set<int>{500});
  int five = 0;
  ASSERT_EQ(read->GetInteger(Keys::Litteral::_Value, five), S_OK);
  EXPECT_EQ(five, 5);
}

}  // namespace
