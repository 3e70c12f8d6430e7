/*
 * Turns keyframe tracks into transform, colour and sprite changes, and moves from clip to clip.
 * Each Update takes at most one triggered transition, advances the time and applies the frame; at
 * a clip's end it calls the listeners and then starts the next clip. The playing clip is held by
 * name and looked up again when needed, so the clip list may change between frames.
 */
#include "engine/render/animator.hpp"

#include <algorithm>
#include <sstream>

#include "engine/core/debug.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"

// Finds the first key at or after the time and blends from the key before it: with keys (0, 10)
// and (2, 20), time 0.5 gives 12.5. Where two keys share a time, the earlier in the list holds at
// exactly that time and the later starts the next span, which makes a step.
float AnimationTrack::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            auto [t0, v0] = keys[i - 1];
            auto [t1, v1] = keys[i];
            return t1 > t0 ? Mathf::LerpUnclamped(v0, v1, (t - t0) / (t1 - t0)) : v1;
        }
    }
    return keys.back().second;
}

namespace {
// Each name is looked up under the object found so far; a missing one ends the walk with nullptr,
// and the caller then skips that track or the sprite keys.
Transform* FindPath(Transform* root, const std::string& path) {
    if (path.empty()) return root;
    std::stringstream parts(path);
    std::string part;
    Transform* t = root;
    while (t && std::getline(parts, part, '/')) t = t->Find(part);
    return t;
}
}  // namespace

// Pending triggers form a set, so setting one twice before it is used still causes one transition.
void Animator::SetTrigger(const std::string& trigger) { pending.insert(trigger); }

void Animator::ResetTrigger(const std::string& trigger) { pending.erase(trigger); }

const AnimationClip* Animator::FindClip(const std::string& clipName) const {
    for (const auto& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

float Animator::ClipLength(const std::string& clipName) const {
    if (const AnimationClip* c = FindClip(clipName)) return c->length;
    Debug::LogWarning("Animation clip not found: " + clipName);
    return 0;
}

void Animator::Play(const std::string& clipName) {
    const AnimationClip* clip = FindClip(clipName);
    if (!clip) {
        Debug::LogWarning("Animation clip not found: " + clipName);
        return;
    }
    current = clipName;
    time = 0;
    Apply(*clip, 0);
}

void Animator::OnEnable() {
    if (!defaultClip.empty()) Play(defaultClip);
}

void Animator::ApplyTransitions() {
    for (const auto& tr : transitions) {
        if (!pending.count(tr.trigger) || (!tr.from.empty() && tr.from != current)) continue;
        // The trigger is used up even if the target clip is unknown. Returning after one match
        // leaves other pending triggers for a later Update.
        pending.erase(tr.trigger);
        Play(tr.to);
        return;
    }
}

void Animator::Update() {
    ApplyTransitions();
    const AnimationClip* clip = FindClip(current);
    if (!clip) return;
    float dt = (useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime) * speed;
    // Paused time or a speed of zero or less holds the frame, though the transitions above have
    // already run.
    if (dt <= 0) return;
    // A finished clip that doesn't loop rests at time == length; without this flag its end would
    // be reported again on every Update.
    bool wasInside = time < clip->length;
    time += dt;
    if (time < clip->length) {
        Apply(*clip, time);
        return;
    }
    // Copied because a listener may change the clip list and leave the clip pointer dangling.
    std::string ended = clip->name;
    // Applied at exactly the length, so the end values are reached even when the step overshoots
    // them.
    Apply(*clip, clip->length);
    // The overshoot carries into the next pass: with length 1, a time of 1.2 becomes 0.2.
    if (clip->loop && clip->length > 0) time = std::fmod(time, clip->length);
    else time = clip->length;
    if (wasInside || clip->loop) {
        // A listener may change clips or the list; work from copies.
        auto fns = listeners.fns;
        for (auto& fn : fns) fn(ended);
        const AnimationClip* again = FindClip(ended);
        // If a listener has started another clip, current differs from the ended name and that
        // choice stands.
        if (again && current == ended && !again->next.empty()) Play(again->next);
    }
}

void Animator::Apply(const AnimationClip& clip, float t) {
    Transform* root = transform();
    for (const auto& track : clip.tracks) {
        Transform* target = FindPath(root, track.path);
        if (!target) continue;
        float v = track.Evaluate(t);
        // Read afresh for each track, because a setter writes the whole vector: a PositionY track
        // must keep the x that a PositionX track has just set.
        Vector3 p = target->localPosition(), s = target->localScale(), e = target->localEulerAngles();
        switch (track.property) {
            case AnimatedProperty::PositionX: target->SetLocalPosition({v, p.y, p.z}); break;
            case AnimatedProperty::PositionY: target->SetLocalPosition({p.x, v, p.z}); break;
            case AnimatedProperty::RotationZ: target->SetLocalEulerAngles({e.x, e.y, v}); break;
            case AnimatedProperty::ScaleX: target->SetLocalScale({v, s.y, s.z}); break;
            case AnimatedProperty::ScaleY: target->SetLocalScale({s.x, v, s.z}); break;
            case AnimatedProperty::Scale: target->SetLocalScale({v, v, s.z}); break;
            default:
                if (auto* sr = target->gameObject()->GetComponent<SpriteRenderer>()) {
                    Color& c = sr->color;
                    if (track.property == AnimatedProperty::ColorR) c.r = v;
                    if (track.property == AnimatedProperty::ColorG) c.g = v;
                    if (track.property == AnimatedProperty::ColorB) c.b = v;
                    if (track.property == AnimatedProperty::ColorA) c.a = v;
                }
        }
    }
    if (!clip.sprites.empty()) {
        Transform* target = FindPath(root, clip.spritePath);
        auto* sr = target ? target->gameObject()->GetComponent<SpriteRenderer>() : nullptr;
        if (sr) {
            // The first sprite also covers times before its key. The last key in list order that
            // is not after t wins, so keys must be in ascending time: with keys at 0, 0.1 and 0.2,
            // time 0.15 shows the second.
            SpritePtr shown = clip.sprites.front().sprite;
            for (const auto& k : clip.sprites)
                if (k.time <= t) shown = k.sprite;
            sr->sprite = shown;
        }
    }
}
