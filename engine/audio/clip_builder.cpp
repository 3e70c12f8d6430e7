/*
 * Synthesises clips by mixing notes into one float buffer. Add turns a tone's seconds and hertz
 * into a per-sample NotePlan, Dispatch picks the loop compiled for its waveform, and RenderNote
 * adds the note to what is already there. Build then scales the mix to a peak and moves it into a
 * clip, so it comes last. Later wraps such a build so that it runs when the samples are first
 * wanted. The noise state runs on from note to note, so the order of Add calls affects how noise
 * sounds.
 */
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
        // One entry more than the table size, so interpolating in the last interval can read t[i +
        // 1].
        std::array<float, kSineTableSize + 1> t{};
        for (int i = 0; i <= kSineTableSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / kSineTableSize));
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
      buffer(SampleCount(seconds, rate), 0.f) {}

size_t ClipBuilder::SampleCount(float seconds, int sampleRate) {
    // Rounds to the nearest sample, and a negative time gives none: 0.1 s at 44100 is 4410.
    return static_cast<size_t>(std::max(0.f, seconds) * static_cast<float>(std::max(sampleRate, 1)) + 0.5f);
}

std::shared_ptr<const AudioClip> ClipBuilder::Later(std::string name, float seconds, int sampleRate,
                                                    std::function<std::shared_ptr<const AudioClip>()> build) {
    // The count uses the same formula as the constructor, so a builder with the same seconds and
    // rate fills it exactly. The lambda returns a copy of the samples, made before the temporary
    // clip is released.
    return std::make_shared<const AudioClip>(std::move(name), std::max(sampleRate, 1), SampleCount(seconds, sampleRate),
                                             [build = std::move(build)] { return build()->samples(); });
}

namespace {
// xorshift32: a new value in [-1, 1) from the builder's noise state.
float NextNoise(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.f - 1.f;
}

// Everything a note needs per sample, worked out once before the loop.
struct NotePlan {
    int first;
    int holdSamples;
    int attackSamples;
    int releaseSamples;
    float sustain;
    float decayFactor;
    float startStep;  // phase advance per sample at the start frequency
    float glide;      // per-sample frequency factor while held
    float vibratoStep;
    float vibratoDepth;
    float brightFrom;
    float brightStep;
    float gain;
    float duty;
    float squareOffset;  // a narrow pulse's average, taken off so the mix stays centred
    bool noiseEverySample;
};

// The per-sample loop, one instance per waveform and filter use so the inner loop does not branch
// on them (the filter's feedback is the slowest part of a sample).
template <Waveform W, bool Filtered>
void RenderNote(std::vector<float>& buffer, bool wrap, const NotePlan& p, uint32_t& noiseState) {
    const int size = static_cast<int>(buffer.size());
    const int total = p.holdSamples + p.releaseSamples;
    int index = p.first;
    int i = 0;
    if (wrap) {
        // In a loop a start before zero counts from the end: -100 in 1000 samples becomes 900.
        index %= size;
        if (index < 0) index += size;
    } else if (index < 0) {
        // The part before the buffer is skipped, not shifted: a start of -50 begins at the note's
        // sample 50.
        i = -index;
        index = 0;
    }

    float step = p.startStep;
    float phase = 0.f;
    float vibratoPhase = 0.f;
    float above = 1.f;  // the part of the level above sustain that decay has not taken yet
    float level = 0.f;
    // Brightness changes linearly, so it can jump to sample i; glide and decay multiply and are
    // stepped through below.
    float bright = p.brightFrom + p.brightStep * static_cast<float>(i);
    float filtered = 0.f;
    float held = NextNoise(noiseState);
    // With gain 0.8 and 4 attack samples the level goes 0.2, 0.4, 0.6, 0.8.
    const float attackRise = p.gain / static_cast<float>(p.attackSamples);
    const float sustain = p.gain * p.sustain;
    const float range = p.gain - sustain;
    // Catch up on the part of a note that starts before the buffer (its glide and envelope).
    for (int k = 0; k < i && k < p.holdSamples; ++k) {
        step *= p.glide;
        if (k < p.attackSamples) {
            level = attackRise * static_cast<float>(k + 1);
        } else {
            level = sustain + range * above;
            above *= p.decayFactor;
        }
    }

    // One sample at `level`; false once a non-wrapping buffer is full.
    auto emit = [&](float lvl) {
        float advance = step;
        if (p.vibratoStep > 0.f) {
            // The depth is at most 0.5, so the phase always moves forward, by 0.5 to 1.5 times the
            // step.
            advance *= 1.f + p.vibratoDepth * SineAt(vibratoPhase);
            vibratoPhase += p.vibratoStep;
            if (vibratoPhase >= 1.f) vibratoPhase -= 1.f;
        }
        float raw;
        if constexpr (W == Waveform::Sine) raw = SineAt(phase);
        else if constexpr (W == Waveform::Square) raw = (phase < p.duty ? 1.f : -1.f) - p.squareOffset;
        else if constexpr (W == Waveform::Triangle) raw = 4.f * std::fabs(phase - 0.5f) - 1.f;
        else if constexpr (W == Waveform::Saw) raw = 2.f * phase - 1.f;
        else raw = held;
        phase += advance;
        if (phase >= 1.f) {
            phase -= static_cast<float>(static_cast<int>(phase));
            // Pitched noise holds one value for a period: at 441 Hz and 44100 samples per second
            // it changes every 100 samples.
            if constexpr (W == Waveform::Noise) held = NextNoise(noiseState);
        }
        if constexpr (W == Waveform::Noise) {
            if (p.noiseEverySample) held = NextNoise(noiseState);
        }
        if constexpr (Filtered) {
            // A one-pole low-pass: the output moves by the fraction `bright` towards the input. At
            // 1 it follows the input exactly, and smaller values dull the sound.
            filtered += bright * (raw - filtered);
            bright += p.brightStep;
            raw = filtered;
        }
        buffer[static_cast<size_t>(index)] += raw * lvl;
        if (++index == size) {
            if (!wrap) return false;
            // The rest of the note carries on from the start of the buffer, which makes a loop
            // seamless.
            index = 0;
        }
        return true;
    };

    // A hold shorter than the attack cuts the rise off, and the release falls from the level
    // reached: 2 of those 4 samples end at 0.4.
    const int attackEnd = std::min(p.attackSamples, p.holdSamples);
    for (; i < attackEnd; ++i) {
        level = attackRise * static_cast<float>(i + 1);
        if (!emit(level)) return;
        step *= p.glide;
    }
    for (; i < p.holdSamples; ++i) {
        // Continues from the attack's peak, since `above` starts at 1. With gain 0.8, sustain 0.25
        // and a decay factor of 0.5 the levels are 0.8, 0.5, 0.35, nearing 0.2.
        level = sustain + range * above;
        above *= p.decayFactor;
        if (!emit(level)) return;
        step *= p.glide;
    }
    const float releaseFrom = level;
    const float releaseFall = releaseFrom / static_cast<float>(p.releaseSamples);
    for (; i < total; ++i) {
        // The pitch no longer glides here. A release of 4 samples from 0.4 gives 0.4, 0.3, 0.2,
        // 0.1, and silence follows.
        if (!emit(releaseFrom - releaseFall * static_cast<float>(i - p.holdSamples))) return;
    }
}

// Turns the waveform known at run time into a template argument, once per note.
template <bool Filtered>
void Dispatch(Waveform wave, std::vector<float>& buffer, bool wrap, const NotePlan& p, uint32_t& noiseState) {
    switch (wave) {
        case Waveform::Sine: RenderNote<Waveform::Sine, Filtered>(buffer, wrap, p, noiseState); break;
        case Waveform::Square: RenderNote<Waveform::Square, Filtered>(buffer, wrap, p, noiseState); break;
        case Waveform::Triangle: RenderNote<Waveform::Triangle, Filtered>(buffer, wrap, p, noiseState); break;
        case Waveform::Saw: RenderNote<Waveform::Saw, Filtered>(buffer, wrap, p, noiseState); break;
        case Waveform::Noise: RenderNote<Waveform::Noise, Filtered>(buffer, wrap, p, noiseState); break;
    }
}
}  // namespace

void ClipBuilder::Add(const Tone& tone, float start, float length) {
    if (buffer.empty() || length < 0.f) return;
    const float fr = static_cast<float>(rate);
    const Envelope& env = tone.envelope;
    NotePlan p{};
    p.first = static_cast<int>(std::lround(start * fr));
    // At least one sample for each stage, since the loop and the rates below divide by these
    // counts.
    p.holdSamples = std::max(1, static_cast<int>(std::lround(length * fr)));
    p.attackSamples = std::max(1, static_cast<int>(std::lround(env.attack * fr)));
    p.releaseSamples = std::max(1, static_cast<int>(std::lround(env.release * fr)));
    p.sustain = env.sustain;
    // The decay time is a time constant: after that many seconds about 37% of the part above
    // sustain is left. With no decay the level drops to sustain one sample after the peak.
    p.decayFactor = env.decay > 0.f ? std::exp(-1.f / (env.decay * fr)) : 0.f;
    // Phase steps stay below one period per sample, so wrapping is a single subtraction.
    p.startStep = std::clamp(tone.startHz / fr, 0.f, 0.5f);
    // An equal ratio per sample, so pitch glides evenly to the ear and arrives at endHz as the
    // hold ends. From 440 to 880 Hz over 22050 samples the factor is 2 to the power 1/22050.
    p.glide = (tone.endHz > 0.f && tone.startHz > 0.f)
                  ? std::pow(tone.endHz / tone.startHz, 1.f / static_cast<float>(p.holdSamples))
                  : 1.f;
    p.vibratoStep = tone.vibratoHz > 0.f ? std::min(tone.vibratoHz / fr, 0.5f) : 0.f;
    p.vibratoDepth = std::clamp(tone.vibratoDepth, 0.f, 0.5f);
    p.brightFrom = std::clamp(tone.brightness, 0.001f, 1.f);
    // A negative end value means the brightness stays where it started.
    const float brightTo = tone.endBrightness < 0.f ? p.brightFrom : std::clamp(tone.endBrightness, 0.001f, 1.f);
    p.brightStep = (brightTo - p.brightFrom) / static_cast<float>(p.holdSamples + p.releaseSamples);
    p.gain = tone.gain;
    p.duty = std::clamp(tone.duty, 0.01f, 0.99f);
    p.squareOffset = 2.f * p.duty - 1.f;
    // Without a frequency the phase never completes a period, so the noise has to be renewed at
    // each sample instead.
    p.noiseEverySample = tone.startHz <= 0.f;

    // The filter changes nothing while brightness stays at 1, so the faster loop is used then.
    if (p.brightFrom < 1.f || brightTo < 1.f) Dispatch<true>(tone.wave, buffer, wrap, p, noiseState);
    else Dispatch<false>(tone.wave, buffer, wrap, p, noiseState);
}

std::shared_ptr<const AudioClip> ClipBuilder::Build(std::string name, float peak) {
    float loudest = 0.f;
    for (float s : buffer) loudest = std::max(loudest, std::fabs(s));
    // Silence has no peak to scale by and is left as it is. Otherwise a loudest sample of 0.5 and
    // a peak of 0.9 scale everything by 1.8.
    if (loudest > 0.f) {
        const float scale = peak / loudest;
        for (float& s : buffer) s *= scale;
    }
    // The move leaves the builder's buffer empty, so a later Add returns without effect.
    return std::make_shared<const AudioClip>(std::move(name), rate, std::move(buffer));
}
