/*
 * Builds the arena templates from code: walls, floors and the settings for navigation.
 * FillArenaBase does the main work for both maps, and MakeWall serves the border as well as the
 * single grid piece. RegisterArenaTemplates runs it all and then registers the enemy tanks, so the
 * shared tank templates they load must be registered before it is called.
 */
#include "content/templates/arena_templates.hpp"

#include <string>

#include "content/templates/draw_order.hpp"
#include "content/templates/enemy_templates.hpp"
#include "content/templates/pictures.hpp"
#include "engine/core/core.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/core/object_names.hpp"
#include "game/core/tags.hpp"

namespace {
// Side of one wall piece and of a crate, in world units.
constexpr float PieceSize = 0.64f;
// World size of the art at scale 1: "wall" is 0.2 units, "crate" and "floor" 0.4.
constexpr float WallArtSize = 0.2f;
constexpr float TileArtSize = 0.4f;
// The floor is laid in tiles of this many units.
constexpr float FloorTile = 2.f;

}  // namespace

// The collider takes its size in world units but the picture takes a scale, hence the division: a
// 0.64 piece is drawn at 0.64 / 0.2 = 3.2.
GameObject* MakeWall(GameObject* wall, Vector2 size) {
    wall->tag = Tags::Wall;
    wall->layer = Layers::Wall;
    wall->AddComponent<BoxCollider2D>()->SetSize(size);
    Pictures::Add(wall, "wall", WallOrder, {size.x / WallArtSize, size.y / WallArtSize, 1})->drawMode =
        SpriteDrawMode::Sliced;
    return wall;
}

void FillArenaBase(GameObject* map, Vector2 floor) {
    GameObject* ground = GameObject::Create(ObjectNames::Floor, map->transform());
    // Steps through tile centres, starting half a tile in from the edge. An 18 by 10 floor gets x
    // from -8 to 8 and y from -4 to 4, so 9 by 5 = 45 tiles. Sides must be multiples of 2, or the
    // tiles do not end at the border.
    for (float x = -floor.x / 2 + FloorTile / 2; x < floor.x / 2; x += FloorTile)
        for (float y = -floor.y / 2 + FloorTile / 2; y < floor.y / 2; y += FloorTile)
            Pictures::Add(ground, "floor", FloorOrder, {FloorTile / TileArtSize, FloorTile / TileArtSize, 1},
                          {x, y, 0});

    GameObject* border = GameObject::Create(ObjectNames::Border, map->transform());
    // The top and bottom walls also cover the corners: for a floor 18 wide they are 18 + 1.28 =
    // 19.28 long, while the side walls are only as tall as the floor. Each centre lies half a
    // piece outside the floor, so the walls take no room from it.
    float across = floor.x + 2 * PieceSize, half = PieceSize / 2;
    struct Side {
        Vector3 centre;
        Vector2 size;
    };
    for (Side side :
         {Side{{0, floor.y / 2 + half, 0}, {across, PieceSize}}, Side{{0, -floor.y / 2 - half, 0}, {across, PieceSize}},
          Side{{floor.x / 2 + half, 0, 0}, {PieceSize, floor.y}},
          Side{{-floor.x / 2 - half, 0, 0}, {PieceSize, floor.y}}}) {
        GameObject* wall = GameObject::Create("Wall", border->transform());
        wall->transform()->SetLocalPosition(side.centre);
        MakeWall(wall, side.size);
    }

    // This only sets the builder up; the mesh itself is made when a scene calls BuildNavMesh on
    // the placed map.
    auto* surface = GameObject::Create(ObjectNames::Navmesh, map->transform())->AddComponent<NavMeshSurface2D>();
    surface->size = floor;
    surface->layerMask = Layers::Bit(Layers::Wall);
    // Paths keep a tank's body (radius 0.36) clear of the walls.
    surface->agentRadius = 0.36f;
}

namespace {
void RegisterMap(const char* path, Vector2 floor) { FillArenaBase(Templates::Create(path), floor); }

void RegisterGrid() { MakeWall(Templates::Create("Prefabs/Grid/Wall"), {PieceSize, PieceSize}); }
}  // namespace

void RegisterArenaTemplates() {
    RegisterMap(SmallMapPath, {18, 10});
    RegisterMap(MediumMapPath, {24, 14});
    RegisterGrid();
    RegisterEnemyTemplates();
}
