#include "engine/audio/clip_builder.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
constexpr int kSineTableSize = 4096;

// Per-sample sin() would dominate start-up time; a table with linear interpolation is plenty.
const std::array<float, kSineTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / kSineTableSize));
        return t;
    }();
    return table;
}

// Sine of a phase in [0, 1).
float SineAt(float phase) {
    const auto& t = SineTable();
    float x = phase * kSineTableSize;
    int i = static_cast<int>(x);
    float f = x - static_cast<float>(i);
    return t[i] + (t[i + 1] - t[i]) * f;
}
}  // namespace

ClipBuilder::ClipBuilder(float seconds, int sampleRate, bool wrapAround, uint32_t seed)
    : rate(std::max(sampleRate, 1)),
      wrap(wrapAround),
      noiseState(seed ? seed : 1),
      buffer(static_cast<size_t>(std::max(0.f, seconds) * static_cast<float>(rate) + 0.5f), 0.f) {}

float ClipBuilder::NextNoise() {
    noiseState ^= noiseState << 13;
    noiseState ^= noiseState >> 17;
    noiseState ^= noiseState << 5;
    return static_cast<float>(noiseState) / 2147483648.f - 1.f;
}

void ClipBuilder::Add(const Tone& tone, float start, float length) {
    const int size = static_cast<int>(buffer.size());
    if (size == 0 || length < 0.f) return;
    const float fr = static_cast<float>(rate);
    const Envelope& env = tone.envelope;
    const int first = static_cast<int>(std::lround(start * fr));
    const int holdSamples = std::max(1, static_cast<int>(std::lround(length * fr)));
    const int attackSamples = std::max(1, static_cast<int>(std::lround(env.attack * fr)));
    const int releaseSamples = std::max(1, static_cast<int>(std::lround(env.release * fr)));
    const int total = holdSamples + releaseSamples;
    const float decayFactor = env.decay > 0.f ? std::exp(-1.f / (env.decay * fr)) : 0.f;
    const float glide = (tone.endHz > 0.f && tone.startHz > 0.f)
                            ? std::pow(tone.endHz / tone.startHz, 1.f / static_cast<float>(holdSamples))
                            : 1.f;
    const float endBright = tone.endBrightness < 0.f ? tone.brightness : tone.endBrightness;
    const float brightStep = (endBright - tone.brightness) / static_cast<float>(total);

    float hz = tone.startHz;
    float phase = 0.f;
    float vibratoPhase = 0.f;
    float above = 1.f;  // the part of the level above sustain that decay has not taken yet
    float level = 0.f;
    float releaseFrom = 0.f;
    float bright = tone.brightness;
    float filtered = 0.f;
    float held = NextNoise();

    for (int i = 0; i < total; ++i) {
        int index = first + i;
        if (wrap) {
            index %= size;
            if (index < 0) index += size;
        } else if (index >= size) {
            break;
        } else if (index < 0) {
            continue;
        }

        if (i < attackSamples && i < holdSamples) {
            level = static_cast<float>(i + 1) / static_cast<float>(attackSamples);
        } else if (i < holdSamples) {
            level = env.sustain + (1.f - env.sustain) * above;
            above *= decayFactor;
        } else {
            if (i == holdSamples) releaseFrom = level;
            level = releaseFrom * (1.f - static_cast<float>(i - holdSamples) / static_cast<float>(releaseSamples));
        }

        float step = hz / fr;
        if (tone.vibratoHz > 0.f) {
            step *= 1.f + tone.vibratoDepth * SineAt(vibratoPhase);
            vibratoPhase += tone.vibratoHz / fr;
            vibratoPhase -= std::floor(vibratoPhase);
        }
        float raw = 0.f;
        switch (tone.wave) {
            case Waveform::Sine: raw = SineAt(phase); break;
            case Waveform::Square: raw = phase < tone.duty ? 1.f : -1.f; break;
            case Waveform::Triangle: raw = 4.f * std::fabs(phase - 0.5f) - 1.f; break;
            case Waveform::Saw: raw = 2.f * phase - 1.f; break;
            case Waveform::Noise: raw = held; break;
        }
        phase += step;
        if (phase >= 1.f || (tone.wave == Waveform::Noise && hz <= 0.f)) {
            phase -= std::floor(phase);
            if (tone.wave == Waveform::Noise) held = NextNoise();
        }
        if (i < holdSamples) hz *= glide;

        filtered += std::clamp(bright, 0.001f, 1.f) * (raw - filtered);
        bright += brightStep;
        buffer[static_cast<size_t>(index)] += filtered * level * tone.gain;
    }
}

std::shared_ptr<const AudioClip> ClipBuilder::Build(std::string name, float peak) {
    float loudest = 0.f;
    for (float s : buffer) loudest = std::max(loudest, std::fabs(s));
    if (loudest > 0.f) {
        const float scale = peak / loudest;
        for (float& s : buffer) s *= scale;
    }
    return std::make_shared<const AudioClip>(std::move(name), rate, std::move(buffer));
}
