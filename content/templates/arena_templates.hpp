#pragma once
// The arena's templates: the two arena bases, the wall piece and the enemy tanks (stored inactive,
// switched on by their stage), each under the path the level file names.

// Arena bases: a floor of 18 × 10 or 24 × 14 units centred on the origin, inside a border of walls,
// with the navigation-mesh builder on the child "Navmesh".
inline constexpr const char* SmallMapPath = "Maps/SmallMap";
inline constexpr const char* MediumMapPath = "Maps/MediumMap";

void RegisterArenaTemplates();
