#include "game/arena/AI/AddressIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Roadix::AddressIndex;

TEST(AddressIndexTest, FindsWhatWasFiledThroughGrowthAndForgetsItAllOnClear)
{
    std::vector<long> things(1000); // neighbouring addresses, the hard case for a hash
    AddressIndex index;
    EXPECT_EQ(index.Find(&things[0]), -1);
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 1000; ++i) index.Put(&things[static_cast<std::size_t>(i)], i + round);
        index.Put(&things[7], -5); // filed again: replaced, not added
        ASSERT_EQ(index.size(), 1000u);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(index.Find(&things[static_cast<std::size_t>(i)]), i == 7 ? -5 : i + round) << i;
        long other = 0;
        EXPECT_EQ(index.Find(&other), -1);
        index.Clear(); // the next round refills the room it kept
        EXPECT_EQ(index.size(), 0u);
        EXPECT_EQ(index.Find(&things[3]), -1);
    }
}

} // namespace
