// GameController, the end of a match: the end sequence with its result menus and the rating
// prompt, the stars a win earns (revealed one after another, then stored), the pause toggle, the
// two game speeds and the buttons that leave the match.
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/player_prefs.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/analytics/firebase_remote_data.hpp"
#include "game/analytics/handle_fire_base.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_system.hpp"
#include "game/core/game_time_scale.hpp"
#include "game/core/json_read_error.hpp"
#include "game/core/level_stars_converter.hpp"
#include "game/core/scene_names.hpp"
#include "game/match/extend_star.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_navigation.hpp"
#include "game/match/popup_modifier.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/player_controller.hpp"
#include "game/tanks/player_tank.hpp"
#include "services/store_review.hpp"

namespace {
constexpr float MenuDelaySeconds = 1.5f;
constexpr float RatePromptDelaySeconds = 1.f;

void SetActive(const Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void SetInteractable(const std::vector<Ref<Button>>& buttons, bool value) {
    for (const Ref<Button>& button : buttons)
        if (button) button->SetInteractable(value);
}

// Closes a menu through its popup animation; a menu without one just goes away.
void ClosePopup(const Ref<GameObject>& menu) {
    if (!menu) return;
    if (auto* popup = menu->GetComponent<PopupModifier>()) popup->SelfDisable();
    else menu->SetActive(false);
}

bool ButtonsAwake(const std::vector<Ref<Button>>& buttons) {
    for (const Ref<Button>& button : buttons)
        if (button && !button->interactable()) return false;
    return true;
}

bool Holds(const std::function<bool()>& condition) { return condition && condition(); }

// The stars stored for `level`; a fresh record when there are none or they cannot be read.
LevelStars StoredStars(int level) {
    const std::string key = LevelStars::StoredKey(level);
    try {
        if (auto record = LevelStarsConverter().getObjectfromText(PlayerPrefs::GetString(key, ""))) return *record;
    } catch (const JsonReadError& e) {
        Debug::LogWarning("The stored \"" + key + "\" cannot be read (" + e.what() + "); its stars start afresh");
    }
    return {};
}

struct StarStep {
    Ref<GameObject> GameController::*object;
    std::function<bool()> GameController::*condition;
    bool LevelStars::*earned;
};
constexpr StarStep StarSteps[] = {
    {&GameController::Star1, &GameController::star1WinCondition, &LevelStars::Star1},
    {&GameController::Star2, &GameController::star2WinCondition, &LevelStars::Star2},
    {&GameController::Star3, &GameController::star3WinCondition, &LevelStars::Star3},
};

// The win buttons wake up and the record is written to disk at once.
void FinishStars(GameController& match, const LevelStars& record) {
    SetInteractable(match.WinButtons, true);
    PlayerPrefs::SetString(LevelStars::StoredKey(record.Level), LevelStarsConverter().createJSONText(record));
    PlayerPrefs::Save();
}

// Shows star `step` when its rule holds and, once it has popped in, goes on with the next one; the
// reveal finishes at the first star not earned (the rules are asked again at every step). A star
// without its placeholder or pop-in counts as popped in at once, so the reveal always finishes.
void RevealFrom(const Ref<GameController>& match, size_t step, const std::shared_ptr<LevelStars>& record) {
    if (!match) return;
    if (step == std::size(StarSteps) || !Holds((*match).*StarSteps[step].condition)) {
        FinishStars(*match, *record);
        return;
    }
    (*record).*StarSteps[step].earned = true;
    auto next = [match, step, record] { RevealFrom(match, step + 1, record); };
    GameObject* star = ((*match).*StarSteps[step].object).get();
    ExtendStar* popIn = star ? star->GetComponent<ExtendStar>() : nullptr;
    if (popIn) popIn->SubscribeOnExpandComplete(next);
    if (star) star->SetActive(true);
    if (!popIn) next();
}

// The speed as the analytics parameter: the shortest decimal text that reads back as the same float.
std::string SpeedText(float speed) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, speed);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(speed);
}

// The number of playable levels: the level registry's editor value, or the level file's count when
// no registry object is in play.
int NumberOfLevels() {
    if (GameSystem* system = GameSystem::Instance()) return system->NumberOfLevel;
    return GameSystem::SceneDatas ? static_cast<int>(GameSystem::SceneDatas->size()) : 0;
}
}  // namespace

float GameController::PlayerHealthFraction() {
    PlayerController* controller = PlayerController::Instance();
    ::Tank* tank = controller ? controller->Tank() : nullptr;
    HealthBarController* bar = tank ? tank->HealthBar.get() : nullptr;
    if (!bar) return std::numeric_limits<float>::quiet_NaN();
    return bar->Amount() / bar->MaximumAmount();
}

Coroutine GameController::EndGame(Ref<GameObject> OpenMenu) {
    if (SoundManager* sm = SoundManager::Instance()) {
        sm->Pause(SoundManager::ESound::RaidBoss);
        sm->Pause(SoundManager::ESound::OnPlayMusic);
    }
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
    if (PlayerController* controller = PlayerController::Instance()) {
        controller->Active = false;
        if (auto* tank = dynamic_cast<PlayerTank*>(controller->Tank())) tank->IsBatTu = true;
    }
    SetActive(MobileController, false);
    co_await WaitForSecondsRealtime(MenuDelaySeconds);
    GameTimeScale::Freeze(FreezeReason::EndSequence);
    SetActive(OpenMenu, true);
    // The rating prompt never covers the stars while they pop in: after a win it waits until they
    // are all in and the win buttons have woken up.
    co_await WaitUntil([this] { return gameState != GameState::Win || ButtonsAwake(WinButtons); });
    co_await WaitForSecondsRealtime(RatePromptDelaySeconds);
    bool rateLevel = PlayerPrefs::GetInt("CurrentLevel", 0) == FirebaseRemoteData::LEVEL_SHOW_RATE() + 1;
    // The prompt shows once per installation: without a prompt to show, the chance is kept.
    if (rateLevel && !FirebaseRemoteData::RATE_OFF() && PlayerPrefs::GetInt("RateUs", 0) == 0 && PopUpMenu) {
        PlayerPrefs::SetInt("RateUs", 1);
        Instantiate(PopUpMenu.get());
    }
}

void GameController::SaveStar() {
    auto record = std::make_shared<LevelStars>(StoredStars(Level()));
    record->Level = Level();
    starsEarned = Holds(star3WinCondition) ? 3 : Holds(star2WinCondition) ? 2 : Holds(star1WinCondition) ? 1 : 0;
    if (starsEarned == 0) {
        SetInteractable(WinButtons, true);
        return;
    }
    RevealFrom(this, 0, record);
}

void GameController::SetBaseTimeScale(float value) {
    baseTimeScale = value;
    GameController* match = Instance();
    Image* face = match && match->SpeedUpBtn ? match->SpeedUpBtn->GetComponent<Image>() : nullptr;
    if (face && value == GameSystem::X1_TIME_SCALE) face->sprite = match->x1;
    else if (face && value == GameSystem::X2_TIME_SCALE) face->sprite = match->x2;
    GameTimeScale::SetSpeed(value);
}

void GameController::SpeedUp() {
    if (baseTimeScale == GameSystem::X1_TIME_SCALE) SetBaseTimeScale(GameSystem::X2_TIME_SCALE);
    else if (baseTimeScale == GameSystem::X2_TIME_SCALE) SetBaseTimeScale(GameSystem::X1_TIME_SCALE);
    GameSystem* system = GameSystem::Instance();
    bool versionA = system && system->isATest;
    if (HandleFireBase* analytics = HandleFireBase::Instance())
        analytics->LogEventWithParameterString(std::string(versionA ? "v1_" : "v2_") + "Speed_Up_Click_Event",
                                               "version", versionA ? "A" : "B", "speed", SpeedText(baseTimeScale));
    PlayerPrefs::SetFloat("BaseTimeScale", baseTimeScale);
}

void GameController::Pause() {
    // Once the match is decided the end sequence owns the time scale: a pause resumed over a
    // result menu would set the game running behind it.
    if (!isPaused && (gameState == GameState::Win || gameState == GameState::Lose)) return;
    AdsManager* ads = AdsManager::Instance();
    if (!isPaused) {
        if (ads) ads->ShowBanner();
        SetActive(PauseMenu, true);
        SetActive(LevelGO, true);
        GameTimeScale::Freeze(FreezeReason::PauseMenu);
    } else {
        ClosePopup(PauseMenu);
        GameTimeScale::Release(FreezeReason::PauseMenu);
        SetActive(LevelGO, false);
        if (ads) ads->HideBanner();
    }
    isPaused = !isPaused;
    SetActive(MobileController, !isPaused);
}

void GameController::TurnOffAllMenu() {
    ClosePopup(WinMenu);
    ClosePopup(LoseMenu);
    ClosePopup(PauseMenu);
}

void GameController::ChooseLevel() {
    SetGameState(GameState::PreStart);
    MatchNavigation::LoadScene(SceneNames::LevelPicker, Level());
}

void GameController::BackToMenu() {
    TurnOffAllMenu();
    MatchNavigation::LoadScene(SceneNames::GameMenu, Level());
}

// A level that cannot be played keeps the player on the menu that offered it.
void GameController::Replay() {
    if (!MatchNavigation::LoadLevel(Level())) return;
    TurnOffAllMenu();
}

void GameController::NextLevel() {
    if (Level() == NumberOfLevels() || LevelAfter(Level()) == Level()) {
        TurnOffAllMenu();
        MatchNavigation::LoadScene(SceneNames::LevelPicker, Level());
        return;
    }
    if (!MatchNavigation::LoadLevel(LevelAfter(Level()))) return;
    TurnOffAllMenu();
    SetLevel(LevelAfter(Level()));
}

void GameController::TurnOffUI() {
    Debug::Log(flag ? "True" : "False");
    SetActive(GameUI, flag);
    SetActive(MobileController, flag);
    flag = !flag;
}

void GameController::AdsInter() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(false);
}

void GameController::RateUs() { StoreReview::RequestReview(); }
