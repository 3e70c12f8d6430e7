/*
 * Cuts the floor into a grid of square tiles, has NavTileBuilder turn the shapes near each one
 * into Detour data, and answers path queries on the joined mesh. Obstacle edits record a shape and
 * mark tiles; BuildTiles does the rebuilding, for the whole grid from Build and for the marked
 * tiles from Update. Both then raise `version` and note what changed in `staleBefore` or
 * `recentChanges`, which ChangedAlong reads to judge an older path. A plane point (x, y) goes to
 * Detour as (x, 0, y) and comes back through Plane.
 */
#include "engine/navigation/nav_mesh_2d.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/navigation/nav_tile_builder.hpp"

namespace {
constexpr int MaxSearchNodes = 2048;
constexpr int MaxPathPolygons = 256;
constexpr int MaxCorners = 64;
// Detour's init refuses a mesh that leaves fewer than 10 bits of the reference for the tile's
// salt, so 22 is the most these two can share.
constexpr int PolyRefBits = 22;  // tile and polygon bits share what a 32-bit reference leaves to them
constexpr int MaxTileBits = 14;  // leaves 256 polygons a tile at least
constexpr float SnapTolerance = 1e-3f;
constexpr size_t MaxRecentChanges = 64;

void FreeMesh(dtNavMesh* m) { dtFreeNavMesh(m); }
void FreeQuery(dtNavMeshQuery* q) { dtFreeNavMeshQuery(q); }

// Smallest number of bits whose power of two reaches `count`: 1 tile needs 0 bits, 12 tiles need 4
// (16 slots). Stopping at 31 keeps the shift defined, and such a result is far above MaxTileBits,
// so Build turns it down.
int BitsFor(double count) {
    int bits = 0;
    while (bits < 31 && static_cast<double>(1 << bits) < count) ++bits;
    return bits;
}

// Boxes that merely touch count as overlapping, and a box of zero width still works, which
// ChangedAlong needs for path legs that run straight along an axis.
bool Overlaps(Vector2 aMin, Vector2 aMax, Vector2 bMin, Vector2 bMax) {
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y;
}

Vector2 Plane(const float* v) { return {v[0], v[2]}; }
}  // namespace

NavMesh2D::NavMesh2D(NavMeshSettings s) : settings(s), mesh(nullptr, FreeMesh), query(nullptr, FreeQuery) {}

// Defined here because destroying `builder` needs the complete NavTileBuilder type, which the
// header only declares.
NavMesh2D::~NavMesh2D() = default;

void NavMesh2D::Clear() {
    const bool had = mesh != nullptr;
    // The query holds a pointer to the mesh, so it goes first.
    query.reset();
    mesh.reset();
    builder.reset();
    statics.clear();
    dirtyTiles.clear();
    tilesX = tilesY = 0;
    recentChanges.clear();
    // Dropping a mesh is a change that path followers must notice; clearing when there was none is
    // not. With `staleBefore` at the new version, a path planned on the dropped mesh counts as
    // stale everywhere.
    if (had) ++version;
    staleBefore = version;
}

bool NavMesh2D::Build(Vector2 min, Vector2 max, std::vector<NavShape> shapes) {
    Clear();
    // The old mesh is already gone when the input is refused. Written as negated comparisons, the
    // floor and cell size tests also turn away NaN.
    if (!(max.x > min.x) || !(max.y > min.y) || !(settings.cellSize > 0.f) || settings.tileCells < 8 ||
        settings.agentRadius < 0.f)
        return false;
    floorMin = min;
    floorMax = max;
    statics = std::move(shapes);
    builder = std::make_unique<NavTileBuilder>(settings, floorMin);
    const float w = builder->TileWidth();
    // The small slack absorbs rounding: with tiles 4.8 wide, a floor of 9.6 whose quotient comes
    // out as 2.0000002 gets 2 columns instead of 3. The counts stay doubles until the tile limit
    // is checked, so a huge floor cannot overflow an int.
    const double columns = std::max(1.0, std::ceil((max.x - min.x) / w - 1e-4));
    const double rows = std::max(1.0, std::ceil((max.y - min.y) / w - 1e-4));
    const int tileBits = BitsFor(columns * rows);
    if (tileBits > MaxTileBits) {
        Clear();
        return false;
    }
    tilesX = static_cast<int>(columns);
    tilesY = static_cast<int>(rows);

    dtNavMeshParams params{};
    params.orig[0] = min.x;
    params.orig[2] = min.y;
    params.tileWidth = w;
    params.tileHeight = w;
    // Tile slots are rounded up to a power of two and the polygons get the remaining bits: 20 x 10
    // tiles need 8 bits, giving 256 slots and 14 bits, or 16384 polygons, a tile.
    params.maxTiles = 1 << tileBits;
    params.maxPolys = maxTilePolygons = 1 << (PolyRefBits - tileBits);
    mesh.reset(dtAllocNavMesh());
    query.reset(dtAllocNavMeshQuery());
    if (!mesh || dtStatusFailed(mesh->init(&params)) || !query ||
        dtStatusFailed(query->init(mesh.get(), MaxSearchNodes))) {
        Clear();
        return false;
    }
    std::vector<Tile> all;
    for (int ty = 0; ty < tilesY; ++ty)
        for (int tx = 0; tx < tilesX; ++tx) all.push_back({tx, ty});
    BuildTiles(all);
    // Clear does not raise the version on a first build, so it goes up here. A path request that
    // failed before there was a mesh then counts as stale and is tried again.
    ++version;
    staleBefore = version;
    return true;
}

void NavMesh2D::BuildTiles(const std::vector<Tile>& tiles) {
    // Tiles are independent until they join the mesh, so they are voxelised side by side and then
    // added one by one, in order, on the calling thread.
    std::vector<std::vector<const NavShape*>> touching(tiles.size());
    // Collects the shapes that reach into the area a tile reads. The pointers lead into `statics`
    // and `obstacles`, which must not change until the workers are done.
    for (size_t i = 0; i < tiles.size(); ++i) {
        Vector2 readMin, readMax;
        builder->ReadBounds(tiles[i].first, tiles[i].second, readMin, readMax);
        auto collect = [&](const NavShape& s) {
            Vector2 lo, hi;
            s.Bounds(lo, hi);
            if (Overlaps(lo, hi, readMin, readMax)) touching[i].push_back(&s);
        };
        for (const NavShape& s : statics) collect(s);
        for (const auto& [id, s] : obstacles) collect(s);
    }
    std::vector<NavTileBuilder::TileData> built(tiles.size());
    // The counter hands an index to one thread only, and that thread writes just `built[i]`, so
    // the results need no lock.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < tiles.size();)
            built[i] = builder->Build(tiles[i].first, tiles[i].second, floorMin, floorMax, touching[i]);
    };
    // hardware_concurrency may return 0, and `buildThreads` may be 0 too; both count as 1. The
    // calling thread works as well, hence one helper fewer: 3 tiles on 8 cores with 4 build
    // threads start 2 helpers. `tiles` must not be empty, or the subtraction would wrap around.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, std::max(1u, settings.buildThreads));
    const size_t helpers = std::min<size_t>(tiles.size(), threads) - 1;
    {
        // Leaving this scope joins the helpers, so the tiles are finished before the mesh is
        // touched.
        std::vector<std::jthread> pool;
        for (size_t i = 0; i < helpers; ++i) pool.emplace_back(work);
        work();
    }

    for (size_t i = 0; i < tiles.size(); ++i) {
        // The old tile must go first because addTile refuses an occupied grid place. Where there
        // is none the reference is 0 and removeTile does nothing.
        mesh->removeTile(mesh->getTileRefAt(tiles[i].first, tiles[i].second, 0), nullptr, nullptr);
        // A tile without data stays a hole in the mesh. Once added, the data belongs to the mesh,
        // which frees it with the tile; data that is not added is freed here.
        NavTileBuilder::TileData& tile = built[i];
        if (!tile.data) continue;
        // More polygons than a reference can number would alias other tiles' polygons.
        if (reinterpret_cast<const dtMeshHeader*>(tile.data)->polyCount > maxTilePolygons ||
            dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
            dtFree(tile.data);
    }
}

int NavMesh2D::AddObstacle(const NavShape& shape) {
    const int id = nextObstacleId++;
    obstacles[id] = shape;
    MarkTilesDirty(shape);
    return id;
}

void NavMesh2D::MoveObstacle(int id, const NavShape& shape) {
    auto it = obstacles.find(id);
    if (it == obstacles.end()) return;
    // The old place must open up again and the new one must be blocked, so both sets of tiles are
    // marked.
    MarkTilesDirty(it->second);
    it->second = shape;
    MarkTilesDirty(shape);
}

void NavMesh2D::RemoveObstacle(int id) {
    auto it = obstacles.find(id);
    if (it == obstacles.end()) return;
    MarkTilesDirty(it->second);
    obstacles.erase(it);
}

void NavMesh2D::MarkTilesDirty(const NavShape& shape) {
    // Without a mesh there is nothing to mark: Build reads `obstacles` itself.
    if (!mesh) return;
    Vector2 lo, hi;
    shape.Bounds(lo, hi);
    const float w = builder->TileWidth();
    const float b = builder->Border();
    // A tile also reads shapes beyond its edge, so the bounds grow by the border. With tiles 4.8
    // wide, a border of 0.5 and the floor starting at 0, a shape from 4.6 to 5 spans 4.1 to 5.5
    // and marks columns 0 and 1. A shape far outside the floor gives an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - b - floorMin.x) / w)));
    const int y0 = std::max(0, static_cast<int>(std::floor((lo.y - b - floorMin.y) / w)));
    const int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((hi.x + b - floorMin.x) / w)));
    const int y1 = std::min(tilesY - 1, static_cast<int>(std::floor((hi.y + b - floorMin.y) / w)));
    for (int ty = y0; ty <= y1; ++ty)
        for (int tx = x0; tx <= x1; ++tx) dirtyTiles.insert({tx, ty});
}

bool NavMesh2D::Update() {
    if (!mesh || dirtyTiles.empty()) {
        dirtyTiles.clear();
        return false;
    }
    BuildTiles({dirtyTiles.begin(), dirtyTiles.end()});
    // Raised before the changes are recorded, so that they carry the new version and count as
    // newer than paths planned until now.
    ++version;
    for (const auto& [tx, ty] : dirtyTiles) {
        Change c{version, {}, {}};
        builder->ReadBounds(tx, ty, c.min, c.max);
        recentChanges.push_back(c);
    }
    dirtyTiles.clear();
    // Forgetting old changes must not hide them from old paths. With 70 entries the first 6 go; if
    // the sixth has version 9, `staleBefore` becomes at least 10, and paths planned before that
    // re-plan wherever they run.
    if (recentChanges.size() > MaxRecentChanges) {
        const size_t drop = recentChanges.size() - MaxRecentChanges;
        staleBefore = std::max(staleBefore, recentChanges[drop - 1].version + 1);
        recentChanges.erase(recentChanges.begin(), recentChanges.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    return true;
}

bool NavMesh2D::ChangedAlong(unsigned plannedVersion, const std::vector<Vector2>& corners) const {
    if (plannedVersion == version) return false;
    if (plannedVersion < staleBefore) return true;
    for (const Change& c : recentChanges) {
        if (c.version <= plannedVersion) continue;
        for (size_t i = 1; i < corners.size(); ++i) {
            // A leg is tested by its bounding box, so a diagonal one may report a change it merely
            // passes. That costs an extra re-plan but misses nothing on the leg.
            const Vector2 lo{std::min(corners[i - 1].x, corners[i].x), std::min(corners[i - 1].y, corners[i].y)};
            const Vector2 hi{std::max(corners[i - 1].x, corners[i].x), std::max(corners[i - 1].y, corners[i].y)};
            if (Overlaps(lo, hi, c.min, c.max)) return true;
        }
    }
    return false;
}

// Callers must have checked that there is a mesh. The first search reaches 1 unit to either side;
// the result is 0 when the second finds nothing either.
unsigned NavMesh2D::NearestPolygon(Vector2 p, float* nearest) const {
    const dtQueryFilter filter;
    const float center[3] = {p.x, 0.f, p.y};
    const float near[3] = {1.f, 1.f, 1.f};
    dtPolyRef ref = 0;
    query->findNearestPoly(center, near, &filter, &ref, nearest);
    if (ref) return ref;
    // Nothing close by: widen the search to the whole floor, seen from wherever `p` lies.
    const float everywhere[3] = {std::fabs(p.x - floorMin.x) + std::fabs(p.x - floorMax.x), 1.f,
                                 std::fabs(p.y - floorMin.y) + std::fabs(p.y - floorMax.y)};
    query->findNearestPoly(center, everywhere, &filter, &ref, nearest);
    return ref;
}

bool NavMesh2D::FindNearestPoint(Vector2 p, Vector2& nearest) const {
    if (!mesh) return false;
    float pos[3];
    if (!NearestPolygon(p, pos)) return false;
    nearest = Plane(pos);
    return true;
}

NavPathStatus NavMesh2D::FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& corners) const {
    corners.clear();
    if (!mesh) return NavPathStatus::Invalid;
    float start[3], end[3];
    const dtPolyRef startRef = NearestPolygon(from, start);
    const dtPolyRef endRef = NearestPolygon(to, end);
    if (!startRef || !endRef) return NavPathStatus::Invalid;

    const dtQueryFilter filter;
    dtPolyRef polys[MaxPathPolygons];
    int polyCount = 0;
    if (dtStatusFailed(query->findPath(startRef, endRef, start, end, &filter, polys, &polyCount, MaxPathPolygons)) ||
        polyCount == 0)
        return NavPathStatus::Invalid;
    // The corridor stops short when the goal is cut off or the search hits its limits. Moving
    // `end` onto the last polygon reached keeps the corners inside the corridor and makes the
    // comparison at the end report Partial.
    if (polys[polyCount - 1] != endRef) query->closestPointOnPoly(polys[polyCount - 1], end, end, nullptr);

    float straight[MaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query->findStraightPath(start, end, polys, polyCount, straight, nullptr, nullptr, &cornerCount,
                                               MaxCorners)) ||
        cornerCount == 0)
        return NavPathStatus::Invalid;

    corners.push_back(from);
    // A start off the mesh first steps onto it, so the first leg does not cut through a blocked corner.
    if (Vector2::Distance(from, Plane(start)) > SnapTolerance) corners.push_back(Plane(start));
    // Detour's first corner is `start` itself, which is already covered above.
    for (int i = 1; i < cornerCount; ++i) corners.push_back(Plane(&straight[i * 3]));
    // Keeps at least two corners, so that the path has a leg even when it starts at its goal.
    if (corners.size() == 1) corners.push_back(Plane(end));
    return Vector2::Distance(Plane(end), to) > SnapTolerance ? NavPathStatus::Partial : NavPathStatus::Complete;
}

int NavMesh2D::PolygonCount() const {
    if (!mesh) return 0;
    int count = 0;
    // The const reference selects Detour's public getTile; the loop runs over tile slots, and an
    // unused one has no header.
    const dtNavMesh& m = *mesh;
    for (int i = 0; i < m.getMaxTiles(); ++i) {
        const dtMeshTile* tile = m.getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}
