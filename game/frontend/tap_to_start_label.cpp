/*
 * Sets the font size from the label's world scale after each frame's updates: a fullSize of 40 at
 * scale 0.5 gives 20.
 */
#include "game/frontend/tap_to_start_label.hpp"

#include <cmath>

#include "engine/ui/text.hpp"

void TapToStartLabel::Start() {
    if (Text* text = GetComponent<Text>(); text && fullSize == 0) fullSize = text->fontSize;
}

void TapToStartLabel::LateUpdate() {
    if (Text* text = GetComponent<Text>())
        text->fontSize = static_cast<int>(std::lround(fullSize * transform()->lossyScale().y));
}
