#include "engine/audio/audio_clip.hpp"

#include <utility>

AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : clipName(std::move(name)), sampleRate(frequency > 0 ? frequency : 1), data(std::move(samples)) {}

float AudioClip::length() const {
    return static_cast<float>(data.size()) / static_cast<float>(sampleRate);
}
