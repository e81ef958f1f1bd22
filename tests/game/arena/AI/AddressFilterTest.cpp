#include "game/arena/AI/AddressFilter.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Roadix::AddressFilter;

// Neighbouring addresses of 16-byte objects, the hard case for a hash; made up, so the test
// does not depend on where anything is allocated.
const void* Address(int i)
{
    return reinterpret_cast<const void*>(std::uintptr_t{0x7f3a00001000} + 16u * static_cast<unsigned>(i));
}

TEST(AddressFilterTest, NeverMissesAnAddedAddressAndForgetsAllOnClear)
{
    AddressFilter filter;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 300; ++i) filter.Add(Address(i));
        filter.Add(Address(7)); // repeats count
        EXPECT_EQ(filter.size(), 301u);
        for (int i = 0; i < 300; ++i) ASSERT_TRUE(filter.MayHold(Address(i))) << i;
        filter.Clear();
        EXPECT_EQ(filter.size(), 0u);
        for (int i = 0; i < 300; ++i) ASSERT_FALSE(filter.MayHold(Address(i))) << i;
    }
}

TEST(AddressFilterTest, AFewDozenAddressesLeaveNearlyAllOthersSurelyOut)
{
    struct Case {
        int added;
        int atMostMaybePerThousand;
    };
    // Two bits of 512 per address: about (2n/512)^2 of the others answer "maybe".
    for (const Case c : {Case{12, 10}, Case{40, 60}}) {
        SCOPED_TRACE(c.added);
        AddressFilter filter;
        for (int i = 0; i < c.added; ++i) filter.Add(Address(i));
        int maybe = 0;
        for (int i = 1000; i < 2000; ++i) maybe += filter.MayHold(Address(i)) ? 1 : 0;
        EXPECT_LE(maybe, c.atMostMaybePerThousand);
    }
}

} // namespace
