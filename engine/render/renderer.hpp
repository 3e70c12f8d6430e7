#pragma once
// The surface a frame is drawn on, whatever shows it. A back end (SdlRenderer: a window or an
// off-screen software surface; NullRenderer: nothing at all) supplies a few primitives — textured
// copies, triangles, filled boxes, lines of text, clipping — and this class builds sprites,
// nine-slices, fills, lines and laid-out text from them, so every back end draws the same shapes.
// All coordinates are drawing pixels with the origin at the top-left and y growing down; angles are
// degrees clockwise on screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_style.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

class Renderer {
public:
    // What the drawing calls of the frames since the last ResetCounts asked of the back end.
    struct Counts {
        int copies = 0;           // textured rectangles (sprites, slices, text lines)
        int triangleBatches = 0;  // fills, lines, polygons
        int boxes = 0;            // plain filled rectangles
        int textureSwitches = 0;  // copies and batches whose texture differs from the one before
    };

    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Whether a renderer with this id still exists (textures use it to free their uploads safely).
    static bool IsAlive(std::uint64_t id);
    std::uint64_t id() const { return serial; }

    // False only for a back end that shows its frames live in a window.
    virtual bool isOffscreen() const = 0;
    // Size of the drawing area: the logical size if set, else the output in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Fixes the drawing size, letterboxed into the window; (0, 0) follows the window again.
    virtual void SetLogicalSize(int width, int height) = 0;
    // Maps a point in window coordinates (mouse events) to drawing pixels.
    virtual Vector2 WindowToDrawing(Vector2 windowPoint) const = 0;
    virtual bool isFullscreen() const = 0;
    virtual void SetFullscreen(bool on) = 0;

    // Starts a frame: clears to `color` and drops every clip.
    void Clear(Color color);
    // Shows the frame in the window; the off-screen surface keeps it for SavePng and ReadPixel.
    virtual void Present() = 0;

    // `sprite` stretched over `dst`, turned by `angle` about `pivot` (0..1 across dst from its top-left).
    void DrawSprite(const Sprite& sprite, const Rect& dst, Color tint = Color::white(), float angle = 0,
                    Vector2 pivot = {0.5f, 0.5f}, bool flipX = false, bool flipY = false);
    // Nine-slice drawing: the sprite's border corners keep their size (times `borderScale`), the edges
    // stretch one way and the middle both ways. Falls back to DrawSprite for a sprite without border.
    void DrawSpriteSliced(const Sprite& sprite, const Rect& dst, Color tint = Color::white(), float borderScale = 1,
                          float angle = 0, Vector2 pivot = {0.5f, 0.5f});
    // The part of the sprite that a fill `amount` in [0, 1] shows (health bars, cooldown rings).
    void DrawSpriteFilled(const Sprite& sprite, const Rect& dst, Color tint, FillMethod method, FillOrigin origin,
                          float amount, bool clockwise = true);
    // A textured quad through four corners (top-left, top-right, bottom-right, bottom-left of `src`).
    void DrawQuad(Texture& texture, const Rect& src, const Vector2 corners[4], Color tint);

    void FillRect(const Rect& r, Color color);
    // An outline drawn inside `r`.
    void DrawRect(const Rect& r, Color color, float thickness = 1);
    // A convex polygon, points in order.
    void FillPolygon(const std::vector<Vector2>& points, Color color);
    // A line with soft (anti-aliased) edges and butt ends.
    void DrawLine(Vector2 a, Vector2 b, float width, Color color);
    // With a sprite, its picture runs along the line (left to right) and across it (top to bottom).
    void DrawLine(Vector2 a, Vector2 b, float widthA, float widthB, Color colorA, Color colorB,
                  const Sprite* sprite = nullptr);

    // Size of the laid-out text; `wrapWidth` > 0 breaks lines there when style.wrap is set.
    Vector2 MeasureText(const std::string& text, const TextStyle& style, float wrapWidth = 0);
    // Text aligned inside `box`; lines split at '\n' (and at spaces if style.wrap). Not clipped to the box.
    void DrawText(const std::string& text, const Rect& box, const TextStyle& style);

    // Limits drawing to `r` intersected with the current clip until the matching PopClip.
    void PushClip(const Rect& r);
    void PopClip();

    // One pixel of the current frame (for tests and probes); transparent black outside the area or
    // where the back end keeps no picture.
    virtual Color ReadPixel(int x, int y) = 0;
    // Saves the current frame as PNG; false, logged, on failure (always for a back end without picture).
    virtual bool SavePng(const std::string& path) = 0;

    const Counts& counts() const { return tally; }
    void ResetCounts() { tally = {}; }

protected:
    struct Vertex {
        Vector2 position;
        Color color;
        Vector2 uv;  // 0..1 across the texture
    };
    // A clip in whole drawing pixels.
    struct ClipBox {
        int x = 0, y = 0, w = 0, h = 0;
    };

    Renderer();

    // The primitives of a back end. They are called only while something is left to draw (the clip
    // is not empty, the colour is not fully transparent).
    virtual void ClearTarget(Color color) = 0;
    // `src` of the texture (texture pixels) over `dst`, tinted, turned by `angle` about `centre`
    // (drawing pixels from dst's top-left).
    virtual void CopyTexture(Texture& texture, const Rect& src, const Rect& dst, Color tint, float angle,
                             Vector2 centre, bool flipX, bool flipY) = 0;
    // Triangles, three vertices each, textured when `texture` is given.
    virtual void DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices) = 0;
    virtual void FillBox(const Rect& r, Color color) = 0;
    // Limits drawing to `clip`; nullptr draws everywhere again.
    virtual void ApplyClip(const ClipBox* clip) = 0;
    // Font metrics in pixels for one line at `pixelSize`.
    virtual int TextLineWidth(const std::string& line, int pixelSize, bool bold) = 0;
    virtual int TextLineHeight(int pixelSize, bool bold) = 0;
    // One line of text, aligned horizontally inside `lineBox` and centred in its height.
    virtual void DrawTextLine(const std::string& line, int pixelSize, bool bold, Color color, const Rect& lineBox,
                              TextAlign horizontal) = 0;

private:
    std::vector<std::string> LayoutLines(const std::string& text, const TextStyle& style, float wrapWidth);
    void Copy(Texture& texture, const Rect& src, const Rect& dst, Color tint, float angle, Vector2 centre,
              bool flipX = false, bool flipY = false);
    void Triangles(Texture* texture, const std::vector<Vertex>& vertices);
    void NoteTexture(const Texture* texture);
    void UpdateClip();

    std::uint64_t serial = 0;
    std::vector<ClipBox> clips;
    bool clippedAway = false;
    Counts tally;
    const Texture* lastTexture = nullptr;
    std::unique_ptr<Texture> lineTexture;
};
