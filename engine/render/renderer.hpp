#pragma once
// The drawing surface: an SDL2 window or an off-screen software surface, with the same drawing calls
// for both. All coordinates are drawing pixels with the origin at the top-left and y growing down;
// angles are degrees clockwise on screen. With a logical size set, drawing pixels are logical ones and
// SDL letterboxes them into the window.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_style.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/text_cache.hpp"
#include "engine/render/texture.hpp"

class Renderer {
public:
    // A resizable window with an accelerated renderer (software if none); nullptr, logged, on failure.
    static std::unique_ptr<Renderer> OpenWindow(const std::string& title, int width, int height);
    // An off-screen software surface for headless runs; nullptr, logged, on failure.
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Whether a renderer with this id still exists (textures use it to free their uploads safely).
    static bool IsAlive(std::uint64_t id);

    std::uint64_t id() const { return serial; }
    SDL_Renderer* handle() const { return sdl; }
    SDL_Window* window() const { return win; }
    bool isOffscreen() const { return surface != nullptr; }
    // Size of the drawing area: the logical size if set, else the output in pixels.
    int width() const;
    int height() const;
    // Fixes the drawing size, letterboxed into the window; (0, 0) follows the window again.
    void SetLogicalSize(int width, int height);
    // Maps a point in window coordinates (mouse events) to drawing pixels.
    Vector2 WindowToDrawing(Vector2 windowPoint) const;

    bool isFullscreen() const;
    void SetFullscreen(bool on);
    // F11 or Alt+Enter toggles fullscreen; returns true when the key was one of those (the input
    // system calls this for every key press).
    bool HandleFullscreenKey(SDL_Keycode key, Uint16 modifiers);

    void Clear(Color color);
    // Shows the frame in the window; the off-screen surface keeps it for SavePng and ReadPixel.
    void Present();

    // `sprite` stretched over `dst`, turned by `angle` about `pivot` (0..1 across dst from its top-left).
    void DrawSprite(const Sprite& sprite, const Rect& dst, Color tint = Color::white(), float angle = 0,
                    Vector2 pivot = {0.5f, 0.5f}, bool flipX = false, bool flipY = false);
    // Nine-slice drawing: the sprite's border corners keep their size (times `borderScale`), the edges
    // stretch one way and the middle both ways. Falls back to DrawSprite for a sprite without border.
    void DrawSpriteSliced(const Sprite& sprite, const Rect& dst, Color tint = Color::white(),
                          float borderScale = 1, float angle = 0, Vector2 pivot = {0.5f, 0.5f});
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

    // One pixel of the current frame (for tests and probes); transparent black outside the area.
    Color ReadPixel(int x, int y);
    // Saves the current frame as PNG; false, logged, on failure.
    bool SavePng(const std::string& path);

    TextCache& text() { return *texts; }

private:
    Renderer() = default;
    bool Init(const char* kind);
    std::vector<std::string> LayoutLines(const std::string& text, const TextStyle& style, float wrapWidth);
    void ApplyClip();
    void DrawGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& verts);
    Texture& LineTexture();

    std::uint64_t serial = 0;
    SDL_Window* win = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<Texture> lineTexture;
    std::vector<SDL_Rect> clips;
    bool clippedAway = false;
    bool videoInit = false;
};
