#include "game/frontend/tap_any_where_to_start.hpp"

#include <cmath>
#include <string>

#include "engine/core/player_prefs.hpp"
#include "engine/core/tween/tweening.hpp"
#include "engine/input/input_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/core/game_time_scale.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "game/match/game_controller.hpp"
#include "game/tanks/player_controller.hpp"

namespace {
constexpr float FreezeDelay = 0.02f;
constexpr float PulseScale = 0.5f;
constexpr float PulseHalfSeconds = 1.f;

// The stored speed; a value that would leave the game frozen or running wild is replaced by 1.
float StoredSpeed() {
    float speed = PlayerPrefs::GetFloat("BaseTimeScale", 1.f);
    if (std::isfinite(speed) && speed > 0.f) return speed;
    Debug::LogWarning("The stored game speed " + std::to_string(speed) + " is not usable; playing at speed 1");
    return 1.f;
}
}  // namespace

Coroutine TapAnyWhereToStart::LateStart(float time, LateStartDelegate late) {
    co_await WaitForSecondsRealtime(time);
    late();
}

void TapAnyWhereToStart::Awake() {
    LoadingScreenController* loading = LoadingScreenController::Instance();
    if (!loading) return;
    // The loading screen keeps its conditions for good; an overlay gone with its scene holds nothing.
    Ref<TapAnyWhereToStart> self = this;
    loading->SubscribeTimeScale([self] { return !self || self->isLoadDone; });
}

bool TapAnyWhereToStart::StartsAtOnce() { return SkipForHeadless.value_or(!WindowOpen()); }

void TapAnyWhereToStart::Start() {
    if (StartsAtOnce()) {
        TouchToStart();
        return;
    }
    StartCoroutine(LateStart(FreezeDelay, [this] { Freeze(); }));
}

void TapAnyWhereToStart::Freeze() {
    if (joystick) joystick->SetActive(false);
    GameTimeScale::Freeze(FreezeReason::TapToStart);
    if (polygon) {
        Transform* hint = polygon->transform();
        sequence = Tweens::NewSequence()
                       ->Append(DOScale(hint, PulseScale, PulseHalfSeconds)->SetEase(Ease::InOutSine))
                       ->Append(DOScale(hint, 1.f, PulseHalfSeconds)->SetEase(Ease::InOutSine))
                       ->SetUpdate(true)
                       ->SetLoops(-1);
    }
    waiting = true;
}

bool TapAnyWhereToStart::Listening() const {
    GameController* match = GameController::Instance();
    return waiting && !(match && match->isPaused) && !GameTimeScale::IsFrozenBy(FreezeReason::FullScreenAd);
}

void TapAnyWhereToStart::OnEnable() {
    pointerListener =
        Engine::Current().System<InputSystem>().OnPointer.AddListener([this](const PointerEvent& e) { SeePointer(e); });
}

void TapAnyWhereToStart::OnDisable() {
    if (auto* input = Engine::Current().FindSystem<InputSystem>()) input->OnPointer.RemoveListener(pointerListener);
    heldStartTouches.clear();
}

// A press that lands on a drawn control is that control's (the overlay's own touch area reports its
// presses through OnPointerDown); one that lands on nothing at all is a touch to start.
void TapAnyWhereToStart::SeePointer(const PointerEvent& e) {
    if (e.phase == PointerPhase::Up) heldStartTouches.erase(e.pointerId);
    if (e.phase != PointerPhase::Down || e.takenByControls) return;
    auto* ui = Engine::Current().FindSystem<UISystem>();
    if (!ui || !ui->IsPointerOverHandler(e.position)) StartTouch(e.pointerId);
}

void TapAnyWhereToStart::StartTouch(int pointerId) {
    if (Listening()) TouchToStart();
    else heldStartTouches.insert(pointerId);
}

void TapAnyWhereToStart::Update() {
    if (Listening() && (!heldStartTouches.empty() || StartPressed())) TouchToStart();
}

void TapAnyWhereToStart::ShowAds() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    Ref<TapAnyWhereToStart> self = this;
    ads->ShowRewarded(
        [self] {
            if (!self || self->isLoadDone) return;
            PlayerController* player = PlayerController::Instance();
            if (player) {
                const Vector3 at = player->transform()->position();
                for (const Ref<GameObject>& pickup : {self->Shield, self->Triple, self->Bounce})
                    if (pickup) Instantiate(pickup.get(), at, Vector3::zero());
            }
            self->TouchToStart();
        },
        "", {});
}

void TapAnyWhereToStart::OnPointerDown(const PointerEventData& e) { StartTouch(e.pointerId); }

void TapAnyWhereToStart::TouchToStart() {
    isLoadDone = true;
    waiting = false;
    GameTimeScale::Release(FreezeReason::TapToStart);
    // With no loading screen (a level started straight away) nothing else ends the scene change.
    if (LoadingScreenController* loading = LoadingScreenController::Instance()) loading->CheckTimeScale();
    else GameTimeScale::Release(FreezeReason::Curtain);
    if (sequence) sequence->Kill(false);
    if (joystick) joystick->SetActive(true);
    gameObject()->SetActive(false);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    GameController* match = GameController::Instance();
    if (match && match->SpeedUpBtn) match->SpeedUpBtn->SetActive(true);
    GameController::SetBaseTimeScale(StoredSpeed());
}

void TapAnyWhereToStart::OnDestroy() { GameTimeScale::Release(FreezeReason::TapToStart); }

bool TapAnyWhereToStart::StartPressed() {
    InputSystem& input = Engine::Current().System<InputSystem>();
    // Key presses are read as presses too: a tap of a key can go down and up between two frames.
    for (KeyCode key : {KeyCode::Space, KeyCode::Return})
        if (input.GetKey(key) || input.GetKeyDown(key)) return true;
    // Driving starts the level too, so a player (or the autoplay bot) that steers first is not stuck.
    if (input.Fire().IsFingerDown() || input.Stick().IsFingerDown()) return true;
    for (int button = 0; button < static_cast<int>(GamepadButton::Count); ++button)
        if (input.GetGamepadButton(static_cast<GamepadButton>(button))) return true;
    return false;
}

bool TapAnyWhereToStart::WindowOpen() {
    Renderer* renderer = Engine::Current().System<RenderSystem>().renderer();
    return renderer && !renderer->isOffscreen();
}
