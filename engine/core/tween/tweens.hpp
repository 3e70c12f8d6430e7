#pragma once
// Making and killing tweens. Every tween made here starts playing on the next tween phase of the
// running engine. Keep the returned pointer to control the tween later; dropping it is fine too.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/core/tween/sequence.hpp"
#include "engine/core/tween/tweener.hpp"

namespace Tweens {
// From the getter's value when the tween starts (after its delay) to `endValue`, default ease OutQuad.
std::shared_ptr<Tweener<float>> To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                                   float duration);
std::shared_ptr<Tweener<Vector2>> To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                                     Vector2 endValue, float duration);
std::shared_ptr<Tweener<Vector3>> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                     Vector3 endValue, float duration);
std::shared_ptr<Tweener<Color>> To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                                   float duration);
// A 0 → 1 tween for shapes of its own: `onStart` runs as it starts (read start values there) and
// `apply` receives the eased progress (beyond 1 on Incremental loops).
std::shared_ptr<Tweener<float>> Progress(std::function<void()> onStart, std::function<void(float)> apply,
                                         float duration);
// Pushes the value out along `punch` and lets it swing back, `vibrato` swings that shrink to rest
// exactly where it started; `elasticity` (0..1) is how far the swings go past the start. Ease Linear.
std::shared_ptr<Tweener<float>> Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                      Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
// Jolts the value in the XY plane, `vibrato` jolts a second of up to `strength` that fade out,
// ending exactly where it started. Each jolt turns about half a turn ± `randomness` degrees from the
// last; directions come from the game's seeded Random. Ease Linear.
std::shared_ptr<Tweener<float>> Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                      float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f);
std::shared_ptr<Sequence> NewSequence();
// Calls `callback` after `delay` seconds of game time (or of unscaled time when `unscaledTime`).
// It outlives scenes: bind it with SetOwner when the callback uses a component.
std::shared_ptr<Sequence> DelayedCall(float delay, std::function<void()> callback, bool unscaledTime = false);

// Each returns how many live tweens it killed (a sequence counts once).
int KillAll(bool complete = false);
int Kill(const std::string& id, bool complete = false);
// Tweens owned by `owner` or, for a GameObject, by its components (and sequences holding one).
int Kill(const Object* owner, bool complete = false);
}  // namespace Tweens
