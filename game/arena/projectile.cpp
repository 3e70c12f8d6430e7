/*
 * Serves both roles of a pickup from the same component callbacks, with IsPickup choosing the
 * branch. On contact the pickup runs the derived Effect, which can obtain the tank's component
 * through GiveEffectComponent (Restart if one is there already) and finish with Consume. On the
 * tank, Update passes the remaining time to SetDuration, which disables the component at zero, and
 * the derived OnDisable lifts the effect.
 */
#include "game/arena/projectile.hpp"

#include <string>

#include "engine/core/tween/tweening.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/floating_label.hpp"
#include "game/core/tags.hpp"

namespace {
// The pulse: down to this share of the pickup's scale and back, each half this long.
constexpr float PulseScale = 0.85f;
constexpr float PulseHalf = 0.8f;
// The pop of a taken pickup: its picture swells by this factor and fades out.
constexpr float PopScale = 1.8f;
constexpr float PopTime = 0.25f;

// A copy of the pickup's picture that swells and fades where the pickup lay.
void Pop(GameObject* pickup) {
    auto* picture = pickup->GetComponentInChildren<SpriteRenderer>();
    if (!picture || !picture->sprite) return;
    GameObject* ghost = GameObject::Create(pickup->name + " Pop");
    ghost->transform()->SetPosition(picture->transform()->position());
    // The picture may sit on a scaled child, while the ghost has no parent, so it takes the world
    // scale as its own.
    ghost->transform()->SetLocalScale(picture->transform()->lossyScale());
    auto* drawn = ghost->AddComponent<SpriteRenderer>(picture->sprite, picture->sortingOrder + 1);
    drawn->color = picture->color;
    DOScale(ghost->transform(), ghost->transform()->localScale() * PopScale, PopTime)->SetEase(Ease::OutCubic);
    // The tween's callbacks hold a Ref and test it, because the ghost is destroyed at the same
    // PopTime at which the fade ends.
    Ref<SpriteRenderer> fading = drawn;
    Tweens::To([fading] { return fading ? fading->color.a : 0.f; },
               [fading](float a) {
                   if (fading) fading->color.a = a;
               },
               0.f, PopTime)
        ->SetOwner(drawn);
    Destroy(ghost, PopTime);
}
}  // namespace

void Projectile::SetDuration(float value) {
    duration = value;
    // A pickup's value keeps falling below zero as well, but nothing comes of it.
    if (duration <= 0 && !IsPickup()) SetEnabled(false);
}

bool Projectile::IsPickup() const { return gameObject()->CompareTag(Tags::Projectile); }

void Projectile::Start() {
    SetDuration(MaxDuration);
    if (!IsPickup()) return;
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetGravityScale(0);
    // The scale at start is the pulse's base: 1 shrinks to 0.85 in 0.8 s and returns in another
    // 0.8 s, so the loop restarts without a jump.
    float scale = transform()->localScale().x;
    seq = Tweens::NewSequence()
              ->Append(DOScale(transform(), scale * PulseScale, PulseHalf))
              ->Append(DOScale(transform(), scale, PulseHalf))
              ->SetLoops(-1, LoopType::Restart);
}

void Projectile::Update() { SetDuration(Duration() - Time::deltaTime); }

void Projectile::OnDestroy() {
    if (IsPickup() && seq) seq->Kill(false);
}

void Projectile::OnDisable() { Receiver = nullptr; }

void Projectile::OnTriggerEnter2D(Collider2D* other) {
    if (!IsPickup() || !other || other->gameObject()->tag.find(Tags::AnyTank) == std::string::npos) return;
    Tank* tank = other->gameObject()->GetComponent<Tank>();
    if (!tank) return;
    Effect(tank);
    // Effect may already have called Consume, but the object lasts until the end of the frame, so
    // Caption can still be read.
    if (!Caption.empty()) FloatingLabel::Show(Caption, CaptionColor, tank->transform());
}

void Projectile::Consume() {
    Pop(gameObject());
    Destroy(gameObject());
}

void Projectile::Restart(Projectile* running) {
    Receiver = running;
    // Switching off runs the component's OnDisable, which lifts the old effect before the caller
    // applies the new one. The time is refilled last, from this pickup's MaxDuration rather than
    // the component's own.
    running->SetEnabled(false);
    running->SetEnabled(true);
    ResetDuration.Invoke();
    running->SetDuration(MaxDuration);
}
