// The holder of one use of an object that counts its own users: the holder that gives back the last use
// deletes the object, and no other does.

#include <gtest/gtest.h>

#include <utility>

#include "Host/Runtime/QORUseHandle.h"

// An optimised build inlines the holders' releases and cannot tell that another use keeps the object alive, so
// it warns of a use after a delete that these tests never reach.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif

namespace {

/// Made with one use, its maker's, like a kernel journal; tells when it is deleted.
class Shared {
 public:
  explicit Shared(bool& deleted) : deleted_(deleted) {}
  ~Shared() { deleted_ = true; }
  void AddUse() { ++uses_; }
  int ReleaseUse() { return --uses_; }
  int Uses() const { return uses_; }

 private:
  bool& deleted_;
  int uses_ = 1;
};

TEST(UseHandle, TheHolderOfTheLastUseDeletesTheObject) {
  bool deleted = false;
  auto maker = QORUseHandle<Shared>::Adopt(new Shared(deleted));
  Shared* object = maker.Get();
  {
    const QORUseHandle<Shared> holder(object);
    EXPECT_EQ(object->Uses(), 2);
    const QORUseHandle<Shared> copy = holder;
    EXPECT_EQ(object->Uses(), 3);
  }
  EXPECT_EQ(object->Uses(), 1);
  EXPECT_FALSE(deleted);

  QORUseHandle<Shared> moved = std::move(maker);
  EXPECT_FALSE(maker) << "a move hands the use on without taking one more";
  EXPECT_EQ(object->Uses(), 1);
  const QORUseHandle<Shared> kept(object);
  moved.Reset();
  EXPECT_FALSE(deleted) << "another holder keeps a use";
  moved = kept;
  moved = QORUseHandle<Shared>();
  EXPECT_FALSE(deleted);
}

TEST(UseHandle, AnObjectGoesWithItsLastHolder) {
  bool deleted = false;
  {
    const auto maker = QORUseHandle<Shared>::Adopt(new Shared(deleted));
    const QORUseHandle<Shared> holder(maker.Get());
  }
  EXPECT_TRUE(deleted);
  QORUseHandle<Shared> empty;
  empty.Reset();
  EXPECT_FALSE(empty);
}

}  // namespace
