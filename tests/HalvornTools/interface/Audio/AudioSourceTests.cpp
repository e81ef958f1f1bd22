/*
 * Checks how audio sources keep time on a manual clock, how their sounds occupy SDL_mixer
 * channels, and whether the generated clips are usable samples. The first test reads positions
 * from the source, the second counts the channels playing in the mixer, and the third looks at the
 * raw sample data.
 */
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/AudioSynth.h"
#include "HalvornTools/interface/Audio/GeneratedClips.h"

#include "AudioFixture.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace HalvornTools::Audio;

class AudioSourceTest : public Tests::AudioFixture {};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeAlsoWhilePaused)
{
    auto* source = Add<Engine::AudioSource>();
    source->SetClip(Clip("one second", 1.0f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    // A time scale of 0 pauses the game but not the sound: the position goes from 0.5 to 0.75, and
    // the next quarter second ends the clip and returns the position to 0.
    Engine::Time::SetTimeScale(0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    Step(0.25f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    source->Play();
    Step(0.5f);
    source->SetClip(Clip("other", 1.0f));
    EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
}

TEST_F(AudioSourceTest, SoundReachesTheMixerWhichClosesWithTheLastSource)
{
    auto tone = Engine::AudioSynth::Tone("tone", 440.0f, 2.0f);
    auto* source = Add<Engine::AudioSource>();
    source->SetVolume(0.5f);
    source->SetClip(tone);
    source->Play();
    source->PlayOneShot(tone);
    ASSERT_TRUE(Engine::AudioMixer::isOpen()) << "the dummy driver is an audio device";
    // Channel -1 asks for the number of all playing channels: one for the clip and one for the
    // one-shot.
    EXPECT_EQ(Mix_Playing(-1), 2);

    source->Stop();
    EXPECT_EQ(Mix_Playing(-1), 1) << "the one-shot goes on";
    source->PlayOneShot(nullptr);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 1);

    // The one-shot is still playing here, yet destroying the only source closes the mixer.
    Engine::Object::DestroyImmediate(source->gameObject());
    EXPECT_FALSE(Engine::AudioMixer::isOpen());
}

TEST_F(AudioSourceTest, GeneratedClipsAreMadeOnceAndAreAudibleWithoutClicks)
{
    for (const std::string& name : GeneratedClips::names()) {
        SCOPED_TRACE(name);
        auto clip = GeneratedClips::Get(name);
        ASSERT_TRUE(clip);
        // The same pointer comes back, so the clip is not generated again.
        EXPECT_EQ(GeneratedClips::Get(name), clip);
        const auto& data = clip->data();
        ASSERT_FALSE(data.empty());
        float peak = 0;
        for (float sample : data) peak = std::max(peak, std::abs(sample));
        // The peak must be loud enough to hear and stay within full scale, beyond which samples
        // would be clipped.
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_LT(std::abs(data.back()), 0.01f) << "ends at silence";
    }
    for (const auto& track : GeneratedClips::Musics()) EXPECT_GT(track->length(), 4.0f) << "reaches full volume between its fades";
    EXPECT_FALSE(GeneratedClips::Get("Nothing"));
    // An unknown name gives null and the one error counted here, which also shows that the known
    // names logged none.
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 1);
}

} // namespace
