#include "platform/owned.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Notes every handle it is asked to close, so that a test sees what closed when and how often.
std::vector<int> closed;

struct NotedTraits {
  using Handle = int;
  static void Close(Handle handle) { closed.push_back(handle); }
};
using Noted = platform::Owned<NotedTraits>;

// A handle type whose calls say "none" with -1 as well as with zero.
struct TwoNonesTraits {
  using Handle = int;
  static bool IsValid(Handle handle) { return handle != 0 && handle != -1; }
  static void Close(Handle handle) { closed.push_back(handle); }
};

struct Counted {
  int calls = 0;
  int Call() { return ++calls; }
};
struct CountedTraits {
  using Handle = Counted*;
  static void Close(Handle) {}
};

class OwnedTest : public testing::Test {
 protected:
  void SetUp() override { closed.clear(); }
};

// Every way a handle leaves its owner closes it exactly once; the ways that hand it on close
// nothing.
TEST_F(OwnedTest, EveryHandleIsClosedExactlyOnceOnEveryPath) {
  {
    Noted scoped(1);
    Noted reset(2);
    reset.reset(3);
    EXPECT_EQ(closed, (std::vector<int>{2}));
    Noted received(4);
    *received.receive() = 5;
    EXPECT_EQ(closed, (std::vector<int>{2, 4}));
    Noted released(6);
    EXPECT_EQ(released.release(), 6);
    EXPECT_FALSE(released);
  }
  EXPECT_EQ(closed, (std::vector<int>{2, 4, 5, 3, 1}));
}

TEST_F(OwnedTest, MovingHandsTheHandleOnAndClosesWhatTheTargetHeld) {
  {
    Noted from(1);
    Noted to(std::move(from));
    EXPECT_FALSE(from);
    EXPECT_EQ(to.get(), 1);
    Noted other(2);
    other = std::move(to);
    EXPECT_EQ(closed, (std::vector<int>{2}));
    EXPECT_EQ(other.get(), 1);
    Noted& same = other;
    other = std::move(same);
    EXPECT_EQ(other.get(), 1) << "moving onto itself keeps the handle";
  }
  EXPECT_EQ(closed, (std::vector<int>{2, 1}));
}

TEST_F(OwnedTest, NoneIsNeverClosedInEitherSpelling) {
  {
    Noted none;
    EXPECT_FALSE(none);
    none.reset();
    platform::Owned<TwoNonesTraits> invalid(-1);
    EXPECT_FALSE(invalid);
    platform::Owned<TwoNonesTraits> valid(7);
    EXPECT_TRUE(valid);
  }
  EXPECT_EQ(closed, (std::vector<int>{7}));
}

TEST_F(OwnedTest, PointersAreCalledThroughTheirOwner) {
  Counted counted;
  const platform::Owned<CountedTraits> owner(&counted);
  EXPECT_EQ(owner->Call(), 1);
  EXPECT_EQ(counted.calls, 1);
}

static_assert(!std::is_copy_constructible_v<Noted> && !std::is_copy_assignable_v<Noted>);

}  // namespace
