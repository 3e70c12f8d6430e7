/*
 * Builds a level's base and grid in a scene kept for checks, bakes the navigation mesh there and
 * tests where the player's tank, the enemies and the pickups stand. Check makes one Arena, whose
 * constructor does the building, then asks it whether a point is on the floor, inside a wall or
 * reachable from the start. The answers come from the current engine's scene and mesh, so they
 * hold only while the Arena lives.
 */
#include "tools/level_placement.hpp"

#include <cmath>

#include "content/templates/arena_templates.hpp"
#include "engine/core/core.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "game/arena/breakable_wall.hpp"
#include "game/core/json_io.hpp"
#include "game/core/layers.hpp"
#include "game/core/object_names.hpp"
#include "tools/placed_template.hpp"

namespace {
constexpr const char* CheckScene = "Level Check";
// A tank reaches what lies this close to the nearest point the mesh lets it drive to: the mesh
// keeps a tank's radius clear of the walls, and a tank touches what is within its reach.
constexpr float ReachSlack = 0.8f;

std::string Place(Vector2 p) { return "(" + JsonIO::WriteText(p.x) + ", " + JsonIO::WriteText(p.y) + ")"; }

// A piece with no transform or no position yields the default vector, so it is still tested
// instead of being skipped.
Vector2 PositionOf(const GObject& g) {
    return g.transform && g.transform->position ? Vector2(g.transform->position->toVector3()) : Vector2();
}

// The scene owns the built objects and this class only points into it. Copying is deleted because
// either copy's destructor would clear the scene under the other.
class Arena {
public:
    explicit Arena(const SceneData& level) {
        // The scene's build function is empty, so loading it clears away the former scene before
        // the level's pieces go in.
        SceneManager::RegisterScene(CheckScene, [] {});
        Engine::Current().Scenes().LoadNow(CheckScene);
        const char* basePath = level.Map == MapType::Small ? SmallMapPath : MediumMapPath;
        if (GameObject* base = Templates::Find(basePath)) Instantiate(base);
        if (level.LevelData && level.LevelData->Grid)
            for (const GObject& g : *level.LevelData->Grid) Build(g);
        GameObject* holder = GameObject::Find(ObjectNames::Navmesh);
        surface = holder ? holder->GetComponent<NavMeshSurface2D>() : nullptr;
        if (!surface) return;
        Vector2 centre = Vector2(surface->transform()->position()) + surface->center;
        // With a centre of (0, 0) and a size of (20, 10) the floor runs from (-10, -5) to (10, 5);
        // OnFloor compares strictly, so x = 10 is already outside.
        floorMin = centre - surface->size * 0.5f;
        floorMax = centre + surface->size * 0.5f;
        // The pieces have just been moved, so the physics side must catch up before the mesh is
        // built and walls are queried.
        Physics2D::SyncTransforms();
        surface->BuildNavMesh();
    }
    ~Arena() { Engine::Current().Scenes().LoadNow(CheckScene); }
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    bool Ready() const { return surface && Engine::Current().System<NavigationSystem>().Mesh().IsBuilt(); }
    bool OnFloor(Vector2 p) const {
        return p.x > floorMin.x && p.x < floorMax.x && p.y > floorMin.y && p.y < floorMax.y;
    }
    std::string FloorText() const { return "from " + Place(floorMin) + " to " + Place(floorMax); }

    static bool InWall(Vector2 p) {
        // The tiny circle tests the point itself, not the tank's whole body; triggers on the wall
        // layer do not count as walls.
        for (Collider2D* c : Physics2D::OverlapCircleAll(p, 0.01f, Layers::Bit(Layers::Wall)))
            if (!c->isTrigger()) return true;
        return false;
    }
    static bool Reaches(Vector2 from, Vector2 to) {
        std::vector<Vector2> corners;
        const NavMesh2D& mesh = Engine::Current().System<NavigationSystem>().Mesh();
        // A path that stops short is still accepted here; the distance from its last corner
        // decides. Ending 0.5 from the target counts as reached, 1.0 does not.
        if (mesh.FindPath(from, to, corners) == NavPathStatus::Invalid || corners.empty()) return false;
        return Vector2::Distance(corners.back(), to) <= ReachSlack;
    }

private:
    // As the builder places it; a crate or a piece that starts switched off is left out.
    static void Build(const GObject& g) {
        GameObject* source = Templates::Find(g.prefabPath);
        if (!source) return;
        GameObject* copy = Instantiate(source);
        if (g.transform) g.transform->setOtherTransform(copy);
        if (!g.isEnable || copy->GetComponent<BreakableWall>()) copy->SetActive(false);
    }

    NavMeshSurface2D* surface = nullptr;
    Vector2 floorMin, floorMax;
};
}  // namespace

std::vector<LevelPlacement::Finding> LevelPlacement::Check(const SceneData& level) {
    std::vector<Finding> findings;
    Arena arena(level);
    if (!arena.Ready()) {
        findings.push_back({".Map", true, "the arena base builds no navigation mesh"});
        return findings;
    }
    const Vector2 start = level.PlayerTankPosition ? Vector2(level.PlayerTankPosition->toVector3()) : Vector2();
    bool startSound = true;
    if (!arena.OnFloor(start)) {
        findings.push_back(
            {".PlayerTankPosition", true,
             "the player's tank starts at " + Place(start) + ", outside the arena (" + arena.FloorText() + ")"});
        startSound = false;
    } else if (Arena::InWall(start)) {
        findings.push_back({".PlayerTankPosition", true, "the player's tank starts inside a wall, at " + Place(start)});
        startSound = false;
    }
    // Enemies that cannot be met make the level unwinnable; pickups out of reach only go unused.
    auto place = [&](const GObject& g, const std::string& at, bool isEnemy) {
        // The tests run from coarse to fine and only the first failure is reported. Reachability
        // is skipped when the start itself is bad, since a path from there would say nothing about
        // this piece.
        const Vector2 p = PositionOf(g);
        const std::string what = (isEnemy ? "enemy" : "pickup") + std::string(" at ") + Place(p);
        if (!arena.OnFloor(p))
            findings.push_back({at, isEnemy, what + " is outside the arena (" + arena.FloorText() + ")"});
        else if (Arena::InWall(p)) findings.push_back({at, isEnemy, what + " is inside a wall"});
        else if (startSound && !Arena::Reaches(start, p))
            findings.push_back(
                {at, isEnemy, what + " cannot be reached from the player's start over the navigation mesh"});
    };
    if (!level.LevelData) return findings;
    const LevelData& data = *level.LevelData;
    if (data.Enemies)
        for (size_t i = 0; i < data.Enemies->size(); ++i)
            place(data.Enemies->at(i), ".LevelData.Enemies[" + std::to_string(i) + "]", true);
    // Pickups that are not driven onto are passed over, but the index still counts them, so the
    // path matches the entry in the file.
    if (data.Projectiles)
        for (size_t i = 0; i < data.Projectiles->size(); ++i)
            if (PlacedTemplate::IsDrivenOnto(data.Projectiles->at(i)))
                place(data.Projectiles->at(i), ".LevelData.Projectiles[" + std::to_string(i) + "]", false);
    return findings;
}
