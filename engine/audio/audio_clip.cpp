/*
 * Holds a clip's samples, given at once or made by a function on the first call to samples(). The
 * length comes from the stored count, so asking for it does not trigger synthesis.
 */
#include "engine/audio/audio_clip.hpp"

#include <utility>

AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : clipName(std::move(name)),
      sampleRate(frequency > 0 ? frequency : 1),
      count(samples.size()),
      data(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int frequency, size_t sampleCount,
                     std::function<std::vector<float>()> synthesize)
    : clipName(std::move(name)),
      sampleRate(frequency > 0 ? frequency : 1),
      count(sampleCount),
      synthesizer(std::move(synthesize)) {}

const std::vector<float>& AudioClip::samples() const {
    if (synthesizer) {
        auto make = std::move(synthesizer);
        // A moved-from std::function has no specified value; clearing it makes later calls skip
        // synthesis.
        synthesizer = nullptr;
        data = make();
        // Holds the result to the count that length() has already reported.
        data.resize(count, 0.f);
    }
    return data;
}

float AudioClip::length() const { return static_cast<float>(count) / static_cast<float>(sampleRate); }
