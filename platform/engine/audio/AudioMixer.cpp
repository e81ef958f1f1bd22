/*
 * Plays clips through SDL_mixer, with the open output held in state and the number of audio
 * sources in users. Play opens the output on demand, converts the clip to the output's format on
 * its first play, caches the result by clip address and starts it on a free channel. Later calls
 * name a sound by channel and clip together, and ChunkOn checks that the pair still matches before
 * anything is changed. When the last user leaves, Close releases the copies and the output, and a
 * later play can open it again.
 */
#include "platform/engine/audio/AudioMixer.h"

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace {

// A clip in the device's format. Mix_QuickLoad_RAW does not own the bytes, so they live here
// and go only after the chunk (which Mix_FreeChunk halts wherever it plays).
struct Converted {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    // The body runs before the members are destroyed, so the chunk is freed while bytes still
    // exists.
    ~Converted()
    {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

struct MixerState {
    // What the output really opened with, which may differ from what Open asked for; Convert
    // targets these values.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    std::unordered_map<const AudioClip*, std::unique_ptr<Converted>> clips;
};

// Plain pointers, so the state is gone exactly when the mixer closes and static destruction
// (clips kept in static registries) never meets a half-destroyed map.
MixerState* state = nullptr;
int users = 0;
// Set when opening fails and not cleared again, so later plays return early without repeating the
// warning.
bool unavailable = false;

// Maps 0..1 onto SDL_mixer's integer range: 0.5 becomes 64 of 128.
int ToMixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The cache owns the result. Only a finished conversion is stored, so a clip that failed is tried
// again on its next play.
Converted* Convert(const AudioClip& clip)
{
    auto it = state->clips.find(&clip);
    if (it != state->clips.end()) return it->second.get();

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.frequency(), state->format,
                          static_cast<Uint8>(state->channels), state->frequency) < 0) {
        Debug::LogError("Audio clip \"" + clip.name() + "\" cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    auto converted = std::make_unique<Converted>();
    const int length = static_cast<int>(clip.data().size() * sizeof(float));
    // SDL converts in place, so the buffer must hold the largest intermediate size. From 22050 Hz
    // mono floats to 44100 Hz 16-bit stereo, 1000 samples grow from 4000 bytes to about 8000.
    converted->bytes.resize(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
    std::memcpy(converted->bytes.data(), clip.data().data(), static_cast<std::size_t>(length));
    cvt.buf = converted->bytes.data();
    cvt.len = length;
    int convertedLength = length;
    if (cvt.needed) {
        if (SDL_ConvertAudio(&cvt) != 0) {
            Debug::LogError("Audio clip \"" + clip.name() + "\" cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        convertedLength = cvt.len_cvt;
    }
    converted->bytes.resize(static_cast<std::size_t>(convertedLength));
    // The chunk points into bytes, which must not be resized from here on.
    converted->chunk = Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(convertedLength));
    if (!converted->chunk) {
        Debug::LogError("Audio clip \"" + clip.name() + "\" cannot be loaded: " + Mix_GetError());
        return nullptr;
    }
    return state->clips.emplace(&clip, std::move(converted)).first->second.get();
}

// The chunk the channel plays when it is this clip's; nullptr otherwise.
Mix_Chunk* ChunkOn(int channel, const AudioClip& clip)
{
    // -1 must stop here: SDL_mixer takes it to mean all channels, so a source without a voice
    // would otherwise halt every sound.
    if (!state || channel < 0 || channel >= AudioMixer::kChannels) return nullptr;
    auto it = state->clips.find(&clip);
    if (it == state->clips.end()) return nullptr;
    Mix_Chunk* chunk = it->second->chunk;
    // Mix_GetChunk still answers the last chunk after it has ended, so the channel must also be
    // playing.
    return Mix_Playing(channel) && Mix_GetChunk(channel) == chunk ? chunk : nullptr;
}

} // namespace

bool AudioMixer::Open()
{
    if (state) return true;
    // Without a registered source nothing would close the output again.
    if (unavailable || users == 0) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
        unavailable = true;
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("No audio output, the game runs silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unavailable = true;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    state = new MixerState();
    Mix_QuerySpec(&state->frequency, &state->format, &state->channels);
    return true;
}

void AudioMixer::Close()
{
    if (!state) return;
    // Chunks are halted and freed while the mixer is still open; the output and the audio
    // subsystem follow in reverse order of opening.
    Mix_HaltChannel(-1);
    delete state;
    state = nullptr;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioMixer::Play(const AudioClip& clip, float volume)
{
    if (clip.samples() == 0 || !Open()) return -1;
    Converted* converted = Convert(clip);
    if (!converted) return -1;
    const int channel = Mix_PlayChannel(-1, converted->chunk, 0);
    // Every channel busy: the sound is dropped, as phones drop voices past their limit.
    if (channel < 0) return -1;
    // The channel is known only once playing has begun, and it may still carry the volume of its
    // previous sound.
    Mix_Volume(channel, ToMixerVolume(volume));
    return channel;
}

void AudioMixer::SetVolume(int channel, const AudioClip& clip, float volume)
{
    if (ChunkOn(channel, clip)) Mix_Volume(channel, ToMixerVolume(volume));
}

void AudioMixer::Stop(int channel, const AudioClip& clip)
{
    if (ChunkOn(channel, clip)) Mix_HaltChannel(channel);
}

bool AudioMixer::IsPlaying(int channel, const AudioClip& clip) { return ChunkOn(channel, clip) != nullptr; }

bool AudioMixer::isOpen() { return state != nullptr; }

void AudioMixer::AddUser() { ++users; }

void AudioMixer::RemoveUser()
{
    if (users > 0 && --users == 0) Close();
}

void AudioMixer::Forget(const AudioClip* clip)
{
    // Erasing destroys the Converted entry, whose chunk is halted before its bytes go.
    if (state) state->clips.erase(clip);
}

} // namespace Engine
