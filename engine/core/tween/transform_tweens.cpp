/*
 * Builds tweens for a Transform from a getter and a setter, handed to Tweens with the end value
 * and duration. The lambdas hold the raw Transform pointer, and each tween names that Transform as
 * its owner through SetOwner. Rotations take another path: they animate a progress number and work
 * out the angles themselves.
 */
#include "engine/core/tween/transform_tweens.hpp"

#include "engine/core/transform.hpp"
#include "engine/core/tween/tweens.hpp"

namespace {
// A rotation tween over getter/setter Euler angles, built on a progress tween so that Incremental
// loops keep turning by the same amount.
std::shared_ptr<Tweener<float>> Rotate(Transform* t, Vector3 end, float duration, RotateMode mode, bool local) {
    struct Range {
        Vector3 start, change;
    };
    // Shared because both lambdas outlive this call: capture fills the range that apply reads.
    auto range = std::make_shared<Range>();
    auto capture = [t, range, end, mode, local] {
        range->start = local ? t->localEulerAngles() : t->eulerAngles();
        range->change = end - range->start;
        // Fast takes the short way: from 350 to 10 the change is -340, which wraps to 20. Other
        // modes keep the full -340.
        if (mode == RotateMode::Fast)
            range->change = {Mathf::WrapAngle(range->change.x), Mathf::WrapAngle(range->change.y),
                             Mathf::WrapAngle(range->change.z)};
    };
    // Progress may pass 1, on overshooting curves or later Incremental loops: at 1.5, a start of
    // 350 with a change of 20 gives 380.
    auto apply = [t, range, end, local](float p) {
        // The end is shown as asked (10, not 370, after turning the short way from 350).
        Vector3 angles = p == 1.f ? end : range->start + range->change * p;
        // Must write the same space that capture read, or start and end would not belong together.
        if (local) t->SetLocalEulerAngles(angles);
        else t->SetEulerAngles(angles);
    };
    return Tweens::Progress(capture, apply, duration)->SetOwner(t);
}
}  // namespace

// Works in world space: SetPosition converts each step through the parent's placement at that
// moment.
std::shared_ptr<Tweener<Vector3>> DOMove(Transform* t, Vector3 endValue, float duration) {
    return Tweens::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, endValue, duration)
        ->SetOwner(t);
}

// Works in the parent's space, so the object keeps riding along with a moving parent.
std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform* t, Vector3 endValue, float duration) {
    return Tweens::To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, endValue,
                      duration)
        ->SetOwner(t);
}

std::shared_ptr<Tweener<float>> DOMoveX(Transform* t, float endValue, float duration) {
    auto set = [t](float x) {
        // Read afresh at each step, so y and z keep what others wrote meanwhile and DOMoveX can
        // run beside DOMoveY.
        Vector3 p = t->position();
        t->SetPosition({x, p.y, p.z});
    };
    return Tweens::To([t] { return t->position().x; }, set, endValue, duration)->SetOwner(t);
}

std::shared_ptr<Tweener<float>> DOMoveY(Transform* t, float endValue, float duration) {
    auto set = [t](float y) {
        Vector3 p = t->position();
        t->SetPosition({p.x, y, p.z});
    };
    return Tweens::To([t] { return t->position().y; }, set, endValue, duration)->SetOwner(t);
}

// Moves along the parent's x axis: under a parent turned 90 degrees, this is the world's y axis.
std::shared_ptr<Tweener<float>> DOLocalMoveX(Transform* t, float endValue, float duration) {
    auto set = [t](float x) {
        Vector3 p = t->localPosition();
        t->SetLocalPosition({x, p.y, p.z});
    };
    return Tweens::To([t] { return t->localPosition().x; }, set, endValue, duration)->SetOwner(t);
}

std::shared_ptr<Tweener<float>> DOLocalMoveY(Transform* t, float endValue, float duration) {
    auto set = [t](float y) {
        // Keeps the current local x and z, so it can run beside DOLocalMoveX.
        Vector3 p = t->localPosition();
        t->SetLocalPosition({p.x, y, p.z});
    };
    return Tweens::To([t] { return t->localPosition().y; }, set, endValue, duration)->SetOwner(t);
}

// Animates the local scale, which the parent's still multiplies: an end value of 2 under a parent
// scaled by 3 shows as 6.
std::shared_ptr<Tweener<Vector3>> DOScale(Transform* t, Vector3 endValue, float duration) {
    return Tweens::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue, duration)
        ->SetOwner(t);
}

std::shared_ptr<Tweener<Vector3>> DOScale(Transform* t, float uniform, float duration) {
    return DOScale(t, Vector3(uniform, uniform, uniform), duration);
}

// The returned tween's own value is progress, not an angle, hence the float type.
std::shared_ptr<Tweener<float>> DORotate(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
    return Rotate(t, endValue, duration, mode, false);
}

// Angles are relative to the parent: 90 under a parent turned by 30 shows as 120 in the world.
std::shared_ptr<Tweener<float>> DOLocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
    return Rotate(t, endValue, duration, mode, true);
}

std::shared_ptr<Tweener<float>> DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato,
                                             float elasticity) {
    return Tweens::Punch([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch, duration,
                         vibrato, elasticity)
        ->SetOwner(t);
}

// Shakes the world position, so the parent's scale does not enlarge the strength: a world offset
// of 1 under scale 2 is stored as 0.5.
std::shared_ptr<Tweener<float>> DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                                                float randomness) {
    return Tweens::Shake([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, duration, strength,
                         vibrato, randomness)
        ->SetOwner(t);
}

// Gives z the same strength as x and y; pass a vector with z = 0 to stay in the plane.
std::shared_ptr<Tweener<float>> DOShakePosition(Transform* t, float duration, float strength, int vibrato,
                                                float randomness) {
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness);
}
