/*
 * Drives a match to its end and checks what follows: the frozen player, the result menu, the star
 * reveal, the stored record and the rate prompt. It also covers the speed button, pausing and loss
 * of focus, since these share the time scale with the end sequence. Most tests call Init, set a
 * game state and then run real seconds, because the menu opens 1.5 s after the result and the
 * stars follow one by one. The first result decides the match, and later states, pauses or focus
 * changes must not undo it.
 */
#include <gtest/gtest.h>

#include "engine/core/tween/tweening.hpp"
#include "engine/input/input_system.hpp"
#include "game/core/game_system.hpp"
#include "game/core/level_stars_converter.hpp"
#include "game/match/back_key_pause.hpp"
#include "tests/game/match/match_end_fixture.hpp"

namespace {
using GameControllerEndTest = MatchEndFixture;

LevelStars ReadStars(const std::string& text) { return LevelStarsConverter().getObjectfromText(text).value(); }

TEST_F(GameControllerEndTest, EndSequenceFreezesThePlayerThenOpensTheMenuAfterOneAndAHalfRealSeconds) {
    match->Init();
    match->MobileController->SetActive(true);
    match->SetGameState(GameState::Lose);
    EXPECT_FALSE(player->Active);
    EXPECT_TRUE(tank->IsBatTu);
    EXPECT_FALSE(match->MobileController->activeSelf());
    EXPECT_EQ(ads->bannersShown, 1);
    // Real seconds: a slowed game does not delay the menu.
    Time::timeScale = 0.25f;
    // 1.45 s and then 0.1 s bracket the 1.5 s delay. Counted in game time at scale 0.25, the menu
    // would take 6 real seconds and the second check would fail.
    RunSeconds(1.45f);
    EXPECT_FALSE(match->LoseMenu->activeSelf());
    RunSeconds(0.1f);
    EXPECT_TRUE(match->LoseMenu->activeSelf());
    // Opening the menu replaces the slowed scale with a full stop.
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_EQ(match->StarsEarned(), 0);
}

// The first star starts with the menu, the second after one StarSeconds, the third after two.
// After three the record is stored and the win buttons unlock, so a player cannot leave before the
// result is saved.
TEST_F(GameControllerEndTest, FullHealthRevealsThreeStarsOneAfterAnotherAndStoresThemAfterTheLast) {
    WinAndOpenMenu();
    EXPECT_TRUE(Shown(match->Star1));
    EXPECT_FALSE(Shown(match->Star2));
    EXPECT_EQ(match->StarsEarned(), 3);
    EXPECT_FALSE(winButton->interactable());

    // The extra 0.05 s carries the check just past the moment one star ends and the next begins.
    RunSeconds(StarSeconds + 0.05f);
    EXPECT_TRUE(Shown(match->Star2)) << "the second star starts when the first has popped in";
    EXPECT_FALSE(Shown(match->Star3));
    RunSeconds(StarSeconds);
    EXPECT_TRUE(Shown(match->Star3));
    EXPECT_FALSE(winButton->interactable());
    EXPECT_EQ(StoredStars(), "");

    RunSeconds(StarSeconds);
    EXPECT_TRUE(winButton->interactable());
    LevelStars stored = ReadStars(StoredStars());
    EXPECT_EQ(stored.Level, 5);
    EXPECT_TRUE(stored.Star1 && stored.Star2 && stored.Star3);
    EXPECT_FALSE(PlayerPrefs::FilePath().empty());
    EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::FilePath())) << "the record is written to disk at once";
}

// A share of full health and the number of stars it should earn.
struct StarCase {
    float share;
    int stars;
};

// MatchEndFixture already brings in the test base class, so the parameter comes from
// WithParamInterface. TestWithParam would add a second copy of that base.
class GameControllerStarsTest : public MatchEndFixture, public ::testing::WithParamInterface<StarCase> {};

TEST_P(GameControllerStarsTest, HealthLeftDecidesTheStars) {
    SetHealthShare(GetParam().share);
    WinAndOpenMenu();
    // Long enough for three stars, so cases with fewer have finished as well.
    RunSeconds(3 * StarSeconds + 0.1f);
    int stars = GetParam().stars;
    EXPECT_EQ(match->StarsEarned(), stars);
    EXPECT_EQ(Shown(match->Star2), stars >= 2);
    EXPECT_EQ(Shown(match->Star3), stars >= 3);
    EXPECT_TRUE(winButton->interactable());
    LevelStars stored = ReadStars(StoredStars());
    EXPECT_TRUE(stored.Star1);
    EXPECT_EQ(stored.Star2, stars >= 2);
    EXPECT_EQ(stored.Star3, stars >= 3);
}

// Both limits are inclusive: 0.7 still earns three stars and 0.69 two, 0.4 earns two and 0.39 one.
// A win at share 0 keeps the first star.
INSTANTIATE_TEST_SUITE_P(Shares, GameControllerStarsTest,
                         ::testing::Values(StarCase{1.f, 3}, StarCase{0.7f, 3}, StarCase{0.69f, 2}, StarCase{0.5f, 2},
                                           StarCase{0.4f, 2}, StarCase{0.39f, 1}, StarCase{0.1f, 1}, StarCase{0.f, 1}));

TEST_F(GameControllerEndTest, StarsEarnedBeforeStayEarned) {
    // The stored record has the first and third stars. Half health earns the first and second, so
    // the merged record holds three although this win reveals two.
    PlayerPrefs::SetString(LevelStars::StoredKey(5), R"({"Level":5,"Star1":true,"Star2":false,"Star3":true})");
    SetHealthShare(0.5f);
    WinAndOpenMenu();
    RunSeconds(2 * StarSeconds + 0.1f);
    LevelStars stored = ReadStars(StoredStars());
    EXPECT_TRUE(stored.Star1 && stored.Star2 && stored.Star3);
    EXPECT_FALSE(Shown(match->Star3)) << "only the stars of this win pop in";
}

TEST_F(GameControllerEndTest, AnUnreadableStoredRecordIsReplacedWithAWarning) {
    // JSON cut off after the key, so it cannot be parsed. The win must go on as if nothing were
    // stored and write a fresh record.
    PlayerPrefs::SetString(LevelStars::StoredKey(5), "{\"Level\":");
    SetHealthShare(0.1f);
    LogCapture log;
    WinAndOpenMenu();
    RunSeconds(StarSeconds + 0.1f);
    EXPECT_EQ(log.CountContaining("The stored \"Level 5 Star\" cannot be read"), 1);
    EXPECT_EQ(StoredStars(), R"({"Level":5,"Star1":true,"Star2":false,"Star3":false})");
}

TEST_F(GameControllerEndTest, WithoutAPlayerTankNoStarIsEarnedAndNothingIsStored) {
    Destroy(tank->gameObject());
    // The step lets the destruction take effect before the match looks for the tank.
    engine.Step();
    WinAndOpenMenu();
    EXPECT_EQ(match->StarsEarned(), 0);
    // With no star to reveal, the buttons have to be free as soon as the menu opens, or the player
    // would be stuck there.
    EXPECT_TRUE(winButton->interactable());
    EXPECT_FALSE(Shown(match->Star1));
    EXPECT_EQ(StoredStars(), "");
}

TEST_F(GameControllerEndTest, ReplacedStarRulesDecideTheStars) {
    match->SubscribeStar2([] { return false; });
    match->SubscribeStar3([] { return true; });
    WinAndOpenMenu();
    RunSeconds(3 * StarSeconds + 0.1f);
    // StarsEarned is not a count of passed rules: the third rule alone makes it 3, though the
    // second one fails. The reveal and the record go by order instead, so they end at one star.
    EXPECT_EQ(match->StarsEarned(), 3);
    // The reveal stops at the first rule that fails, so it still finishes and stores what it showed.
    EXPECT_FALSE(Shown(match->Star2));
    EXPECT_TRUE(winButton->interactable());
    EXPECT_EQ(StoredStars(), R"({"Level":5,"Star1":true,"Star2":false,"Star3":false})");
}

// currentLevel is the stored progress, not the level being played. rateUs is the stored mark, 1
// once the prompt has been shown.
struct RateCase {
    const char* name;
    int currentLevel;
    bool rateOff;
    int rateUs;
    bool shown;
};

class GameControllerRatePromptTest : public MatchEndFixture, public ::testing::WithParamInterface<RateCase> {};

// The configured level is 3 and the prompt is due when stored progress is one past it, 4. The
// match itself runs level 2, so a check against the played level would fail the first case.
TEST_P(GameControllerRatePromptTest, PromptFollowsTheResultMenuOnceAtTheConfiguredLevel) {
    const RateCase& c = GetParam();
    GameObject* prompt = Templates::Create("Prefabs/UI/RatePrompt", "Rate Prompt");
    match->PopUpMenu = prompt;
    FirebaseRemoteData::SetLevelShowRate(3);
    FirebaseRemoteData::SetRateOff(c.rateOff);
    PlayerPrefs::SetInt("CurrentLevel", c.currentLevel);
    PlayerPrefs::SetInt("RateUs", c.rateUs);
    match->SetLevel(2);
    match->Init();
    match->SetGameState(GameState::Lose);
    // 2.45 s and then 0.1 s bracket 2.5 s: the menu's 1.5 s delay and one more second for the
    // prompt.
    RunSeconds(2.45f);
    EXPECT_EQ(GameObject::Find("Rate Prompt(Clone)"), nullptr);
    RunSeconds(0.1f);
    EXPECT_EQ(GameObject::Find("Rate Prompt(Clone)") != nullptr, c.shown);
    EXPECT_EQ(PlayerPrefs::GetInt("RateUs", 0), c.shown ? 1 : c.rateUs);

    // Announcing the loss again must not bring a second prompt.
    match->SetGameState(GameState::Lose);
    RunSeconds(2.6f);
    int clones = 0;
    // Find would return one object at most, so the clones are counted by hand. The template is
    // named without "(Clone)" and does not count.
    for (const auto& object : engine.Objects())
        if (object->name == "Rate Prompt(Clone)") ++clones;
    EXPECT_EQ(clones, c.shown ? 1 : 0) << "the prompt is shown at most once";
}

// GoogleTest uses the case name in the test's own name, so it may hold letters and digits but no
// spaces.
INSTANTIATE_TEST_SUITE_P(Conditions, GameControllerRatePromptTest,
                         ::testing::Values(RateCase{"AtTheLevelAfterTheConfiguredOne", 4, false, 0, true},
                                           RateCase{"AlreadyShown", 4, false, 1, false},
                                           RateCase{"SwitchedOff", 4, true, 0, false},
                                           RateCase{"AtAnotherLevel", 3, false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The speed is stored and reported after the switch, so the first event carries 1.4285715 and the
// second 1.
TEST_F(GameControllerEndTest, SpeedUpTogglesTheTwoSpeedsShowsTheirFaceReportsAndStores) {
    match->SpeedUp();
    EXPECT_EQ(GameController::BaseTimeScale(), GameSystem::X2_TIME_SCALE);
    EXPECT_EQ(Time::timeScale, GameSystem::X2_TIME_SCALE);
    EXPECT_EQ(speedFace->sprite, x2);
    EXPECT_EQ(PlayerPrefs::GetFloat("BaseTimeScale", 0), GameSystem::X2_TIME_SCALE);
    match->SpeedUp();
    EXPECT_EQ(GameController::BaseTimeScale(), 1.f);
    EXPECT_EQ(speedFace->sprite, x1);
    EXPECT_EQ(PlayerPrefs::GetFloat("BaseTimeScale", 0), 1.f);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"v2_Speed_Up_Click_Event version=B speed=1.4285715",
                                                           "v2_Speed_Up_Click_Event version=B speed=1"}));
}

// isATest changes both the prefix and the tag of the event, v1 with A in place of v2 with B. The
// speeds stay the same.
TEST_F(GameControllerEndTest, SpeedUpTagsVersionAWhenTheRegistrySaysSo) {
    GameObject::Create("Game System")->AddComponent<GameSystem>()->isATest = true;
    match->SpeedUp();
    EXPECT_EQ(analytics->events, std::vector<std::string>{"v1_Speed_Up_Click_Event version=A speed=1.4285715"});
}

TEST_F(GameControllerEndTest, AnUnknownSpeedIsLeftAloneButStillStored) {
    GameController::SetBaseTimeScale(3.f);
    // An empty face shows whether the call touched the sprite, since both known speeds would set
    // one.
    speedFace->sprite = nullptr;
    match->SpeedUp();
    EXPECT_EQ(GameController::BaseTimeScale(), 3.f);
    EXPECT_EQ(speedFace->sprite, nullptr);
    EXPECT_EQ(PlayerPrefs::GetFloat("BaseTimeScale", 0), 3.f);
}

TEST_F(GameControllerEndTest, PauseFreezesAndResumeRestoresTheChosenSpeed) {
    match->Init();
    // A speed other than 1 tells restoring the chosen speed apart from a plain reset to 1.
    GameController::SetBaseTimeScale(GameSystem::X2_TIME_SCALE);
    match->Pause();
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_TRUE(match->PauseMenu->activeSelf());
    // LevelGO and the mobile controls trade places: the first shows while paused, the second while
    // playing.
    EXPECT_TRUE(match->LevelGO->activeSelf());
    EXPECT_FALSE(match->MobileController->activeSelf());
    EXPECT_EQ(ads->bannersShown, 1);

    RunSeconds(0.3f);
    // Pause is a toggle, so the second call resumes. The speed comes back at once, while the menu
    // stays active until its closing animation ends, within 0.15 s here.
    match->Pause();
    EXPECT_EQ(Time::timeScale, GameSystem::X2_TIME_SCALE);
    EXPECT_FALSE(match->LevelGO->activeSelf());
    EXPECT_TRUE(match->MobileController->activeSelf());
    EXPECT_GE(ads->bannersHidden, 2) << "once at Init, once on resuming";
    EXPECT_TRUE(match->PauseMenu->activeSelf()) << "the menu closes through its animation";
    RunSeconds(0.15f);
    EXPECT_FALSE(match->PauseMenu->activeSelf());
}

TEST_F(GameControllerEndTest, TheBackKeyTogglesThePause) {
    match->Init();
    match->gameObject()->AddComponent<BackKeyPause>()->match = match;
    auto& input = engine.System<InputSystem>();
    input.InjectKey(KeyCode::Escape, true);
    engine.Step();
    EXPECT_TRUE(match->isPaused);
    // Release and press both arrive before one step, so the key is down at the end of both frames.
    // The second press must still count as a new one.
    input.InjectKey(KeyCode::Escape, false);
    input.InjectKey(KeyCode::Escape, true);
    engine.Step();
    EXPECT_FALSE(match->isPaused);
}

TEST_F(GameControllerEndTest, AMatchDecidedCannotBePausedIntoRunningAgain) {
    match->Init();
    match->SetGameState(GameState::Win);
    match->Pause();
    EXPECT_FALSE(match->isPaused);
    EXPECT_FALSE(match->PauseMenu->activeSelf());
    // Runs past the 1.5 s delay, so the result menu has frozen the game; the refused pause must
    // not have left it running.
    RunSeconds(1.6f);
    EXPECT_EQ(Time::timeScale, 0.f);
}

// Regression: the player's tank dying in the pause after the last kill gave Lose, then Win — the
// next level unlocked, stars stored and both menus open.
TEST_F(GameControllerEndTest, ALossDuringThePauseAfterTheLastKillStaysALoss) {
    match->Init();
    // The only tank of the only stage, so a win is now waiting for TimeBetweenSpawn to pass.
    Kill(match->stage[0].monsters[0]);
    RunSeconds(0.5f);
    match->SetGameState(GameState::Lose);
    // Long enough for the waiting win to come due and for a full star reveal after it, so a late
    // win would show in the checks below.
    RunSeconds(match->TimeBetweenSpawn + 3 * StarSeconds + 2.f);
    EXPECT_EQ(match->GetGameState(), GameState::Lose);
    // 0 is the default given here, so nothing was stored and no level was unlocked.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 0), 0);
    EXPECT_EQ(StoredStars(), "");
    EXPECT_EQ(match->StarsEarned(), 0);
    EXPECT_TRUE(match->LoseMenu->activeSelf());
    EXPECT_FALSE(match->WinMenu->activeSelf());
}

TEST_F(GameControllerEndTest, AWonMatchIgnoresALaterLossAndASecondWin) {
    match->Init();
    match->SetGameState(GameState::Win);
    match->SetGameState(GameState::Lose);
    match->SetGameState(GameState::Win);
    RunSeconds(1.5f + 3 * StarSeconds + 0.2f);
    EXPECT_EQ(match->GetGameState(), GameState::Win);
    EXPECT_FALSE(match->LoseMenu->activeSelf());
    // Winning level 5 unlocks 6. Read as two wins or as a loss, the match would leave another menu
    // or value behind.
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevel", 0), 6);
    EXPECT_TRUE(winButton->interactable());
}

// Regression: a level without stages was won inside Init before the stars were subscribed, then
// its win buttons were locked with nothing to unlock them.
TEST_F(GameControllerEndTest, ALevelWithoutStagesRevealsItsStarsAndUnlocksItsWinButtons) {
    // With no stages the win comes inside Init itself, so the star rules and the button lock have
    // to be ready before the first stage is looked for.
    match->stage.clear();
    match->Init();
    EXPECT_EQ(match->GetGameState(), GameState::Win);
    RunSeconds(1.5f + 3 * StarSeconds + 0.2f);
    EXPECT_TRUE(match->WinMenu->activeSelf());
    EXPECT_TRUE(winButton->interactable());
    EXPECT_NE(StoredStars(), "");
}

TEST_F(GameControllerEndTest, TurnOffUIHidesThenShowsTheInGameUIAndTheControls) {
    match->GameUI = GameObject::Create("Game UI");
    match->MobileController->SetActive(true);
    LogCapture log;
    match->TurnOffUI();
    EXPECT_FALSE(match->GameUI->activeSelf());
    EXPECT_FALSE(match->MobileController->activeSelf());
    match->TurnOffUI();
    EXPECT_TRUE(match->GameUI->activeSelf());
    EXPECT_TRUE(match->MobileController->activeSelf());
    // The log names the new state: "False" for the call that hides the UI, "True" for the one that
    // shows it.
    EXPECT_EQ(log.Count("False"), 1);
    EXPECT_EQ(log.Count("True"), 1);
}

TEST_F(GameControllerEndTest, AdsInterAsksForACappedInterstitialAndRateUsForTheStoreReview) {
    LogCapture log;
    match->AdsInter();
    match->RateUs();
    // Exactly one request, with its flag false.
    EXPECT_EQ(ads->interstitials, std::vector<bool>{false});
    EXPECT_EQ(log.Count("Store review requested"), 1);
}
}  // namespace

namespace {
// Injected focus changes wait in the input system until a frame runs, so each helper steps the
// engine once.
class MatchFocusTest : public GameControllerEndTest {
protected:
    void LoseFocus() {
        engine.System<InputSystem>().InjectFocusLost();
        engine.Step();
    }
    void RegainFocus() {
        engine.System<InputSystem>().InjectFocusGained();
        engine.Step();
    }
};

TEST_F(MatchFocusTest, LosingFocusInPlayOpensThePauseMenuWhichStaysUntilThePlayerResumes) {
    match->Init();
    GameController::SetBaseTimeScale(GameSystem::X2_TIME_SCALE);
    LoseFocus();
    EXPECT_TRUE(match->isPaused);
    EXPECT_TRUE(match->PauseMenu->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.f);
    // Getting the focus back must not resume play by itself, as the player may not be ready.
    RegainFocus();
    EXPECT_TRUE(match->isPaused);
    EXPECT_EQ(Time::timeScale, 0.f);
    match->Pause();
    EXPECT_EQ(Time::timeScale, GameSystem::X2_TIME_SCALE);
}

// Focus is lost once before the menu opens, at 0.5 s, and once over the open menu. The 1.2 s
// between them carries the match past the 1.5 s delay.
TEST_F(MatchFocusTest, AFocusLossDuringTheEndSequenceNeitherPausesNorUnfreezesTheResult) {
    match->Init();
    match->SetGameState(GameState::Win);
    RunSeconds(0.5f);
    LoseFocus();  // before the result menu: the match is decided, so no pause menu
    EXPECT_FALSE(match->isPaused);
    RegainFocus();
    RunSeconds(1.2f);
    EXPECT_TRUE(match->WinMenu->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.f);
    LoseFocus();  // over the result menu
    RegainFocus();
    EXPECT_FALSE(match->isPaused);
    EXPECT_FALSE(match->PauseMenu->activeSelf());
    EXPECT_TRUE(match->WinMenu->activeSelf());
    EXPECT_EQ(Time::timeScale, 0.f);
}
}  // namespace
