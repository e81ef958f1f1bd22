#pragma once

#include <string>
#include <vector>

namespace Engine {

// A sound held in memory: mono samples in [-1, 1] at a sample rate of its own. Clips are
// shared (std::shared_ptr): whatever plays or lists one keeps it alive. The mixer's converted
// copy is made on the first play and released with the clip.
class AudioClip {
public:
    // Throws std::invalid_argument for a frequency of 0 or less.
    AudioClip(std::string name, int frequency, std::vector<float> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Samples per second.
    int frequency() const { return frequency_; }
    int samples() const { return static_cast<int>(data_.size()); }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(data_.size()) / frequency_); }
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    int frequency_;
    std::vector<float> data_;
};

} // namespace Engine
