/*
 * Builds option names for A/B tests and describes the config types to the reflection registry.
 * Registration runs from the inside out: the config registers its tests' type, which registers its
 * options' type.
 */
#include "HalvornTools/Core/ABTestsConfig.h"

#include <stdexcept>

namespace HalvornTools {

std::string TestConfig::GetOptionName(const TestOptionConfig& option) const
{
    // Test "price" with suffix "low" gives "price_low"; an empty suffix still leaves the
    // underscore.
    return name + "_" + option.optionSuffix;
}

std::string TestConfig::GetOptionName(int i) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index. With an empty
    // list every index is refused.
    if (i < 0 || static_cast<std::size_t>(i) >= options.size())
        throw std::out_of_range("option index " + std::to_string(i) + " is outside the " +
                                std::to_string(options.size()) + " options of " + name);
    return GetOptionName(options[static_cast<std::size_t>(i)]);
}

void TestOptionConfig::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<TestOptionConfig>()) return;
    registry.Class<TestOptionConfig>("HalvornTools.TestOptionConfig")
        .Serializable()
        .Field("optionSuffix", &TestOptionConfig::optionSuffix)
        .Field("optionMass", &TestOptionConfig::optionMass);
}

void TestConfig::RegisterType(Reflect::Registry& registry)
{
    // Runs ahead of the guard; repeating it is harmless because the option type has its own guard.
    TestOptionConfig::RegisterType(registry);
    if (registry.Find<TestConfig>()) return;
    registry.Class<TestConfig>("HalvornTools.TestConfig")
        .Serializable()
        .Field("name", &TestConfig::name)
        .Field("disabledAlwaysEventInd", &TestConfig::disabledAlwaysEventInd)
        .Field("options", &TestConfig::options);
}

void ABTestsConfig::RegisterType(Reflect::Registry& registry)
{
    TestConfig::RegisterType(registry);
    if (registry.Find<ABTestsConfig>()) return;
    registry.Class<ABTestsConfig>("HalvornTools.ABTestsConfig")
        .Field("tests", &ABTestsConfig::tests)
        .Field("showOnMainWindow", &ABTestsConfig::showOnMainWindow);
}

} // namespace HalvornTools
