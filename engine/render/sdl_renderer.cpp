/*
 * Turns the base class's primitives into SDL2 calls on one SDL_Renderer, which targets either a
 * window or a software surface. A factory creates the target, then the renderer, then runs Init,
 * which adds the text cache; drawing may start only after that, because the drawing methods use
 * both without a check. Textures reach SDL through Handle, which uploads the pixels on first use
 * and leaves the result with the Texture under this renderer's id. Tints and the draw colour are
 * state that SDL keeps between calls, so each drawing method sets what it needs before it draws.
 */
#include "engine/render/sdl_renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/debug.hpp"

namespace {
SDL_Color ToSdl(Color c) {
    // Clamping comes first because a value outside 0..1 would not fit the byte: 1.2 becomes 255,
    // and 0.5 gives 127.5, rounded to 128.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// SDL keeps the tint on the texture until it is changed, so this has to run before each copy or
// the previous copy's tint would carry over.
void SetTint(SDL_Texture* tex, Color tint) {
    SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
}

// SDL's software back end cuts a copy's position and its size to whole pixels each on its own, so
// tiles laid edge to edge at fractional pixels (any camera scale that is not a whole number) left a
// pixel-wide seam wherever the two fractions added up to more than one. Unturned copies therefore go
// out with their edges rounded to whole pixels: an edge two neighbours share rounds the same way for
// both, and every back end shows the same picture.
SDL_FRect OnWholePixels(const Rect& r) {
    float x = std::round(r.x), y = std::round(r.y);
    // The size is the difference of the rounded edges, not the rounded size. A tile at x 10.4 and
    // 5.3 wide ends at 15.7, so it covers 10 to 16, and the neighbour that begins at 15.7 starts
    // at 16 as well.
    return {x, y, std::round(r.xMax()) - x, std::round(r.yMax()) - y};
}

// A texture's copy in one SDL renderer; freed with the texture unless the renderer went first
// (destroying the renderer frees its textures).
class SdlUpload final : public TextureUpload {
public:
    SdlUpload(SDL_Texture* texture, std::uint64_t rendererId) : handle(texture), owner(rendererId) {}
    ~SdlUpload() override {
        if (Renderer::IsAlive(owner)) SDL_DestroyTexture(handle);
    }
    SDL_Texture* handle;
    // An id instead of a pointer, so that it can still be looked up after the renderer is gone.
    std::uint64_t owner;
};
}  // namespace

// The common last step of both factories. It accepts a null `sdl`, so they leave the check of
// renderer creation to it; `kind` only words the log message.
bool SdlRenderer::Init(const char* kind) {
    if (!sdl) {
        Debug::LogError(std::string("Cannot create the ") + kind + " renderer: " + SDL_GetError());
        return false;
    }
    // This mode governs FillBox; with SDL's default the alpha of a filled box would be ignored.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    texts = std::make_unique<TextCache>(sdl);
    IMG_Init(IMG_INIT_PNG);
    return true;
}

std::unique_ptr<SdlRenderer> SdlRenderer::OpenWindow(const std::string& title, int width, int height) {
    // The half-built object is already owned here, so every early return runs the destructor,
    // which frees just the parts that exist by then.
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("Cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    // Set only after the start succeeded, so the destructor's quit pairs with it; SDL counts the
    // starts of a subsystem.
    r->videoInit = true;
    r->win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE);
    if (!r->win) {
        Debug::LogError(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    r->sdl = SDL_CreateRenderer(r->win, -1, SDL_RENDERER_ACCELERATED);
    if (!r->sdl) r->sdl = SDL_CreateRenderer(r->win, -1, SDL_RENDERER_SOFTWARE);
    if (!r->Init("window")) return nullptr;
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    // Sizes of 0 or less become 1. The software renderer draws straight into this surface, which
    // must therefore outlive it.
    r->surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface) {
        Debug::LogError(std::string("Cannot create the off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    r->sdl = SDL_CreateSoftwareRenderer(r->surface);
    if (!r->Init("off-screen")) return nullptr;
    return r;
}

SdlRenderer::~SdlRenderer() {
    // The order matters: the text cache was built on the SDL renderer, and that renderer draws
    // into the surface or window, so each goes before what it depends on. Video stops last.
    texts.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    if (win) SDL_DestroyWindow(win);
    if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// There are three cases: an upload is kept and is returned; an empty entry is kept, which marks an
// earlier failure or a texture without area, and nothing is retried; or there is no entry yet and
// the pixels are uploaded now. Keeping the empty entry means a failing texture is logged once, not
// at every draw.
SDL_Texture* SdlRenderer::Handle(Texture& texture) {
    if (auto* kept = static_cast<SdlUpload*>(texture.UploadFor(id()))) return kept->handle;
    if (texture.HasUploadFor(id())) return nullptr;
    SDL_Texture* tex = nullptr;
    int w = texture.width(), h = texture.height();
    if (w > 0 && h > 0) {
        tex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (tex) {
            // The last argument is the length of a row in bytes, four per pixel: 256 for a texture
            // 64 wide.
            SDL_UpdateTexture(tex, nullptr, texture.rgba().data(), w * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        } else {
            Debug::LogError(std::string("Texture upload failed: ") + SDL_GetError());
        }
    }
    texture.KeepUpload(id(), tex ? std::make_unique<SdlUpload>(tex, id()) : nullptr);
    return tex;
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(sdl, &w, &h);
    if (w == 0) SDL_GetRendererOutputSize(sdl, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(sdl, &w, &h);
    if (h == 0) SDL_GetRendererOutputSize(sdl, &w, &h);
    return h;
}

// Negative sizes count as 0, and SDL turns logical scaling off for a zero size.
void SdlRenderer::SetLogicalSize(int w, int h) { SDL_RenderSetLogicalSize(sdl, std::max(w, 0), std::max(h, 0)); }

Vector2 SdlRenderer::WindowToDrawing(Vector2 p) const {
    float x = p.x, y = p.y;
    SDL_RenderWindowToLogical(sdl, static_cast<int>(p.x), static_cast<int>(p.y), &x, &y);
    return {x, y};
}

// The desktop flag contains SDL's plain fullscreen bit, so either fullscreen mode counts. Without
// a window the answer is false.
bool SdlRenderer::isFullscreen() const { return win && (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlRenderer::SetFullscreen(bool on) {
    // The early return also protects `windowed`: a second request for fullscreen would otherwise
    // overwrite the remembered place with the display's.
    if (!win || on == isFullscreen()) return;
    if (!on) {
        // Fullscreen ends first, so that the size and place apply to the ordinary window. They
        // must be restored by hand because entering fullscreen resized that window to the display.
        SDL_SetWindowFullscreen(win, 0);
        SDL_SetWindowSize(win, windowed.w, windowed.h);
        SDL_SetWindowPosition(win, windowed.x, windowed.y);
        return;
    }
    SDL_GetWindowPosition(win, &windowed.x, &windowed.y);
    SDL_GetWindowSize(win, &windowed.w, &windowed.h);
    // Without a window manager nobody answers the fullscreen request, yet SDL goes on drawing for
    // the display's size: the picture came out shifted, the HUD off screen. So the window is first
    // made the display's size and place by itself; a window manager then just takes it over.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(win), &display) == 0) {
        SDL_SetWindowPosition(win, display.x, display.y);
        SDL_SetWindowSize(win, display.w, display.h);
    }
    SDL_SetWindowFullscreen(win, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlRenderer::HandleFullscreenKey(SDL_Keycode key, Uint16 modifiers) {
    // KMOD_ALT covers both Alt keys. The key counts as handled even off-screen, where
    // SetFullscreen does nothing.
    bool toggle = key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT));
    if (toggle) SetFullscreen(!isFullscreen());
    return toggle;
}

void SdlRenderer::ClearTarget(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl);
}

void SdlRenderer::Present() { SDL_RenderPresent(sdl); }

void SdlRenderer::CopyTexture(Texture& texture, const Rect& src, const Rect& dst, Color tint, float angle,
                              Vector2 centre, bool flipX, bool flipY) {
    SDL_Texture* tex = Handle(texture);
    if (!tex) return;
    SetTint(tex, tint);
    SDL_Rect s{int(src.x), int(src.y), int(src.w), int(src.h)};
    // A turned copy keeps its fractions, since its edges no longer run along pixel rows. The test
    // is exact, so an angle of 360 takes this path too.
    SDL_FRect d = angle == 0 ? OnWholePixels(dst) : SDL_FRect{dst.x, dst.y, dst.w, dst.h};
    SDL_FPoint c{centre.x, centre.y};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(sdl, tex, &s, &d, angle, &c, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::DrawTriangles(Texture* texture, const std::vector<Vertex>& vertices) {
    SDL_Texture* tex = texture ? Handle(*texture) : nullptr;
    // A null handle would mean plain coloured triangles to SDL, so after a failed upload the batch
    // is dropped instead of drawn as solid shapes.
    if (texture && !tex) return;
    if (tex) {
        // The vertex colours carry the whole tint, so the texture goes back to neutral whatever an
        // earlier copy left on it.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    // Clearing keeps the allocated memory, so later batches can reuse it.
    vertexBuffer.clear();
    for (const Vertex& v : vertices)
        vertexBuffer.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    SDL_RenderGeometry(sdl, tex, vertexBuffer.data(), static_cast<int>(vertexBuffer.size()), nullptr, 0);
}

void SdlRenderer::FillBox(const Rect& r, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    SDL_FRect fr{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(sdl, &fr);
}

void SdlRenderer::ApplyClip(const ClipBox* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    SDL_Rect c{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(sdl, &c);
}

int SdlRenderer::TextLineWidth(const std::string& line, int pixelSize, bool bold) {
    return texts->LineWidth(line, pixelSize, bold);
}

int SdlRenderer::TextLineHeight(int pixelSize, bool bold) { return texts->LineHeight(pixelSize, bold); }

void SdlRenderer::DrawTextLine(const std::string& line, int pixelSize, bool bold, Color color, const Rect& box,
                               TextAlign horizontal) {
    const TextCache::Entry& e = texts->Line(line, pixelSize, bold);
    if (!e.texture) return;
    float x = horizontal == TextAlign::Start ? box.x
              : horizontal == TextAlign::End ? box.xMax() - e.width
                                             : box.x + (box.w - e.width) * 0.5f;
    SetTint(e.texture, color);
    // Whole pixels keep glyphs crisp.
    SDL_FRect d{std::round(x), std::round(box.y + (box.h - e.height) * 0.5f), float(e.width), float(e.height)};
    SDL_RenderCopyF(sdl, e.texture, nullptr, &d);
}

Color SdlRenderer::ReadPixel(int x, int y) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl, &ow, &oh);
    if (x < 0 || y < 0 || x >= ow || y >= oh) return Color::clear();
    Uint32 px = 0;
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0) return Color::clear();
    // The format packs alpha in the highest byte, then red, green and blue: 0x80FF4000 reads as
    // red 1, green about 0.25, blue 0 and alpha about 0.5.
    return {((px >> 16) & 255) / 255.f, ((px >> 8) & 255) / 255.f, (px & 255) / 255.f, ((px >> 24) & 255) / 255.f};
}

bool SdlRenderer::SavePng(const std::string& path) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl, &ow, &oh);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
    // `ok` carries the result through the steps, so a failed allocation is never read into and
    // every failure ends at the one log line below.
    bool ok = shot && SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The frame is opaque on screen; keep it so in the file even where nothing was drawn.
        for (int y = 0; y < oh; ++y) {
            // Rows are stepped by the pitch in bytes, because a surface may pad its rows.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < ow; ++x) row[x] |= 0xFF000000u;
        }
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) Debug::LogError("Cannot save screenshot " + path + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}
