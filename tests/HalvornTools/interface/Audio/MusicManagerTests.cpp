/*
 * Tests for a music player that runs through a playlist, fading each track in and out. Most tests
 * let the manager work by itself, stepping the manual clock and reading clip, position and volume
 * from its source. One test keeps the manager disabled and calls its Playing task directly to see
 * when that task ends. Randomness comes from the shared generator, which is seeded wherever the
 * picked track matters.
 */
#include "HalvornTools/interface/Audio/MusicManager.h"

#include "platform/engine/Scheduler.h"
#include "platform/engine/math/Random.h"

#include "AudioFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace HalvornTools::Audio;

// A quarter second is exact in binary, so summed frame times land precisely on the positions that
// are compared.
constexpr float kFrame = 0.25f;

class MusicManagerTest : public Tests::AudioFixture {
protected:
    // The playlist is assigned after the component is added but before any frame runs, so the
    // first frame already finds it.
    MusicManager* MakeMusic(std::vector<std::shared_ptr<Engine::AudioClip>> musics)
    {
        auto* music = Add<MusicManager>("Music");
        music->musics = std::move(musics);
        return music;
    }
    // A manager whose every-frame step stays out of the way, to drive Playing by hand.
    MusicManager* MakeIdleMusic()
    {
        MusicManager* music = MakeMusic({});
        music->SetEnabled(false);
        return music;
    }
};

// The expected volume is the smaller of the time played and the time left, divided by 2 and capped
// at 1. For the 10 s track, 0.5 s gives 0.25 and 9.75 s gives 0.25 / 2 = 0.125.
TEST_F(MusicManagerTest, ATrackRisesOverItsFirstTwoSecondsAndFallsOverItsLastTwo)
{
    MusicManager* music = MakeMusic({Clip("track", 10.0f)});
    ASSERT_TRUE(music->source);
    // The track starts in the first frame; each end of frame sets the volume for its position.
    struct Point {
        float t;
        float volume;
    };
    const Point points[] = {{0.0f, 0.0f}, {0.5f, 0.25f}, {1.0f, 0.5f}, {2.0f, 1.0f}, {5.0f, 1.0f},
                            {8.0f, 1.0f}, {9.0f, 0.5f},  {9.75f, 0.125f}};
    float t = 0;
    for (const Point& point : points) {
        SCOPED_TRACE(point.t);
        // Runs one frame more than the position needs, because the first frame just starts the
        // track at 0: position 0 takes one step and 0.5 takes three in total.
        for (; t <= point.t; t += kFrame) Step(kFrame);
        EXPECT_FLOAT_EQ(music->source->time(), point.t);
        EXPECT_FLOAT_EQ(music->source->volume(), point.volume);
    }
}

// The rise and the fall meet in the middle: at 1.5 s of 3 s the volume is 1.5 / 2 = 0.75, and it
// falls from there.
TEST_F(MusicManagerTest, ATrackShorterThanFourSecondsNeverReachesFullVolume)
{
    MusicManager* music = MakeMusic({Clip("short", 3.0f)});
    float loudest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Step(kFrame);
        loudest = std::max(loudest, music->source->volume());
    }
    EXPECT_FLOAT_EQ(loudest, 0.75f);
}

TEST_F(MusicManagerTest, ThePlaylistStartsAtARandomTrackAndThenFollowsItsOrder)
{
    std::set<int> starts;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // Each seed gets a new engine, and the seed is set after the restart so that it applies to
        // the generator the new manager uses.
        RestartRuntime();
        Engine::Random::Shared().SetSeed(seed);
        std::vector<std::shared_ptr<Engine::AudioClip>> tracks{Clip("0", 1.0f), Clip("1", 1.0f), Clip("2", 1.0f)};
        MusicManager* music = MakeMusic(tracks);
        std::vector<int> played;
        // A 1 s track lasts four frames, so 28 frames hold exactly seven tracks if no frame is
        // lost between them.
        for (int frame = 0; frame < 7 * 4; ++frame) {
            Step(kFrame);
            const int index = static_cast<int>(std::find(tracks.begin(), tracks.end(), music->source->clip()) - tracks.begin());
            // Only changes are recorded. A clip that is not in the list would get index 3 and
            // break the order check below.
            if (played.empty() || played.back() != index) played.push_back(index);
        }
        ASSERT_EQ(played.size(), 7u) << "each 1 s track follows the last in the frame it ends";
        starts.insert(played[0]);
        for (std::size_t i = 1; i < played.size(); ++i) EXPECT_EQ(played[i], (played[i - 1] + 1) % 3) << "seed " << seed;
    }
    // Over twelve seeds each of the three tracks has to come first at least once.
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2}));

    // The pick leaves the shared generator as it was, so a seeded game runs the same with music.
    RestartRuntime();
    Engine::Random::Shared().SetSeed(7);
    // A copy of the generator serves as reference: if picking a track had drawn from the shared
    // one, their next numbers would differ.
    Engine::Random expected = Engine::Random::Shared();
    MakeMusic({Clip("0", 1.0f), Clip("1", 1.0f)});
    Step(kFrame);
    EXPECT_EQ(Engine::Random::Shared().NextUInt(), expected.NextUInt());
}

TEST_F(MusicManagerTest, SwitchingOffStopsTheTrackAtOnceAndSwitchingOnStartsTheNext)
{
    Engine::Random::Shared().SetSeed(7);
    std::vector<std::shared_ptr<Engine::AudioClip>> tracks{Clip("0", 10.0f), Clip("1", 10.0f)};
    MusicManager* music = MakeMusic(tracks);
    // Two seconds into a 10 s track, so the stop seen below cannot be the track's own end.
    Step(kFrame, 8);
    const auto first = music->source->clip();
    ASSERT_TRUE(music->source->isPlaying());

    MusicManager::SetOn(false);
    Step(kFrame);
    EXPECT_FALSE(music->source->isPlaying());
    // More frames, to show that the manager does not start the next track while music is off.
    Step(kFrame, 4);
    EXPECT_FALSE(music->source->isPlaying());

    MusicManager::SetOn(true);
    Step(kFrame);
    EXPECT_TRUE(music->source->isPlaying());
    // With two tracks the next one must differ from the first, and it starts at 0 instead of
    // resuming.
    EXPECT_NE(music->source->clip(), first);
    EXPECT_FLOAT_EQ(music->source->time(), 0.0f);
}

// The arguments after the clip are the end time, with -1 where none is set, and the length of the
// fades in seconds. The cases share one manager and source, so their order matters and the one
// that destroys the manager comes last.
TEST_F(MusicManagerTest, PlayingEndsWithTheTrackWithItsSourceOrAtItsEndTime)
{
    auto track = Clip("track", 10.0f);
    MusicManager* music = MakeIdleMusic();

    {
        SCOPED_TRACE("stopped source: ends after that frame");
        Engine::Task<> playing = music->Playing(track, -1, 2);
        Step(kFrame, 3);
        music->source->Stop();
        // Stopping the source does not finish the task by itself; it notices in the next frame.
        EXPECT_FALSE(playing.IsCompleted());
        Step(kFrame);
        EXPECT_TRUE(playing.IsCompletedSuccessfully());
    }
    {
        SCOPED_TRACE("another clip started before the task saw the end: its volume is left alone");
        Engine::Task<> playing = music->Playing(track, -1, 2);
        Step(kFrame, 8);
        music->source->SetClip(Clip("next", 10.0f));
        music->source->Play();
        // Set after the new clip starts. A task still fading the old track would overwrite 0.7 in
        // the next frame.
        music->source->SetVolume(0.7f);
        Step(kFrame);
        EXPECT_TRUE(playing.IsCompletedSuccessfully());
        EXPECT_FLOAT_EQ(music->source->volume(), 0.7f);
    }
    {
        SCOPED_TRACE("end time: the task ends, the sound goes on");
        music->source->SetVolume(1.0f);
        Engine::Task<> playing = music->Playing(track, 1.0f, 0);
        // Three frames reach 0.75 s, short of the end time; the fourth reaches 1.0 s and completes
        // the task.
        Step(kFrame, 3);
        EXPECT_FALSE(playing.IsCompleted());
        Step(kFrame);
        EXPECT_TRUE(playing.IsCompletedSuccessfully());
        EXPECT_TRUE(music->source->isPlaying());
        EXPECT_FLOAT_EQ(music->source->volume(), 1.0f) << "no fade asked for";
    }
    {
        SCOPED_TRACE("the manager is destroyed");
        Engine::Task<> playing = music->Playing(track, -1, 2);
        Step(kFrame);
        // Destroy takes effect later than the call, so two frames follow. The task must complete
        // and not wait forever, and music may not be used from here on.
        Engine::Object::Destroy(music->gameObject());
        Step(kFrame, 2);
        EXPECT_TRUE(playing.IsCompletedSuccessfully());
    }
}

TEST_F(MusicManagerTest, ATrackFollowingItselfLeavesOneTaskToFadeIt)
{
    // One track: each time it ends it starts again in the same frame, before its task has
    // seen the end; that task must still give way to the new one.
    MusicManager* music = MakeMusic({Clip("only", 1.0f)});
    Step(kFrame);
    // Taken while one track plays, as the number of waiting tasks to return to.
    const std::size_t waiting = Engine::Scheduler::Current().waitingCount();
    // Forty frames are 10 s, thus ten restarts of the 1 s track. A task left behind at each
    // restart would raise the count by ten.
    Step(kFrame, 4 * 10);
    EXPECT_EQ(Engine::Scheduler::Current().waitingCount(), waiting);
    // The task left is the one of the track playing: it still fades.
    ASSERT_TRUE(music->source->isPlaying());
    const float t = music->source->time();
    // The same fade rule for a 1 s track, which peaks at 0.5 / 2 = 0.25 halfway through.
    EXPECT_FLOAT_EQ(music->source->volume(), std::min(t, 1.0f - t) / 2.0f);
}

// Ten frames pass but just one warning is logged, so the manager does not repeat it every frame.
TEST_F(MusicManagerTest, AnEmptyPlaylistPlaysNothingWithOneWarning)
{
    MusicManager* music = MakeMusic({});
    Step(kFrame, 10);
    EXPECT_FALSE(music->source->isPlaying());
    EXPECT_EQ(logs.Count(Engine::LogType::Warning), 1);
    EXPECT_EQ(logs.Count(Engine::LogType::Error) + logs.Count(Engine::LogType::Exception), 0);
}

} // namespace
