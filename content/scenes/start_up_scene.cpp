#include "content/scenes/start_up_scene.hpp"

#include "content/art/palette.hpp"
#include "content/scenes/game_wide_objects.hpp"
#include "content/ui/menu_backdrop.hpp"
#include "game/core/scene_names.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/render/sprite_library.hpp"
#include "game/frontend/app_open_loading_controller.hpp"
#include "game/frontend/stand_in_sleeper.hpp"

namespace {
constexpr Vector2 Bottom{0.5f, 0};
constexpr float BarY = 190;
constexpr Vector2 BarSize{900, 44};
// The service clients the start-up waits for, and when each stand-in reports ready (real seconds):
// the bar visibly steps through a third at a time.
struct ServiceClient {
    const char* name;
    float readySeconds;
};
constexpr ServiceClient ServiceClients[] = {{"MAX_Manager", 0.4f}, {"HandleFireBase", 0.8f}, {"HandleAppsflyer", 1.2f}};

void AddProgressBar(Transform* canvas, AppOpenLoadingController* controller) {
    Image* back = UiKit::Picture("progress_back", canvas, Bottom, {0, BarY}, BarSize + Vector2{16, 16});
    back->raycastTarget = false;
    Image* fill = UiKit::Picture("progress_fill", canvas, Bottom, {0, BarY}, BarSize, Palette::Player);
    fill->gameObject()->name = "Loading Percentage";
    fill->type = Image::Type::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillOrigin = FillOrigin::Left;
    fill->SetFillAmount(0.f);
    Image* pointer = UiKit::Picture("progress_pointer", canvas, Bottom, {-BarSize.x / 2, BarY}, {84, 84});
    pointer->gameObject()->name = "Loading Pointer";
    Image* cog = UiKit::Picture("cog", canvas, Bottom, {BarSize.x / 2 + 90, BarY}, {110, 110});
    cog->gameObject()->name = "Cog";
    Text* caption = UiKit::Label("GETTING READY", canvas, Bottom, {0, BarY + 74}, {900, 60}, 40, Palette::Cream);
    caption->gameObject()->name = "Caption";
    controller->LoadingPercentage = fill;
    controller->LoadingPointer = pointer;
    controller->Cog = cog->gameObject();
}

void AddServiceClients() {
    for (const ServiceClient& client : ServiceClients)
        GameObject::Create(client.name)->AddComponent<StandInSleeper>()->ReadySeconds = client.readySeconds;
}

void BuildStartUpScene() {
    CreateGameWideObjects();
    GameObject* canvas = UiKit::Canvas("Start Up", 0);
    MenuBackdrop::Build(canvas->transform(), MenuBackdrop::Title::Large);
    auto* controller = canvas->AddComponent<AppOpenLoadingController>();
    AddProgressBar(canvas->transform(), controller);
    AddServiceClients();
}
}  // namespace

void RegisterStartUpScene() { SceneManager::RegisterScene(SceneNames::StartUp, BuildStartUpScene); }
