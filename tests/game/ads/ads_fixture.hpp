/*
 * Puts four service doubles in place before any client exists, then wakes the ad manager and the
 * two analytics clients together on one object. Services owns the doubles; the raw pointers kept
 * for the tests are good only until TearDown resets Services. Two kinds of time run apart:
 * RunSeconds steps engine frames, while the manager's Now reads a clock that only Advance moves. A
 * test must call MakeClients or MakeReadyClients before it uses ads, which is null until then.
 */
#pragma once
// The ad manager and both analytics clients over the services' test doubles, on a fixed local
// clock that the test moves by hand, with stored settings in a fresh folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/core.hpp"
#include "engine/core/player_prefs.hpp"
#include "game/ads/max_manager.hpp"
#include "game/analytics/firebase_remote_data.hpp"
#include "game/analytics/handle_appsflyer.hpp"
#include "game/analytics/handle_fire_base.hpp"
#include "services/doubles/test_ad_network.hpp"
#include "services/doubles/test_analytics.hpp"
#include "services/doubles/test_attribution.hpp"
#include "services/doubles/test_remote_config.hpp"
#include "services/services.hpp"
#include "tests/support/files.hpp"

class AdsFixture : public ::testing::Test {
public:
    void SetUp() override {
        folder = test_files::UseTempDataFolder("ads-test");
        PlayerPrefs::Load(folder);
        auto n = std::make_unique<TestAdNetwork>();
        auto a = std::make_unique<TestAnalytics>();
        auto t = std::make_unique<TestAttribution>();
        auto r = std::make_unique<TestRemoteConfig>();
        // The pointers are taken before the moves below, which leave the four unique_ptrs empty.
        network = n.get();
        analytics = a.get();
        attribution = t.get();
        remote = r.get();
        Services::Install(std::move(n));
        Services::Install(std::move(a));
        Services::Install(std::move(t));
        Services::Install(std::move(r));
        AdsManager::Now = [this] { return clock; };
    }
    void TearDown() override {
        // The clock set in SetUp captures this fixture, so it must be replaced before the fixture
        // is gone.
        AdsManager::Now = [] { return AdsManager::Clock::now(); };
        // These settings are static and would otherwise carry over from one test into the next.
        FirebaseRemoteData::SetInterAdsTime(30);
        FirebaseRemoteData::SetUseOpenAds(false);
        FirebaseRemoteData::SetOpenAdsTime(30);
        FirebaseRemoteData::SetRateOff(false);
        FirebaseRemoteData::SetLevelShowRate(1);
        FirebaseRemoteData::SetPushInterClick(false);
        Services::Reset();
        test_files::ReleaseDataFolder(folder);
    }

    // The three clients on one object, as the start-up scene holds them; `configure` runs before
    // they wake.
    MAX_Manager* MakeClients(std::function<void(MAX_Manager&)> configure = {}) {
        GameObject* holder = GameObject::Create("Ads And Analytics");
        // Kept inactive so that the ids, the key and the changes from configure are in place
        // before the clients wake.
        holder->SetActive(false);
        ads = holder->AddComponent<MAX_Manager>();
        ads->bannerID = "banner";
        ads->interID = "inter";
        ads->rewardedID = "rewarded";
        ads->aoaID = "aoa";
        ads->mrecID = "mrec";
        ads->sdkKey = "key-from-the-settings";
        if (configure) configure(*ads);
        holder->AddComponent<HandleFireBase>();
        holder->AddComponent<HandleAppsflyer>();
        holder->SetActive(true);
        return ads;
    }
    // Clients whose network has come up and loaded every format once.
    MAX_Manager* MakeReadyClients(std::function<void(MAX_Manager&)> configure = {}) {
        MakeClients(std::move(configure));
        network->Fire(AdEventKind::SdkInitialized, AdFormat::Banner);
        // Two seconds cover the delayed first loads of the interstitial and rewarded formats.
        RunSeconds(2);
        for (bool& ready : network->readyAnswer) ready = true;
        return ads;
    }
    // Adding 0.5 rounds to the nearest frame, so 0.55 s gives 33 frames even if the float product
    // falls just short of 33.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }
    void Fire(AdEventKind kind, AdFormat format, int code = 0) {
        network->Fire(kind, format, code);
        // One frame lets work that the clients put off until their next update run before the test
        // checks it.
        engine.Step();
    }
    void Advance(double seconds) {
        clock += std::chrono::duration_cast<AdsManager::Clock::duration>(std::chrono::duration<double>(seconds));
    }
    // Events of the analytics double whose name starts with `prefix`.
    std::vector<std::string> AnalyticsEvents(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& e : analytics->events)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    Engine engine;
    std::filesystem::path folder;
    AdsManager::Clock::time_point clock = AdsManager::Clock::time_point(std::chrono::hours(24 * 365 * 50));
    TestAdNetwork* network = nullptr;
    TestAnalytics* analytics = nullptr;
    TestAttribution* attribution = nullptr;
    TestRemoteConfig* remote = nullptr;
    MAX_Manager* ads = nullptr;
};
