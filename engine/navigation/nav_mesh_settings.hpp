#pragma once
// How a navigation mesh is voxelised. The defaults keep a 1-unit corridor open for an agent of
// radius 0.3 (4 cells of walkable floor remain between its eroded edges).
struct NavMeshSettings {
    float cellSize = 0.1f;      // world units per voxel on the play plane
    float agentRadius = 0.3f;   // the walkable area keeps this far from every obstacle and the floor's edge
    int tileCells = 48;         // tile side in cells; an obstacle change rebuilds only the tiles it touches
    unsigned buildThreads = 4;  // tiles voxelised side by side (at most the machine's cores)
};
