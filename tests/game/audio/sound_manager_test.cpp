/*
 * Tests the game's sound manager together with the real sound bank and the engine's current mixer.
 * Calls go in through sound keys, the manager turns them into group names, and the outcome is read
 * from the mixer as play counts, voices, paused groups and volume. The stored "Sound" setting is
 * read when a manager is created, so each test writes it before that point. Further cases cover
 * unknown keys, a second manager, the forced mute and the application going to the background.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "content/audio/game_sound_bank.hpp"
#include "engine/audio/sound_mixer.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "game/audio/sound_manager.hpp"
#include "tests/support/files.hpp"

namespace {
using ESound = SoundManager::ESound;

// Stored settings in a fresh folder, so no test sees another's "Sound"; the game's sounds, as the
// content installs them.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be set before a manager is created, so that the game's groups are there when the
        // tests play them.
        SoundManager::InstallSounds = GameSoundBank::EnsureInstalled;
        folder = test_files::UseTempDataFolder("sound-test");
        // Loading from the new folder comes last, once the folder exists, and replaces whatever
        // settings an earlier test left in memory.
        PlayerPrefs::Load(folder);
    }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }
    static SoundManager* CreateManager(const std::string& name = "SoundManager") {
        return GameObject::Create(name)->AddComponent<SoundManager>();
    }
    std::filesystem::path folder;
};

TEST_F(SoundManagerTest, OnlyAStoredOneMeansSoundOnAtCreation) {
    struct Case {
        std::optional<int> stored;
        bool muted;
    };
    // A missing key counts as sound on, just like 1. Any other stored number mutes, including 2
    // and -1, so the setting is not a plain test for non-zero.
    for (Case c : {Case{std::nullopt, false}, {1, false}, {0, true}, {2, true}, {-1, true}}) {
        // A new engine for each case, so that neither the manager nor the mute state carries over
        // from the one before.
        Engine engine;
        if (c.stored) PlayerPrefs::SetInt("Sound", *c.stored);
        else PlayerPrefs::DeleteKey("Sound");
        CreateManager();
        EXPECT_EQ(SoundMixer::Current().IsMuted(), c.muted) << (c.stored ? std::to_string(*c.stored) : "missing");
    }
}

TEST_F(SoundManagerTest, EveryKeyPlaysItsOwnGroupOfTheMixer) {
    Engine engine;
    SoundManager* sound = CreateManager();
    // Listed in the order of the key values, because the loop uses the key as the index. Adding or
    // moving a key means changing this table and the loop's limit together.
    const char* names[] = {
        "lose",        "win",       "transition_open", "transition_close", "woodboxbreak_1", "Player Shoot",
        "Click",       "Hit Laser", "Gain buff",       "Start Laser",      "Enemy Shoot",    "On Play Music",
        "explosion_2", "c",         "RAIDBOSS"};
    LogCapture log;
    for (int key = 0; key < 15; ++key) {
        const std::string name = SoundManager::SoundName::GetSound(static_cast<ESound>(key));
        EXPECT_EQ(name, names[key]) << key;
        EXPECT_TRUE(SoundMixer::Current().HasGroup(name)) << name;
        sound->Play(static_cast<ESound>(key), false, false);
        EXPECT_EQ(SoundMixer::Current().PlayCount(name), 1) << name;
    }
    // No key may fall through to the error message for an unknown sound.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SoundManagerTest, AKeyOutsideTheTableLogsAndDoesNothing) {
    Engine engine;
    SoundManager* sound = CreateManager();
    // 15 lies one past the last key and -1 just before the first, so both ends of the table are
    // tried.
    for (int key : {15, -1}) {
        LogCapture log;
        EXPECT_EQ(SoundManager::SoundName::GetSound(static_cast<ESound>(key)), "");
        sound->Play(static_cast<ESound>(key), false, false);
        EXPECT_EQ(log.Count("Cannot find sound!"), 1) << key;
        EXPECT_TRUE(SoundMixer::Current().Voices().empty());
        sound->Pause(static_cast<ESound>(key));
        EXPECT_EQ(log.Count("Cannot find sound!"), 2) << key;
        // The total equals the two expected messages, so neither call logs anything else.
        EXPECT_EQ(log.Entries().size(), 2u);
    }
}

TEST_F(SoundManagerTest, LoopAndRandomPitchFlagsChangeNothing) {
    // Returns a copy of the voice, because the engine and its mixer are gone once the lambda ends.
    // Both runs start from a new engine, which is why even the varied pitch can be compared
    // exactly.
    auto firstVoice = [this](bool isLoop, bool randomPitch) {
        Engine engine;
        CreateManager()->Play(ESound::Explosion, isLoop, randomPitch);
        return SoundMixer::Current().Voices().at(0);
    };
    SoundVoice a = firstVoice(false, true);
    SoundVoice b = firstVoice(true, false);
    EXPECT_EQ(a.clip, b.clip);
    EXPECT_EQ(a.pitch, b.pitch);
    EXPECT_FALSE(b.loop);
    // The pitch is varied in both runs, although the second one passes false for randomPitch: the
    // group's own settings decide, not the flag.
    EXPECT_NE(a.pitch, 1.f);
}

TEST_F(SoundManagerTest, AClickPlayedWhileMutedPlaysSilently) {
    Engine engine;
    SoundManager* sound = CreateManager();
    sound->Mute(true);
    sound->Play(ESound::Click, false, false);
    ASSERT_TRUE(SoundMixer::Current().IsPlaying("Click"));
    // The voice exists and runs, but its effective volume is 0. Unmuting makes the same voice
    // audible without another Play.
    EXPECT_EQ(SoundMixer::Current().EffectiveVolume(SoundMixer::Current().Voices()[0]), 0.f);
    sound->Mute(false);
    EXPECT_GT(SoundMixer::Current().EffectiveVolume(SoundMixer::Current().Voices()[0]), 0.f);
}

TEST_F(SoundManagerTest, PauseStopsOneKeysGroupAndPauseAllTheRestUntilUnpauseAll) {
    Engine engine;
    SoundManager* sound = CreateManager();
    sound->Play(ESound::OnPlayMusic, false, false);
    sound->Play(ESound::EnemyShoot, false, true);
    sound->Pause(ESound::OnPlayMusic);
    EXPECT_TRUE(SoundMixer::Current().IsPaused("On Play Music"));
    EXPECT_TRUE(SoundMixer::Current().IsPlaying("Enemy Shoot"));
    sound->PauseAll();
    EXPECT_FALSE(SoundMixer::Current().IsPlaying("Enemy Shoot"));
    // This also resumes the music that was paused by its own key, so a single pause does not
    // outlast UnpauseAll.
    sound->UnpauseAll();
    EXPECT_TRUE(SoundMixer::Current().IsPlaying("On Play Music"));
    EXPECT_TRUE(SoundMixer::Current().IsPlaying("Enemy Shoot"));
}

TEST_F(SoundManagerTest, TheListenerIsAtFullVolumeFromTheFirstFrame) {
    Engine engine;
    // A low value set beforehand shows when the change happens: creation leaves it at 0.2, and the
    // first step raises it to 1.
    SoundMixer::Current().SetListenerVolume(0.2f);
    CreateManager();
    EXPECT_FLOAT_EQ(SoundMixer::Current().ListenerVolume(), 0.2f);
    engine.Step();
    EXPECT_FLOAT_EQ(SoundMixer::Current().ListenerVolume(), 1.f);
}

TEST_F(SoundManagerTest, ADuplicateAppliesTheStoredSettingThroughTheSurvivor) {
    Engine engine;
    SoundManager* first = CreateManager();
    EXPECT_FALSE(SoundMixer::Current().IsMuted());
    // Changed after the first manager has read it, so the mute seen below can come only from
    // creating the second one.
    PlayerPrefs::SetInt("Sound", 0);
    LogCapture log;
    // The setting takes effect at once, while the duplicate itself is gone after the next step.
    // The Ref makes that visible.
    Ref<SoundManager> second = CreateManager("Second");
    EXPECT_EQ(log.Count("[SINGLETON] There is more than one instance of class SoundManager in the scene!"), 1);
    EXPECT_TRUE(SoundMixer::Current().IsMuted());
    engine.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::Instance(), first);
}

TEST_F(SoundManagerTest, TheForcedMuteOutlastsTheStoredSetting) {
    Engine engine;
    SoundMixer::Current().SetForcedMute(true);
    PlayerPrefs::SetInt("Sound", 1);
    CreateManager()->Play(ESound::MenuBackgroundMusic, false, false);
    // The forced mute is kept apart from the ordinary one: IsMuted follows the stored setting and
    // says false, yet the volume is 0.
    EXPECT_FALSE(SoundMixer::Current().IsMuted());
    EXPECT_EQ(SoundMixer::Current().EffectiveVolume(SoundMixer::Current().Voices()[0]), 0.f);
    // The fallback of -5 would show up if the key had been lost, so this proves the stored 1 was
    // left untouched.
    EXPECT_EQ(PlayerPrefs::GetInt("Sound", -5), 1);
}
}  // namespace

namespace {
TEST_F(SoundManagerTest, GoingToTheBackgroundPausesWhatPlaysAndComingBackResumesOnlyThat) {
    Engine engine;
    SoundManager* sound = CreateManager();
    sound->Play(ESound::MenuBackgroundMusic, true, false);
    sound->Play(ESound::OnPlayMusic, true, false);
    // Paused before the application goes to the background, so the return has to tell this group
    // from the one that was still playing. UnpauseAll, by contrast, would resume both.
    sound->Pause(ESound::OnPlayMusic);
    const std::string menu = SoundManager::SoundName::GetSound(ESound::MenuBackgroundMusic);
    const std::string play = SoundManager::SoundName::GetSound(ESound::OnPlayMusic);
    engine.SetApplicationPaused(true);
    EXPECT_FALSE(SoundMixer::Current().IsPlaying(menu));
    engine.SetApplicationPaused(false);
    EXPECT_TRUE(SoundMixer::Current().IsPlaying(menu));
    EXPECT_FALSE(SoundMixer::Current().IsPlaying(play)) << "paused by the game, it stays paused";
}
}  // namespace
