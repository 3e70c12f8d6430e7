#include "content/templates/pickup_templates.hpp"

#include <string>

#include "content/art/art_kit.hpp"
#include "content/art/palette.hpp"
#include "content/templates/draw_order.hpp"
#include "content/templates/pictures.hpp"
#include "engine/core/core.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/bomb.hpp"
#include "game/arena/bounce.hpp"
#include "game/arena/enhance.hpp"
#include "game/arena/enhance_vfx.hpp"
#include "game/arena/explosion.hpp"
#include "game/arena/explosion_randomize_controller.hpp"
#include "game/arena/healing.hpp"
#include "game/arena/medium_explode.hpp"
#include "game/arena/shield.hpp"
#include "game/arena/shield_vfx.hpp"
#include "game/arena/triple_shoot.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/tanks/base_destroyable.hpp"

namespace {
// Pickup badges are 0.3 units of art, drawn at 0.63; their trigger is smaller.
constexpr float BadgeScale = 2.1f;
constexpr float PickupRadius = 0.25f;
// The bubble art is 0.6 units across; drawn at 1.08 it sits just outside a tank.
constexpr float BubbleScale = 1.8f;
constexpr float BubbleRadius = 0.52f;
// The blast art is 0.8 units across; the blast reaches BlastRadius from the bomb.
constexpr float BlastRadius = 1.2f;
constexpr float BlastArt = 0.8f;

// The engine's "Ignore Raycast" layer: laser beams and aim rays pass over pickups and blasts.

constexpr float BoostDamagePercent = 50.f;
constexpr float BoostSpeedPercent = 30.f;
constexpr float HealAmount = 30.f;
constexpr float BombDamage = 50.f;
// How much lighter than its pickup's hue a caption is drawn, to read over the floor.
constexpr float CaptionLift = 0.3f;

// A pickup lying in the arena, with its kind's component and what it says when taken (in a lighter
// shade of its hue); a stage start may clear it.
template <class Kind>
Kind* RegisterPickup(const std::string& name, const std::string& sprite, const std::string& caption = "",
                     Color hue = Palette::White) {
    GameObject* pickup = Templates::Create("Prefabs/Projectile/" + name);
    pickup->tag = Tags::Projectile;
    pickup->layer = Layers::IgnoreRaycast;
    pickup->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* area = pickup->AddComponent<CircleCollider2D>();
    area->SetRadius(PickupRadius);
    area->SetIsTrigger(true);
    Pictures::AddNamed(pickup->transform(), "Sprite", sprite, PickupOrder, {BadgeScale, BadgeScale, 1});
    pickup->AddComponent<BaseDestroyable>();
    Kind* kind = pickup->AddComponent<Kind>();
    kind->Caption = caption;
    kind->CaptionColor = ArtKit::Shade(hue, CaptionLift);
    return kind;
}

AnimationTrack ScaleTrack(std::vector<std::pair<float, float>> keys) {
    return AnimationTrack{"Bubble", AnimatedProperty::Scale, std::move(keys)};
}

// The bubble grows in, breathes, and on "Break" swells and fades; the end of that clip removes it.
GameObject* RegisterShieldBubble() {
    GameObject* bubble = Templates::Create(ShieldBubblePath);
    bubble->tag = Tags::Shield;
    bubble->layer = Layers::Shield;
    auto* rim = bubble->AddComponent<CircleCollider2D>();
    rim->SetRadius(BubbleRadius);
    rim->SetIsTrigger(true);
    Pictures::AddNamed(bubble->transform(), "Bubble", "shield_bubble", BubbleOrder, {BubbleScale, BubbleScale, 1});
    auto* anim = bubble->AddComponent<Animator>();
    const float s = BubbleScale;
    anim->clips = {
        AnimationClip{
            "ShieldCreate", 0.25f, false, "ShieldIdle", {ScaleTrack({{0, 0}, {0.18f, s * 1.1f}, {0.25f, s}})}, "", {}},
        AnimationClip{"ShieldIdle", 1.2f, true, "", {ScaleTrack({{0, s}, {0.6f, s * 1.05f}, {1.2f, s}})}, "", {}},
        AnimationClip{"ShieldBreak",
                      0.4f,
                      false,
                      "",
                      {ScaleTrack({{0, s}, {0.4f, s * 1.35f}}),
                       AnimationTrack{"Bubble", AnimatedProperty::ColorA, {{0, 1}, {0.4f, 0}}}},
                      "",
                      {}},
    };
    anim->transitions = {{"Create", "ShieldCreate", ""}, {"Break", "ShieldBreak", ""}};
    anim->defaultClip = "ShieldCreate";
    bubble->AddComponent<ShieldVFX>();
    return bubble;
}

// Green sparks rising around the tank while it heals.
GameObject* RegisterHealGlow() {
    GameObject* glow = Templates::Create(HealGlowPath);
    auto* sparks = glow->AddComponent<ParticleSystem>();
    sparks->sprite = SpriteLibrary::Get("spark");
    sparks->sortingOrder = FlameOrder;
    sparks->duration = 1.2f;
    sparks->burstCount = 10;
    sparks->emissionRate = 16;
    sparks->startLifetime = 0.6f;
    sparks->startSpeed = 0.5f;
    sparks->spreadAngle = 50;
    sparks->shapeRadius = 0.3f;
    sparks->startSize = 0.12f;
    sparks->endSizeFactor = 0.4f;
    sparks->startColor = Palette::Heal;
    sparks->endColor = {Palette::Heal.r, Palette::Heal.g, Palette::Heal.b, 0};
    return glow;
}

// One of the four flame bursts the blast keeps firing, `offset` from the bomb.
ParticleSystem* AddFlame(GameObject* blast, int index, Vector2 offset) {
    GameObject* flame = GameObject::Create("Flame " + std::to_string(index), blast->transform());
    flame->transform()->SetLocalPosition({offset.x, offset.y, 0});
    auto* burst = flame->AddComponent<ParticleSystem>();
    burst->sprite = SpriteLibrary::Get("explosion_puff");
    burst->sortingOrder = FlameOrder;
    burst->playOnAwake = false;
    burst->duration = 0.1f;
    burst->emissionRate = 0;
    burst->burstCount = 6;
    burst->startLifetime = 0.45f;
    burst->startSpeed = 0.8f;
    burst->startSize = 0.35f;
    burst->endSizeFactor = 1.6f;
    burst->drag = 2;
    burst->startColor = Palette::Cream;
    burst->endColor = {Palette::Boost.r, Palette::Boost.g, Palette::Boost.b, 0};
    return burst;
}

// The bomb's blast: its range, the damage, a camera shake, a flash ring that grows and fades, and
// flame bursts going off in turn until the bomb is removed.
void AddBlast(Bomb* bomb) {
    GameObject* blast = GameObject::Create("ExplodeRange", bomb->transform());
    blast->SetActive(false);
    blast->layer = Layers::IgnoreRaycast;
    auto* range = blast->AddComponent<CircleCollider2D>();
    range->SetRadius(BlastRadius);
    range->SetIsTrigger(true);
    auto* explosion = blast->AddComponent<Explosion>();
    explosion->bomb = bomb;
    explosion->sprite = bomb->transform()->Find("Sprite")->gameObject()->GetComponent<SpriteRenderer>();
    blast->AddComponent<MediumExplode>();

    const float ring = 2 * BlastRadius / BlastArt;
    Pictures::AddNamed(blast->transform(), "Ring", "bomb_blast", BlastOrder, {ring, ring, 1});
    auto* anim = blast->AddComponent<Animator>();
    anim->clips = {AnimationClip{"Blast",
                                 0.5f,
                                 false,
                                 "",
                                 {AnimationTrack{"Ring", AnimatedProperty::Scale, {{0, ring * 0.2f}, {0.2f, ring}}},
                                  AnimationTrack{"Ring", AnimatedProperty::ColorA, {{0, 1}, {0.15f, 0.9f}, {0.5f, 0}}}},
                                 "",
                                 {}}};
    anim->defaultClip = "Blast";

    auto* flames = blast->AddComponent<ExplosionRandomizeController>();
    const Vector2 spots[] = {{-0.3f, 0.25f}, {0.35f, -0.2f}, {0, 0}, {-0.25f, -0.35f}};
    for (int i = 0; i < 4; ++i) flames->Explosions.push_back(AddFlame(blast, i, spots[i]));
    bomb->ExplodeRange = blast;
}

void RegisterShieldLayer() {
    for (int other = 0; other < LayerMask::LayerCount; ++other)
        Physics2D::SetLayerCollision(Layers::Shield, other, false);
}
}  // namespace

void RegisterPickupTemplates() {
    RegisterShieldLayer();
    GameObject* bubble = RegisterShieldBubble();
    GameObject* glow = RegisterHealGlow();

    auto* boost = RegisterPickup<Enhance>("Boost", "pickup_boost", "POWER UP", Palette::Boost);
    boost->BonusAttackPercentage = BoostDamagePercent;
    boost->BonusMoveSpeedPercentage = BoostSpeedPercent;
    SpriteRenderer* aura =
        Pictures::AddNamed(boost->transform(), "Glow", "flash_ring", GlowOrder, {BadgeScale, BadgeScale, 1});
    aura->color = {Palette::Boost.r, Palette::Boost.g, Palette::Boost.b, 0.6f};
    aura->gameObject()->AddComponent<EnhanceVFX>();

    auto* heal = RegisterPickup<Healing>("Heal", "pickup_heal",
                                         "+" + std::to_string(static_cast<int>(HealAmount)) + " HEALTH", Palette::Heal);
    heal->HealingAmount = HealAmount;
    heal->HealingEffect = glow;

    RegisterPickup<Shield>("Shield", "pickup_shield", "SHIELD", Palette::ShieldBlue)->VFX = bubble;
    RegisterPickup<TripleShoot>("TripleShot", "pickup_triple", "TRIPLE SHOT", Palette::Triple);
    RegisterPickup<Bounce>("Bounce", "pickup_bounce", "BOUNCING SHOTS", Palette::Bounce);

    auto* bomb = RegisterPickup<Bomb>("Bomb", "pickup_bomb");
    bomb->Damage = BombDamage;
    AddBlast(bomb);
}
