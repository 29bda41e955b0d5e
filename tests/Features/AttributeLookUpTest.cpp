// Finding an attribute by its name makes no string, whatever the length of the name.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "Features/FeatureFixture.h"
#include "Host/Features/QORSpecObject.h"

namespace {

/// The allocations made while counting is on.
std::atomic<long> allocations{0};
std::atomic<bool> counting{false};

void* Allocate(std::size_t size) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Kept out of line: once inlined, the compiler would see a free of what operator new gave and refuse it.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

TEST_F(FeatureFixture, AnAttributeIsFoundByItsNameWithoutAllocating) {
  auto feature = Make("Pad");
  // Longer than a string keeps in itself, so that a string made for the look-up would allocate.
  const std::string longName = "_TheLongNameOfAnAttributeOfThisFeature";
  ASSERT_EQ(feature->AddAttribute(longName.c_str(), QORAttr::Integer, QORAttr::Neutral), S_OK);
  ASSERT_EQ(feature->AddAttribute("Length", QORAttr::Double, QORAttr::In), S_OK);
  const auto* object = dynamic_cast<QORSpecObject*>(feature->GetImpl(0));
  ASSERT_TRUE(object);
  const std::string missing = longName + "ThatNoneHas";

  counting = true;
  const QORSpecAttribute* found = object->FindAttribute(longName);
  const QORSpecAttribute* shortOne = object->FindAttribute("Length");
  const QORSpecAttribute* none = object->FindAttribute(missing);
  counting = false;

  EXPECT_EQ(allocations, 0);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->Name(), longName);
  ASSERT_TRUE(shortOne);
  EXPECT_EQ(shortOne->Name(), "Length");
  EXPECT_FALSE(none);
}
