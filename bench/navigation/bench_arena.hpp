#pragma once
// The benchmark arena: 24 x 14 units with 80 seeded walls, crates and pillars, the size of the game's
// largest levels.
#include <random>
#include <vector>

#include "engine/navigation/nav_shape.hpp"

inline constexpr Vector2 BenchFloorMin{-12, -7};
inline constexpr Vector2 BenchFloorMax{12, 7};

inline std::vector<NavShape> BenchObstacles(unsigned seed = 7) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> jitter(-0.4f, 0.4f);
    std::uniform_int_distribution<int> kind(0, 3);
    std::vector<NavShape> shapes;
    // Ten columns of eight cells, one shape a cell, so corridors stay open between them.
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 8; ++j) {
            const Vector2 c{-10.8f + i * 2.4f + jitter(rng), -6.1f + j * 1.75f + jitter(rng) * 0.5f};
            switch (kind(rng)) {
                case 0: shapes.push_back(NavShape::Box(c, {0.8f, 0.8f})); break;
                case 1: shapes.push_back(NavShape::Box(c, {1.2f, 0.3f}, jitter(rng) * 100)); break;
                case 2: shapes.push_back(NavShape::Circle(c, 0.35f)); break;
                default: shapes.push_back(NavShape::Box(c, {0.3f, 0.9f})); break;
            }
        }
    }
    return shapes;
}
