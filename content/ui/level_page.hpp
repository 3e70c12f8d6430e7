#pragma once
// The template of one level picker page ("Prefabs/UI/LevelPage"): eight level slots in two rows of
// four, the current-level marker and the upgrade badge, set up by its ContentController.
#include "engine/core/math.hpp"

class CellView;

class LevelPage {
public:
    static constexpr const char* Path = "Prefabs/UI/LevelPage";
    // A page's size in canvas units; the picker's list shows one page at a time.
    static constexpr Vector2 Size{1400, 660};

    // The registered template's cell, made on first use in this engine.
    static CellView* Template();
};
