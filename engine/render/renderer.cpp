/*
 * Turns sprites, lines, shapes and text into a small set of calls that a back end implements, such
 * as CopyTexture, DrawTriangles and FillBox. The drawing methods work out the geometry, drop what
 * cannot be seen and go through Copy, Triangles or FillRect, which keep the tally; DrawText counts
 * its own lines. PushClip and PopClip maintain a stack of clips and the clippedAway flag, which
 * drawing methods test because the back end is not told of an empty clip. Clear resets this state,
 * so it belongs at the start of a frame.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace {
// Never destroyed: textures held in other static objects ask it during program exit.
std::set<std::uint64_t>& AliveIds() {
    static auto* ids = new std::set<std::uint64_t>;
    return *ids;
}
// Counts up from 1 without reusing a number, so the serial of a destroyed renderer cannot match a
// later one at the same address.
std::uint64_t NextSerial() {
    static std::uint64_t n = 0;
    return ++n;
}

// Point where a ray from the centre of the unit box at screen angle `deg` (clockwise from +x) leaves it.
Vector2 BoxEdgePoint(float deg) {
    float a = deg * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    // Stretches the direction until its longer axis reaches the side: 0 degrees gives (1, 0.5) and
    // 45 degrees the corner (1, 1).
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * t, 0.5f + d.y * t};
}
}  // namespace

Renderer::Renderer() : serial(NextSerial()) { AliveIds().insert(serial); }

Renderer::~Renderer() { AliveIds().erase(serial); }

// Takes a serial and not a pointer, so it can be asked after the renderer is gone.
bool Renderer::IsAlive(std::uint64_t id) { return AliveIds().count(id) > 0; }

void Renderer::Clear(Color color) {
    // Drops clips left from the last frame, so a push without its pop does not carry over, and
    // lifts the back end's clip before clearing.
    clips.clear();
    clippedAway = false;
    lastTexture = nullptr;
    ApplyClip(nullptr);
    ClearTarget(color);
}

// Counts changes, not uses: after Clear, drawing with A, A, B, A adds 3. Untextured triangles and
// text count as nullptr.
void Renderer::NoteTexture(const Texture* texture) {
    if (texture != lastTexture) ++tally.textureSwitches;
    lastTexture = texture;
}

void Renderer::Copy(Texture& texture, const Rect& src, const Rect& dst, Color tint, float angle, Vector2 centre,
                    bool flipX, bool flipY) {
    // There is no test for an empty clip here; DrawSprite and DrawSpriteSliced make it before they
    // call.
    ++tally.copies;
    NoteTexture(&texture);
    CopyTexture(texture, src, dst, tint, angle, centre, flipX, flipY);
}

void Renderer::Triangles(Texture* texture, const std::vector<Vertex>& vertices) {
    if (clippedAway || vertices.empty()) return;
    ++tally.triangleBatches;
    NoteTexture(texture);
    DrawTriangles(texture, vertices);
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& dst, Color tint, float angle, Vector2 pivot, bool flipX,
                          bool flipY) {
    if (clippedAway || !sprite.texture || dst.w <= 0 || dst.h <= 0 || tint.a <= 0) return;
    // The pivot is a share of dst and is passed on in pixels from its corner: (0.5, 0.5) of a 40
    // by 20 target becomes (20, 10).
    Copy(*sprite.texture, sprite.rect, dst, tint, angle, {pivot.x * dst.w, pivot.y * dst.h}, flipX, flipY);
}

void Renderer::DrawSpriteSliced(const Sprite& sprite, const Rect& dst, Color tint, float borderScale, float angle,
                                Vector2 pivot) {
    if (sprite.border.IsZero()) {
        DrawSprite(sprite, dst, tint, angle, pivot);
        return;
    }
    if (clippedAway || !sprite.texture || dst.w <= 0 || dst.h <= 0 || tint.a <= 0) return;
    const SpriteBorder& b = sprite.border;
    const Rect& s = sprite.rect;
    // Corners shrink together when the target is smaller than the two borders.
    float kx = std::min(1.f, dst.w / std::max((b.left + b.right) * borderScale, 1e-6f));
    // Borders of 10 and 10 at scale 1 in a target 10 high give ky = 0.5, so the corners take 5
    // each and the empty middle row is skipped below. The tiny floor avoids dividing by zero when
    // this axis has no border.
    float ky = std::min(1.f, dst.h / std::max((b.top + b.bottom) * borderScale, 1e-6f));
    // Four cuts per axis bound three columns and three rows; the edges stretch along one axis and
    // the centre along both.
    float sx[4] = {s.x, s.x + b.left, s.xMax() - b.right, s.xMax()};
    float sy[4] = {s.y, s.y + b.top, s.yMax() - b.bottom, s.yMax()};
    float dx[4] = {dst.x, dst.x + b.left * borderScale * kx, dst.xMax() - b.right * borderScale * kx, dst.xMax()};
    float dy[4] = {dst.y, dst.y + b.top * borderScale * ky, dst.yMax() - b.bottom * borderScale * ky, dst.yMax()};
    Vector2 pivotAbs{dst.x + pivot.x * dst.w, dst.y + pivot.y * dst.h};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (sx[i + 1] <= sx[i] || sy[j + 1] <= sy[j] || dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
            // Source slices are whole texture pixels.
            Rect src{std::trunc(sx[i]), std::trunc(sy[j]), std::trunc(sx[i + 1] - sx[i]),
                     std::trunc(sy[j + 1] - sy[j])};
            Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            // The pieces turn about one common point, given relative to each piece's own corner;
            // separate centres would pull them apart under rotation.
            Copy(*sprite.texture, src, d, tint, angle, {pivotAbs.x - d.x, pivotAbs.y - d.y});
        }
    }
}

void Renderer::DrawSpriteFilled(const Sprite& sprite, const Rect& dst, Color tint, FillMethod method, FillOrigin origin,
                                float amount, bool clockwise) {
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
            // Source and target shrink by the same share, so the picture is uncovered and not
            // squeezed: 0.25 from the right of a 100-pixel target shows its last 25 pixels.
            src.w *= amount;
            out.w *= amount;
            if (origin == FillOrigin::Right) {
                src.x = s.xMax() - src.w;
                out.x = dst.xMax() - out.w;
            }
        } else {
            src.h *= amount;
            out.h *= amount;
            // An origin other than Top fills from the bottom, just as one other than Right fills
            // from the left above.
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
    float start = origin == FillOrigin::Right    ? 0.f
                  : origin == FillOrigin::Bottom ? 90.f
                  : origin == FillOrigin::Left   ? 180.f
                                                 : 270.f;
    // Angles grow clockwise because y points down. Half a turn from the top runs from 270 to 450
    // clockwise, or from 270 to 90 the other way.
    float end = start + 360.f * amount * (clockwise ? 1.f : -1.f);
    std::vector<Vector2> unit{{0.5f, 0.5f}, BoxEdgePoint(start)};
    if (clockwise) {
        // Starts at the first corner strictly past start: from 270 to 450 these are 315 and 405.
        // Without them the fan's outer edge would cut across the box corners.
        for (float c = std::floor((start - 45.f) / 90.f + 1) * 90.f + 45.f; c < end; c += 90.f)
            unit.push_back(BoxEdgePoint(c));
    } else {
        // The mirror case: from 270, ceil(2.5 - 1) = 2 gives 225 as the first corner, then 135
        // when end is 90.
        for (float c = std::ceil((start - 45.f) / 90.f - 1) * 90.f + 45.f; c > end; c -= 90.f)
            unit.push_back(BoxEdgePoint(c));
    }
    unit.push_back(BoxEdgePoint(end));
    Texture& texture = *sprite.texture;
    auto toVertex = [&](Vector2 n) {
        Vector2 p{dst.x + n.x * dst.w, dst.y + n.y * dst.h};
        // The same share n places the point in both target and texture, so the picture stays still
        // while the wedge uncovers it.
        Vector2 uv{(s.x + n.x * s.w) / texture.width(), (s.y + n.y * s.h) / texture.height()};
        return Vertex{p, tint, uv};
    };
    std::vector<Vertex> verts;
    for (size_t i = 1; i + 1 < unit.size(); ++i) {
        verts.push_back(toVertex(unit[0]));
        verts.push_back(toVertex(unit[i]));
        verts.push_back(toVertex(unit[i + 1]));
    }
    Triangles(&texture, verts);
}

// Corners are given in the order top-left, top-right, bottom-right, bottom-left of the picture, to
// match uv. The two triangles share the diagonal from corner 0 to corner 2.
void Renderer::DrawQuad(Texture& texture, const Rect& src, const Vector2 corners[4], Color tint) {
    if (clippedAway || tint.a <= 0 || texture.width() <= 0) return;
    float tw = float(texture.width()), th = float(texture.height());
    Vector2 uv[4] = {{src.x / tw, src.y / th},
                     {src.xMax() / tw, src.y / th},
                     {src.xMax() / tw, src.yMax() / th},
                     {src.x / tw, src.yMax() / th}};
    Triangles(&texture, {{corners[0], tint, uv[0]},
                         {corners[1], tint, uv[1]},
                         {corners[2], tint, uv[2]},
                         {corners[0], tint, uv[0]},
                         {corners[2], tint, uv[2]},
                         {corners[3], tint, uv[3]}});
}

void Renderer::FillRect(const Rect& r, Color color) {
    if (clippedAway || r.empty() || color.a <= 0) return;
    ++tally.boxes;
    FillBox(r, color);
}

void Renderer::DrawRect(const Rect& r, Color color, float t) {
    // At most half the shorter side, so opposite bars can meet but not overlap.
    t = std::min({t, r.w * 0.5f, r.h * 0.5f});
    if (t <= 0) return;
    FillRect({r.x, r.y, r.w, t}, color);
    FillRect({r.x, r.yMax() - t, r.w, t}, color);
    // The side bars fit between the top and bottom ones, since overlapping corners would look
    // denser in a translucent colour. With no height left, FillRect drops them.
    FillRect({r.x, r.y + t, t, r.h - 2 * t}, color);
    FillRect({r.xMax() - t, r.y + t, t, r.h - 2 * t}, color);
}

void Renderer::FillPolygon(const std::vector<Vector2>& points, Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    std::vector<Vertex> verts;
    // A fan from the first point makes n - 2 triangles of n points; it matches the outline when
    // the polygon is convex.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        verts.push_back({points[0], color, {}});
        verts.push_back({points[i], color, {}});
        verts.push_back({points[i + 1], color, {}});
    }
    Triangles(nullptr, verts);
}

void Renderer::DrawLine(Vector2 a, Vector2 b, float width, Color color) { DrawLine(a, b, width, width, color, color); }

void Renderer::DrawLine(Vector2 a, Vector2 b, float wa, float wb, Color ca, Color cb, const Sprite* sprite) {
    if (clippedAway || (wa <= 0 && wb <= 0) || (ca.a <= 0 && cb.a <= 0)) return;
    Vector2 dir = (b - a).normalized();
    // Ends that coincide give no direction to build the width from.
    if (dir == Vector2::zero()) return;
    if (!lineTexture) {
        // Across the line (down the texture) alpha rises over the outer texels: soft edges when filtered.
        constexpr int H = 16;
        std::vector<std::uint8_t> px(4 * H * 4, 255);
        for (int y = 0; y < H; ++y) {
            float edge = std::min(y + 0.5f, H - y - 0.5f);
            // Rows 0 and 15 get 0.5 / 1.5 of full alpha, which is 85; the rows between get 255.
            auto alpha = static_cast<std::uint8_t>(std::lround(std::clamp(edge / 1.5f, 0.f, 1.f) * 255));
            for (int x = 0; x < 4; ++x) px[(y * 4 + x) * 4 + 3] = alpha;
        }
        // Built at the first line drawn and kept for later ones; its colour bytes are all 255, so
        // the vertex colours decide the colour.
        lineTexture = std::make_unique<Texture>(4, H, std::move(px));
    }
    // Lines thinner than a pixel are drawn one pixel wide and fainter, so they never vanish between pixels.
    Vector2 n{-dir.y, dir.x};
    Vector2 na = n * (std::max(wa, 1.f) * 0.5f), nb = n * (std::max(wb, 1.f) * 0.5f);
    // Both ends share the factor of the wider one: widths 0.4 and 0.2 are drawn 1 pixel wide at
    // 0.4 of their alpha, while a taper from 4 to 0 keeps its alpha and ends 1 pixel wide.
    float faint = std::min(std::max(wa, wb), 1.f);
    Color cA{ca.r, ca.g, ca.b, ca.a * faint}, cB{cb.r, cb.g, cb.b, cb.a * faint};
    Texture* texture = sprite && sprite->texture ? sprite->texture.get() : lineTexture.get();
    Rect src = sprite && sprite->texture ? sprite->rect : Rect(0, 0, float(texture->width()), float(texture->height()));
    float tw = float(texture->width()), th = float(texture->height());
    // u runs along the line and v across it, so a sprite is stretched once from a to b.
    float u0 = src.x / tw, u1 = src.xMax() / tw, v0 = src.y / th, v1 = src.yMax() / th;
    Triangles(texture, {{a - na, cA, {u0, v0}},
                        {b - nb, cB, {u1, v0}},
                        {b + nb, cB, {u1, v1}},
                        {a - na, cA, {u0, v0}},
                        {b + nb, cB, {u1, v1}},
                        {a + na, cA, {u0, v1}}});
}

std::vector<std::string> Renderer::LayoutLines(const std::string& text, const TextStyle& style, float wrapWidth) {
    int size = std::max(1, int(std::lround(style.size)));
    std::vector<std::string> lines;
    size_t begin = 0;
    // Using <= gives text that ends in a newline a last empty line, and gives empty text one empty
    // line.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::string para = text.substr(begin, end - begin);
        if (!style.wrap || wrapWidth <= 0 || TextLineWidth(para, size, style.bold) <= wrapWidth) {
            lines.push_back(para);
        } else {
            std::string line;
            size_t pos = 0;
            while (pos < para.size()) {
                size_t space = para.find(' ', pos);
                if (space == std::string::npos) space = para.size();
                std::string word = para.substr(pos, space - pos);
                std::string trial = line.empty() ? word : line + " " + word;
                // A break needs something on the line already, so a word wider than wrapWidth
                // stays whole on a line of its own. With room for five equal letters, "aa bb cc"
                // becomes "aa bb" and "cc".
                if (!line.empty() && TextLineWidth(trial, size, style.bold) > wrapWidth) {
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
    // Rounded exactly as in LayoutLines and DrawText; a different size here would make the
    // measured box disagree with the drawn text.
    int size = std::max(1, int(std::lround(style.size)));
    float w = 0;
    auto lines = LayoutLines(text, style, wrapWidth);
    for (const auto& l : lines) w = std::max(w, float(TextLineWidth(l, size, style.bold)));
    float lineH = TextLineHeight(size, style.bold) * style.lineSpacing;
    // Spacing counts for the last line too, as in DrawText's total.
    return {w, lineH * lines.size()};
}

void Renderer::DrawText(const std::string& text, const Rect& box, const TextStyle& style) {
    if (clippedAway || text.empty() || style.color.a <= 0) return;
    int size = std::max(1, int(std::lround(style.size)));
    auto lines = LayoutLines(text, style, box.w);
    float lineH = TextLineHeight(size, style.bold) * style.lineSpacing;
    float total = lineH * lines.size();
    // Text taller than the box is still drawn in full: centred, a total of 120 in a box of 100
    // starts 10 above it.
    float y = style.vertical == TextAlign::Start ? box.y
              : style.vertical == TextAlign::End ? box.yMax() - total
                                                 : box.y + (box.h - total) * 0.5f;
    for (const auto& line : lines) {
        if (!line.empty()) {
            ++tally.copies;
            // Lines drawn one after another add at most one texture switch.
            NoteTexture(nullptr);
            DrawTextLine(line, size, style.bold, style.color, {box.x, y, box.w, lineH}, style.horizontal);
        }
        y += lineH;
    }
}

void Renderer::UpdateClip() {
    if (clips.empty()) {
        clippedAway = false;
        ApplyClip(nullptr);
        return;
    }
    const ClipBox& c = clips.back();
    clippedAway = c.w <= 0 || c.h <= 0;
    // For an empty clip the back end keeps its old one, which does no harm while clippedAway holds
    // drawing back; the next change sets it again.
    if (!clippedAway) ApplyClip(&c);
}

void Renderer::PushClip(const Rect& r) {
    // Rounds outwards so that partly covered pixels stay visible: 0.4 to 9.2 becomes 0 to 10.
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.xMax())), y1 = int(std::ceil(r.yMax()));
    ClipBox c{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips.empty()) {
        const ClipBox& o = clips.back();
        int ix0 = std::max(o.x, c.x), iy0 = std::max(o.y, c.y);
        int ix1 = std::min(o.x + o.w, c.x + c.w), iy1 = std::min(o.y + o.h, c.y + c.h);
        // The top entry already lies within those below it, so meeting it alone is enough. Testing
        // o's size keeps a clip nested in an empty one empty.
        bool meet = o.w > 0 && o.h > 0 && c.w > 0 && c.h > 0 && ix1 > ix0 && iy1 > iy0;
        c = meet ? ClipBox{ix0, iy0, ix1 - ix0, iy1 - iy0} : ClipBox{c.x, c.y, 0, 0};
    }
    // An empty clip is pushed as well, so that the matching PopClip removes this entry and not its
    // parent's.
    clips.push_back(c);
    UpdateClip();
}

void Renderer::PopClip() {
    // A pop on an empty stack leaves drawing unclipped.
    if (!clips.empty()) clips.pop_back();
    UpdateClip();
}
