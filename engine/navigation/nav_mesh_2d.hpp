#pragma once
// A navigation mesh over the play plane: a walkable floor rectangle minus blocking shapes, eroded by
// the agent radius, with path queries that answer in plane coordinates. Temporary obstacles can be
// added, moved and removed; only the tiles they touch are rebuilt, at the next Update().
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/navigation/nav_mesh_settings.hpp"
#include "engine/navigation/nav_shape.hpp"

class dtNavMesh;
class dtNavMeshQuery;
class NavTileBuilder;

enum class NavPathStatus { Invalid, Partial, Complete };

class NavMesh2D {
public:
    explicit NavMesh2D(NavMeshSettings settings = {});
    ~NavMesh2D();
    NavMesh2D(const NavMesh2D&) = delete;
    NavMesh2D& operator=(const NavMesh2D&) = delete;

    // Replaces the whole mesh, applying the temporary obstacles too; false (and no mesh) when the
    // floor is empty or the build fails.
    bool Build(Vector2 floorMin, Vector2 floorMax, std::vector<NavShape> obstacles);
    // Replaces the settings; they take effect at the next Build.
    void SetSettings(const NavMeshSettings& s) { settings = s; }
    const NavMeshSettings& Settings() const { return settings; }
    // Drops the mesh; the temporary obstacles stay and apply to the next Build.
    void Clear();
    bool IsBuilt() const { return mesh != nullptr; }

    // Temporary obstacles: each blocks from the next Update() (or Build) until it is removed.
    int AddObstacle(const NavShape& shape);
    void MoveObstacle(int id, const NavShape& shape);
    void RemoveObstacle(int id);
    // Rebuilds the tiles that obstacle changes touched, using up to `buildThreads` threads; true when
    // the mesh changed.
    bool Update();
    // Goes up on every change of the mesh, so that path followers know when to re-plan.
    unsigned Version() const { return version; }
    // Whether a path planned at `plannedVersion` may run through something rebuilt since then
    // (always true after a full build).
    bool ChangedAlong(unsigned plannedVersion, const std::vector<Vector2>& corners) const;

    // The point of the mesh nearest to `p`, however far; false when there is no mesh.
    bool FindNearestPoint(Vector2 p, Vector2& nearest) const;
    // Corner points from `from` (the first corner, as given) to `to`, or to the reachable point nearest
    // to it (Partial) when `to` is off the mesh or cut off.
    NavPathStatus FindPath(Vector2 from, Vector2 to, std::vector<Vector2>& corners) const;
    // Number of polygons in the mesh.
    int PolygonCount() const;

private:
    using Tile = std::pair<int, int>;
    struct Change {
        unsigned version;
        Vector2 min, max;
    };

    // Replaces the given tiles with fresh builds from the current shapes.
    void BuildTiles(const std::vector<Tile>& tiles);
    void MarkTilesDirty(const NavShape& shape);
    unsigned NearestPolygon(Vector2 p, float* nearest) const;

    NavMeshSettings settings;
    Vector2 floorMin, floorMax;
    int tilesX = 0, tilesY = 0;
    int maxTilePolygons = 0;
    std::vector<NavShape> statics;
    std::map<int, NavShape> obstacles;
    int nextObstacleId = 1;
    std::set<Tile> dirtyTiles;
    unsigned version = 0;
    // Paths planned before this version are stale everywhere (a full build, or changes forgotten).
    unsigned staleBefore = 0;
    std::vector<Change> recentChanges;
    std::unique_ptr<NavTileBuilder> builder;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};
