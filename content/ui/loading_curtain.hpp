#pragma once
// The loading screen as an editor would lay it out: a canvas above everything with two steel
// panels that meet in the middle when closed, the toast and the offline block panel.
#include "engine/core/core.hpp"

// Creates the loading screen once and marks it to survive scene changes; later calls hand back the
// live one. Call after the content is registered (it reads the sprite library) and before the first
// scene change that should show the curtain.
GameObject* CreateLoadingCurtain();
