#include "platform/numbered.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> NumbersOf(const platform::Numbered<int, std::string>& entries) {
  std::vector<int> numbers;
  for (const auto& entry : entries)
    numbers.push_back(entry.number);
  return numbers;
}

// Closing every window and switching fonts walk the entries: they must come in ascending order
// whatever order they were made in, once each.
TEST(Numbered, EntriesStayInAscendingOrderOncePerNumber) {
  platform::Numbered<int, std::string> entries;
  for (const int number : {5, 1, 8, 3, 1, 0, 8})
    platform::NumberedSlot(entries, number) += "x";
  EXPECT_EQ(NumbersOf(entries), (std::vector<int>{0, 1, 3, 5, 8}));
  EXPECT_EQ(*platform::FindNumbered(entries, 1), "xx");
  EXPECT_EQ(*platform::FindNumbered(entries, 3), "x");
  EXPECT_EQ(platform::FindNumbered(entries, 4), nullptr);
  EXPECT_EQ(platform::FindNumbered(entries, -1), nullptr);

  platform::EraseNumbered(entries, 3);
  platform::EraseNumbered(entries, 4);  // none: nothing happens
  EXPECT_EQ(NumbersOf(entries), (std::vector<int>{0, 1, 5, 8}));
  EXPECT_EQ(platform::FindNumbered(entries, 3), nullptr);
  EXPECT_EQ(*platform::FindNumbered(entries, 5), "x");
}

}  // namespace
