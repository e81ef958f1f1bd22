/*
 * Takes the save that the running game writes, expects SaveProblem to find nothing wrong with it,
 * then hands it damaged copies and a missing path and looks for the matching words in the answers.
 */
#include "app/SaveCheck.h"

#include "GameWindowFixture.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/Serialization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class SaveCheckTest : public Tests::GameWindowFixture {};

TEST_F(SaveCheckTest, PassesTheGamesOwnSaveAndNamesWhatIsWrongWithABrokenOne)
{
    // The game root saves on its first frame.
    Frames(2);
    const std::string save = HalvornTools::ECSGame::Serialization::path();
    ASSERT_TRUE(std::filesystem::exists(save));
    EXPECT_EQ(Roadix::SaveProblem(save), std::nullopt);

    std::ifstream in(save, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Leaves room for the byte at index 4 changed below and makes the half-length copy at least 32
    // bytes long.
    ASSERT_GT(bytes.size(), 64u);
    struct Case {
        const char* name;
        std::string contents;
        const char* problem;
    };
    std::string otherCheckWord = bytes;
    // XOR with a non-zero value is sure to change the byte, whatever the save holds there.
    otherCheckWord[4] = static_cast<char>(otherCheckWord[4] ^ 0x5a);
    const Case cases[] = {
        {"version words differ", otherCheckWord, "not a world save"},
        {"cut short", bytes.substr(0, bytes.size() / 2), "cannot be read"},
        {"empty", "", "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = temp / "broken.dat";
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // SaveProblem opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.contents;
        const std::optional<std::string> problem = Roadix::SaveProblem(file.string());
        ASSERT_TRUE(problem.has_value());
        EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
    }
    const std::optional<std::string> missing = Roadix::SaveProblem((temp / "none.dat").string());
    ASSERT_TRUE(missing.has_value());
    EXPECT_NE(missing->find("there is no save file"), std::string::npos);
}

} // namespace
