#pragma once
// Plays named clips and switches between them on named triggers. When enabled it starts
// `defaultClip`. Time advances in Update (game time, or unscaled with useUnscaledTime); a trigger
// set with SetTrigger waits until an Update finds a transition for it from the current clip (the
// first matching transition in list order wins), as triggers do in the usual animator state machine.
// At the end of a clip — each pass of a looping one — the clip-end listeners are told its name, then
// the clip's `next` clip starts.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/animation_clip.hpp"

class Animator : public Component {
public:
    using ClipEndFn = std::function<void(const std::string& clipName)>;

    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;
    std::string defaultClip;
    float speed = 1;
    bool useUnscaledTime = false;

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return pending.count(trigger) > 0; }
    // Starts a clip from its beginning at once and applies its first frame; an unknown name logs a
    // warning and changes nothing.
    void Play(const std::string& clipName);

    const std::string& currentClip() const { return current; }
    // Seconds into the current clip.
    float clipTime() const { return time; }
    const AnimationClip* FindClip(const std::string& clipName) const;
    // The named clip's length in seconds; 0 with a warning when there is no such clip.
    float ClipLength(const std::string& clipName) const;

    // Adds a listener for clip ends. Listeners belong to this instance and are not copied with it.
    void SubscribeClipEnd(ClipEndFn fn) { listeners.fns.push_back(std::move(fn)); }

    void OnEnable() override;
    void Update() override;

private:
    struct Listeners {
        Listeners() = default;
        Listeners(const Listeners&) {}
        Listeners& operator=(const Listeners&) { return *this; }
        std::vector<ClipEndFn> fns;
    };
    void ApplyTransitions();
    void Apply(const AnimationClip& clip, float t);

    std::set<std::string> pending;
    std::string current;
    float time = 0;
    Listeners listeners;
};
