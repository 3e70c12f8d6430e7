/*
 * Draws the difficulty curve on an off-screen surface and saves it as a PNG. SavePng makes the
 * renderer, and Draw paints from back to front: tier bands, grid and labels, bars, then the time
 * line with its dots and the legend, so later shapes cover earlier ones. Bars and time line share
 * the plot's height but not its scale: yRate maps a share from 0 to 1, yTime maps seconds up to a
 * rounded top. Both flip the value, because y grows downwards.
 */
#include "app/rating_plot.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/sdl_renderer.hpp"
#include "game/frontend/content_controller.hpp"

namespace {
constexpr float Left = 80, Right = 90, Top = 60, Bottom = 90;
constexpr float PlotW = RatingPlot::Width - Left - Right, PlotH = RatingPlot::Height - Top - Bottom;
constexpr Color Ink = Color::Hex(0x333333);
constexpr Color Grid = Color::Hex(0xBBBBBB);
constexpr Color Won = Color::Hex(0x3B7DD8);
constexpr Color UnderHalf = Color::Hex(0xC0392B);
constexpr Color TimeLine = Color::Hex(0xE67E22);
constexpr Color TierFill[] = {Color::Hex(0xE8F1E4), Color::Hex(0xE4EBF5), Color::Hex(0xF5E6E4)};
const char* const TierName[] = {"tank level 1: plain and minions", "tank level 2: elites", "tank level 3: bosses"};

// The result indexes TierFill and TierName, so a further tier needs an entry in both.
int Tier(int level) {
    if (level >= ContentController::BossUpgradeLevel) return 2;
    return level >= ContentController::EliteUpgradeLevel ? 1 : 0;
}

// A round step for the time axis, at most eight lines.
float TimeStep(float longest) {
    // Takes the first step that splits the span into eight parts or fewer: for 100 seconds, 10
    // gives ten parts and 20 gives five, so 20 is used. Past 960 seconds the step is 300.
    for (float step : {10.f, 20.f, 30.f, 60.f, 120.f})
        if (longest / step <= 8) return step;
    return 300.f;
}

TextStyle Style(float size, Color color, TextAlign horizontal = TextAlign::Center) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.horizontal = horizontal;
    return s;
}

void Label(Renderer& r, const std::string& text, float x, float y, TextStyle style) {
    const float w = 400;
    // x is the centre, right or left edge of the text box depending on the alignment, so callers
    // pass the point the text hangs on.
    const float left = style.horizontal == TextAlign::Center ? x - w / 2
                       : style.horizontal == TextAlign::End  ? x - w
                                                             : x;
    r.DrawText(text, {left, y - 12, w, 24}, style);
}

void Dot(Renderer& r, Vector2 c, float radius, Color color) {
    std::vector<Vector2> ring;
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 6.f;
        ring.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    r.FillPolygon(ring, color);
}

void Draw(Renderer& r, const std::vector<LevelRating>& rows) {
    r.Clear(Color::white());
    if (rows.empty()) {
        Label(r, "no levels rated", RatingPlot::Width / 2.f, RatingPlot::Height / 2.f, Style(20, Ink));
        return;
    }
    const float slot = PlotW / static_cast<float>(rows.size());
    // Starting at 1 keeps timeTop above zero even when no level has a win time, as yTime divides
    // by it.
    float longest = 1;
    for (const LevelRating& row : rows) longest = std::max(longest, row.medianWinTime);
    const float step = TimeStep(longest);
    const float timeTop = std::ceil(longest / step) * step;
    auto yRate = [](float share) { return Top + PlotH * (1 - share); };
    auto yTime = [&](float t) { return Top + PlotH * (1 - t / timeTop); };
    auto xMid = [&](size_t i) { return Left + slot * (static_cast<float>(i) + 0.5f); };

    // Each pass takes a run of neighbouring rows in the same tier and shades it as one band; j
    // ends one past the run. Rows out of level order could split a tier into several bands.
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        const int tier = Tier(rows[i].level);
        while (j < rows.size() && Tier(rows[j].level) == tier) ++j;
        r.FillRect({Left + slot * static_cast<float>(i), Top, slot * static_cast<float>(j - i), PlotH}, TierFill[tier]);
        Label(r, TierName[tier], Left + slot * static_cast<float>(i + j) / 2.f, Top - 16, Style(16, Ink));
        i = j;
    }
    for (int p = 0; p <= 4; ++p) {
        const float y = yRate(static_cast<float>(p) / 4.f);
        r.DrawLine({Left, y}, {Left + PlotW, y}, 1, Grid);
        Label(r, std::to_string(p * 25) + " %", Left - 8, y, Style(15, Ink, TextAlign::End));
    }
    for (float t = 0; t <= timeTop + 0.01f; t += step)
        Label(r, std::to_string(static_cast<int>(t)) + " s", Left + PlotW + 8, yTime(t),
              Style(15, TimeLine, TextAlign::Start));
    for (size_t i = 0; i < rows.size(); ++i) {
        // The plot is 370 pixels high, so a rate of 0.25 gives y = 60 + 370 * 0.75 = 337.5 and a
        // bar 92.5 high, ending on the base line at 430.
        const float y = yRate(rows[i].WinRate());
        r.FillRect({Left + slot * (static_cast<float>(i) + 0.15f), y, slot * 0.7f, Top + PlotH - y},
                   rows[i].WinRate() < 0.5f ? UnderHalf : Won);
        Label(r, std::to_string(rows[i].level), xMid(i), Top + PlotH + 16, Style(15, Ink));
    }
    r.DrawLine({Left, Top + PlotH}, {Left + PlotW, Top + PlotH}, 2, Ink);
    // A level without a win has no time to show and gets no point, so the line runs straight
    // between its nearest won neighbours.
    std::vector<Vector2> line;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].wins > 0) line.push_back({xMid(i), yTime(rows[i].medianWinTime)});
    for (size_t i = 1; i < line.size(); ++i) r.DrawLine(line[i - 1], line[i], 3, TimeLine);
    for (Vector2 p : line) Dot(r, p, 5, TimeLine);

    const float legendY = RatingPlot::Height - 28;
    Label(r, "level", Left + PlotW / 2, Top + PlotH + 40, Style(16, Ink));
    r.FillRect({Left, legendY - 8, 16, 16}, Won);
    Label(r, "won by the bot (share of seeds)", Left + 24, legendY, Style(15, Ink, TextAlign::Start));
    r.FillRect({Left + 300, legendY - 8, 16, 16}, UnderHalf);
    Label(r, "won in under half", Left + 324, legendY, Style(15, Ink, TextAlign::Start));
    r.DrawLine({Left + 500, legendY}, {Left + 530, legendY}, 3, TimeLine);
    Label(r, "median time to win (right axis)", Left + 540, legendY, Style(15, Ink, TextAlign::Start));
}
}  // namespace

bool RatingPlot::SavePng(const std::vector<LevelRating>& rows, const std::string& path, std::string* error) {
    std::unique_ptr<SdlRenderer> r = SdlRenderer::CreateOffscreen(Width, Height);
    if (!r) {
        if (error) *error = "no off-screen surface to draw on";
        return false;
    }
    Draw(*r, rows);
    r->Present();
    if (r->SavePng(path)) return true;
    if (error) *error = "cannot write " + path;
    return false;
}
