/*
 * Turns a label's settings into a TextStyle for the renderer, skipping labels that would show
 * nothing.
 */
#include "engine/ui/text.hpp"

#include "engine/render/renderer.hpp"

void Text::DrawUI(Renderer& renderer, const UIDrawArgs& args) {
    Color c = EffectiveColor(args.alpha);
    if (text.empty() || c.a <= 0 || fontSize <= 0) return;
    int a = static_cast<int>(alignment);
    static constexpr TextAlign Along[3] = {TextAlign::Start, TextAlign::Center, TextAlign::End};
    TextStyle style;
    style.size = fontSize * args.scaleFactor;
    style.bold = bold;
    style.color = c;
    // The anchors are numbered row by row: MiddleRight is 5, so 5 % 3 = 2 gives End across and 5 /
    // 3 = 1 gives Center down.
    style.horizontal = Along[a % 3];
    style.vertical = Along[a / 3];
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    renderer.DrawText(text, args.rect, style);
}
