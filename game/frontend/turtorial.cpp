#include "game/frontend/turtorial.hpp"

#include "engine/core/player_prefs.hpp"
#include "engine/core/tween/tweening.hpp"
#include "game/core/game_time_scale.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_navigation.hpp"
#include "game/tanks/player_controller.hpp"

namespace {
// How far the hand slides in world x, and over how many seconds.
constexpr float HandSweep = 200.f;
constexpr float HandSweepSeconds = 2.f;
}  // namespace

void Turtorial::Start() {
    if (PlayerController* player = PlayerController::Instance()) tank = player->Tank();
    if (GameController* match = GameController::Instance()) match->Init();
    // The tutorial has no loading-screen level start: its play begins here, once its match has.
    GameTimeScale::Release(FreezeReason::Curtain);
    if (CenterAndHand) baseCenterAndHandPosX = CenterAndHand->transform()->position().x;
    PlayerPrefs::SetInt("tut", 1);
    if (!CenterAndHand) return;
    Transform* hand = CenterAndHand->transform();
    Ref<GameObject> rightCanvas = RightCanvas;
    Tweens::NewSequence()
        ->Append(DOMoveX(hand, baseCenterAndHandPosX + HandSweep, HandSweepSeconds)->SetEase(Ease::OutCubic))
        ->Append(DOMoveX(hand, baseCenterAndHandPosX, 0.f))
        ->SetUpdate(true)
        ->OnComplete([rightCanvas] {
            if (rightCanvas) rightCanvas->SetActive(false);
        });
}

void Turtorial::NextLevel() { MatchNavigation::LoadLevel(1); }
