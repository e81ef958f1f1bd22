#pragma once

#include "platform/engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace HalvornTools::Audio {

// The game's sounds by name, each synthesised on its first request and shared afterwards:
// "Click" (a button press) and the music tracks "Music1" and "Music2".
class GeneratedClips {
public:
    // nullptr, with an error in the log, for a name that is not one of names().
    static std::shared_ptr<Engine::AudioClip> Get(std::string_view name);
    static std::vector<std::string> names();
    // The music tracks, for a music manager's playlist.
    static std::vector<std::shared_ptr<Engine::AudioClip>> Musics();
};

} // namespace HalvornTools::Audio
