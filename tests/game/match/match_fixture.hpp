#pragma once
// A bare match: an engine, stored settings in a fresh folder, and a match controller with its two
// labels. Enemies are plain objects; killing one is deactivating it, as a dying tank does.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/match/game_controller.hpp"
#include "tests/support/files.hpp"

class MatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_files::UseTempDataFolder("match-test");
        PlayerPrefs::Load(folder);
        GameObject* host = GameObject::Create("GameController");
        match = host->AddComponent<GameController>();
        match->level = CreateUIObject("Level")->AddComponent<Text>("Lv 1");
        match->numberOfMonsterLeft = CreateUIObject("Counter")->AddComponent<Text>("0 / 0");
        match->TimeBetweenSpawn = 1.f;
    }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }

    // A stage of `count` hidden enemies.
    Stage MakeStage(int number, int count) {
        Stage st;
        st.StageNumber = number;
        for (int i = 0; i < count; ++i) {
            GameObject* enemy = GameObject::Create("Enemy " + std::to_string(number) + "." + std::to_string(i));
            enemy->SetActive(false);
            st.monsters.push_back(enemy);
        }
        return st;
    }
    static void Kill(const Ref<GameObject>& enemy) { enemy->SetActive(false); }
    std::string Counter() const { return match->numberOfMonsterLeft->text; }
    // Runs frames of 1/60 s until `seconds` of real time have passed.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    Engine engine;
    std::filesystem::path folder;
    GameController* match = nullptr;
};
