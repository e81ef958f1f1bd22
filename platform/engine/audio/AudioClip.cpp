/*
 * Rejects a sample rate that length() could not divide by, and ties the mixer's converted copy to
 * the clip's lifetime.
 */
#include "platform/engine/audio/AudioClip.h"

#include "platform/engine/audio/AudioMixer.h"

#include <stdexcept>

namespace Engine {

AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : name_(std::move(name)), frequency_(frequency), data_(std::move(samples))
{
    if (frequency_ <= 0) throw std::invalid_argument("Audio clip \"" + name_ + "\" needs a frequency above 0");
}

// The mixer finds copies by clip address, which a later clip may reuse.
AudioClip::~AudioClip() { AudioMixer::Forget(this); }

} // namespace Engine
