#pragma once

#include "platform/engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Makes the game's sounds from numbers, so no recorded audio ships with it: soft-edged tones
// and sequences of them.
class AudioSynth {
public:
    static constexpr int kFrequency = 22050;

    struct Note {
        float start;    // seconds into the clip
        float duration; // seconds
        float pitch;    // Hz
        float volume;   // 0..1
    };

    // A tone with a few overtones, a short attack and a decay to silence at its end.
    static std::shared_ptr<Engine::AudioClip> Tone(std::string name, float pitch, float seconds, float volume = 0.5f);
    // The notes mixed into a clip of the given length; notes running past its end are
    // shortened to end with it.
    static std::shared_ptr<Engine::AudioClip> Sequence(std::string name, float seconds, const std::vector<Note>& notes);

    // The pitch of a note counted in semitones from the A at 440 Hz.
    static float Semitones(int fromA4);
};

} // namespace Engine
