/*
 * Builds a level scene piece by piece in code. The constructor makes the match and an empty arena,
 * the placing methods then fill it from templates or from plain objects, and AddStage sorts the
 * placed objects into waves kept in a list. Finish has to come last: it builds the navigation mesh
 * over what has been placed and gives the stage list away to the match. A template that cannot be
 * loaded is logged and yields null, which the placing methods check before they touch the object.
 */
#include "content/scenes/hand_built_arena.hpp"

#include "content/scenes/arena_camera_fit.hpp"
#include "content/scenes/match_scene.hpp"
#include "content/templates/arena_templates.hpp"
#include "content/templates/draw_order.hpp"
#include "content/templates/enemy_templates.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/laser_orb.hpp"
#include "game/core/layers.hpp"
#include "game/core/object_names.hpp"
#include "game/core/tags.hpp"
#include "game/match/game_controller.hpp"
#include "game/tanks/active_zone.hpp"
#include "game/tanks/i_player_tank.hpp"
#include "game/tanks/tank_upgrade_levels.hpp"

namespace {
// The round pillar art is 0.4 units across at scale 1.
constexpr float PillarArtSize = 0.4f;

// The boss threshold is tested first, so a level that has reached both thresholds gives 3 and not
// 2.
int TankLevelFor(int level) {
    if (level >= TankUpgradeLevels::BossUpgradeLevel) return 3;
    return level >= TankUpgradeLevels::EliteUpgradeLevel ? 2 : 1;
}

}  // namespace

HandBuiltArena::HandBuiltArena(int level, Vector2 floor, ArenaLook look) : look(look) {
    // The match parts come first, because the tank looked up next, the cannon that PlayerStart
    // moves and the match that Finish fills are made here.
    match = BuildMatchScene("Lv 1000");
    // The match starts once the scene has loaded, after the tank's first frame has read its level.
    if (IPlayerTank* tank = FindObjectOfType<IPlayerTank>()) tank->SetTankLevel(TankLevelFor(level));
    arena = GameObject::Create("Arena");
    FillArenaBase(arena, floor);
    // This colours the arena base only; walls and pillars are added later and take their colours
    // as they are made.
    look.Apply(arena);
    enemies = GameObject::Create(ObjectNames::Enemies);
}

void HandBuiltArena::Wall(Vector2 centre, Vector2 size, float angle) {
    GameObject* wall = GameObject::Create("Wall", arena->transform());
    wall->transform()->SetPosition({centre.x, centre.y, 0});
    wall->transform()->SetRotationZ(angle);
    MakeWall(wall, size);
    look.ApplyToWall(wall);
}

void HandBuiltArena::Pillar(Vector2 centre, float radius) {
    GameObject* pillar = GameObject::Create("Pillar", arena->transform());
    pillar->transform()->SetPosition({centre.x, centre.y, 0});
    pillar->tag = Tags::Wall;
    pillar->layer = Layers::Wall;
    // The collider sits on the unscaled parent and the picture on a child, so scaling the art does
    // not change the collision radius.
    pillar->AddComponent<CircleCollider2D>()->SetRadius(radius);
    GameObject* picture = GameObject::Create("Sprite", pillar->transform());
    // The art is stretched to the pillar's diameter: a radius of 0.6 gives 1.2 / 0.4 = 3.
    const float scale = 2 * radius / PillarArtSize;
    picture->transform()->SetLocalScale({scale, scale, 1});
    auto* art = picture->AddComponent<SpriteRenderer>(SpriteLibrary::Get("pillar"), PillarOrder);
    art->color = look.walls;
}

// All template objects of the kit pass through here, so a wrong path ends in one log line and a
// null result, and the rest of the scene is still built.
GameObject* HandBuiltArena::Place(const char* path, Vector2 at, float angle) {
    GameObject* source = Resources::LoadTemplate(path);
    if (!source) {
        Debug::LogError(std::string("Item path error: ") + path);
        return nullptr;
    }
    return Instantiate(source, {at.x, at.y, 0}, {0, 0, angle});
}

GameObject* HandBuiltArena::Crate(Vector2 at) { return Place("Prefabs/Grid/Crate", at); }

GameObject* HandBuiltArena::Pickup(const std::string& kind, Vector2 at, bool active) {
    GameObject* pickup = Place(("Prefabs/Projectile/" + kind).c_str(), at);
    // A pickup made inactive stays out of play until a stage lists it among the objects it
    // switches on.
    if (pickup) pickup->SetActive(active);
    return pickup;
}

GameObject* HandBuiltArena::FixedBeam(Vector2 centre, float angle) {
    return Place("Prefabs/Projectile/Beam", centre, angle);
}

GameObject* HandBuiltArena::TimedLaser(Vector2 top, Vector2 bottom, bool startNow) {
    // The root goes halfway between the orbs: (4.5, 5.6) and (4.5, 3.4) give (4.5, 4.5). It is
    // placed before the orbs, since moving a parent afterwards would carry its children along.
    GameObject* laser = Place("Prefabs/Projectile/Laser", (top + bottom) * 0.5f);
    if (!laser) return nullptr;
    // The template's first two children are taken as the orbs, so their order in the template
    // matters: child 0 goes to the top, child 1 to the bottom.
    laser->transform()->GetChild(0)->SetPosition({top.x, top.y, 0});
    laser->transform()->GetChild(1)->SetPosition({bottom.x, bottom.y, 0});
    if (auto* orb = laser->GetComponent<LaserOrb>()) orb->StartImediately = startNow;
    return laser;
}

GameObject* HandBuiltArena::Enemy(const char* path, Vector2 at, float facing) {
    GameObject* tank = Place(path, at, facing);
    // The tank is put at its arena position first and joins the enemies group after that.
    if (tank) tank->transform()->SetParent(enemies->transform(), true);
    return tank;
}

void HandBuiltArena::Ambush(Vector2 centre, const std::vector<GameObject*>& held) {
    GameObject* zone = Place(ActiveZonePath, centre);
    // Without a zone component nothing is held, and the tanks behave like the others of their
    // stage.
    auto* active = zone ? zone->GetComponent<ActiveZone>() : nullptr;
    if (!active) return;
    // Null entries and objects without an EnemyTank are passed over, so the result of Enemy can be
    // handed in unchecked.
    for (GameObject* tank : held)
        if (auto* enemy = tank ? tank->GetComponent<EnemyTank>() : nullptr) active->EnemyList.push_back(enemy);
}

void HandBuiltArena::PlayerStart(Vector2 at) {
    // Moves the cannon that the match scene has already made; it does not create one.
    if (GameObject* cannon = GameObject::Find(ObjectNames::Cannon)) cannon->transform()->SetPosition({at.x, at.y, 0});
}

void HandBuiltArena::AddStage(const std::vector<GameObject*>& monsters, const std::vector<GameObject*>& switchOn,
                              const std::vector<GameObject*>& clear) {
    Stage stage;
    // Numbers follow the order of the calls and start at 1: with two stages stored, the next
    // becomes 3.
    stage.StageNumber = static_cast<int>(stages.size()) + 1;
    for (GameObject* g : monsters) stage.monsters.push_back(g);
    for (GameObject* g : switchOn) stage.projectile.push_back(g);
    for (GameObject* g : clear) stage.DestroyOnRoundStart.push_back(g);
    stages.push_back(std::move(stage));
}

void HandBuiltArena::Finish() {
    // The mesh is built from the arena as it stands now, so walls, pillars and crates must be in
    // place before this.
    if (GameObject* navmesh = GameObject::Find(ObjectNames::Navmesh))
        if (auto* surface = navmesh->GetComponent<NavMeshSurface2D>()) surface->BuildNavMesh();
    // The list is moved out and this object keeps none of it, so a stage added later would not
    // reach the match.
    match->stage = std::move(stages);
    // The scene is still being loaded: its camera is not the main one yet.
    if (GameObject* holder = GameObject::Find(ObjectNames::MainCamera))
        if (auto* camera = holder->GetComponent<Camera>()) ArenaCameraFit::Apply(*camera);
}
