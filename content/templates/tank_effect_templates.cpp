/*
 * Builds the effect templates first, then two bullet templates from one generic recipe that differ
 * in component type, tag, layer, sprite and speed. Templates refer to each other by path through
 * Resources::LoadTemplate, so a path has to be registered before anything looks it up. The two Add
 * functions work on a tank that is still being assembled: they hang child objects under it and
 * hand those children to a controller component, which they return for further setup.
 */
#include "content/templates/tank_effect_templates.hpp"

#include <string>

#include "content/art/palette.hpp"
#include "content/templates/draw_order.hpp"
#include "content/templates/pictures.hpp"
#include "content/templates/tank_layers.hpp"
#include "engine/core/core.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/tanks/enemy_bullet.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/player_bullet.hpp"
#include "game/tanks/track_mark_controller.hpp"
#include "game/tanks/track_mark_system.hpp"
#include "game/tanks/world_image.hpp"

namespace {
// Bullets are drawn larger than the tank art, so that they read as bullets on a phone.
constexpr Vector3 BulletArtScale{2.7f, 2.7f, 1};

// Player shots are quick and hit hard enough to feel strong; enemy shots are slower so they can be
// dodged.
constexpr float PlayerBulletSpeed = 7.f;
constexpr float EnemyBulletSpeed = 4.5f;
constexpr float BulletRadius = 0.08f;

// The bar: world size, and how far its pictures sit above the bar's own point (which the tank keeps
// 0.2 above its centre), so the bar clears the turret.
constexpr Vector2 BarSize{0.9f, 0.14f};
constexpr float BarLift = 0.32f;

// Adds a one-shot puff: with an emission rate of 0, every particle comes from the initial burst,
// and the duration equals one particle's lifetime. Returns the system so that a caller can adjust
// what the parameters don't cover.
ParticleSystem* Burst(GameObject* host, const char* sprite, int count, float size, float speed, float lifetime,
                      Color start, Color end) {
    auto* ps = host->AddComponent<ParticleSystem>();
    ps->sprite = SpriteLibrary::Get(sprite);
    ps->burstCount = count;
    ps->emissionRate = 0;
    ps->duration = lifetime;
    ps->startSize = size;
    ps->startSpeed = speed;
    ps->startLifetime = lifetime;
    ps->drag = 3;
    ps->startColor = start;
    ps->endColor = end;
    ps->sortingOrder = EffectOrder;
    return ps;
}

// B has to offer BulletSpeed and DestroyEffect. The impact template must already be registered,
// because it is looked up here by path.
template <class B>
void RegisterBullet(const char* path, const char* tag, int layer, const char* sprite, float speed) {
    GameObject* t = Templates::Create(path);
    t->tag = tag;
    t->layer = layer;
    // Moved by position, it meets walls, tanks, crates and the other side's bullets but pushes nothing:
    // hundreds in flight cost no Box2D bodies.
    auto* body = t->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body normally gets contacts only with dynamic ones; this setting adds static
    // walls and other kinematic bullets.
    body->SetUseFullKinematicContacts(true);
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    t->AddComponent<CircleCollider2D>()->SetRadius(BulletRadius);
    // The art scale sits on the child picture, so the collider on the root keeps its radius of
    // 0.08 however large the bullet is drawn.
    Pictures::Add(t, sprite, BulletOrder, BulletArtScale);
    auto* b = t->AddComponent<B>();
    b->BulletSpeed = speed;
    b->DestroyEffect = Resources::LoadTemplate(BulletImpactPath);
}

void RegisterEffects() {
    GameObject* flash = Templates::Create(MuzzleFlashPath);
    Pictures::Add(flash, "muzzle_flash", FlashOrder, Pictures::TankArtScale);

    GameObject* impact = Templates::Create(BulletImpactPath);
    Burst(impact, "impact_puff", 6, 0.16f, 0.8f, 0.4f, {1, 1, 1, 0.9f}, {1, 0.9f, 0.6f, 0});

    GameObject* explosion = Templates::Create(TankExplosionPath);
    Burst(explosion, "explosion_puff", 22, 0.6f, 2.4f, 0.6f, Color::white(), {1, 0.45f, 0.15f, 0});
    GameObject* ring = GameObject::Create("Flash", explosion->transform());
    // A single particle with speed 0 stays in place as a ring, swelling from 1.4 to about 3.1 (1.4
    // times 2.2) and fading within 0.35 s, before the 0.6 s puffs around it are gone.
    Burst(ring, "flash_ring", 1, 1.4f, 0, 0.35f, {1, 0.95f, 0.7f, 0.9f}, {1, 0.6f, 0.2f, 0})->endSizeFactor = 2.2f;

    GameObject* mark = Templates::Create(TrackMarkPath);
    mark->AddComponent<SpriteRenderer>(SpriteLibrary::Get("track_mark"), TrackOrder)->color = {0.1f, 0.1f, 0.1f, 0.7f};
    mark->transform()->SetLocalScale(Pictures::TankArtScale);
    mark->AddComponent<TrackMarkController>();
}

// Every layer of the bar gets the same size and position, so they overlap exactly and only `order`
// decides which one shows.
Image* BarPicture(GameObject* bar, const char* name, const char* sprite, Color color, int order) {
    GameObject* g = GameObject::Create(name, bar->transform());
    g->transform()->SetLocalPosition({0, BarLift, 0});
    auto* image = g->AddComponent<Image>(SpriteLibrary::Get(sprite), color);
    auto* view = g->AddComponent<WorldImage>();
    view->size = BarSize;
    view->sortingOrder = order;
    return image;
}
}  // namespace

// The effects go first because both bullets load the impact template while they are being
// registered.
void RegisterTankEffectTemplates() {
    RegisterEffects();
    RegisterBullet<PlayerBullet>(PlayerBulletPath, Tags::PlayerBullet, Layers::PlayerBullet, "bullet_player",
                                 PlayerBulletSpeed);
    RegisterBullet<EnemyBullet>(EnemyBulletPath, Tags::EnemyBullet, Layers::EnemyBullet, "bullet_enemy",
                                EnemyBulletSpeed);
}

HealthBarController* AddTankHealthBar(GameObject* tank) {
    GameObject* bar = GameObject::Create("HealthBar", tank->transform());
    bar->transform()->SetLocalPosition({0, HealthBarController::Height, 0});
    auto* controller = bar->AddComponent<HealthBarController>();
    // The back is not handed to the controller.
    BarPicture(bar, "Back", "healthbar_back", Color::white(), BarOrder)->type = Image::Type::Sliced;
    for (const char* name : {"White Delay", "Fill"}) {
        // The first letter of the child's name picks the sprite, the order and the controller
        // field, so renaming either child affects this test.
        bool fill = name[0] == 'F';
        // The fill covers the trail and the trail covers the back, so the trail shows only where
        // it reaches further right than the fill.
        Image* image = BarPicture(bar, name, fill ? "healthbar_fill" : "healthbar_trail", Color::white(),
                                  fill ? BarOrder + 2 : BarOrder + 1);
        image->type = Image::Type::Filled;
        image->fillMethod = FillMethod::Horizontal;
        // With the origin at the left, a shrinking amount empties the bar from its right end.
        image->fillOrigin = FillOrigin::Left;
        (fill ? controller->HealthBar : controller->WhiteDelayBackground) = image;
    }
    // The keys run from 0 to 1, with the Alert colour exactly at the midpoint.
    controller->gradient = Gradient({{0, Palette::Enemy}, {0.5f, Palette::Alert}, {1, Palette::Heal}});
    return controller;
}

// Needs the track mark template to be registered already.
TrackMarkSystem* AddTankTrackMarks(GameObject* tank, float halfGauge, float behind, float moveSpeed) {
    auto* tracks = tank->AddComponent<TrackMarkSystem>();
    tracks->moveSpeed = moveSpeed;
    tracks->TrackMark = Resources::LoadTemplate(TrackMarkPath);
    for (int side : {-1, 1}) {
        GameObject* point = GameObject::Create(side < 0 ? "Left Track" : "Right Track", tank->transform());
        // The offsets are local, so both points turn with the tank, whose front is +y. A half
        // gauge of 0.22 and a `behind` of 0.26 give (-0.22, -0.26) and (0.22, -0.26).
        point->transform()->SetLocalPosition({side * halfGauge, -behind, 0});
        (side < 0 ? tracks->LeftTrackMark : tracks->RightTrackMark) = point;
    }
    return tracks;
}
