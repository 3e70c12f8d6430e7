#pragma once
// Synthesises clips by code: tones and noise bursts with envelopes, pitch glides, vibrato and a
// low-pass filter, mixed into one buffer. Deterministic: the noise comes from the builder's seed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack rises linearly to full level; decay falls exponentially (time constant `decay`) towards
// `sustain`, held until the note's length is up; release then falls linearly to silence.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.f;
    float release = 0.02f;
};

struct Tone {
    Waveform wave = Waveform::Sine;
    // Glides exponentially from startHz to endHz over the note's length (endHz 0: no glide).
    // For noise the frequency is how often a new random value is drawn (0: every sample).
    float startHz = 440.f;
    float endHz = 0.f;
    Envelope envelope;
    float gain = 0.5f;
    // Share of each period a square wave spends high.
    float duty = 0.5f;
    // Vibrato rate in Hz and depth as a fraction of the frequency.
    float vibratoHz = 0.f;
    float vibratoDepth = 0.f;
    // One-pole low-pass coefficient in (0, 1]: 1 leaves the sound as is, lower is darker. It moves
    // linearly to endBrightness over the note (negative: stays put).
    float brightness = 1.f;
    float endBrightness = -1.f;
};

class ClipBuilder {
public:
    // A buffer of `seconds`; with `wrap`, sound past the end continues at the start (seamless loops).
    ClipBuilder(float seconds, int sampleRate, bool wrap = false, uint32_t seed = 1);

    // Mixes in a note starting at `start` seconds, held for `length` seconds before its release.
    void Add(const Tone& tone, float start, float length);
    // Scales the buffer so its loudest sample reaches `peak` and hands it to the clip (the builder
    // is empty afterwards).
    // A clip of `seconds` at `sampleRate` named `name`, whose samples `build` makes the first time they
    // are asked for.
    static std::shared_ptr<const AudioClip> Later(std::string name, float seconds, int sampleRate,
                                                  std::function<std::shared_ptr<const AudioClip>()> build);
    // Samples in `seconds` at `sampleRate`, as a builder of that length holds.
    static size_t SampleCount(float seconds, int sampleRate);
    std::shared_ptr<const AudioClip> Build(std::string name, float peak = 0.9f);

private:
    int rate;
    bool wrap;
    uint32_t noiseState;
    std::vector<float> buffer;
};
