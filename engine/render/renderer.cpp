#include "engine/render/renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/debug.hpp"

namespace {
// Never destroyed: textures held in other static objects ask it during program exit.
std::set<std::uint64_t>& AliveIds() {
    static auto* ids = new std::set<std::uint64_t>;
    return *ids;
}
std::uint64_t NextSerial() {
    static std::uint64_t n = 0;
    return ++n;
}

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

void SetTint(SDL_Texture* tex, Color tint) {
    SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
}

SDL_Vertex Vertex(Vector2 p, Color c, Vector2 uv = {}) { return {{p.x, p.y}, ToSdl(c), {uv.x, uv.y}}; }

// Point where a ray from the centre of the unit box at screen angle `deg` (clockwise from +x) leaves it.
Vector2 BoxEdgePoint(float deg) {
    float a = deg * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * t, 0.5f + d.y * t};
}
}  // namespace

bool Renderer::IsAlive(std::uint64_t id) { return AliveIds().count(id) > 0; }

bool Renderer::Init(const char* kind) {
    if (!sdl) {
        Debug::LogError(std::string("Cannot create the ") + kind + " renderer: " + SDL_GetError());
        return false;
    }
    serial = NextSerial();
    AliveIds().insert(serial);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    texts = std::make_unique<TextCache>(sdl);
    IMG_Init(IMG_INIT_PNG);
    return true;
}

std::unique_ptr<Renderer> Renderer::OpenWindow(const std::string& title, int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("Cannot start video: ") + SDL_GetError());
        return nullptr;
    }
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

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                SDL_PIXELFORMAT_ARGB8888);
    if (!r->surface) {
        Debug::LogError(std::string("Cannot create the off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    r->sdl = SDL_CreateSoftwareRenderer(r->surface);
    if (!r->Init("off-screen")) return nullptr;
    return r;
}

Renderer::~Renderer() {
    AliveIds().erase(serial);
    texts.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    if (win) SDL_DestroyWindow(win);
    if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Renderer::width() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(sdl, &w, &h);
    if (w == 0) SDL_GetRendererOutputSize(sdl, &w, &h);
    return w;
}

int Renderer::height() const {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(sdl, &w, &h);
    if (h == 0) SDL_GetRendererOutputSize(sdl, &w, &h);
    return h;
}

void Renderer::SetLogicalSize(int w, int h) { SDL_RenderSetLogicalSize(sdl, std::max(w, 0), std::max(h, 0)); }

Vector2 Renderer::WindowToDrawing(Vector2 p) const {
    float x = p.x, y = p.y;
    SDL_RenderWindowToLogical(sdl, static_cast<int>(p.x), static_cast<int>(p.y), &x, &y);
    return {x, y};
}

bool Renderer::isFullscreen() const {
    return win && (SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Renderer::SetFullscreen(bool on) {
    if (win) SDL_SetWindowFullscreen(win, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Renderer::HandleFullscreenKey(SDL_Keycode key, Uint16 modifiers) {
    bool toggle = key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT));
    if (toggle) SetFullscreen(!isFullscreen());
    return toggle;
}

void Renderer::Clear(Color color) {
    SDL_Color c = ToSdl(color);
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl);
    clips.clear();
    clippedAway = false;
}

void Renderer::Present() { SDL_RenderPresent(sdl); }

void Renderer::DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float angle, Vector2 pivot, bool flipX,
                          bool flipY) {
    if (clippedAway || !sprite.texture || dst.w <= 0 || dst.h <= 0 || tint.a <= 0) return;
    SDL_Texture* tex = sprite.texture->HandleFor(*this);
    if (!tex) return;
    SetTint(tex, tint);
    SDL_Rect src{int(sprite.rect.x), int(sprite.rect.y), int(sprite.rect.w), int(sprite.rect.h)};
    SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
    SDL_FPoint centre{pivot.x * dst.w, pivot.y * dst.h};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(sdl, tex, &src, &d, angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::DrawSpriteSliced(const Sprite& sprite, const Rect& dst, Color tint, float borderScale, float angle,
                                Vector2 pivot) {
    if (sprite.border.IsZero()) {
        DrawSprite(sprite, dst, tint, angle, pivot);
        return;
    }
    if (clippedAway || !sprite.texture || dst.w <= 0 || dst.h <= 0 || tint.a <= 0) return;
    SDL_Texture* tex = sprite.texture->HandleFor(*this);
    if (!tex) return;
    SetTint(tex, tint);
    const SpriteBorder& b = sprite.border;
    const Rect& s = sprite.rect;
    // Corners shrink together when the target is smaller than the two borders.
    float kx = std::min(1.f, dst.w / std::max((b.left + b.right) * borderScale, 1e-6f));
    float ky = std::min(1.f, dst.h / std::max((b.top + b.bottom) * borderScale, 1e-6f));
    float sx[4] = {s.x, s.x + b.left, s.xMax() - b.right, s.xMax()};
    float sy[4] = {s.y, s.y + b.top, s.yMax() - b.bottom, s.yMax()};
    float dx[4] = {dst.x, dst.x + b.left * borderScale * kx, dst.xMax() - b.right * borderScale * kx, dst.xMax()};
    float dy[4] = {dst.y, dst.y + b.top * borderScale * ky, dst.yMax() - b.bottom * borderScale * ky, dst.yMax()};
    // Unturned slices meet on whole pixels: the software renderer of headless screenshots rounds
    // each slice's edges on its own, which left a pixel-wide seam between neighbours.
    if (angle == 0)
        for (int k = 0; k < 4; ++k) {
            dx[k] = std::round(dx[k]);
            dy[k] = std::round(dy[k]);
        }
    Vector2 pivotAbs{dst.x + pivot.x * dst.w, dst.y + pivot.y * dst.h};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (sx[i + 1] <= sx[i] || sy[j + 1] <= sy[j] || dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
            SDL_Rect src{int(sx[i]), int(sy[j]), int(sx[i + 1] - sx[i]), int(sy[j + 1] - sy[j])};
            SDL_FRect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            SDL_FPoint centre{pivotAbs.x - d.x, pivotAbs.y - d.y};
            SDL_RenderCopyExF(sdl, tex, &src, &d, angle, &centre, SDL_FLIP_NONE);
        }
    }
}

void Renderer::DrawSpriteFilled(const Sprite& sprite, const Rect& dst, Color tint, FillMethod method,
                                FillOrigin origin, float amount, bool clockwise) {
    amount = Mathf::Clamp01(amount);
    if (clippedAway || !sprite.texture || amount <= 0 || dst.w <= 0 || dst.h <= 0 || tint.a <= 0) return;
    if (amount >= 1) {
        DrawSprite(sprite, dst, tint);
        return;
    }
    const Rect& s = sprite.rect;
    if (method != FillMethod::Radial360) {
        // A straight fill is the sprite cropped from one side.
        Rect src = s, out = dst;
        if (method == FillMethod::Horizontal) {
            src.w *= amount;
            out.w *= amount;
            if (origin == FillOrigin::Right) {
                src.x = s.xMax() - src.w;
                out.x = dst.xMax() - out.w;
            }
        } else {
            src.h *= amount;
            out.h *= amount;
            if (origin != FillOrigin::Top) {
                src.y = s.yMax() - src.h;
                out.y = dst.yMax() - out.h;
            }
        }
        Vector2 corners[4] = {{out.x, out.y}, {out.xMax(), out.y}, {out.xMax(), out.yMax()}, {out.x, out.yMax()}};
        DrawQuad(*sprite.texture, src, corners, tint);
        return;
    }
    // A radial fill is a fan from the centre over the swept wedge, through the box corners it passes;
    // corners sit at 45 + 90 n degrees.
    float start = origin == FillOrigin::Right ? 0.f : origin == FillOrigin::Bottom ? 90.f
                : origin == FillOrigin::Left  ? 180.f : 270.f;
    float end = start + 360.f * amount * (clockwise ? 1.f : -1.f);
    std::vector<Vector2> unit{{0.5f, 0.5f}, BoxEdgePoint(start)};
    if (clockwise) {
        for (float c = std::floor((start - 45.f) / 90.f + 1) * 90.f + 45.f; c < end; c += 90.f)
            unit.push_back(BoxEdgePoint(c));
    } else {
        for (float c = std::ceil((start - 45.f) / 90.f - 1) * 90.f + 45.f; c > end; c -= 90.f)
            unit.push_back(BoxEdgePoint(c));
    }
    unit.push_back(BoxEdgePoint(end));
    Texture& texture = *sprite.texture;
    SDL_Texture* tex = texture.HandleFor(*this);
    if (!tex) return;
    auto toVertex = [&](Vector2 n) {
        Vector2 p{dst.x + n.x * dst.w, dst.y + n.y * dst.h};
        Vector2 uv{(s.x + n.x * s.w) / texture.width(), (s.y + n.y * s.h) / texture.height()};
        return Vertex(p, tint, uv);
    };
    std::vector<SDL_Vertex> verts;
    for (size_t i = 1; i + 1 < unit.size(); ++i) {
        verts.push_back(toVertex(unit[0]));
        verts.push_back(toVertex(unit[i]));
        verts.push_back(toVertex(unit[i + 1]));
    }
    DrawGeometry(tex, verts);
}

void Renderer::DrawQuad(Texture& texture, const Rect& src, const Vector2 corners[4], Color tint) {
    if (clippedAway || tint.a <= 0 || texture.width() <= 0) return;
    SDL_Texture* tex = texture.HandleFor(*this);
    if (!tex) return;
    float tw = float(texture.width()), th = float(texture.height());
    Vector2 uv[4] = {{src.x / tw, src.y / th}, {src.xMax() / tw, src.y / th}, {src.xMax() / tw, src.yMax() / th},
                     {src.x / tw, src.yMax() / th}};
    std::vector<SDL_Vertex> v{Vertex(corners[0], tint, uv[0]), Vertex(corners[1], tint, uv[1]),
                              Vertex(corners[2], tint, uv[2]), Vertex(corners[0], tint, uv[0]),
                              Vertex(corners[2], tint, uv[2]), Vertex(corners[3], tint, uv[3])};
    DrawGeometry(tex, v);
}

void Renderer::FillRect(const Rect& r, Color color) {
    if (clippedAway || r.empty() || color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    SDL_FRect fr{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(sdl, &fr);
}

void Renderer::DrawRect(const Rect& r, Color color, float t) {
    t = std::min({t, r.w * 0.5f, r.h * 0.5f});
    if (t <= 0) return;
    FillRect({r.x, r.y, r.w, t}, color);
    FillRect({r.x, r.yMax() - t, r.w, t}, color);
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, color);
    FillRect({r.xMax() - t, r.y + t, t, r.h - 2 * t}, color);
}

void Renderer::FillPolygon(const std::vector<Vector2>& points, Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    std::vector<SDL_Vertex> verts;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        verts.push_back(Vertex(points[0], color));
        verts.push_back(Vertex(points[i], color));
        verts.push_back(Vertex(points[i + 1], color));
    }
    DrawGeometry(nullptr, verts);
}

Texture& Renderer::LineTexture() {
    if (!lineTexture) {
        // Across the line (down the texture) alpha rises over the outer texels: soft edges when filtered.
        constexpr int H = 16;
        std::vector<std::uint8_t> px(4 * H * 4, 255);
        for (int y = 0; y < H; ++y) {
            float edge = std::min(y + 0.5f, H - y - 0.5f);
            auto a = static_cast<std::uint8_t>(std::lround(std::clamp(edge / 1.5f, 0.f, 1.f) * 255));
            for (int x = 0; x < 4; ++x) px[(y * 4 + x) * 4 + 3] = a;
        }
        lineTexture = std::make_unique<Texture>(4, H, std::move(px));
    }
    return *lineTexture;
}

void Renderer::DrawLine(Vector2 a, Vector2 b, float width, Color color) { DrawLine(a, b, width, width, color, color); }

void Renderer::DrawLine(Vector2 a, Vector2 b, float wa, float wb, Color ca, Color cb, const Sprite* sprite) {
    if (clippedAway || (wa <= 0 && wb <= 0) || (ca.a <= 0 && cb.a <= 0)) return;
    Vector2 dir = (b - a).normalized();
    if (dir == Vector2::zero()) return;
    // Lines thinner than a pixel are drawn one pixel wide and fainter, so they never vanish between pixels.
    Vector2 n{-dir.y, dir.x};
    Vector2 na = n * (std::max(wa, 1.f) * 0.5f), nb = n * (std::max(wb, 1.f) * 0.5f);
    float faint = std::min(std::max(wa, wb), 1.f);
    Color cA{ca.r, ca.g, ca.b, ca.a * faint}, cB{cb.r, cb.g, cb.b, cb.a * faint};
    Texture* texture = sprite && sprite->texture ? sprite->texture.get() : &LineTexture();
    Rect src = sprite && sprite->texture ? sprite->rect : Rect(0, 0, float(texture->width()), float(texture->height()));
    float tw = float(texture->width()), th = float(texture->height());
    float u0 = src.x / tw, u1 = src.xMax() / tw, v0 = src.y / th, v1 = src.yMax() / th;
    SDL_Texture* tex = texture->HandleFor(*this);
    if (!tex) return;
    std::vector<SDL_Vertex> v{Vertex(a - na, cA, {u0, v0}), Vertex(b - nb, cB, {u1, v0}),
                              Vertex(b + nb, cB, {u1, v1}), Vertex(a - na, cA, {u0, v0}),
                              Vertex(b + nb, cB, {u1, v1}), Vertex(a + na, cA, {u0, v1})};
    DrawGeometry(tex, v);
}

void Renderer::DrawGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& verts) {
    if (clippedAway || verts.empty()) return;
    if (tex) {
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
    SDL_RenderGeometry(sdl, tex, verts.data(), static_cast<int>(verts.size()), nullptr, 0);
}

std::vector<std::string> Renderer::LayoutLines(const std::string& text, const TextStyle& style, float wrapWidth) {
    int size = std::max(1, int(std::lround(style.size)));
    std::vector<std::string> lines;
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string para = text.substr(begin, end - begin);
        if (!style.wrap || wrapWidth <= 0 || texts->LineWidth(para, size, style.bold) <= wrapWidth) {
            lines.push_back(para);
        } else {
            std::string line;
            size_t pos = 0;
            while (pos < para.size()) {
                size_t space = para.find(' ', pos);
                if (space == std::string::npos) space = para.size();
                std::string word = para.substr(pos, space - pos);
                std::string trial = line.empty() ? word : line + " " + word;
                if (!line.empty() && texts->LineWidth(trial, size, style.bold) > wrapWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = trial;
                }
                pos = space + 1;
            }
            lines.push_back(line);
        }
        begin = end + 1;
    }
    return lines;
}

Vector2 Renderer::MeasureText(const std::string& text, const TextStyle& style, float wrapWidth) {
    if (text.empty()) return {};
    int size = std::max(1, int(std::lround(style.size)));
    float w = 0;
    auto lines = LayoutLines(text, style, wrapWidth);
    for (const auto& l : lines) w = std::max(w, float(texts->LineWidth(l, size, style.bold)));
    float lineH = texts->LineHeight(size, style.bold) * style.lineSpacing;
    return {w, lineH * lines.size()};
}

void Renderer::DrawText(const std::string& text, const Rect& box, const TextStyle& style) {
    if (clippedAway || text.empty() || style.color.a <= 0) return;
    int size = std::max(1, int(std::lround(style.size)));
    auto lines = LayoutLines(text, style, box.w);
    float lineH = texts->LineHeight(size, style.bold) * style.lineSpacing;
    float total = lineH * lines.size();
    float y = style.vertical == TextAlign::Start ? box.y
            : style.vertical == TextAlign::End   ? box.yMax() - total
                                                 : box.y + (box.h - total) * 0.5f;
    for (const auto& line : lines) {
        const TextCache::Entry& e = texts->Line(line, size, style.bold);
        if (e.texture) {
            float x = style.horizontal == TextAlign::Start ? box.x
                    : style.horizontal == TextAlign::End   ? box.xMax() - e.width
                                                           : box.x + (box.w - e.width) * 0.5f;
            SetTint(e.texture, style.color);
            // Whole pixels keep glyphs crisp.
            SDL_FRect d{std::round(x), std::round(y + (lineH - e.height) * 0.5f), float(e.width), float(e.height)};
            SDL_RenderCopyF(sdl, e.texture, nullptr, &d);
        }
        y += lineH;
    }
}

void Renderer::ApplyClip() {
    if (clips.empty()) {
        clippedAway = false;
        SDL_RenderSetClipRect(sdl, nullptr);
        return;
    }
    const SDL_Rect& c = clips.back();
    clippedAway = c.w <= 0 || c.h <= 0;
    if (!clippedAway) SDL_RenderSetClipRect(sdl, &c);
}

void Renderer::PushClip(const Rect& r) {
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.xMax())), y1 = int(std::ceil(r.yMax()));
    SDL_Rect c{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips.empty()) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&clips.back(), &c, &out)) out = {c.x, c.y, 0, 0};
        c = out;
    }
    clips.push_back(c);
    ApplyClip();
}

void Renderer::PopClip() {
    if (!clips.empty()) clips.pop_back();
    ApplyClip();
}

Color Renderer::ReadPixel(int x, int y) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl, &ow, &oh);
    if (x < 0 || y < 0 || x >= ow || y >= oh) return Color::clear();
    Uint32 px = 0;
    SDL_Rect r{x, y, 1, 1};
    if (SDL_RenderReadPixels(sdl, &r, SDL_PIXELFORMAT_ARGB8888, &px, 4) != 0) return Color::clear();
    return {((px >> 16) & 255) / 255.f, ((px >> 8) & 255) / 255.f, (px & 255) / 255.f, ((px >> 24) & 255) / 255.f};
}

bool Renderer::SavePng(const std::string& path) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl, &ow, &oh);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = shot && SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The frame is opaque on screen; keep it so in the file even where nothing was drawn.
        for (int y = 0; y < oh; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
            for (int x = 0; x < ow; ++x) row[x] |= 0xFF000000u;
        }
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) Debug::LogError("Cannot save screenshot " + path + ": " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}
