#pragma once
// A match that can end: the bare match of MatchFixture plus the player's tank with its health bar,
// a win menu with three popping stars and one win button, a lose menu, a pause menu with the level
// display, the speed button and stand-ins for the ad and analytics clients that record calls.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/max_manager.hpp"
#include "game/analytics/firebase_remote_data.hpp"
#include "game/analytics/handle_fire_base.hpp"
#include "game/match/extend_star.hpp"
#include "game/match/popup_modifier.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/player_controller.hpp"
#include "game/tanks/player_tank.hpp"
#include "tests/game/match/match_fixture.hpp"

class SpyAds : public MAX_Manager {
public:
    int bannersShown = 0, bannersHidden = 0;
    // Holds the ignoreCapping flag of each call in call order, so the size tells how many were
    // asked for.
    std::vector<bool> interstitials;
    void ShowBanner() override { ++bannersShown; }
    void HideBanner() override { ++bannersHidden; }
    void ShowInterstitial(bool ignoreCapping) override { interstitials.push_back(ignoreCapping); }
};

class SpyAnalytics : public HandleFireBase {
public:
    std::vector<std::string> events;
    void LogEventWithParameterString(const std::string& name, const std::string& k1, const std::string& v1,
                                     const std::string& k2, const std::string& v2) override {
        // Flattens an event into one string that a test can compare whole: name "win" with level,
        // 5, stars and 3 becomes "win level=5 stars=3".
        events.push_back(name + " " + k1 + "=" + v1 + " " + k2 + "=" + v2);
    }
};

class MatchEndFixture : public MatchFixture {
protected:
    static constexpr float StarSeconds = 0.5f;

    void SetUp() override {
        MatchFixture::SetUp();
        ads = GameObject::Create("Ads")->AddComponent<SpyAds>();
        analytics = GameObject::Create("Analytics")->AddComponent<SpyAnalytics>();
        AddPlayer();
        match->MobileController = GameObject::Create("Mobile Controller");
        match->SetLevel(5);
        match->WinMenu = AddMenu("WinMenu");
        match->LoseMenu = AddMenu("LoseMenu");
        match->PauseMenu = AddMenu("PauseMenu");
        match->LevelGO = GameObject::Create("Level Display");
        match->LevelGO->SetActive(false);
        // Pointers to the match's own fields, so the loop below assigns to Star1, Star2 and Star3
        // themselves and not to copies.
        Ref<GameObject>* stars[] = {&match->Star1, &match->Star2, &match->Star3};
        for (int i = 0; i < 3; ++i) {
            GameObject* star = GameObject::Create("Star" + std::to_string(i + 1), match->WinMenu->transform());
            star->AddComponent<ExtendStar>()->expandDuration = StarSeconds;
            // The win menu above is inactive already, but the star's own flag is cleared too, so
            // opening the menu does not by itself show the star.
            star->SetActive(false);
            *stars[i] = star;
        }
        winButton = CreateUIObject("Next", match->WinMenu->transform())->AddComponent<Button>();
        match->WinButtons = {winButton};
        // Both sprites are blank, so a test can tell them apart only by which object the speed
        // button's image holds.
        x1 = std::make_shared<Sprite>();
        x2 = std::make_shared<Sprite>();
        match->x1 = x1;
        match->x2 = x2;
        match->SpeedUpBtn = CreateUIObject("Speed Face");
        speedFace = match->SpeedUpBtn->AddComponent<Image>();
        match->stage = {MakeStage(1, 1)};
    }
    void TearDown() override {
        FirebaseRemoteData::SetLevelShowRate(1);
        FirebaseRemoteData::SetRateOff(false);
        GameController::SetBaseTimeScale(1.f);
        MatchFixture::TearDown();
    }

    // The player's tank with 10 health, its bar full once the first frame has run.
    void AddPlayer() {
        GameObject* cannon = GameObject::Create("Cannon");
        // The cannon stays inactive until its stats, bar and controller are attached, so nothing
        // on it starts up half built.
        cannon->SetActive(false);
        tank = cannon->AddComponent<PlayerTank>();
        TankStats stats;
        stats.health = 10;
        tank->data = {stats};
        tank->HealthBar = GameObject::Create("Health Bar", cannon->transform())->AddComponent<HealthBarController>();
        player = cannon->AddComponent<PlayerController>();
        cannon->SetActive(true);
        engine.Step();
    }
    // Writes to the bar and leaves the tank's own health alone. With a maximum of 10, a share of
    // 0.5 sets the amount to 5; the share is not clamped.
    void SetHealthShare(float share) { tank->HealthBar->amount = share * tank->HealthBar->maximumAmount; }

    GameObject* AddMenu(const std::string& name) {
        GameObject* menu = CreateUIObject(name);
        auto* popup = menu->AddComponent<PopupModifier>();
        popup->BlackBackground = CreateUIObject("Black Background", menu->transform())->AddComponent<Image>();
        popup->Popup = CreateUIObject("Panel", menu->transform())->GetComponent<RectTransform>();
        menu->SetActive(false);
        return menu;
    }

    // Wins the match and runs until the win menu has opened.
    void WinAndOpenMenu() {
        match->Init();
        match->SetGameState(GameState::Win);
        // 90 frames at 60 a second.
        RunSeconds(1.5f);
    }
    // The default level is the one SetUp gives the match; an empty string means nothing was stored
    // for that level.
    std::string StoredStars(int level = 5) const { return PlayerPrefs::GetString(LevelStars::StoredKey(level), ""); }
    // Looks at the whole parent chain, so an active star under a closed win menu does not count as
    // shown.
    bool Shown(const Ref<GameObject>& star) const { return star->activeInHierarchy(); }

    SpyAds* ads = nullptr;
    SpyAnalytics* analytics = nullptr;
    PlayerTank* tank = nullptr;
    PlayerController* player = nullptr;
    Button* winButton = nullptr;
    Image* speedFace = nullptr;
    SpritePtr x1, x2;
};
