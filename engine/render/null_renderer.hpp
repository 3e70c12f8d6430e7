#pragma once
// The back end of headless runs that need no picture, and of tests of drawing code: it takes every
// drawing call and keeps nothing (no window, no SDL, no texture ever uploaded or painted), so the
// frame runs its whole drawing phase at almost no cost. The base class counts what was asked.
// Text is measured with fixed metrics: 0.55 of the size per byte across (0.6 bold), 1.2 of it per line.
#include "engine/render/renderer.hpp"

class NullRenderer final : public Renderer {
public:
    NullRenderer(int width, int height);

    bool isOffscreen() const override { return true; }
    int width() const override;
    int height() const override;
    void SetLogicalSize(int width, int height) override;
    Vector2 WindowToDrawing(Vector2 windowPoint) const override { return windowPoint; }
    bool isFullscreen() const override { return false; }
    void SetFullscreen(bool) override {}
    void Present() override {}
    Color ReadPixel(int, int) override { return Color::clear(); }
    // Always false, logged: there is no picture to save.
    bool SavePng(const std::string& path) override;

protected:
    void ClearTarget(Color) override {}
    void CopyTexture(Texture&, const Rect&, const Rect&, Color, float, Vector2, bool, bool) override {}
    void DrawTriangles(Texture*, const std::vector<Vertex>&) override {}
    void FillBox(const Rect&, Color) override {}
    void ApplyClip(const ClipBox*) override {}
    int TextLineWidth(const std::string& line, int pixelSize, bool bold) override;
    int TextLineHeight(int pixelSize, bool bold) override;
    void DrawTextLine(const std::string&, int, bool, Color, const Rect&, TextAlign) override {}

private:
    int outputWidth, outputHeight;
    int logicalWidth = 0, logicalHeight = 0;
};
