/*
 * Builds the placeholder ad canvas once, then polls LocalAdNetwork every frame, so the view keeps
 * no ad state of its own. Build creates the banner, the rectangle and the full-screen card; Update
 * shows, hides and captions them from what the network reports. Control runs back the other way
 * through the card and its close button, which pass clicks to the network and leave the visible
 * result to a later Update. With no current network, everything is hidden.
 */
#include "content/ui/ad_placeholder_view.hpp"

#include <cmath>

#include "content/ui/ui_kit.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/anchors.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "services/local_ad_network.hpp"

namespace {
// Above every match canvas and the loading curtain: a full-screen ad covers everything.
constexpr int AdCanvasOrder = 200;
constexpr Color Strip = Color::Hex(0x101820);
constexpr Color Marker = Color::Hex(0xFFD34D);
constexpr Color Paper = Color::Hex(0xF4F1E8);
constexpr Color CardInk = Color::Hex(0x1B252A);
constexpr Color Shade = Color::Hex(0x05080A, 0.86f);

// Does nothing for an empty reference or when the state already matches, so it can be called every
// frame without repeating the activation.
void SetActive(const Ref<GameObject>& object, bool value) {
    if (object && object->activeSelf() != value) object->SetActive(value);
}

const char* Title(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "Interstitial ad";
        case AdFormat::Rewarded: return "Rewarded ad";
        case AdFormat::AppOpen: return "App-open ad";
        default: return "Ad";
    }
}

// Neither the box nor its caption is a raycast target, so touches pass through to the UI beneath.
GameObject* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size, Color color,
                const std::string& caption, int fontSize) {
    RectTransform* rect = UiKit::Rect(name, parent, anchor, position, size);
    rect->gameObject()->AddComponent<Image>(nullptr, color)->raycastTarget = false;
    UiKit::Label(caption, rect->transform(), Anchors::Centre, {0, 0}, size, fontSize, Marker)->raycastTarget = false;
    return rect->gameObject();
}

// False without a renderer as well as with an offscreen one.
bool WindowOpen() {
    Renderer* renderer = Engine::Current().System<RenderSystem>().renderer();
    return renderer && !renderer->isOffscreen();
}
}  // namespace

AdPlaceholderView* AdPlaceholderView::Build() {
    GameObject* root = GameObject::Create("Ad Placeholders");
    DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = AdCanvasOrder;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    // Sits on the root rather than on the card, so Update keeps running while the parts it toggles
    // are inactive.
    auto* view = root->AddComponent<AdPlaceholderView>();
    Transform* canvas = root->transform();
    // Centred at half its height, 60, the strip covers 0 to 120; the rectangle, centred at 400 and
    // 500 tall, covers 150 to 650 and stays clear of it.
    view->banner = Box("Banner", canvas, Anchors::Bottom, {0, BannerTop / 2}, {970, BannerTop}, Strip,
                       "AD  ·  banner placeholder", 40);
    view->mrec = Box("Medium Rectangle", canvas, Anchors::Bottom, {0, 400}, {600, 500}, Strip, "AD  ·  300 x 250", 44);

    RectTransform* shade = UiKit::Stretched("Full-Screen Ad", canvas);
    shade->gameObject()->AddComponent<Image>(nullptr, Shade);
    view->card = shade->gameObject();
    RectTransform* paper = UiKit::Rect("Card", shade->transform(), Anchors::Centre, {0, 0}, {1200, 700});
    paper->gameObject()->AddComponent<Image>(nullptr, Paper);
    auto* body = paper->gameObject()->AddComponent<Button>();
    // Looks the network up at click time, so no pointer is kept that could outlive it.
    body->onClick.AddListener([] {
        if (LocalAdNetwork* network = LocalAdNetwork::Current()) network->ClickCard();
    });
    UiKit::Label("AD  ·  placeholder", paper->transform(), Anchors::Centre, {0, 250}, {1100, 70}, 40, CardInk);
    view->cardTitle = UiKit::Label("", paper->transform(), Anchors::Centre, {0, 90}, {1100, 140}, 96, CardInk);
    view->countdown = UiKit::Label("", paper->transform(), Anchors::Centre, {0, -110}, {1100, 90}, 56, CardInk);
    view->closeButton = UiKit::RoundButton("button_round_blue", "", paper->transform(), {1, 1}, {-70, -70}, [] {
        if (LocalAdNetwork* network = LocalAdNetwork::Current()) network->CloseCard();
    });
    UiKit::Label("X", view->closeButton->transform(), Anchors::Centre, {0, 0}, {100, 100}, 60, Color::white())
        ->raycastTarget = false;
    // Brings the freshly created parts in line with the network at once, without waiting for the
    // first frame's Update.
    view->Update();
    return view;
}

void AdPlaceholderView::Update() {
    LocalAdNetwork* network = LocalAdNetwork::Current();
    if (network) network->SetViewAttached(WindowOpen());
    SetActive(banner, network && network->BannerShown());
    SetActive(mrec, network && network->MRecShown());
    const bool showCard = network && network->FullScreenCard();
    SetActive(card, showCard);
    if (!showCard) return;
    const LocalAdNetwork::Card& shown = *network->FullScreenCard();
    // Rounds up: 4.2 seconds left reads 5 and 0.3 reads 1, so the countdown text stays until the
    // time has run out.
    const int secondsLeft = static_cast<int>(std::ceil(network->SecondsLeft()));
    if (cardTitle) cardTitle->text = Title(shown.format);
    if (countdown)
        countdown->text = secondsLeft > 0
                              ? "close in " + std::to_string(secondsLeft)
                              : (shown.format == AdFormat::Rewarded ? "reward earned" : "you may close the ad");
    // Uses the same rounded number as the caption, so a card that must be waited out unlocks in
    // the frame its text changes.
    if (closeButton) closeButton->SetInteractable(shown.format == AdFormat::Rewarded || secondsLeft == 0);
}
