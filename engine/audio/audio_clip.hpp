#pragma once
// A mono sound in memory: float samples in [-1, 1] at a given sample rate. Clips are shared
// (std::shared_ptr<const AudioClip>) between sound groups, voices and the back end's caches.
#include <string>
#include <vector>

class AudioClip {
public:
    AudioClip(std::string name, int frequency, std::vector<float> samples);

    const std::string& name() const { return clipName; }
    // Samples per second.
    int frequency() const { return sampleRate; }
    // Length in seconds at pitch 1.
    float length() const;
    const std::vector<float>& samples() const { return data; }

private:
    std::string clipName;
    int sampleRate;
    std::vector<float> data;
};
