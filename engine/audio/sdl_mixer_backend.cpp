/*
 * Plays voices on SDL2_mixer channels. Start opens the device if needed, takes a resampled chunk
 * from the cache or makes one, and claims a channel; later calls find that channel through the
 * voice id. Two tables, voice to channel and channel to voice, must change together, with 0
 * marking a channel no voice holds. Cached chunks stay until the destructor, so replaying a clip
 * at a similar pitch costs no new resampling.
 */
#include "engine/audio/sdl_mixer_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.hpp"

namespace {
constexpr int kChannels = 32;
constexpr float kPitchSteps = 50.f;  // cache key resolution: 1/50 = 2%
}  // namespace

SdlMixerBackend::SdlMixerBackend() = default;

SdlMixerBackend::~SdlMixerBackend() {
    if (state != State::Open) return;
    // Playback stops first, then the chunks go, then the PCM they point into, and the device
    // closes last.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks) Mix_FreeChunk(c->chunk);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::EnsureOpen() {
    // A failed open is not tried again, so the warning is logged once and later calls return at
    // once.
    if (state != State::Closed) return state == State::Open;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio device, sound is off: ") + SDL_GetError());
        state = State::Failed;
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Debug::LogWarning(std::string("No audio device, sound is off: ") + Mix_GetError());
        // Undoes the init above, as the destructor cleans up only in the Open state.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state = State::Failed;
        return false;
    }
    Uint16 format = 0;
    // The device may open with another rate or channel count than requested, and resampling must
    // follow the real ones.
    Mix_QuerySpec(&deviceRate, &format, &deviceChannels);
    deviceChannels = std::max(deviceChannels, 1);
    Mix_AllocateChannels(kChannels);
    voiceOnChannel.assign(kChannels, 0);
    state = State::Open;
    return true;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop) {
    // Pitch 1.0 gives key 50 and 1.005 rounds to the same key, so both share a chunk. The minimum
    // of 1 keeps the step below above zero.
    const int pitchKey = std::max(1, static_cast<int>(std::lround(pitch * kPitchSteps)));
    auto key = std::make_pair(clip.get(), pitchKey);
    if (auto it = chunks.find(key); it != chunks.end()) return it->second->chunk;

    const std::vector<float>& src = clip->samples();
    if (src.empty()) return nullptr;
    // Source samples per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps by
    // 0.5 and yields twice as many frames.
    const double step = static_cast<double>(clip->frequency()) * (pitchKey / kPitchSteps) / deviceRate;
    const size_t frames = std::max<size_t>(1, static_cast<size_t>(static_cast<double>(src.size()) / step));
    auto c = std::make_unique<Chunk>();
    // Holding the clip keeps its address from being reused by another clip, which would then match
    // this cache key.
    c->clip = clip;
    c->pcm.resize(frames * static_cast<size_t>(deviceChannels));
    for (size_t f = 0; f < frames; ++f) {
        const double pos = static_cast<double>(f) * step;
        const size_t i = static_cast<size_t>(pos);
        // Past the last sample a loop blends towards its first one, while a one-shot repeats its
        // last.
        const size_t next = i + 1 < src.size() ? i + 1 : (loop ? 0 : i);
        const float frac = static_cast<float>(pos - static_cast<double>(i));
        const float s = src[std::min(i, src.size() - 1)] * (1.f - frac) + src[next] * frac;
        // Clamping comes before scaling, since a level beyond 1 would not fit in a short.
        const short value = static_cast<short>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        for (int ch = 0; ch < deviceChannels; ++ch)
            c->pcm[f * static_cast<size_t>(deviceChannels) + static_cast<size_t>(ch)] = value;
    }
    // The chunk points into pcm without copying it, so pcm must not be resized or freed while the
    // chunk is in use.
    c->chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()), static_cast<Uint32>(c->pcm.size() * sizeof(short)));
    Mix_Chunk* chunk = c->chunk;
    if (chunk) chunks.emplace(key, std::move(c));
    return chunk;
}

int SdlMixerBackend::ChannelOf(int voiceId) const {
    auto it = channelOfVoice.find(voiceId);
    if (it == channelOfVoice.end()) return -1;
    // A voice owns a channel only while both tables agree; otherwise callers get -1 and leave the
    // channel alone.
    return voiceOnChannel[static_cast<size_t>(it->second)] == voiceId ? it->second : -1;
}

void SdlMixerBackend::Start(int voiceId, const std::shared_ptr<const AudioClip>& clip, float pitch, bool loop,
                            float volume) {
    if (!clip || !EnsureOpen()) return;
    Mix_Chunk* chunk = ChunkFor(clip, pitch, loop);
    if (!chunk) return;
    // When all channels are busy, the one playing longest is taken over.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // The volume is set before playing so a muted voice never leaks its first samples.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
    // The channel's former voice loses its entry, so a late Stop for it cannot halt the new sound.
    if (int previous = voiceOnChannel[static_cast<size_t>(channel)]) channelOfVoice.erase(previous);
    voiceOnChannel[static_cast<size_t>(channel)] = voiceId;
    channelOfVoice[voiceId] = channel;
}

void SdlMixerBackend::SetPaused(int voiceId, bool paused) {
    int channel = ChannelOf(voiceId);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlMixerBackend::SetVolume(int voiceId, float volume) {
    int channel = ChannelOf(voiceId);
    if (channel < 0) return;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::Stop(int voiceId) {
    // Looked up before the erase, because ChannelOf reads the entry being removed.
    int channel = ChannelOf(voiceId);
    channelOfVoice.erase(voiceId);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    voiceOnChannel[static_cast<size_t>(channel)] = 0;
}
