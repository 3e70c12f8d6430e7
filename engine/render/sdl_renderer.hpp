#pragma once
// The SDL2 back end: a resizable window with an accelerated renderer (software if none), or an
// off-screen software surface that headless runs save as PNG. With a logical size set, drawing pixels
// are logical ones and SDL letterboxes them into the window.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/render/text_cache.hpp"

class SdlRenderer final : public Renderer {
public:
    // nullptr, logged, on failure.
    static std::unique_ptr<SdlRenderer> OpenWindow(const std::string& title, int width, int height);
    // nullptr, logged, on failure.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    ~SdlRenderer() override;

    SDL_Renderer* handle() const { return sdl; }
    SDL_Window* window() const { return win; }
    // F11 or Alt+Enter toggles fullscreen; returns true when the key was one of those (the input
    // system calls this for every key press).
    bool HandleFullscreenKey(SDL_Keycode key, Uint16 modifiers);
    TextCache& text() { return *texts; }

    // An off-screen surface that plays the part of a window: the game behaves as if a player watched
    // it (a replay of a run played in the window, drawn with the window's text metrics).
    void StandInForWindow() { standsInForWindow = true; }

    bool isOffscreen() const override { return surface != nullptr && !standsInForWindow; }
    int width() const override;
    int height() const override;
    void SetLogicalSize(int width, int height) override;
    Vector2 WindowToDrawing(Vector2 windowPoint) const override;
    bool isFullscreen() const override;
    void SetFullscreen(bool on) override;
    void Present() override;
    Color ReadPixel(int x, int y) override;
    bool SavePng(const std::string& path) override;

protected:
    void ClearTarget(Color color) override;
    void CopyTexture(Texture& texture, const Rect& src, const Rect& dst, Color tint, float angle, Vector2 centre,
                     bool flipX, bool flipY) override;
    void DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices) override;
    void FillBox(const Rect& r, Color color) override;
    void ApplyClip(const ClipBox* clip) override;
    int TextLineWidth(const std::string& line, int pixelSize, bool bold) override;
    int TextLineHeight(int pixelSize, bool bold) override;
    void DrawTextLine(const std::string& line, int pixelSize, bool bold, Color color, const Rect& lineBox,
                      TextAlign horizontal) override;

private:
    SdlRenderer() = default;
    bool Init(const char* kind);
    // The texture's copy in this renderer, uploaded on first use; nullptr if the upload failed.
    SDL_Texture* Handle(Texture& texture);

    SDL_Window* win = nullptr;
    // The window's place and size before it went fullscreen.
    SDL_Rect windowed{};
    SDL_Surface* surface = nullptr;
    bool standsInForWindow = false;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<TextCache> texts;
    std::vector<SDL_Vertex> vertexBuffer;
    bool videoInit = false;
};
