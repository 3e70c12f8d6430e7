#include "content/ui/loading_curtain.hpp"

#include "content/art/palette.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/anchors.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "game/frontend/loading_screen_controller.hpp"

namespace {
// Above every match canvas and popup, so the curtain hides the whole scene change.
constexpr int CurtainCanvasOrder = 100;
// Taller than half of any canvas the scaler gives, so no gap shows at the outer edges when closed.
constexpr float PanelHeight = 1600;
constexpr float EdgeBand = 22;
constexpr Color Steel = Color::Hex(0x2B3A42);
constexpr Color SteelLight = Color::Hex(0x3C4F59);
constexpr Color Rivet = Color::Hex(0x1B252A);

Image* Fill(const std::string& name, Transform* parent, Color color) {
    RectTransform* rect = UiKit::Stretched(name, parent);
    return rect->gameObject()->AddComponent<Image>(nullptr, color);
}

// A band across the panel's full width, `height` tall, with its centre `y` from the anchor edge.
void Band(const std::string& name, Transform* panel, float anchorY, float y, float height, Color color) {
    auto* rect = CreateUIObject(name, panel)->GetComponent<RectTransform>();
    rect->anchorMin = {0, anchorY};
    rect->anchorMax = {1, anchorY};
    rect->sizeDelta = {0, height};
    rect->SetAnchoredPosition({0, y});
    rect->gameObject()->AddComponent<Image>(nullptr, color);
}

// One curtain panel, stretched across the canvas and lying just beyond its `top` or bottom edge
// while open; its inner edge carries a gold band and a row of rivets.
RectTransform* Panel(const std::string& name, Transform* canvas, bool top) {
    auto* rect = CreateUIObject(name, canvas)->GetComponent<RectTransform>();
    float edge = top ? 1.f : 0.f;
    rect->anchorMin = {0, edge};
    rect->anchorMax = {1, edge};
    rect->pivot = {0.5f, top ? 0.f : 1.f};
    rect->sizeDelta = {0, PanelHeight};
    rect->SetAnchoredPosition({0, 0});
    rect->gameObject()->AddComponent<Image>(nullptr, Steel);
    float inner = top ? 0.f : 1.f;
    float inward = top ? 1.f : -1.f;
    Band("Plate", rect->transform(), inner, inward * 160, 220, SteelLight);
    Band("Edge", rect->transform(), inner, inward * EdgeBand * 0.5f, EdgeBand, Palette::Gold);
    Band("Edge Shade", rect->transform(), inner, inward * (EdgeBand + 4), 8, Palette::GoldDark);
    for (int i = 0; i < 12; ++i) {
        auto* rivet = CreateUIObject("Rivet", rect->transform())->GetComponent<RectTransform>();
        rivet->anchorMin = rivet->anchorMax = {(static_cast<float>(i) + 0.5f) / 12.f, inner};
        rivet->sizeDelta = {18, 18};
        rivet->SetAnchoredPosition({0, inward * 80});
        rivet->gameObject()->AddComponent<Image>(SpriteLibrary::Get("circle"), Rivet);
    }
    return rect;
}

// The badge on the bottom panel's inner edge, which sits on the middle of the screen when closed;
// its radius is the panel's overlap past the middle, so it stays out of sight while open.
void Badge(RectTransform* bottom) {
    Image* ring = UiKit::Picture("circle", bottom->transform(), {0.5f, 1}, {0, -75}, {150, 150}, Palette::GoldDark);
    UiKit::Picture("circle", ring->transform(), Anchors::Centre, {0, 0}, {130, 130}, Steel);
    UiKit::Label("TANK", ring->transform(), Anchors::Centre, {0, 17}, {130, 40}, 32, Palette::Gold)->alignment =
        TextAnchor::MiddleCenter;
    UiKit::Label("BATTLE", ring->transform(), Anchors::Centre, {0, -18}, {130, 40}, 25, Palette::Cream)->alignment =
        TextAnchor::MiddleCenter;
}

GameObject* BlockPanel(Transform* canvas) {
    Image* shade = Fill("Block Panel", canvas, Color{0, 0, 0, 0.8f});
    Text* message = UiKit::Label("No Internet!\nConnect to keep playing", shade->transform(), Anchors::Centre, {0, 0},
                                 {1200, 200}, 56, Palette::Cream);
    message->alignment = TextAnchor::MiddleCenter;
    shade->gameObject()->SetActive(false);
    return shade->gameObject();
}

void Toast(Transform* canvas, LoadingScreenController* loading) {
    Image* plate = UiKit::Picture("rounded", canvas, {0.5f, 1}, {0, -280}, {760, 110}, Color{0, 0, 0, 0.75f});
    auto* group = plate->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.f;
    group->blocksRaycasts = false;
    Text* text = UiKit::Label("", plate->transform(), Anchors::Centre, {0, 0}, {720, 90}, 44, Palette::White);
    text->alignment = TextAnchor::MiddleCenter;
    loading->popUpText = text;
    loading->cvgroup = group;
}
}  // namespace

GameObject* CreateLoadingCurtain() {
    if (LoadingScreenController* live = LoadingScreenController::Instance()) return live->gameObject();
    GameObject* root = CreateUIObject("Loading Screen");
    root->GetComponent<RectTransform>()->Stretch();
    root->AddComponent<Canvas>()->sortingOrder = CurtainCanvasOrder;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    GameObject* block = BlockPanel(root->transform());
    RectTransform* top = Panel("Top", root->transform(), true);
    RectTransform* bottom = Panel("Bottom", root->transform(), false);
    Badge(bottom);
    auto* loading = root->AddComponent<LoadingScreenController>();
    loading->TopRect = top;
    loading->BottomRect = bottom;
    loading->BlockPanel = block;
    loading->SpecialLevel = LoadingCurtain::HandBuiltLevels;
    loading->LevelWithRaidBossMusic = LoadingCurtain::RaidBossLevels;
    Toast(root->transform(), loading);
    return root;
}
