/*
 * Builds the tutorial scene and registers its builder under the scene's name. The builder lays out
 * the arena, tank and controls, then a match, and then one canvas that carries two components,
 * Turtorial and TutorialCoach. Each Add function for the banner, the hints and the closing panel
 * draws its part and stores the pieces in the fields of those components, so both must exist
 * first. The skip button and the closing panel's button lead to the same NextLevel call.
 */
#include "content/scenes/tutorial_scene.hpp"

#include "content/art/palette.hpp"
#include "content/scenes/arena_camera_fit.hpp"
#include "content/scenes/arena_parts.hpp"
#include "content/scenes/game_wide_objects.hpp"
#include "content/templates/arena_templates.hpp"
#include "content/templates/enemy_templates.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/anchors.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/core/object_names.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/turtorial.hpp"
#include "game/frontend/tutorial_coach.hpp"
#include "game/match/game_controller.hpp"
#include "game/tanks/enemy_tank.hpp"

namespace {
constexpr Vector2 BottomLeft{0, 0};
constexpr Vector2 BottomRight{1, 0};
// Above the on-screen controls, below the loading curtain.
constexpr int LessonCanvasOrder = 6;
// World positions on the small map's 18 by 10 floor, which reaches 9 units to each side and 5 up
// and down. The targets stand 9.5 and 10.5 units to the right of the player, one above and one
// below its row.
constexpr Vector3 PlayerStart{-5, 0, 0};
constexpr Vector3 TargetSpots[] = {{4.5f, 2.2f, 0}, {5.5f, -2.4f, 0}};
// Where the on-screen stick and fire button sit (see ArenaParts::AddControls).
constexpr Vector2 StickAt{260, 240};
// Measured from the bottom right corner, so x is negative; StickAt is measured from the bottom
// left.
constexpr Vector2 FireAt{-250, 230};

// Needs the scene's camera to exist already: with no main camera the fit is skipped without a
// message and the view keeps its own settings.
void AddArena() {
    Instantiate(Resources::LoadTemplate(SmallMapPath));
    if (Camera* camera = Camera::main()) ArenaCameraFit::Apply(*camera);
}

// A practice target: a plain enemy tank held still and idle, so it never drives or fires.
GameObject* AddTarget(Vector3 at, int index) {
    // A missing template gives a null target, which the scene builder still stores in the coach's
    // list and in the tutorial's field.
    GameObject* target = Instantiate(Resources::LoadTemplate(EnemyTankPath));
    if (!target) return nullptr;
    target->name = "Dummy" + std::to_string(index);
    target->transform()->SetPosition(at);
    // Two separate switches: this one idles the tank's own logic, while SetActive below turns off
    // the whole object. Turning the object on later therefore still leaves a tank that does not
    // fight.
    if (auto* tank = target->GetComponent<EnemyTank>()) tank->Active = false;
    target->SetActive(false);
    return target;
}

// Looks for the "Navmesh" child that the arena base brings, so it must run after AddArena; without
// that child it does nothing.
void BuildNavMesh() {
    if (GameObject* navmesh = GameObject::Find(ObjectNames::Navmesh))
        if (auto* surface = navmesh->GetComponent<NavMeshSurface2D>()) surface->BuildNavMesh();
}

// The tutorial's match: it never ends by itself, since its one stage waits on an object that stays.
GameController* AddMatch(GameObject* cannon, GameObject* controls) {
    auto* match = GameObject::Create(ObjectNames::GameController)->AddComponent<GameController>();
    match->Player = cannon;
    match->MobileController = controls;
    Stage lesson;
    lesson.StageNumber = 1;
    // The stage gets its object before it is added to the match, because push_back stores a copy
    // and later changes to the local one would be lost.
    lesson.monsters.push_back(GameObject::Create("Lesson"));
    match->stage.push_back(lesson);
    return match;
}

// Takes no touches, so a press on the hand reaches the control drawn beneath it. The position is
// an offset from the anchor and `turn` is a rotation about z: 0 for the stick, -35 for the fire
// button.
Image* Hand(Transform* canvas, Vector2 anchor, Vector2 at, float turn) {
    Image* hand = UiKit::Picture("hand", canvas, anchor, at, {130, 180});
    hand->raycastTarget = false;
    hand->transform()->SetRotationZ(turn);
    return hand;
}

// A see-through glow behind a control, also deaf to touches. The fire hint passes the returned
// object on to the tutorial; the drive hint has no use for it.
GameObject* Ring(Transform* canvas, const char* name, Vector2 anchor, Vector2 at, float size) {
    Image* ring = UiKit::Picture("soft_circle", canvas, anchor, at, {size, size}, Color::Hex(0xF6C343, 0.45f));
    ring->raycastTarget = false;
    ring->gameObject()->name = name;
    return ring->gameObject();
}

// All three labels start empty and are handed to the coach, so the banner shows only its plate
// until text is set.
void AddLessonBanner(Transform* canvas, TutorialCoach* coach) {
    Image* plate = UiKit::Picture("panel", canvas, Anchors::Top, {0, -105}, {1240, 170});
    plate->raycastTarget = false;
    coach->Caption = UiKit::Label("", plate->transform(), Anchors::Centre, {0, 28}, {1180, 70}, 54, Palette::Gold);
    coach->Detail = UiKit::Label("", plate->transform(), Anchors::Centre, {0, -34}, {1180, 50}, 34, Palette::Cream);
    coach->StepLabel = UiKit::Label("", plate->transform(), {0, 1}, {80, -32}, {140, 44}, 30, Palette::Cream);
}

// The whole hint hangs under one stretched object, so the coach can show or hide it in one go. It
// is left on, unlike the fire hint and the closing panel, which start hidden.
void AddDriveHint(Transform* canvas, Turtorial* tutorial, TutorialCoach* coach) {
    RectTransform* hint = UiKit::Stretched("Drive Hint", canvas);
    Ring(hint->transform(), "Stick Glow", BottomLeft, StickAt, 380);
    UiKit::Label("DRAG HERE", hint->transform(), BottomLeft, StickAt + Vector2{0, 215}, {420, 70}, 48, Palette::Gold);
    Image* hand = Hand(hint->transform(), BottomLeft, StickAt + Vector2{20, -40}, 0);
    hand->gameObject()->name = "Center And Hand";
    Text* sweep = UiKit::Label("Like this", hint->transform(), BottomLeft, StickAt + Vector2{300, 150}, {300, 60}, 40,
                               Palette::Cream);
    // The field names do not match the places: RightCanvas gets the "Like this" label, which sits
    // beside the stick at (260 + 300, 240 + 150) = (560, 390) from the bottom left corner.
    tutorial->LeftCanvas = hint->gameObject();
    tutorial->CenterAndHand = hand->gameObject();
    tutorial->RightCanvas = sweep->gameObject();
    coach->DriveHint = hint->gameObject();
}

void AddFireHint(Transform* canvas, Turtorial* tutorial, TutorialCoach* coach) {
    RectTransform* hint = UiKit::Stretched("Fire Hint", canvas);
    GameObject* ring = Ring(hint->transform(), "Fire Glow", BottomRight, FireAt, 360);
    UiKit::Label("HOLD TO FIRE", hint->transform(), BottomRight, FireAt + Vector2{0, 205}, {420, 70}, 48,
                 Palette::Gold);
    Image* hand = Hand(hint->transform(), BottomRight, FireAt + Vector2{-150, -60}, -35);
    hand->gameObject()->name = "Right Hand";
    // AtkBtn gets the glow ring, not the real fire button, which ArenaParts::AddControls makes.
    tutorial->AtkBtn = ring;
    tutorial->RightHand = hand->gameObject();
    coach->FireHint = hint->gameObject();
    // Hides the ring and the hand with it; showing either one alone has no visible effect while
    // this parent is off.
    hint->gameObject()->SetActive(false);
}

// A half-black sheet over the full canvas with the panel on top of it, built hidden.
void AddDonePanel(Transform* canvas, Turtorial* tutorial, TutorialCoach* coach) {
    RectTransform* root = UiKit::Stretched("Tutorial Done", canvas);
    root->gameObject()->AddComponent<Image>(nullptr, Color{0, 0, 0, 0.5f});
    Image* panel = UiKit::Picture("panel", root->transform(), Anchors::Centre, {0, -40}, {920, 520});
    Image* ribbon = UiKit::Picture("ribbon", panel->transform(), Anchors::Top, {0, 0}, {640, 128}, Palette::Gold);
    UiKit::Label("READY!", ribbon->transform(), Anchors::Centre, {0, 6}, {600, 100}, 64);
    Text* recap =
        UiKit::Label("Drive with the stick.\nThe turret aims by itself.\nFire when the marker is on an enemy.",
                     panel->transform(), Anchors::Centre, {0, 60}, {840, 220}, 42, Palette::Cream);
    recap->lineSpacing = 1.15f;
    // The click handler holds a Ref and tests it on each click, so it makes no call when the
    // tutorial component is gone.
    Ref<Turtorial> t = tutorial;
    UiKit::WideButton("button_green", "icon_play", "LEVEL 1", panel->transform(), {0, -160}, [t] {
        if (t) t->NextLevel();
    });
    coach->DonePanel = root->gameObject();
    root->gameObject()->SetActive(false);
}

void AddSkip(Transform* canvas, Turtorial* tutorial) {
    Ref<Turtorial> t = tutorial;
    Image* face = UiKit::Picture("button_gray", canvas, {1, 1}, {-150, -105}, {240, 100});
    face->gameObject()->name = "Skip Tutorial";
    UiKit::Label("SKIP", face->transform(), Anchors::Centre, {0, 4}, {220, 80}, 44);
    auto* button = face->gameObject()->AddComponent<Button>();
    button->onClick.AddListener([t] {
        if (t) t->NextLevel();
    });
}

// The order matters: the camera comes before the arena that is fitted to it, the arena before its
// navigation mesh, and the tank and controls before the match that points to them.
void BuildTutorialScene() {
    CreateGameWideObjects();
    ArenaParts::AddCamera();
    AddArena();
    GameObject* cannon = ArenaParts::AddCannon();
    if (cannon) cannon->transform()->SetPosition(PlayerStart);
    GameObject* controls = ArenaParts::AddControls();
    BuildNavMesh();
    GameController* match = AddMatch(cannon, controls);

    GameObject* canvas = UiKit::Canvas("Turtorial Canvas", LessonCanvasOrder);
    auto* tutorial = canvas->AddComponent<Turtorial>();
    auto* coach = canvas->AddComponent<TutorialCoach>();
    tutorial->TurtorialCanvas = canvas;
    // The count matches both TargetSpots and the two Dummy fields; a third target needs a change
    // in all three places. Index 0 becomes "Dummy1" and index 1 "Dummy2".
    for (int i = 0; i < 2; ++i) {
        GameObject* target = AddTarget(TargetSpots[i], i + 1);
        coach->Targets.push_back(target);
        (i == 0 ? tutorial->Dummy1 : tutorial->Dummy2) = target;
    }
    match->GameUI = canvas;
    AddLessonBanner(canvas->transform(), coach);
    AddDriveHint(canvas->transform(), tutorial, coach);
    AddFireHint(canvas->transform(), tutorial, coach);
    AddDonePanel(canvas->transform(), tutorial, coach);
    AddSkip(canvas->transform(), tutorial);
}
}  // namespace

void RegisterTutorialScene() { SceneManager::RegisterScene(SceneNames::Tutorial, BuildTutorialScene); }
