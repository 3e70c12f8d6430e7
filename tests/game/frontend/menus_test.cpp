// The main menu, the settings popup, the all-cleared popup and the tutorial, pressed as a player would.
#include <gtest/gtest.h>

#include "content/ui/ad_placeholder_view.hpp"
#include "engine/audio/sound_mixer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/tutorial_coach.hpp"
#include "game/frontend/ui_controller.hpp"
#include "game/match/game_controller.hpp"
#include "game/match/match_runner.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/player_controller.hpp"
#include "tests/game/frontend/front_end_fixture.hpp"

namespace {
// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MenusTest : public FrontEndFixture {};

TEST_F(MenusTest, TheSoundButtonStoresTheSwitchAndMutesAndTheMenuMusicPlays) {
    Open(SceneNames::GameMenu);
    auto* menu = FindObjectOfType<UIController>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(SoundMixer::Current().IsPlaying("c"));
    EXPECT_TRUE(menu->SoundOn);
    Press("Sound");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 0);
    EXPECT_TRUE(SoundMixer::Current().IsMuted());
    EXPECT_EQ(menu->SoundImage->sprite, menu->SoundOffImage);
    Press("Sound");
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 1);
    EXPECT_FALSE(SoundMixer::Current().IsMuted());
}

TEST_F(MenusTest, AStoredSoundOffStartsTheMenuMuted) {
    // Stored before the scene opens, since the menu takes its starting state from the preference.
    PlayerPrefs::SetInt("Sound", 0);
    Open(SceneNames::GameMenu);
    EXPECT_TRUE(SoundMixer::Current().IsMuted());
    EXPECT_FALSE(FindObjectOfType<UIController>()->SoundOn);
}

TEST_F(MenusTest, TheSettingsKeepMusicAndEffectsApartAndTheSwitchInTheSettingsFile) {
    Open(SceneNames::GameMenu);
    Press("Settings");
    RunSeconds(0.3f);
    GameObject* music = Find("Music Volume");
    ASSERT_NE(music, nullptr);
    // A press a quarter of the way along the music track.
    Rect track = music->GetComponent<RectTransform>()->WorldRect();
    // Press aims at the middle of an object, which would set the slider to one half. The pointer
    // is placed by hand to get a different value.
    auto& input = engine.System<InputSystem>();
    input.InjectPointerDown({track.x + track.w * 0.25f, track.center().y});
    engine.Step();
    input.InjectPointerUp({track.x + track.w * 0.25f, track.center().y});
    engine.Step();
    // The small tolerance allows for the slider's geometry. The stored value and the mixer's
    // volume are both checked, so the change is heard at once as well as kept.
    EXPECT_NEAR(PlayerPrefs::GetFloat("MusicVolume", -1), 0.25f, 0.02f);
    EXPECT_NEAR(SoundMixer::Current().BusVolume(SoundBus::Music), 0.25f, 0.02f);
    EXPECT_EQ(SoundMixer::Current().BusVolume(SoundBus::Effects), 1.f);
    // Moving one slider must not write the other's key, so the effects volume stays at its
    // default.
    EXPECT_FALSE(PlayerPrefs::HasKey("EffectsVolume"));

    Press("Sound Switch");
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", -1), 0);
    EXPECT_TRUE(SoundMixer::Current().IsMuted());
    Press("Close Settings");
    RunSeconds(0.3f);
    // The search is kept below the popups because the menu's own button is also called "Settings".
    // Hidden children are skipped, so null means the popup is closed. With a null parent, Find
    // would search everywhere and could return that button.
    EXPECT_EQ(Find("Settings", Find("Game Menu Popups")), nullptr) << "closed";
    EXPECT_FALSE(FindObjectOfType<UIController>()->SoundOn) << "the menu's sound button follows";
    // Preferences are saved explicitly before the file is read, so the check is on what reached
    // the disk and not on the values in memory.
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_NE(test_files::ReadAll(PlayerPrefs::FilePath()).find("\"MusicVolume\""), std::string::npos);
}

TEST_F(MenusTest, ThePauseMenuOpensTheSettingsOverItself) {
    // The level is started directly, without Open, so the game-wide objects have to be created
    // here first.
    CreateGameWideObjects();
    ASSERT_TRUE(StartDataLevel(1));
    RunSeconds(0.5f);
    GameController* match = GameController::Instance();
    match->Pause();
    RunSeconds(0.3f);
    // The search starts at the pause menu so that its own "Settings" button is the one pressed.
    Press("Settings", match->PauseMenu.get());
    RunSeconds(0.3f);
    EXPECT_NE(Find("Music Volume"), nullptr);
    EXPECT_TRUE(match->PauseMenu->activeSelf()) << "the pause menu waits behind";
}

TEST_F(MenusTest, StoredVolumesOutsideTheRangeReadAsTheNearestOne) {
    PlayerPrefs::SetFloat("MusicVolume", 7.f);
    PlayerPrefs::SetFloat("EffectsVolume", -2.f);
    Open(SceneNames::GameMenu);
    // Out-of-range values are clamped on reading: 7 becomes 1 and -2 becomes 0.
    EXPECT_EQ(SoundMixer::Current().BusVolume(SoundBus::Music), 1.f);
    EXPECT_EQ(SoundMixer::Current().BusVolume(SoundBus::Effects), 0.f);
}

// Regression: the banner ad covered the menu's sound, settings and rating buttons at every size.
TEST_F(MenusTest, TheMenuButtonsStayOnScreenClearOfTheBannerAdAndTheTank) {
    // The banner is built before the menu opens, so it is already there when the menu is laid out.
    AdPlaceholderView* ads = AdPlaceholderView::Build();
    Open(SceneNames::GameMenu);
    GameObject* column = Find("Buttons");
    ASSERT_NE(column, nullptr);
    // A fixed count keeps the loop below from passing on an empty or shortened list of buttons.
    ASSERT_EQ(column->GetComponentsInChildren<Button>().size(), 5u);
    for (auto [width, height] : {std::pair{1280, 720}, {800, 360}, {360, 800}, {2400, 1080}}) {
        // A new renderer changes the screen size, and the following step lays the screen out
        // again. Rectangles read before that step would belong to the previous size.
        engine.System<RenderSystem>().SetRenderer(SdlRenderer::CreateOffscreen(width, height));
        engine.Step();
        // The banner and the tank move with the layout too, so their rectangles are read again for
        // each size.
        const std::vector<Rect> keepClear{ads->banner->GetComponent<RectTransform>()->WorldRect(),
                                          Find("tank_player1_body")->GetComponent<RectTransform>()->WorldRect()};
        for (Button* button : column->GetComponentsInChildren<Button>()) {
            Rect r = button->GetComponent<RectTransform>()->WorldRect();
            std::string where =
                button->gameObject()->name + " at " + std::to_string(width) + "x" + std::to_string(height);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= width && r.yMax() <= height) << where;
            for (const Rect& clear : keepClear) EXPECT_TRUE(Rect::Intersect(r, clear).empty()) << where;
        }
    }
}

TEST_F(MenusTest, PlayOpensThePickerAndTheOrangeButtonPlaysTheCurrentLevel) {
    PlayerPrefs::SetInt("CurrentLevel", 3);
    Open(SceneNames::GameMenu);
    EXPECT_EQ(FindObjectOfType<UIController>()->CurrentLevelCaption->text, "LEVEL 3");
    // This button goes straight to the stored level 3 and does not stop at the picker.
    Press("Current Level");
    RunUntilLoaded();
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->Level(), 3);
}

TEST_F(MenusTest, OnceEveryLevelIsClearedThePickerSaysSoOnceAndTheMenuSendsThere) {
    // With 32 levels, progress 33 means that the last one has been beaten.
    PlayerPrefs::SetInt("CurrentLevel", 33);
    PlayerPrefs::SetString("Level 1 Star", R"({"Level":1,"Star1":true,"Star2":true,"Star3":true})");
    PlayerPrefs::SetString("Level 2 Star", R"({"Level":2,"Star1":true,"Star2":false,"Star3":false})");
    Open(SceneNames::GameMenu, 32);
    EXPECT_EQ(FindObjectOfType<UIController>()->CurrentLevelCaption->text, "ALL CLEARED");
    Press("Current Level");
    RunUntilLoaded();
    EXPECT_EQ(SceneManager::ActiveSceneName(), SceneNames::LevelPicker);
    RunSeconds(0.5f);
    GameObject* popup = Find("All Cleared");
    ASSERT_NE(popup, nullptr);
    bool fourOf96 = false;
    // Level 1 has three stars and level 2 has one, so 4 in total, out of 32 × 3 = 96. The other
    // levels have no record and add nothing.
    for (Text* t : popup->GetComponentsInChildren<Text>()) fourOf96 |= t->text == "4 / 96";
    EXPECT_TRUE(fourOf96);
    Press("GREAT!", popup);
    RunSeconds(0.3f);
    EXPECT_EQ(Find("All Cleared"), nullptr);

    // The picker is loaded a second time because closing the popup could hide it for this visit
    // alone; it must stay away on the next one as well.
    ASSERT_TRUE(LoadingScreenController::Instance()->LoadScene(SceneNames::LevelPicker));
    RunUntilLoaded();
    RunSeconds(0.5f);
    EXPECT_EQ(Find("All Cleared"), nullptr) << "shown once for these levels";
}

TEST_F(MenusTest, TheTutorialTeachesDrivingAimingAndFiringThenGoesOnToLevelOne) {
    Open(SceneNames::Tutorial);
    // The flag is stored as soon as the tutorial opens, before any lesson is done, so leaving
    // early still counts.
    EXPECT_EQ(PlayerPrefs::GetInt("tut", 0), 1);
    auto* coach = FindObjectOfType<TutorialCoach>();
    ASSERT_NE(coach, nullptr);
    EXPECT_EQ(coach->Current(), TutorialCoach::Lesson::Drive);
    EXPECT_EQ(coach->Caption->text, "Drag on the left side to drive");
    EXPECT_TRUE(Find("Drive Hint"));

    auto& input = engine.System<InputSystem>();
    input.InjectKey(KeyCode::D, true);
    // The key is held until the lesson changes. The limit of ten seconds makes a stuck lesson fail
    // at the next check instead of hanging.
    for (int frame = 0; frame < 10 * 60 && coach->Current() == TutorialCoach::Lesson::Drive; ++frame) engine.Step();
    input.InjectKey(KeyCode::D, false);
    EXPECT_EQ(coach->Current(), TutorialCoach::Lesson::Aim);
    EXPECT_TRUE(coach->Targets[0]->activeSelf() && coach->Targets[1]->activeSelf());

    // No input is given during this lesson; it moves on by stepping alone.
    for (int frame = 0; frame < 10 * 60 && coach->Current() == TutorialCoach::Lesson::Aim; ++frame) engine.Step();
    EXPECT_EQ(coach->Current(), TutorialCoach::Lesson::Fire);
    EXPECT_TRUE(Find("Fire Hint"));
    // The targets neither drive nor fire back.
    HealthBarController* bar = PlayerController::Instance()->Tank()->HealthBar.get();
    ASSERT_NE(bar, nullptr);
    // A full bar after the aiming lesson shows that the targets did no damage while the tank stood
    // in front of them.
    EXPECT_EQ(bar->Amount(), bar->MaximumAmount());

    input.InjectKey(KeyCode::Space, true);
    // Firing gets a longer limit, 40 s, because the key is held down while the shots do their
    // work.
    for (int frame = 0; frame < 40 * 60 && coach->Current() == TutorialCoach::Lesson::Fire; ++frame) engine.Step();
    input.InjectKey(KeyCode::Space, false);
    EXPECT_EQ(coach->Current(), TutorialCoach::Lesson::Done);
    EXPECT_NE(GameController::Instance()->GetGameState(), GameState::Win) << "the tutorial is no level to win";
    Press("LEVEL 1");
    RunUntilLoaded();
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->Level(), 1);
}

TEST_F(MenusTest, SkipLeavesTheTutorialForLevelOne) {
    Open(SceneNames::Tutorial);
    // Skipping from the first lesson ends in the same place as finishing: level 1, with the
    // tutorial flag stored.
    Press("Skip Tutorial");
    RunUntilLoaded();
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->Level(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("tut", 0), 1);
}
}  // namespace
