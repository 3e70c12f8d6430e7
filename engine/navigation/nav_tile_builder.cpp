/*
 * Makes one navigation tile by filling Recast's compact heightfield by hand and running the later
 * Recast stages on it. Build gets the cells from FillCells, then derives regions, contours, a
 * polygon mesh and finally Detour data, each stage reading the one before. No Recast erosion pass
 * runs: FillCells keeps the agent's clearance itself while it marks cells. A stage that fails, or
 * a tile with nothing walkable, ends in empty TileData.
 */
#include "engine/navigation/nav_tile_builder.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
constexpr float CellHeight = 0.1f;
constexpr float MaxHeight = 1.f;
constexpr int WalkableHeightCells = 2;
constexpr int WalkableClimbCells = 1;
constexpr float MaxSimplificationError = 1.0f;  // cells; keeps contours within a cell of the true edge
constexpr int MaxEdgeCells = 0;                 // long edges are fine on open floor
// Region limits are counts of cells, so their area follows the cell size: at 0.1 units per cell, 4
// cells cover 0.04 square units and 100 cells cover 1.
constexpr int MinRegionCells = 4;
constexpr int MergeRegionCells = 100;

// Recast's objects need their own free functions, which also release the arrays inside. These
// deleters let Build return early from any stage without leaking.
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};

// Measures the distance from points to one shape (0 inside it), with the shape's turn worked out once.
struct ShapeDistance {
    // Keeps a reference to the shape, so the shape must outlive this object.
    explicit ShapeDistance(const NavShape& s)
        : shape(s), cosA(std::cos(s.angle * Mathf::Deg2Rad)), sinA(std::sin(s.angle * Mathf::Deg2Rad)) {}
    float operator()(Vector2 p) const {
        const Vector2 d = p - shape.center;
        if (shape.kind == NavShape::Kind::Circle) return std::max(0.f, d.magnitude() - shape.radius);
        // Turning the offset back by the box's angle makes the box axis-aligned; what is left past
        // each half extent is the gap on that axis. For half extents (2, 1) at angle 0 and an
        // offset of (5, 5), the gaps are 3 and 4 and the distance is 5.
        const float ox = std::max(std::fabs(d.x * cosA + d.y * sinA) - shape.halfExtents.x, 0.f);
        const float oy = std::max(std::fabs(-d.x * sinA + d.y * cosA) - shape.halfExtents.y, 0.f);
        return std::sqrt(ox * ox + oy * oy);
    }
    const NavShape& shape;
    float cosA, sinA;
};
}  // namespace

// Half a cell's diagonal is about 0.707 cells, so some cell centre lies within 0.71 cells of any
// point, and even a shape of no width blocks cells. With radius 0.3 and cells of 0.1 the radius
// wins: max(0.3, 0.071) = 0.3.
NavTileBuilder::NavTileBuilder(const NavMeshSettings& s, Vector2 o)
    : settings(s),
      origin(o),
      // A shape thinner than a cell could slip between cell centres; growing it this much closes it.
      grow(std::max(s.agentRadius, s.cellSize * 0.71f)),
      borderCells(3) {}

// Neighbouring results overlap by two borders. With origin 0, 64 cells of 0.1 and a border of 0.3,
// tile 1 runs from 6.4 to 12.8 and is read from 6.1 to 13.1.
void NavTileBuilder::ReadBounds(int tx, int ty, Vector2& min, Vector2& max) const {
    const float w = TileWidth();
    const float b = Border();
    min = {origin.x + tx * w - b, origin.y + ty * w - b};
    max = {origin.x + (tx + 1) * w + b, origin.y + (ty + 1) * w + b};
}

bool NavTileBuilder::FillCells(rcCompactHeightfield& chf, int tx, int ty, Vector2 floorMin, Vector2 floorMax,
                               const std::vector<const NavShape*>& shapes) const {
    Vector2 readMin, readMax;
    ReadBounds(tx, ty, readMin, readMax);
    const int side = settings.tileCells + borderCells * 2;
    const float cs = settings.cellSize;
    const int count = side * side;
    chf.width = chf.height = side;
    chf.spanCount = count;
    chf.walkableHeight = WalkableHeightCells;
    chf.walkableClimb = WalkableClimbCells;
    chf.bmin[0] = readMin.x;
    chf.bmin[1] = 0.f;
    chf.bmin[2] = readMin.y;
    chf.bmax[0] = readMax.x;
    chf.bmax[1] = MaxHeight;
    chf.bmax[2] = readMax.y;
    chf.cs = cs;
    chf.ch = CellHeight;
    // The arrays must come from rcAlloc because rcFreeCompactHeightfield releases them. If one
    // allocation fails, the others are freed with the heightfield that Build owns.
    chf.cells = static_cast<rcCompactCell*>(rcAlloc(sizeof(rcCompactCell) * count, RC_ALLOC_PERM));
    chf.spans = static_cast<rcCompactSpan*>(rcAlloc(sizeof(rcCompactSpan) * count, RC_ALLOC_PERM));
    chf.areas = static_cast<unsigned char*>(rcAlloc(count, RC_ALLOC_PERM));
    if (!chf.cells || !chf.spans || !chf.areas) return false;

    // The floor is flat, so every cell holds exactly one span, linked to its four neighbours.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int i = x + y * side;
            chf.cells[i].index = i;
            chf.cells[i].count = 1;
            rcCompactSpan& span = chf.spans[i];
            span.y = 0;
            span.reg = 0;
            // Headroom of 8 cells, well above the walkable height of 2.
            span.h = WalkableHeightCells * 4;
            span.con = 0;
            for (int dir = 0; dir < 4; ++dir) {
                const int nx = x + rcGetDirOffsetX(dir), ny = y + rcGetDirOffsetY(dir);
                // A connection stores which span of the neighbouring cell it leads to. Each cell
                // has a single span, so that is 0, and the grid's outer edge has no connection.
                rcSetCon(span, dir, nx >= 0 && ny >= 0 && nx < side && ny < side ? 0 : RC_NOT_CONNECTED);
            }
        }
    }

    // A cell is walkable when its centre keeps the agent radius from the floor's edge and every shape.
    const float r = settings.agentRadius;
    // A floor narrower than twice the radius leaves nothing walkable: 0.5 wide with radius 0.3
    // gives a range from 0.3 to 0.2, which no centre satisfies.
    const Vector2 walkMin = floorMin + Vector2{r, r}, walkMax = floorMax - Vector2{r, r};
    auto centre = [&](int x, int y) { return Vector2{readMin.x + (x + 0.5f) * cs, readMin.y + (y + 0.5f) * cs}; };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vector2 c = centre(x, y);
            const bool inside = c.x >= walkMin.x && c.x <= walkMax.x && c.y >= walkMin.y && c.y <= walkMax.y;
            chf.areas[x + y * side] = inside ? RC_WALKABLE_AREA : RC_NULL_AREA;
        }
    }
    for (const NavShape* s : shapes) {
        Vector2 lo, hi;
        s->Bounds(lo, hi);
        // Limits the distance tests to the cells that the grown bounds touch. A shape wholly
        // outside the grid gives a first index above the last, so its loops do not run.
        const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - grow - readMin.x) / cs)));
        const int y0 = std::max(0, static_cast<int>(std::floor((lo.y - grow - readMin.y) / cs)));
        const int x1 = std::min(side - 1, static_cast<int>(std::floor((hi.x + grow - readMin.x) / cs)));
        const int y1 = std::min(side - 1, static_cast<int>(std::floor((hi.y + grow - readMin.y) / cs)));
        // The bounds are only a first cut. The exact distance rounds the grown corners, and a
        // centre exactly `grow` away stays walkable.
        const ShapeDistance distance(*s);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (distance(centre(x, y)) < grow) chf.areas[x + y * side] = RC_NULL_AREA;
    }
    return true;
}

NavTileBuilder::TileData NavTileBuilder::Build(int tx, int ty, Vector2 floorMin, Vector2 floorMax,
                                               const std::vector<const NavShape*>& shapes) const {
    rcContext ctx(false);
    std::unique_ptr<rcCompactHeightfield, CompactFree> chf(rcAllocCompactHeightfield());
    if (!chf || !FillCells(*chf, tx, ty, floorMin, floorMax, shapes)) return {};
    // Monotone partitioning needs no distance field, which FillCells does not build. This call
    // also records the border size in the heightfield, and the contour stage uses it to cut the
    // border off again.
    if (!rcBuildRegionsMonotone(&ctx, *chf, borderCells, MinRegionCells, MergeRegionCells)) return {};

    std::unique_ptr<rcContourSet, ContourFree> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, MaxSimplificationError, MaxEdgeCells, *cset)) return {};
    // A fully blocked tile ends here. It returns the same empty result as a failed stage, so the
    // caller cannot tell the two apart.
    if (cset->nconts == 0) return {};
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, DT_VERTS_PER_POLYGON, *pmesh)) return {};
    if (pmesh->npolys == 0) return {};
    // Detour's default filter accepts a polygon only if it shares a flag bit with the filter, so
    // polygons left at 0 could not be used by its queries.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    // No detail mesh is passed; Detour then triangulates the polygons itself, which is enough for
    // a flat floor.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.tileX = tx;
    params.tileY = ty;
    // These bounds no longer include the border, so they match the tile's own place in the grid.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.walkableHeight = WalkableHeightCells * CellHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = WalkableClimbCells * CellHeight;
    params.cs = settings.cellSize;
    params.ch = CellHeight;
    params.buildBvTree = true;
    TileData out;
    // Detour copies the mesh into one new buffer, so the Recast objects may be freed on return
    // while the buffer passes to the caller.
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) return {};
    return out;
}
