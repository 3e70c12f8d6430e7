#pragma once
// A mono sound in memory: float samples in [-1, 1] at a given sample rate. Clips are shared
// (std::shared_ptr<const AudioClip>) between sound groups, voices and the back end's caches. A clip
// can be made with its length only and synthesised when its samples are first asked for (the silent
// back end of headless runs never asks).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class AudioClip {
public:
    AudioClip(std::string name, int frequency, std::vector<float> samples);
    // `sampleCount` samples that `synthesize` makes on first use (more are cut, fewer padded with silence).
    AudioClip(std::string name, int frequency, size_t sampleCount, std::function<std::vector<float>()> synthesize);

    const std::string& name() const { return clipName; }
    // Samples per second.
    int frequency() const { return sampleRate; }
    // Length in seconds at pitch 1.
    float length() const;
    const std::vector<float>& samples() const;
    bool isSynthesised() const { return !synthesizer; }

private:
    std::string clipName;
    int sampleRate;
    size_t count;
    mutable std::vector<float> data;
    mutable std::function<std::vector<float>()> synthesizer;
};
