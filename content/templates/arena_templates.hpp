#pragma once
// The arena's templates: the two arena bases, the wall piece and the enemy tanks (stored inactive,
// switched on by their stage), each under the path the level file names.

// Arena bases: a floor of 18 × 10 or 24 × 14 units centred on the origin, inside a border of walls,
// with the navigation-mesh builder on the child "Navmesh".
inline constexpr const char* SmallMapPath = "Maps/SmallMap";
inline constexpr const char* MediumMapPath = "Maps/MediumMap";

class GameObject;
struct Vector2;

void RegisterArenaTemplates();

// Makes `wall` a solid wall of `size` units (tag "Wall", on the wall layer, drawn as a wall).
GameObject* MakeWall(GameObject* wall, Vector2 size);
// Gives `map` what an arena base holds: a floor of `floor` units centred on it, the "Border" walls
// round it and the "Navmesh" builder over it.
void FillArenaBase(GameObject* map, Vector2 floor);
