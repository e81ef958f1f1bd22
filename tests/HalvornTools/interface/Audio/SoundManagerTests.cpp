/*
 * Checks which play requests really reach an audio source and which are dropped: repeats of a
 * listed clip inside its interval, plays with sound switched off and positions outside the
 * camera's view. The tests move the engine clock by hand and read the one-shot count of the
 * player's source around a play, so a dropped play shows as an unchanged count. The last tests
 * cover how a new player takes over the shared instance and how the sound and music switches are
 * stored in PlayerPrefs.
 */
#include "HalvornTools/interface/Audio/SoundManager.h"

#include "HalvornTools/interface/Audio/MusicManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Camera.h"

#include "AudioFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace HalvornTools::Audio;
using Engine::Vector3;

class SoundManagerTest : public Tests::AudioFixture {
protected:
    SoundManager* MakeSounds(std::vector<SoundManager::DontPlayTooOften> list = {})
    {
        auto* sounds = Add<SoundManager>("Sounds");
        // The list is filled in after Add has returned, so the player has to read it later than
        // its own creation for the intervals to count.
        sounds->dontPlayTooOften = std::move(list);
        return sounds;
    }
    // A player has no source until something has sounded, so a missing one counts as zero plays.
    static int Played(const SoundManager* sounds) { return sounds->source ? sounds->source->oneShotCount() : 0; }

    // Plays once at each game time; whether each play sounded.
    std::vector<bool> PlayAt(SoundManager* sounds, const std::shared_ptr<Engine::AudioClip>& clip, const std::vector<float>& times)
    {
        std::vector<bool> sounded;
        for (float time : times) {
            // These are absolute game times, not delays, so a list has to rise.
            StepTo(time);
            const int before = Played(sounds);
            sounds->Play(clip);
            sounded.push_back(Played(sounds) > before);
        }
        return sounded;
    }

    Engine::Camera* MakeMainCamera()
    {
        auto* camera = Add<Engine::Camera>("Camera");
        camera->gameObject()->tag = Engine::Camera::kMainCameraTag;
        return camera;
    }
};

TEST_F(SoundManagerTest, AListedClipIsHeldBackForItsIntervalOfGameTime)
{
    struct Case {
        const char* what;
        bool listed;
        std::vector<float> times;
        std::vector<bool> sounds;
    };
    // With an interval of 0.5, the play at 10.3 is dropped (0.3 after the last) and the one at
    // 10.6 sounds (0.6 after 10.0). A dropped play therefore does not restart the interval:
    // measured from 10.3, the play at 10.6 would be too early as well.
    const Case cases[] = {
        {"listed, at 10.0, 10.3 and 10.6", true, {10.0f, 10.3f, 10.6f}, {true, false, true}},
        {"not listed", false, {10.0f, 10.3f, 10.6f}, {true, true, true}},
        // The last play starts at 0 when the app starts.
        {"listed, just after start", true, {0.2f, 0.6f, 0.9f}, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh runtime for each case: the last one starts at 0.2, which lies before the 10.6
        // that the earlier ones reach.
        RestartRuntime();
        auto clip = Clip("hit", 0.1f);
        SoundManager* sounds = MakeSounds();
        if (c.listed) sounds->dontPlayTooOften = {{clip, 0.5f}};
        EXPECT_EQ(PlayAt(sounds, clip, c.times), c.sounds);
    }
}

TEST_F(SoundManagerTest, WhilePausedAListedClipSoundsOnceUntilGameTimeMovesOn)
{
    auto clip = Clip("hit", 0.1f);
    SoundManager* sounds = MakeSounds({{clip, 0.5f}});
    StepTo(10.0f);
    Engine::Time::SetTimeScale(0);
    Step(1.0f);
    sounds->Play(clip);
    sounds->Play(clip);
    Step(1.0f); // real time only
    // One real second has passed since the first play, but no game time, so the clip is still held
    // back.
    sounds->Play(clip);
    EXPECT_EQ(Played(sounds), 1);

    Engine::Time::SetTimeScale(1);
    // Game time is now 0.5 past the first play, the whole interval, and that is enough for the
    // clip to sound.
    Step(0.5f);
    sounds->Play(clip);
    EXPECT_EQ(Played(sounds), 2);
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlaysAndTheReplayStateStays)
{
    auto clip = Clip("hit", 0.1f);
    SoundManager* sounds = MakeSounds({{clip, 0.5f}});
    StepTo(10.0f);
    SoundManager::SetOn(false);
    sounds->Play(clip);
    EXPECT_FALSE(sounds->source) << "no source is added for a sound that does not play";

    SoundManager::SetOn(true);
    // Still at game time 10.0. Had the silent play been recorded as the last one, this play would
    // be 0 seconds after it and would be dropped.
    sounds->Play(clip);
    EXPECT_EQ(Played(sounds), 1);
}

TEST_F(SoundManagerTest, OneShotsShareOneSourceAddedOnTheFirstPlay)
{
    auto a = Clip("a", 1.0f);
    auto b = Clip("b", 1.0f);
    SoundManager* sounds = MakeSounds();
    EXPECT_FALSE(sounds->source);
    sounds->Play(a);
    ASSERT_TRUE(sounds->source);
    Engine::AudioSource* source = sounds->source.Get();
    EXPECT_EQ(source->gameObject(), sounds->gameObject());
    sounds->Play(b);
    sounds->Play(a);
    EXPECT_EQ(sounds->source.Get(), source);
    EXPECT_EQ(source->oneShotCount(), 3);
    EXPECT_EQ(source->lastOneShot(), a);
}

TEST_F(SoundManagerTest, ARepeatedOrEmptyListEntryIsReportedAndTheFirstIntervalHolds)
{
    auto clip = Clip("hit", 0.1f);
    // The entry with no clip and the second entry for the same clip are the two errors expected
    // below. If the later 5.0 replaced 0.5, the play at 10.6 would be held back.
    SoundManager* sounds = MakeSounds({{clip, 0.5f}, {nullptr, 1.0f}, {clip, 5.0f}});
    EXPECT_EQ(PlayAt(sounds, clip, {10.0f, 10.3f, 10.6f}), (std::vector<bool>{true, false, true}));
    // Three plays still give just two errors, so the list is not checked anew at each play.
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 2);
    EXPECT_EQ(sounds->lastPlayTimes->size(), 1u);
}

TEST_F(SoundManagerTest, TheOnScreenTestLooksAtTheViewportOnlyAndGatesPositionalPlays)
{
    // The camera has to exist before the player does, because the player is expected to hold it as
    // soon as it is made.
    Engine::Camera* camera = MakeMainCamera(); // at the origin, looking along +z
    SoundManager* sounds = MakeSounds();
    EXPECT_EQ(sounds->cam.Get(), camera);
    struct Case {
        const char* what;
        Vector3 pos;
        bool inside;
    };
    // The point straight behind counts as inside because depth is ignored: on the camera's axis a
    // point lands in the middle of the viewport on either side of the camera.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"ahead, far to the right", {100, 0, 10}, false},
        {"ahead, far below", {0, -100, 10}, false},
        {"straight behind", {0, 0, -10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sounds->IsInsideScreen(c.pos), c.inside);
        const int before = Played(sounds);
        // The clip is in no list, so the position alone decides whether it sounds.
        sounds->Play(Clip("hit", 0.1f), c.pos);
        EXPECT_EQ(Played(sounds) - before, c.inside ? 1 : 0);
    }
}

TEST_F(SoundManagerTest, WithoutItsCameraTheOnScreenTestUsesTheMainOneAndWithNoneAnswersNo)
{
    SoundManager* sounds = MakeSounds();
    EXPECT_FALSE(sounds->IsInsideScreen({0, 0, 10}));
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 1);

    // Made after the player, which therefore has no camera of its own and must look up the main
    // one at the time of the call.
    MakeMainCamera();
    EXPECT_TRUE(sounds->IsInsideScreen({0, 0, 10}));
    EXPECT_FALSE(sounds->IsInsideScreen({100, 0, 10}));
}

class GameSounds : public SoundManagerT<GameSounds> {};
// Names GameSounds as its typed class without being one, which sets up the mismatch tested below.
class StraySounds : public SoundManagerT<GameSounds> {};

TEST_F(SoundManagerTest, TheLatestSoundPlayerIsTheInstanceAndATypedOneIsReachableTyped)
{
    SoundManager* plain = MakeSounds();
    EXPECT_EQ(SoundManager::instance().Get(), plain);
    auto* typed = Add<GameSounds>();
    EXPECT_EQ(SoundManager::instance().Get(), typed);
    EXPECT_EQ(GameSounds::instance().Get(), typed);

    // Of another class than its typed instance: a logged error, the typed instance stays.
    auto* stray = Add<StraySounds>();
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 1);
    // The untyped instance moves on to the stray player all the same; just the typed one refuses
    // it.
    EXPECT_EQ(SoundManager::instance().Get(), stray);
    EXPECT_EQ(GameSounds::instance().Get(), typed);

    Engine::Object::DestroyImmediate(typed->gameObject());
    EXPECT_FALSE(GameSounds::instance());
}

TEST(AudioSwitchesTest, SwitchesAreOnUntilStoredAsOneOrZero)
{
    // Holds the static getter and setter of a switch as function pointers, so both switches go
    // through the same checks.
    struct Switch {
        const char* key;
        bool (*get)();
        void (*set)(bool);
    };
    const Switch switches[] = {{"SoundOn", &SoundManager::on, &SoundManager::SetOn},
                               {"MusicOn", &MusicManager::on, &MusicManager::SetOn}};
    Tests::TempDir temp;
    // A file in a new directory holds no keys yet, which is what the first check of each switch
    // needs.
    Engine::PlayerPrefs::SetFilePath(temp / "prefs.json");
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.key);
        EXPECT_TRUE(s.get());
        s.set(false);
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(s.key, -1), 0);
        EXPECT_FALSE(s.get());
        s.set(true);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(s.key, -1), 1);
        Engine::PlayerPrefs::SetInt(s.key, 2); // only an exact 1 is on
        EXPECT_FALSE(s.get());
    }
    // Takes the preferences off the temporary file before temp goes out of scope.
    Engine::PlayerPrefs::SetFilePath({});
}

} // namespace
