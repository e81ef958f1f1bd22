/*
 * Checks the built-in nickname list, that random draws follow how often a name is repeated in it,
 * and that a resource can replace it. The shared instance is loaded once and kept, so it has to be
 * reset whenever a different list should be picked up.
 */
#include "HalvornTools/Core/NicknameGenerator.h"

#include "platform/engine/Resources.h"
#include "platform/engine/math/Random.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace {

using namespace HalvornTools;

class NicknameGeneratorTest : public Tests::EngineFixture {
protected:
    // Resetting on both sides keeps a list loaded from one test's temporary directory from
    // reaching another test.
    NicknameGeneratorTest() { NicknameGenerator::ResetInstance(); }
    ~NicknameGeneratorTest() override { NicknameGenerator::ResetInstance(); }
};

TEST_F(NicknameGeneratorTest, BuiltInListSizeAndRepetitions)
{
    // Binding the reference to a member keeps the whole temporary generator alive until the end of
    // the test.
    const auto& options = NicknameGenerator().options;
    EXPECT_EQ(options.size(), 473u);
    std::map<std::string, int> counts;
    for (const auto& name : options) {
        ++counts[name];
        EXPECT_GE(name.size(), 1u);
        EXPECT_LE(name.size(), 20u) << name;
    }
    EXPECT_EQ(counts.size(), 426u);
    std::map<int, int> byRepetition;
    for (const auto& [name, count] : counts) ++byRepetition[count];
    // The groups add up to both sizes: 380 + 45 + 1 = 426 different names, and 380 + 2 * 45 + 3 =
    // 473 entries.
    EXPECT_EQ(byRepetition, (std::map<int, int>{{1, 380}, {2, 45}, {3, 1}}));
    EXPECT_TRUE(std::any_of(options.begin(), options.end(),
                            [](const std::string& n) { return n.find(" / ") != std::string::npos; }));
}

TEST_F(NicknameGeneratorTest, DrawsFollowTheEntriesWeights)
{
    // A fixed seed makes the draws the same on each run, so the tolerances below cannot fail by
    // chance.
    Engine::Random::Shared().SetSeed(1234);
    std::map<std::string, int> builtIn;
    for (const auto& name : NicknameGenerator::instance().options) ++builtIn[name];
    const std::string triple = std::find_if(builtIn.begin(), builtIn.end(), [](auto& e) { return e.second == 3; })->first;
    const std::string single = std::find_if(builtIn.begin(), builtIn.end(), [](auto& e) { return e.second == 1; })->first;

    std::map<std::string, int> drawn;
    // 400 draws per entry on average: a name listed once is expected 400 times, the one listed
    // three times 1200 times.
    const int draws = 473 * 400;
    for (int i = 0; i < draws; ++i) {
        auto name = NicknameGenerator::GetRandomNickname();
        ASSERT_TRUE(name && builtIn.contains(*name));
        ++drawn[*name];
    }
    // Expected 1200 and 400 draws.
    EXPECT_NEAR(drawn[triple], 1200, 150);
    // The spread of such a count is about the square root of its mean, here 20, so 90 leaves more
    // than four times that.
    EXPECT_NEAR(drawn[single], 400, 90);
}

TEST_F(NicknameGeneratorTest, ResourceListReplacesTheBuiltInOne)
{
    Engine::Resources::SetDirectory(temp.path());
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the generator reads it.
    std::ofstream(temp / "NicknameGenerator.json") << R"({"$type": "HalvornTools.NicknameGenerator", "options": []})";
    // An empty list in the resource counts as a real list: the result is no name, not a fallback
    // to the built-in ones.
    EXPECT_EQ(NicknameGenerator::GetRandomNickname(), std::nullopt);

    // Without this the empty list already loaded would stay in use and the new file would not be
    // read.
    NicknameGenerator::ResetInstance();
    std::ofstream(temp / "NicknameGenerator.json") << R"({"$type": "HalvornTools.NicknameGenerator", "options": ["Solo"]})";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(NicknameGenerator::GetRandomNickname(), "Solo");
}

} // namespace
