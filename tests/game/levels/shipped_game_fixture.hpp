#pragma once
// The shipped game in a test: a fresh data folder, the content registered and the level file read.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/content.hpp"
#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "game/core/game_system.hpp"
#include "tests/support/files.hpp"

class ShippedGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = test_files::UseTempDataFolder("shipped-game");
        PlayerPrefs::Load(folder);
        RegisterContent();
        GameSystem::LoadData();
    }
    void TearDown() override { test_files::ReleaseDataFolder(folder); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.f / 60.f);
    }

    Engine engine;
    std::filesystem::path folder;
};
