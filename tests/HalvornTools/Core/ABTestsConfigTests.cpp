/*
 * Checks how A/B test option names are built and when a test counts as enabled, then the two ways
 * ExpFormula computes a value.
 */
#include "HalvornTools/Core/ABTestsConfig.h"
#include "HalvornTools/Core/ExpFormula.h"

#include <gtest/gtest.h>

namespace {

using namespace HalvornTools;

TEST(ABTestsConfig, OptionNamesAndEnabledFlag)
{
    TestConfig test;
    EXPECT_TRUE(test.enabled());
    // The test name and option name are joined with an underscore, so two empty names leave just
    // "_".
    EXPECT_EQ(test.GetOptionName(TestOptionConfig{}), "_");

    test.name = "price";
    test.options = {TestOptionConfig{"a", 1}, TestOptionConfig{"b", 3}};
    EXPECT_EQ(test.GetOptionName(test.options[1]), "price_b");
    // An index picks the option from the list; 2 and -1 lie outside the two entries and throw.
    EXPECT_EQ(test.GetOptionName(0), "price_a");
    EXPECT_THROW(test.GetOptionName(2), std::out_of_range);
    EXPECT_THROW(test.GetOptionName(-1), std::out_of_range);

    // 0 is a real index here and turns the test off, so the default has to be a different value.
    test.disabledAlwaysEventInd = 0;
    EXPECT_FALSE(test.enabled());

    ABTestsConfig config;
    EXPECT_TRUE(config.tests.empty());
    EXPECT_FALSE(config.showOnMainWindow);
}

TEST(ExpFormula, GrowsByLevel)
{
    struct Case {
        int level;
        double expected;
    };
    // Level 1 gives the base value and each level multiplies by 1.5: level 3 is 100 * 1.5 * 1.5 =
    // 225, and level 0 divides once.
    for (auto c : {Case{3, 225}, Case{1, 100}, Case{0, 100 / 1.5}, Case{2, 150}})
        EXPECT_DOUBLE_EQ(ExpFormula::Get(100, 1.5, c.level), c.expected) << c.level;

    ExpFormula zeroPower{5, 7, 0};
    EXPECT_DOUBLE_EQ(zeroPower.GetValue(0), 12); // 0 to the power 0 is 1
    ExpFormula formula{10, 2, 3};
    // The third number is raised to the argument: 10 + 2 * 3^2 = 28.
    EXPECT_DOUBLE_EQ(formula.GetValue(2), 28);
    EXPECT_DOUBLE_EQ(ExpFormula{}.GetValue(4), 0);
}

} // namespace
