#include "platform/engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kAttack = 0.005f;

// Adds one note into the buffer: a sine with two quieter overtones under an envelope that
// rises over kAttack and then decays, reaching silence at the note's end so it never clicks.
void AddNote(std::vector<float>& out, AudioSynth::Note note)
{
    const auto first = static_cast<long>(std::max(0.0f, note.start) * AudioSynth::kFrequency);
    const long end = std::min<long>(first + static_cast<long>(note.duration * AudioSynth::kFrequency),
                                    static_cast<long>(out.size()));
    // A note running past the clip's end is shortened so that it still fades out.
    note.duration = static_cast<float>(end - first) / AudioSynth::kFrequency;
    if (!(note.duration > 0) || !(note.pitch > 0)) return;
    const double step = 2.0 * std::numbers::pi * note.pitch / AudioSynth::kFrequency;
    for (long i = first; i < end; ++i) {
        const float t = static_cast<float>(i - first) / AudioSynth::kFrequency;
        const float rise = std::min(1.0f, t / kAttack);
        const float fall = 1.0f - t / note.duration;
        const float envelope = rise * fall * fall;
        const double phase = step * static_cast<double>(i - first);
        const double wave = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        out[static_cast<std::size_t>(i)] += static_cast<float>(wave / 1.4) * note.volume * envelope;
    }
}

} // namespace

std::shared_ptr<Engine::AudioClip> AudioSynth::Tone(std::string name, float pitch, float seconds, float volume)
{
    return Sequence(std::move(name), seconds, {{0.0f, seconds, pitch, volume}});
}

std::shared_ptr<Engine::AudioClip> AudioSynth::Sequence(std::string name, float seconds, const std::vector<Note>& notes)
{
    const auto length = static_cast<std::size_t>(std::max(0.0f, seconds) * kFrequency);
    std::vector<float> samples(length, 0.0f);
    for (const Note& note : notes) AddNote(samples, note);
    for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
    return std::make_shared<Engine::AudioClip>(std::move(name), kFrequency, std::move(samples));
}

float AudioSynth::Semitones(int fromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f); }

} // namespace Engine
