/*
 * Gives a game object its sound by pairing a clock of its own with voices in the mixer. Play notes
 * the start time and asks for a channel; isPlaying and time are answered from that clock alone, so
 * they work even when the mixer gave no channel. One-shots are kept in a separate list, each with
 * its channel and clip. Disabling silences both kinds, while destruction also gives up the
 * source's place among the mixer's users.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace Engine {

AudioSource::AudioSource() { AudioMixer::AddUser(); }

// A copy starts silent with the same settings.
AudioSource::AudioSource(const AudioSource& other) : Behaviour(other), clip_(other.clip_), volume_(other.volume_)
{
    // The copy has its own mixerUser_ flag, so it must be counted separately.
    AudioMixer::AddUser();
}

AudioSource::~AudioSource()
{
    Silence();
    LeaveMixer();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == clip_) return;
    // Stop needs the old clip_ to recognise its channel, so it comes before the replacement.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // One-shots already sounding keep the volume they started with.
    if (clip_) AudioMixer::SetVolume(channel_, *clip_, volume_);
}

void AudioSource::Play()
{
    Stop();
    if (!clip_) return;
    playing_ = true;
    startedAt_ = Time::realtimeSinceStartupAsDouble();
    channel_ = AudioMixer::Play(*clip_, volume_);
}

void AudioSource::Stop()
{
    if (clip_) AudioMixer::Stop(channel_, *clip_);
    playing_ = false;
    channel_ = -1;
}

double AudioSource::Elapsed() const { return Time::realtimeSinceStartupAsDouble() - startedAt_; }

// A 0.5 s clip started at 2.0 plays until the first frame at 2.5 or later; playing_ itself stays
// true after that.
bool AudioSource::isPlaying() const { return playing_ && clip_ && Elapsed() < clip_->length(); }

float AudioSource::time() const { return isPlaying() ? static_cast<float>(Elapsed()) : 0.0f; }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip)
{
    if (!clip) {
        Debug::LogError("PlayOneShot was called with no audio clip");
        return;
    }
    // Counted and remembered even if no channel is free.
    ++oneShotCount_;
    lastOneShot_ = clip;
    // Voices that have finished are forgotten, so the list stays as short as what sounds.
    std::erase_if(oneShots_, [](const Voice& voice) { return !AudioMixer::IsPlaying(voice.channel, *voice.clip); });
    const int channel = AudioMixer::Play(*clip, volume_);
    if (channel >= 0) oneShots_.push_back({channel, clip});
}

void AudioSource::OnDisable() { Silence(); }

// The engine may free a destroyed component's memory later; the mixer closes now.
void AudioSource::OnDestroy()
{
    Silence();
    LeaveMixer();
}

void AudioSource::LeaveMixer()
{
    // OnDestroy and the destructor both come here; the flag keeps one source from being subtracted
    // twice.
    if (!mixerUser_) return;
    mixerUser_ = false;
    AudioMixer::RemoveUser();
}

void AudioSource::Silence()
{
    Stop();
    for (const Voice& voice : oneShots_) AudioMixer::Stop(voice.channel, *voice.clip);
    oneShots_.clear();
}

} // namespace Engine
