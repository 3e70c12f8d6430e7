#include "content/templates/laser_templates.hpp"

#include <string>
#include <utility>

#include "content/templates/draw_order.hpp"
#include "content/templates/pictures.hpp"
#include "engine/core/core.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/laser_switch_lamp.hpp"
#include "game/arena/on_off_button.hpp"
#include "game/arena/on_off_laser.hpp"
#include "game/arena/permanent_laser_beam.hpp"
#include "game/arena/temporary_laser_beam.hpp"
#include "game/arena/temporary_laser_orb.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"

namespace {
// Layer 2 is the engine's "Ignore Raycast": beams pass over switches and fixed beams.
// Orbs are drawn twice as large as their art, so the pylons read clearly beside the tanks.
constexpr Vector3 OrbArtScale{2, 2, 1};
// Radius of an orb's solid core: tanks drive round it and the beam ends at the bottom orb's rim
// (the ray itself has no end, so without it the beam would run on to the next wall).
constexpr float OrbRadius = 0.14f;
// Distance between the two orbs of a template, before the level file moves them.
constexpr float OrbSpan = 3.f;
// Navigation keeps this wide a band clear along a live beam.
constexpr float BeamClearance = 0.35f;
// The beam art is 0.1 units square at scale 1; a fixed beam is drawn this wide.
constexpr float BeamArtSize = 0.1f;
constexpr float FixedBeamWidth = 0.16f;
// A floor switch is this wide; its art is 0.3 units at scale 1.
constexpr float SwitchSize = 0.5f;
constexpr float SwitchArtSize = 0.3f;
// The spark sits this far out from a shield's centre, on its rim.
constexpr float ShieldRadius = 0.42f;

// A spark that pulses on the rim of a shield while a beam presses on it; it shows nothing until
// its "Hit" trigger is set.
void RegisterLaserHit() {
    GameObject* spark = Templates::Create(LaserHitPath);
    Pictures::Add(spark, "laser_hit", LaserSparkOrder, {0.5f, 0.5f, 1}, {0, ShieldRadius, 0});
    auto* anim = spark->AddComponent<Animator>();
    AnimationClip idle;
    idle.name = "Idle";
    idle.length = 0.1f;
    idle.loop = true;
    idle.tracks = {{"Sprite", AnimatedProperty::ColorA, {{0, 0}}}};
    AnimationClip pulse;
    pulse.name = "Spark";
    pulse.length = 0.16f;
    pulse.loop = true;
    pulse.tracks = {{"Sprite", AnimatedProperty::ColorA, {{0, 1}}},
                    {"Sprite", AnimatedProperty::Scale, {{0, 0.4f}, {0.08f, 0.65f}, {0.16f, 0.4f}}},
                    {"Sprite", AnimatedProperty::RotationZ, {{0, 0}, {0.16f, 60}}}};
    anim->clips = {idle, pulse};
    anim->transitions = {{"Hit", "Spark", "Idle"}};
    anim->defaultClip = "Idle";
}

GameObject* AddOrb(GameObject* emitter, const char* name, float y) {
    GameObject* orb = GameObject::Create(name, emitter->transform());
    orb->transform()->SetLocalPosition({0, y, 0});
    orb->layer = Layers::Wall;
    // A pylon is a wall to bullets: they stop at it, or bounce off it.
    orb->tag = Tags::Wall;
    orb->AddComponent<CircleCollider2D>()->SetRadius(OrbRadius);
    Pictures::Add(orb, "laser_orb", OrbOrder, OrbArtScale);
    return orb;
}

// The parts every orb pair shares: top orb (child 0), bottom orb (child 1), the beam's line and
// the navigation obstacle that the live beam stretches.
template <class Orb>
Orb* RegisterOrbPair(const std::string& path) {
    GameObject* emitter = Templates::Create(path);
    auto* orb = emitter->AddComponent<Orb>();
    orb->TopOrb = AddOrb(emitter, "Top", OrbSpan / 2);
    orb->BotOrb = AddOrb(emitter, "Bot", -OrbSpan / 2);

    GameObject* beam = GameObject::Create("Beam", emitter->transform());
    auto* line = beam->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetWidth(0);
    line->sprite = SpriteLibrary::Get("laser_beam");
    line->sortingOrder = BeamOrder;
    orb->LaserPrefab = beam;

    GameObject* obstacle = GameObject::Create("Obstacle", emitter->transform());
    obstacle->AddComponent<NavMeshObstacle>()->size = {BeamClearance, LaserOrb::ObstacleLength, 1};
    obstacle->SetActive(false);
    orb->obstacle = obstacle;

    orb->LaserHitAnim = Templates::Find(LaserHitPath);
    // Bullets fly through beams without cutting them.
    orb->layer =
        Physics2D::DefaultRaycastLayers & ~(Layers::Bit(Layers::PlayerBullet) | Layers::Bit(Layers::EnemyBullet));
    return orb;
}

// The emitter itself is the floor switch: the level file puts it where the switch goes and moves
// the two orbs wherever the beam should run.
void RegisterSwitchedLaser() {
    auto* laser = RegisterOrbPair<OnOffLaser>("Prefabs/Projectile/LaserSwitch");
    GameObject* button = laser->gameObject();
    button->layer = Layers::IgnoreRaycast;
    auto* plate = button->AddComponent<BoxCollider2D>();
    plate->SetSize({SwitchSize, SwitchSize});
    plate->SetIsTrigger(true);
    button->AddComponent<OnOffButton>()->laser = laser;
    auto* lamp = button->AddComponent<LaserSwitchLamp>();
    lamp->laser = laser;
    lamp->lamp =
        Pictures::Add(button, "switch_off", SwitchOrder, {SwitchSize / SwitchArtSize, SwitchSize / SwitchArtSize, 1});
    lamp->on = SpriteLibrary::Get("switch_on");
    lamp->off = SpriteLibrary::Get("switch_off");
}

// A fixed beam across its object's x axis, with an orb at each end; returns the beam and its picture.
template <class Beam>
std::pair<Beam*, SpriteRenderer*> RegisterFixedBeam(const std::string& path) {
    GameObject* root = Templates::Create(path);
    root->layer = Layers::IgnoreRaycast;
    auto* beam = root->AddComponent<Beam>();
    auto* trigger = root->AddComponent<BoxCollider2D>();
    trigger->SetSize({OrbSpan, FixedBeamWidth});
    trigger->SetIsTrigger(true);
    root->AddComponent<NavMeshObstacle>()->size = {OrbSpan, BeamClearance, 1};
    SpriteRenderer* picture =
        Pictures::Add(root, "laser_beam", BeamOrder, {OrbSpan / BeamArtSize, FixedBeamWidth / BeamArtSize, 1});
    for (float x : {-OrbSpan / 2, OrbSpan / 2}) Pictures::Add(root, "laser_orb", OrbOrder, OrbArtScale, {x, 0, 0});
    return {beam, picture};
}
}  // namespace

void RegisterLaserTemplates() {
    RegisterLaserHit();
    RegisterOrbPair<TemporaryLaserOrb>("Prefabs/Projectile/Laser")->alert = SpriteLibrary::Get("laser_orb_alert");
    RegisterOrbPair<LaserOrb>("Prefabs/Projectile/LaserOrb");
    RegisterSwitchedLaser();
    RegisterFixedBeam<PermanentLaserBeam>("Prefabs/Projectile/Beam");
    auto [timed, picture] = RegisterFixedBeam<TemporaryLaserBeam>("Prefabs/Projectile/TimedBeam");
    timed->LaserBeam = picture;
}
