#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <string>
#include <vector>

namespace HalvornTools {

// One variant of an A/B test, weighted among the test's options.
struct TestOptionConfig {
    std::string optionSuffix;
    int optionMass = 1;

    static void RegisterType(Reflect::Registry& registry);
};

// An A/B test: a name that prefixes its option names, and its options.
struct TestConfig {
    std::string name;
    // -1 while the test is on; any other value switches it off.
    int disabledAlwaysEventInd = -1;
    std::vector<TestOptionConfig> options;

    bool enabled() const { return disabledAlwaysEventInd == -1; }
    // name + "_" + the option's suffix.
    std::string GetOptionName(const TestOptionConfig& option) const;
    // The option name of options[i]; std::out_of_range outside the list.
    std::string GetOptionName(int i) const;

    static void RegisterType(Reflect::Registry& registry);
};

class ABTestsConfig : public SettingsScriptable<ABTestsConfig> {
public:
    std::vector<TestConfig> tests;
    bool showOnMainWindow = false;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
