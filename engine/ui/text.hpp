#pragma once
// A text label in the DejaVu font, laid out inside its RectTransform. fontSize is in canvas units, so
// text scales with the canvas.
#include <string>

#include "engine/ui/graphic.hpp"

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break lines at spaces to fit the width
    float lineSpacing = 1.f;

    Text() = default;
    explicit Text(std::string t, int size = 14, Color c = Color::white()) : text(std::move(t)), fontSize(size) {
        color = c;
    }

    void DrawUI(Renderer& renderer, const UIDrawArgs& args) override;
};
