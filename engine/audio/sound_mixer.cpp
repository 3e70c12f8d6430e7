/*
 * Keeps the list of live voices and mirrors each change to the back end. PlaySound and PlayClip
 * fill in a voice and hand it to StartVoice, which numbers and starts it. Advance ends voices by
 * their own elapsed time and never asks the back end, so timing is the same with a silent one. The
 * list stays in starting order, which PlaySound needs to find a group's oldest voice. Volume
 * settings are stored apart from the voices and combined anew after each change.
 */
#include "engine/audio/sound_mixer.hpp"

#include <algorithm>
#include <utility>

#include "engine/audio/silent_audio_backend.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"

SoundMixer::SoundMixer() : backend(std::make_unique<SilentAudioBackend>()) {}

SoundMixer::~SoundMixer() {
    for (const SoundVoice& v : voices) backend->Stop(v.id);
}

SoundMixer& SoundMixer::Current() { return Engine::Current().System<SoundMixer>(); }

void SoundMixer::UseBackend(std::unique_ptr<AudioBackend> next) {
    // Ignoring null keeps the back end usable everywhere without a check.
    if (!next) return;
    // The old back end must drop its voices before the move below destroys it.
    for (const SoundVoice& v : voices) backend->Stop(v.id);
    backend = std::move(next);
    for (const SoundVoice& v : voices) {
        // Voices keep their ids, so ids held by callers still work. Start cannot begin paused,
        // hence the separate call after it.
        backend->Start(v.id, v.clip, v.pitch, v.loop, EffectiveVolume(v));
        if (v.paused) backend->SetPaused(v.id, true);
    }
}

void SoundMixer::AddGroup(SoundGroup group) {
    // The name is copied first because the next line moves the group away.
    std::string name = group.name;
    // Replacing a group also resets its play count and last variation; voices already playing keep
    // the values they were started with.
    groups[name] = GroupState{std::move(group)};
}

bool SoundMixer::HasGroup(const std::string& name) const { return groups.count(name) > 0; }

const SoundGroup* SoundMixer::FindGroup(const std::string& name) const {
    auto it = groups.find(name);
    return it == groups.end() ? nullptr : &it->second.group;
}

std::vector<std::string> SoundMixer::GroupNames() const {
    std::vector<std::string> names;
    for (const auto& [name, state] : groups) names.push_back(name);
    return names;
}

// Expects at least one variation, which PlaySound checks beforehand.
int SoundMixer::PickVariation(GroupState& state) {
    const int count = static_cast<int>(state.group.variations.size());
    int pick = 0;
    if (count > 1) {
        // Draw among the others so the same variation never plays twice running.
        const int others = state.lastVariation >= 0 ? count - 1 : count;
        pick = std::uniform_int_distribution<int>(0, others - 1)(rng);
        // With three variations and 1 played last, the draw is 0 or 1: 0 stays and 1 becomes 2, so
        // each of the others is equally likely. Before the first play, all three are in the draw.
        if (state.lastVariation >= 0 && pick >= state.lastVariation) ++pick;
    }
    state.lastVariation = pick;
    return pick;
}

int SoundMixer::PlaySound(const std::string& groupName, const SoundPlayOptions& options) {
    auto it = groups.find(groupName);
    if (it == groups.end() || it->second.group.variations.empty()) {
        Debug::LogWarning("Sound group \"" + groupName + "\" not found or has no clips");
        return 0;
    }
    GroupState& state = it->second;
    const SoundGroup& group = state.group;
    // Counted before the loop check, so resuming a looping group counts as a play too.
    ++state.playCount;

    if (group.loop) {
        auto playing =
            std::find_if(voices.begin(), voices.end(), [&](const SoundVoice& v) { return v.group == groupName; });
        if (playing != voices.end()) {
            // Only the pause is lifted: the options of this call do not affect a loop that already
            // has a voice.
            SetPaused(*playing, false);
            return playing->id;
        }
    } else {
        // A limit of zero or less counts as 1, so the new sound always has a place. Paused voices
        // count towards the limit.
        const int limit = std::max(1, group.maxVoices);
        while (std::count_if(voices.begin(), voices.end(), [&](const SoundVoice& v) { return v.group == groupName; }) >=
               limit) {
            // New voices are appended and erasing keeps their order, so the first match is the
            // oldest.
            auto oldest =
                std::find_if(voices.begin(), voices.end(), [&](const SoundVoice& v) { return v.group == groupName; });
            StopVoice(oldest->id);
        }
    }

    SoundVoice voice;
    voice.group = groupName;
    voice.clip = group.variations[static_cast<size_t>(PickVariation(state))];
    // A negative percentage becomes silence, while one above 1 is kept here and limited later in
    // EffectiveVolume.
    voice.volume = group.volume * std::max(0.f, options.volumePercentage);
    if (options.pitch) {
        voice.pitch = *options.pitch;
    } else if (group.pitchVariation > 0.f) {
        voice.pitch =
            std::uniform_real_distribution<float>(1.f - group.pitchVariation, 1.f + group.pitchVariation)(rng);
    }
    // Keeps the pitch positive: a variation of 1.5 could otherwise draw -0.5.
    voice.pitch = std::max(voice.pitch, 0.01f);
    voice.loop = group.loop;
    voice.bus = group.bus;
    return StartVoice(std::move(voice));
}

// No group limit applies here, so repeated calls add up to as many voices.
int SoundMixer::PlayClip(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    if (!clip) return 0;
    SoundVoice voice;
    voice.clip = clip;
    voice.loop = loop;
    voice.volume = std::max(0.f, volume);
    return StartVoice(std::move(voice));
}

int SoundMixer::StartVoice(SoundVoice voice) {
    // Ids start at 1, which leaves 0 free to mean that nothing was started.
    voice.id = nextVoiceId++;
    voices.push_back(std::move(voice));
    // This reference into the list holds only until the list next changes.
    const SoundVoice& v = voices.back();
    backend->Start(v.id, v.clip, v.pitch, v.loop, EffectiveVolume(v));
    return v.id;
}

// The pointer returned is good only until a voice is added or removed.
SoundVoice* SoundMixer::FindVoiceMutable(int voiceId) {
    auto it = std::find_if(voices.begin(), voices.end(), [&](const SoundVoice& v) { return v.id == voiceId; });
    return it == voices.end() ? nullptr : &*it;
}

const SoundVoice* SoundMixer::FindVoice(int voiceId) const {
    auto it = std::find_if(voices.begin(), voices.end(), [&](const SoundVoice& v) { return v.id == voiceId; });
    return it == voices.end() ? nullptr : &*it;
}

void SoundMixer::SetPaused(SoundVoice& voice, bool paused) {
    // The back end hears of real changes only, so pausing twice sends one call.
    if (voice.paused == paused) return;
    voice.paused = paused;
    backend->SetPaused(voice.id, paused);
}

void SoundMixer::PauseGroup(const std::string& group) {
    for (SoundVoice& v : voices)
        if (v.group == group) SetPaused(v, true);
}

void SoundMixer::PauseAll() {
    for (SoundVoice& v : voices) SetPaused(v, true);
}

void SoundMixer::UnpauseAll() {
    for (SoundVoice& v : voices) SetPaused(v, false);
}

void SoundMixer::PauseVoice(int voiceId) {
    if (SoundVoice* v = FindVoiceMutable(voiceId)) SetPaused(*v, true);
}

void SoundMixer::ResumeVoice(int voiceId) {
    if (SoundVoice* v = FindVoiceMutable(voiceId)) SetPaused(*v, false);
}

void SoundMixer::StopVoice(int voiceId) {
    auto it = std::find_if(voices.begin(), voices.end(), [&](const SoundVoice& v) { return v.id == voiceId; });
    // An id whose voice has already ended is ignored, so callers may stop late.
    if (it == voices.end()) return;
    backend->Stop(voiceId);
    voices.erase(it);
}

void SoundMixer::MuteAll() {
    muted = true;
    // The voices' own volumes are untouched, so unmuting brings back the exact levels.
    RefreshVolumes();
}

void SoundMixer::UnmuteAll() {
    muted = false;
    // Stays silent while the forced mute is on, as either flag is enough.
    RefreshVolumes();
}

void SoundMixer::SetForcedMute(bool value) {
    forcedMute = value;
    RefreshVolumes();
}

void SoundMixer::SetListenerVolume(float volume) {
    listenerVolume = std::clamp(volume, 0.f, 1.f);
    RefreshVolumes();
}

void SoundMixer::SetBusVolume(SoundBus bus, float volume) {
    // The enum value is the index, so a new bus needs another entry in busVolumes.
    busVolumes[static_cast<int>(bus)] = std::clamp(volume, 0.f, 1.f);
    RefreshVolumes();
}

float SoundMixer::BusVolume(SoundBus bus) const { return busVolumes[static_cast<int>(bus)]; }

void SoundMixer::RefreshVolumes() {
    for (const SoundVoice& v : voices) backend->SetVolume(v.id, EffectiveVolume(v));
}

float SoundMixer::EffectiveVolume(const SoundVoice& voice) const {
    if (IsSilenced()) return 0.f;
    // Only the final product is clamped, so a boost can make up for a low bus: 1.2 * 0.5 * 1 gives
    // 0.6, not 0.5.
    return std::clamp(voice.volume * BusVolume(voice.bus) * listenerVolume, 0.f, 1.f);
}

// This and IsPaused can both be true, when a group has one voice paused and another running.
bool SoundMixer::IsPlaying(const std::string& group) const {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const SoundVoice& v) { return v.group == group && !v.paused; });
}

bool SoundMixer::IsPaused(const std::string& group) const {
    return std::any_of(voices.begin(), voices.end(), [&](const SoundVoice& v) { return v.group == group && v.paused; });
}

int SoundMixer::PlayCount(const std::string& group) const {
    auto it = groups.find(group);
    return it == groups.end() ? 0 : it->second.playCount;
}

void SoundMixer::Advance(float realSeconds) {
    if (realSeconds <= 0.f) return;
    // A paused voice's time stands still, so it resumes with its remaining time intact.
    for (SoundVoice& v : voices)
        if (!v.paused) v.elapsed += realSeconds;
    for (size_t i = 0; i < voices.size();) {
        if (voices[i].elapsed >= voices[i].duration()) {
            backend->Stop(voices[i].id);
            // The next voice slides into this index, so i must not advance or that voice would be
            // skipped.
            voices.erase(voices.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}
