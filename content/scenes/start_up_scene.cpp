/*
 * Builds the start-up screen and registers its builder under the scene's name. One canvas carries
 * both the pictures and the loading controller; AddProgressBar draws the bar and hands the
 * controller the parts it works on, and the service clients come last.
 */
#include "content/scenes/start_up_scene.hpp"

#include "content/art/palette.hpp"
#include "content/scenes/game_wide_objects.hpp"
#include "content/scenes/service_clients.hpp"
#include "content/ui/menu_backdrop.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/anchors.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/app_open_loading_controller.hpp"

namespace {
constexpr float BarY = 190;
constexpr Vector2 BarSize{900, 44};
// Places everything from the same two bar constants: the 900 by 44 fill lies on a 916 by 60 plate,
// which leaves a rim of 8 on each side.
void AddProgressBar(Transform* canvas, AppOpenLoadingController* controller) {
    Image* back = UiKit::Picture("progress_back", canvas, Anchors::Bottom, {0, BarY}, BarSize + Vector2{16, 16});
    back->raycastTarget = false;
    Image* fill = UiKit::Picture("progress_fill", canvas, Anchors::Bottom, {0, BarY}, BarSize, Palette::Player);
    fill->gameObject()->name = "Loading Percentage";
    fill->type = Image::Type::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillOrigin = FillOrigin::Left;
    fill->SetFillAmount(0.f);
    // Starts at the bar's left end, x = -900 / 2 = -450, to match the empty fill; the cog goes
    // past the right end, at 450 + 90 = 540.
    Image* pointer = UiKit::Picture("progress_pointer", canvas, Anchors::Bottom, {-BarSize.x / 2, BarY}, {84, 84});
    pointer->gameObject()->name = "Loading Pointer";
    Image* cog = UiKit::Picture("cog", canvas, Anchors::Bottom, {BarSize.x / 2 + 90, BarY}, {110, 110});
    cog->gameObject()->name = "Cog";
    Text* caption =
        UiKit::Label("GETTING READY", canvas, Anchors::Bottom, {0, BarY + 74}, {900, 60}, 40, Palette::Cream);
    caption->gameObject()->name = "Caption";
    controller->LoadingPercentage = fill;
    controller->LoadingPointer = pointer;
    controller->Cog = cog->gameObject();
}

void BuildStartUpScene() {
    CreateGameWideObjects();
    GameObject* canvas = UiKit::Canvas("Start Up", 0);
    MenuBackdrop::Build(canvas->transform(), MenuBackdrop::Title::Large);
    // Added before the service clients, which would otherwise find no controller to register with.
    auto* controller = canvas->AddComponent<AppOpenLoadingController>();
    AddProgressBar(canvas->transform(), controller);
    // The ad manager and both analytics clients register with the controller as they wake.
    ServiceClients::Add();
}
}  // namespace

void RegisterStartUpScene() { SceneManager::RegisterScene(SceneNames::StartUp, BuildStartUpScene); }
