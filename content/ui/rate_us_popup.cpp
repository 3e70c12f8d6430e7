/*
 * Assembles the rating prompt as a template registered under its resource path. BuildPopup makes
 * the canvas and the RateUsManager first, because the stars and the feedback row store their
 * images and objects in that manager as they are built. The actions hold no pointer to it:
 * WithPrompt looks the manager up at the moment of the tap. Template returns the registered object
 * when there is one, so a later request does not build a second.
 */
#include "content/ui/rate_us_popup.hpp"

#include <string>

#include "content/ui/ui_kit.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/ui/anchors.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/input_field.hpp"
#include "game/frontend/rate_us_manager.hpp"
#include "game/match/popup_modifier.hpp"

namespace {
constexpr int PromptCanvasOrder = 20;
constexpr Color Ink = Color::Hex(0x1A2327);
constexpr Color Cream = Color::Hex(0xFFF4D6);
constexpr Color Hint = Color::Hex(0x1A2327, 0.45f);

// Template buttons are copied with their actions, so an action finds the live prompt when it runs.
void WithPrompt(void (*action)(RateUsManager&)) {
    // When no prompt is found the tap does nothing.
    if (auto* prompt = FindObjectOfType<RateUsManager>()) action(*prompt);
}

void AddStars(Transform* panel, RateUsManager* prompt) {
    using Action = void (*)(RateUsManager&);
    // Lambdas without captures convert to plain function pointers, so no action can carry a
    // pointer to the template's own manager into a copy.
    const Action taps[] = {[](RateUsManager& p) { p.ShowStar(1); }, [](RateUsManager& p) { p.ShowStar(2); },
                           [](RateUsManager& p) { p.ShowStar(3); }, [](RateUsManager& p) { p.ShowStar(4); },
                           [](RateUsManager& p) { p.ShowStar(5); }};
    for (int i = 0; i < 5; ++i) {
        // Centres lie at x = -260, -130, 0, 130 and 260; stars 116 units wide leave 14 units
        // between neighbours.
        Image* star = UiKit::Picture("star_empty", panel, Anchors::Centre, {(i - 2) * 130.f, 60}, {116, 116});
        // Picture names an object after its sprite, which would give all five stars the same name.
        star->gameObject()->name = "Star " + std::to_string(i + 1);
        auto* button = star->gameObject()->AddComponent<Button>();
        Action tap = taps[i];
        button->onClick.AddListener([tap] { WithPrompt(tap); });
        // Pushed from left to right, so Images[i] is the star whose tap passes i + 1.
        prompt->Images.push_back(star);
    }
}

void AddFeedback(Transform* panel, RateUsManager* prompt) {
    // Covers y from -260 to -40 of the panel, clear of the stars, whose lower edge is at y = 2.
    RectTransform* feedback = UiKit::Rect("Feedback", panel, Anchors::Centre, {0, -150}, {700, 220});
    UiKit::Label("How can we do better?", feedback->transform(), {0.5f, 1}, {0, -24}, {680, 50}, 34, Cream);
    Image* box = UiKit::Picture("panel_light", feedback->transform(), Anchors::Centre, {-110, -40}, {440, 90});
    auto* field = box->gameObject()->AddComponent<InputField>();
    field->characterLimit = 80;
    Text* typed = UiKit::Label("", box->transform(), Anchors::Centre, {0, 0}, {380, 70}, 30, Ink);
    typed->alignment = TextAnchor::MiddleLeft;
    Text* hint = UiKit::Label("Your feedback", box->transform(), Anchors::Centre, {0, 0}, {380, 70}, 30, Hint);
    hint->alignment = TextAnchor::MiddleLeft;
    // Typed text and hint share one place in the box; the field needs both to swap the hint for
    // what the player types.
    field->textComponent = typed;
    field->placeholder = hint;
    // The new text is ignored here: CheckInput runs on the live prompt after each change.
    field->onValueChanged.AddListener([](const std::string&) { WithPrompt([](RateUsManager& p) { p.CheckInput(); }); });

    Image* face = UiKit::Picture("button_gray", feedback->transform(), Anchors::Centre, {240, -40}, {200, 90});
    UiKit::Label("DONE", face->transform(), Anchors::Centre, {0, 4}, {180, 70}, 38);
    face->gameObject()->AddComponent<Button>()->onClick.AddListener(
        [] { WithPrompt([](RateUsManager& p) { p.DoSubmit(); }); });
    // The manager gets the DONE button's image together with two faces for it: the gray one it
    // starts with, read back from the image, and the green one.
    prompt->NoThanksImg = face;
    prompt->NoThanks = face->sprite;
    prompt->Submit = SpriteLibrary::Get("button_green");
    prompt->FeedbackPanel = feedback->gameObject();
    // Starts hidden, so the prompt opens without the text field.
    feedback->gameObject()->SetActive(false);
}

GameObject* BuildPopup() {
    GameObject* root = Templates::Create(RateUsPopup::Path, "RateUsPopup");
    root->AddComponent<Canvas>()->sortingOrder = PromptCanvasOrder;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 0.5f;
    // Must exist before AddStars and AddFeedback, which fill its fields.
    auto* prompt = root->AddComponent<RateUsManager>();
    prompt->StarImg = SpriteLibrary::Get("star_filled");
    prompt->transparentImg = SpriteLibrary::Get("star_empty");

    RectTransform* main = UiKit::Stretched("Main Panel", root->transform());
    RectTransform* dim = UiKit::Stretched("Black Background", main->transform());
    // No sprite, so this is a plain black layer at 55% opacity.
    auto* background = dim->gameObject()->AddComponent<Image>(nullptr, Color{0, 0, 0, 0.55f});
    Image* panel = UiKit::Picture("panel", main->transform(), Anchors::Centre, {0, -20}, {820, 600});
    Image* ribbon = UiKit::Picture("ribbon", panel->transform(), {0.5f, 1}, {0, 0}, {640, 128});
    UiKit::Label("ENJOYING THE GAME?", ribbon->transform(), Anchors::Centre, {0, 6}, {600, 100}, 46);
    UiKit::Label("Tap a star to rate it", panel->transform(), Anchors::Centre, {0, 170}, {700, 60}, 38, Cream);
    AddStars(panel->transform(), prompt);
    AddFeedback(panel->transform(), prompt);
    // A way out without rating.
    Button* notNow = UiKit::RoundButton("button_round_red", "icon_close", panel->transform(), {1, 1}, {-30, -30},
                                        [] { WithPrompt([](RateUsManager& p) { p.TurnOffMainPanel(); }); });
    notNow->gameObject()->name = "Not Now";

    auto* popup = main->gameObject()->AddComponent<PopupModifier>();
    popup->BlackBackground = background;
    popup->Popup = panel->rectTransform();
    // The dim layer and the panel both hang under this object, so switching it off hides the whole
    // prompt while the root, which has the manager, stays active.
    prompt->MainPanel = main->gameObject();
    return root;
}
}  // namespace

GameObject* RateUsPopup::Template() {
    if (GameObject* existing = Resources::LoadTemplate(Path)) return existing;
    return BuildPopup();
}
