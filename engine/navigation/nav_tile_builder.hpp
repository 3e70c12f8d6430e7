#pragma once
// Turns the floor rectangle and the blocking shapes that touch one tile into Detour tile data.
// The play plane's (x, y) is Recast's (x, z); the floor lies at height 0.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"
#include "engine/navigation/nav_shape.hpp"

struct rcCompactHeightfield;

class NavTileBuilder {
public:
    struct TileData {
        unsigned char* data = nullptr;  // allocated with dtAlloc; the caller hands it to the mesh or dtFree()s it
        int size = 0;
    };

    NavTileBuilder(const NavMeshSettings& settings, Vector2 origin);

    // Tile (tx, ty) of the grid that starts at the origin; no data when nothing there is walkable.
    TileData Build(int tx, int ty, Vector2 floorMin, Vector2 floorMax,
                   const std::vector<const NavShape*>& shapes) const;
    // The area whose shapes shape tile (tx, ty): the tile grown by the border its erosion reads.
    void ReadBounds(int tx, int ty, Vector2& min, Vector2& max) const;
    float TileWidth() const { return settings.tileCells * settings.cellSize; }
    // The voxel border around a tile, in world units.
    float Border() const { return borderCells * settings.cellSize; }

private:
    // Lays the tile's cells out as a flat compact heightfield, blocking what the floor and shapes rule out.
    bool FillCells(rcCompactHeightfield& chf, int tx, int ty, Vector2 floorMin, Vector2 floorMax,
                   const std::vector<const NavShape*>& shapes) const;

    NavMeshSettings settings;
    Vector2 origin;
    float grow;
    int borderCells;
};
