/*
 * Runs the beam's width as coroutines and its reach as a ray cast each frame. Start takes the
 * line, then begins LaserOn directly or through the warm-up in Active; LaserOn sets isActive,
 * which lets Update work. Update stores its ray in hit, which ChangePosition and ShowSpark then
 * read, so the cast has to come first. Deactive stops the coroutines and clears isActive.
 */
#include "game/arena/laser_orb.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider_2d.hpp"
#include "engine/render/animator.hpp"
#include "game/arena/laser_damage.hpp"

namespace {
// Seconds between the live beam's width changes, and between the warm-up's steps.
constexpr float FlickerStep = 0.02f;
constexpr float FlashStep = 0.01f;
// The warm-up's warning line never grows wider than this.
constexpr float WarningWidth = 0.05f;
// Squared distance under which two points count as the same point.
constexpr float SamePoint = 1e-10f;

// Degrees about z that turn an object's up axis along `direction`; `fallback` for a zero direction.
float UpAlong(Vector2 direction, float fallback) {
    if (direction.sqrMagnitude() == 0.f) return fallback;
    // atan2 measures from the x axis, and the up axis lies 90 degrees further on: (0, 1) gives 0
    // and (1, 0) gives -90.
    return std::atan2(direction.y, direction.x) * Mathf::Rad2Deg - 90.f;
}
}  // namespace

void LaserOrb::Start() {
    if (!TakeLine()) return;
    LineSetWidth(0);
    if (StartImediately) StartCoroutine(LaserOn());
    else StartCoroutine(Active(1));
    ActivateLaserPrefab();
    ChangePosition();
}

bool LaserOrb::TakeLine() {
    line = LaserPrefab ? LaserPrefab->GetComponent<LineRenderer>() : nullptr;
    if (!TopOrb || !BotOrb || !line) {
        Debug::LogError("Laser " + gameObject()->name + " has no top orb, bottom orb or beam line: it stays off");
        return false;
    }
    // ChangePosition writes points 0 and 1 by index, so the line must have both.
    if (line->positionCount() < 2) line->SetPositionCount(2);
    return true;
}

void LaserOrb::Update() {
    if (!isActive || !TopOrb || !BotOrb) return;
    Vector2 from = TopOrb->transform()->position();
    Vector2 to = BotOrb->transform()->position();
    // The bottom orb only gives the direction. The ray has no length limit, so a collider beyond
    // that orb makes the beam reach past it.
    hit = Physics2D::Raycast(from, to - from, Physics2D::Infinity, layer);
    ChangePosition();
    const Collider2D* touched = hit.collider.get();
    if (LaserDamage::IsTank(touched)) LaserDamage::KillTank(touched, SoundManager::ESound::HitLaser);
    if (LaserDamage::IsShield(touched)) ShowSpark();
    else DestroyVfx();
}

void LaserOrb::ShowSpark() {
    // One spark is reused for as long as a shield is touched; DestroyVfx clears it when the
    // contact ends.
    if (!vfx && LaserHitAnim) vfx = Instantiate(LaserHitAnim.get());
    if (!vfx) return;
    if (auto* anim = vfx->GetComponent<Animator>()) anim->SetTrigger("Hit");
    Vector3 centre = hit.collider->transform()->position();
    Transform* spark = vfx->transform();
    spark->SetPosition(centre);
    // The spark's up axis points from the shield's centre to the contact point; if the two
    // coincide it keeps its present angle.
    spark->SetEulerAngles({0, 0, UpAlong(hit.point - Vector2(centre), spark->eulerAngles().z)});
}

Coroutine LaserOrb::Active(float index) {
    ActivateLaserPrefab();
    LineSetWidth(0);
    // With index 1 the limit is 0.15: the warning line takes about 30 steps of 0.02 s, reaching
    // its 0.05 cap after ten. A pause of 1.2 s follows, then about 15 flashes that widen towards
    // 0.15.
    const float limit = index * 0.15f;
    float i = 0;
    while (i <= limit) {
        LineSetWidth(std::min(i, WarningWidth));
        co_await WaitForSeconds(FlickerStep);
        i += 0.005f;
    }
    LineSetWidth(0);
    co_await WaitForSeconds(index * 1.2f);
    i = 0;
    while (i <= limit) {
        LineSetWidth(i);
        co_await WaitForSeconds(FlashStep);
        LineSetWidth(0);
        co_await WaitForSeconds(FlashStep);
        i += 0.01f;
    }
    LineSetWidth(BeamWidth);
    StartCoroutine(LaserOn());
}

Coroutine LaserOrb::LaserOn() {
    ActivateLaserPrefab();
    if (obstacle) obstacle->SetActive(true);
    SetIsActive(true);
    // SetIsActive has just set the width to zero, so the full width must be set after it.
    LineSetWidth(BeamWidth);
    co_await WaitForSeconds(FlickerStep);
    while (true) {
        LineSetWidth(FlickerWidth);
        co_await WaitForSeconds(FlickerStep);
        LineSetWidth(BeamWidth);
        co_await WaitForSeconds(FlickerStep);
    }
}

void LaserOrb::Deactive() {
    // The flicker loop in LaserOn has no end of its own; left running, it would widen the line
    // again after SetIsActive zeroes it.
    StopAllCoroutines();
    if (line && BotOrb) line->SetPosition(1, BotOrb->transform()->position());
    DestroyVfx();
    if (obstacle) obstacle->SetActive(false);
    SetIsActive(false);
}

void LaserOrb::LineSetWidth(float f) {
    if (line) line->SetWidth(f);
}

void LaserOrb::SetIsActive(bool value) {
    isActive = value;
    LineSetWidth(0);
}

void LaserOrb::ChangePosition() {
    if (!TopOrb || !BotOrb || !line) return;
    Vector3 top = TopOrb->transform()->position();
    // Start lays out the beam before any ray has been cast; the hit point is then still at the
    // origin and the beam ends at the bottom orb.
    Vector3 end =
        hit.point.sqrMagnitude() < SamePoint ? BotOrb->transform()->position() : Vector3{hit.point.x, hit.point.y, 0};
    line->SetPosition(0, top);
    line->SetPosition(1, end);
    if (!obstacle) return;
    Transform* t = obstacle->transform();
    t->SetPosition((top + end) * 0.5f);
    Vector3 scale = t->localScale();
    // The obstacle sits at the midpoint and is stretched both ways: a beam 3 units long gives a y
    // scale of 3 / 0.2 = 15.
    t->SetLocalScale({scale.x, Vector3::Distance(top, end) / ObstacleLength, scale.z});
    t->SetEulerAngles({0, 0, UpAlong(end - top, t->eulerAngles().z)});
}

void LaserOrb::ActivateLaserPrefab() {
    if (LaserPrefab) LaserPrefab->SetActive(true);
}

void LaserOrb::DestroyVfx() {
    if (!vfx) return;
    Destroy(vfx.get());
    vfx = nullptr;
}
