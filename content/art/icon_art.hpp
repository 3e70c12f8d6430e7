#pragma once
// White interface icons on a clear 96-pixel square, to sit on buttons: "icon_pause",
// "icon_sound_on", "icon_sound_off", "icon_speed_x1", "icon_speed_x2", "icon_lock", "icon_home",
// "icon_replay", "icon_next", "icon_play".
#include <functional>

#include "engine/render/shape.hpp"

class IconArt {
public:
    static void Register();
    // Adds the icon `name`: `shape` in white with a soft shadow under it.
    static void Add(const char* name, std::function<Shape()> shape);
};
