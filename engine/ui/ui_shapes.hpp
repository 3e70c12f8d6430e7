#pragma once
// Plain shapes the on-screen controls draw when they have no sprite.
#include "engine/core/math.hpp"

class Renderer;

namespace UIShapes {
// A filled disc as a 40-sided polygon.
void FillCircle(Renderer& renderer, Vector2 centre, float radius, Color color);
}  // namespace UIShapes
