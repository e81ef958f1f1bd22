/*
 * Maps each name to a function that builds its clip. Get looks in its cache, then in the builder
 * table, and stores what the builder returns. The music builders turn chord tables into timed
 * notes, which AudioSynth renders into one clip.
 */
#include "HalvornTools/interface/Audio/GeneratedClips.h"

#include "platform/engine/audio/AudioSynth.h"
#include "platform/engine/Log.h"

#include <functional>
#include <map>

namespace HalvornTools::Audio {

namespace {

using Clip = std::shared_ptr<Engine::AudioClip>;

// Four chords (semitones from A4), each held for a bar, broken into a rising arpeggio over a
// bass note; the whole progression twice.
Clip Arpeggios(std::string name, const std::vector<std::vector<int>>& chords, float bar, int notesPerBar)
{
    std::vector<Engine::AudioSynth::Note> notes;
    // Music1's bar of 2 s in 8 notes gives a step of 0.25 s.
    const float step = bar / static_cast<float>(notesPerBar);
    float start = 0;
    for (int repeat = 0; repeat < 2; ++repeat)
        for (const auto& chord : chords) {
            // The bass is the chord's first tone an octave, 12 semitones, lower and lasts the
            // whole bar.
            notes.push_back({start, bar, Engine::AudioSynth::Semitones(chord[0] - 12), 0.35f});
            for (int i = 0; i < notesPerBar; ++i) {
                // The tones are taken in turn, an octave higher from the fourth note on: {-9, -5,
                // -2} in 8 notes gives -9, -5, -2, 3, 7, 10, 3, 7.
                const int tone = chord[static_cast<std::size_t>(i) % chord.size()] + (i >= 3 ? 12 : 0);
                // At 1.8 steps long, each note still sounds when the next begins.
                notes.push_back({start + step * static_cast<float>(i), step * 1.8f, Engine::AudioSynth::Semitones(tone), 0.25f});
            }
            start += bar;
        }
    // By now start is the sum of all bars: two rounds of four 2 s bars make 16 s for Music1.
    return Engine::AudioSynth::Sequence(std::move(name), start, notes);
}

// The transparent std::less<> lets Get search with a string_view without building a string.
const std::map<std::string, std::function<Clip()>, std::less<>>& Builders()
{
    static const std::map<std::string, std::function<Clip()>, std::less<>> builders{
        {"Click", [] { return Engine::AudioSynth::Tone("Click", Engine::AudioSynth::Semitones(15), 0.06f, 0.6f); }},
        {"Music1", [] { return Arpeggios("Music1", {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}}, 2.0f, 8); }},
        {"Music2", [] { return Arpeggios("Music2", {{-12, -9, -5}, {-7, -4, 0}, {-17, -13, -10}, {-12, -9, -5}}, 1.6f, 8); }},
    };
    return builders;
}

} // namespace

Clip GeneratedClips::Get(std::string_view name)
{
    static std::map<std::string, Clip, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const auto& builders = Builders();
    auto builder = builders.find(name);
    if (builder == builders.end()) {
        Engine::Debug::LogError("There is no generated sound named \"" + std::string(name) + "\"");
        return nullptr;
    }
    return made.emplace(std::string(name), builder->second()).first->second;
}

std::vector<std::string> GeneratedClips::names()
{
    // The map is sorted, so the names come out alphabetically, not by kind.
    std::vector<std::string> result;
    for (const auto& [name, builder] : Builders()) result.push_back(name);
    return result;
}

std::vector<Clip> GeneratedClips::Musics() { return {Get("Music1"), Get("Music2")}; }

} // namespace HalvornTools::Audio
