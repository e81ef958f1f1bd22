/*
 * Checks two small pieces of playback state: a timed process whose speed is stored as an offset
 * from one, and a storyboard that turns ranges of frames into one flat list. The process tests
 * cover the derived speed and progress and the order in which the fields are described. The
 * storyboard tests follow items through expansion, the mapping of progress to an index and the
 * error for an index outside the list. Items must be in place before the first query, because that
 * query fixes the list.
 */
#include "HalvornTools/CoreTypes.h"
#include "HalvornTools/ECSGame/Shared/AnimationStoryboard.h"
#include "HalvornTools/ECSGame/Shared/DurableProcess.h"
#include "platform/reflect/Json.h"
#include "platform/reflect/Registry.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using HalvornTools::ECSGame::AnimationStoryboard;
using HalvornTools::ECSGame::DurableProcess;

TEST(DurableProcessTest, AllZeroRecordRunsAtNormalSpeedAndSpeedIsKeptMinusOne)
{
    DurableProcess process{};
    // _speedMinus1 starts at 0, so the speed reads 0 + 1 = 1 without any setup.
    EXPECT_EQ(process.speed(), 1);
    process.SetSpeed(2.5f);
    EXPECT_FLOAT_EQ(process._speedMinus1, 1.5f);
    EXPECT_FLOAT_EQ(process.speed(), 2.5f);
    process.SetSpeed(0);
    // A stopped process is stored as -1, which keeps it distinct from the zero that means normal
    // speed.
    EXPECT_FLOAT_EQ(process._speedMinus1, -1);
}

TEST(DurableProcessTest, ProgressIsElapsedOverDurationClamped)
{
    const struct {
        float elapsed, duration, progress;
    } cases[] = {
        {0, 2, 0}, {0.5f, 2, 0.25f}, {2, 2, 1}, {3, 2, 1}, {-1, 2, 0},
        // A process without duration is finished at once.
        {0, 0, 1}, {1, 0, 1}, {0, -1, 1},
    };
    for (const auto& c : cases) {
        DurableProcess process{};
        process.elapsed = c.elapsed;
        process.duration = c.duration;
        EXPECT_EQ(process.progress(), c.progress) << c.elapsed << " / " << c.duration;
    }
}

TEST(DurableProcessTest, SavedFieldsAreDescribedInSaveOrder)
{
    Reflect::Registry registry;
    HalvornTools::RegisterCoreTypes(registry);
    const auto& type = registry.Get<DurableProcess>();
    EXPECT_EQ(type.fullName, "HalvornTools.ECSGame.DurableProcess");
    std::vector<std::string> names;
    for (const auto* field : type.AllInstanceFields()) names.push_back(field->name);
    // The vector comparison is ordered, so moving a field in the description fails here as much as
    // renaming one.
    EXPECT_EQ(names, (std::vector<std::string>{"elapsed", "duration", "paused", "_speedMinus1", "ticksOffline"}));
}

AnimationStoryboard Storyboard(std::vector<AnimationStoryboard::Item> items)
{
    AnimationStoryboard storyboard;
    storyboard.items = std::move(items);
    return storyboard;
}

TEST(AnimationStoryboardTest, ItemsExpandIntoFramesCountingDownWhenReversed)
{
    // The items give 0 1 2 3, then 5 4 twice, then a single 7: 4 + 4 + 1 = 9 frames. A repeat
    // count of 0 still plays the range once.
    AnimationStoryboard storyboard = Storyboard({{0, 3, 1}, {5, 4, 2}, {7, 7, 0}});
    EXPECT_EQ(storyboard.framesCount(), 9);
    std::vector<int> frames;
    // With nine frames the last index is 8, so a progress of i / 8 lands exactly on index i.
    for (int i = 0; i < storyboard.framesCount(); ++i)
        frames.push_back(storyboard.GetFrame(static_cast<float>(i) / 8, false));
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 5, 4, 5, 4, 7}));

    // Expanded once: later edits change nothing.
    storyboard.items.push_back({10, 20, 1});
    EXPECT_EQ(storyboard.framesCount(), 9);
}

TEST(AnimationStoryboardTest, ProgressPicksTheNearestIndexHalvesToEven)
{
    AnimationStoryboard storyboard = Storyboard({{0, 3, 1}, {5, 4, 2}});
    ASSERT_EQ(storyboard.framesCount(), 8);
    // 7 × 0.5 = 3.5 rounds to 4.
    EXPECT_EQ(storyboard.GetFrame(0.5f, false), 5);
    // The frames are 0 1 2 3 5 4 5 4. Reversing mirrors the rounded index, 7 - 4 = 3, which holds
    // frame 3. Rounding 7 × (1 - 0.5) = 3.5 instead would give index 4 and frame 5 again.
    EXPECT_EQ(storyboard.GetFrame(0.5f, true), 3);
    EXPECT_EQ(storyboard.GetFrame(0, true), 4);
    EXPECT_EQ(storyboard.GetFrame(1, false), 4);
}

TEST(AnimationStoryboardTest, IndexOutsideTheFramesIsAnOutOfRangeError)
{
    Tests::LogCapture logs;
    AnimationStoryboard storyboard = Storyboard({{1, 4, 1}});
    // Four frames: 3 × 1.5 = 4.5 rounds to the even 4, one past the last index 3. Below, 3 × -0.5
    // = -1.5 rounds to -2.
    EXPECT_THROW(storyboard.GetFrame(1.5f, false), std::out_of_range);
    EXPECT_THROW(storyboard.GetFrame(-0.5f, false), std::out_of_range);
    // These products do not fit an int, yet they must end in the same exception.
    EXPECT_THROW(storyboard.GetFrame(-1e30f, true), std::out_of_range);
    EXPECT_THROW(storyboard.GetFrame(1e30f, false), std::out_of_range);
    AnimationStoryboard empty;
    EXPECT_EQ(empty.framesCount(), 0);
    EXPECT_THROW(empty.GetFrame(0, false), std::out_of_range);

    // Each bad index is first reported as the frame picker reports it.
    EXPECT_EQ(logs.Count(Engine::LogType::Log), 5);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Log, "hi, AnimInd is bad, ind = 4, spritesCount = 4"), 1);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Log, "hi, AnimInd is bad, ind = -2, spritesCount = 4"), 1);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Log, "hi, AnimInd is bad, ind = 0, spritesCount = 0"), 1);
}

TEST(AnimationStoryboardTest, ItemsAreReadFromJson)
{
    Reflect::Registry registry;
    HalvornTools::RegisterCoreTypes(registry);
    AnimationStoryboard storyboard;
    Reflect::FromJsonOverwrite(&storyboard, registry.Get<AnimationStoryboard>(),
                               R"({"items": [{"startFrame": 2, "endFrame": 0, "_repeats": 1}]})");
    // The range runs down from 2 to 0, giving frames 2, 1, 0.
    EXPECT_EQ(storyboard.framesCount(), 3);
    EXPECT_EQ(storyboard.GetFrame(0, false), 2);
}

} // namespace
