// The ad manager over the test ad network: first loads, back-off, capping, the frozen game while a
// full-screen ad is up, rewarded requests, app-open rules and the events of each step.
#include <limits>

#include "game/core/game_time_scale.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {
using AdsTest = AdsFixture;

// Seconds from now until the network is next asked to load `format` (a cap of 100 s).
float SecondsUntilLoad(AdsFixture& t, const std::string& what, AdFormat format) {
    // The count is taken first so that only a new request ends the wait. The answer is in steps of
    // 1/60 s, and -1 after 6000 frames without a request fails every comparison with an expected
    // wait.
    const int before = t.network->Count(what, format);
    for (int frame = 1; frame <= 100 * 60; ++frame) {
        t.engine.Step();
        if (t.network->Count(what, format) > before) return frame / 60.f;
    }
    return -1;
}

TEST_F(AdsTest, NothingLoadsBeforeTheNetworkIsUpThenEveryFormatLoadsInItsOrder) {
    MakeClients();
    EXPECT_EQ(network->sdkKey, "key-from-the-settings");
    EXPECT_FALSE(ads->ReadyToWakeUp());
    RunSeconds(3);
    EXPECT_EQ(network->calls.size(), 1u) << "only the initialisation";
    network->Fire(AdEventKind::SdkInitialized, AdFormat::Banner);
    engine.Step();
    EXPECT_TRUE(ads->ReadyToWakeUp());
    // The app-open ad, banner and MREC are requested in the frame after the network comes up; the
    // interstitial and rewarded loads are held back.
    std::vector<std::string> order;
    for (const TestAdNetwork::Call& c : network->calls) order.push_back(c.what + " " + c.adUnitId);
    EXPECT_EQ(order, (std::vector<std::string>{"init ", "load aoa", "create banner",
                                               "extra adaptive_banner=true banner", "color banner", "create mrec"}));
    // Each wait is measured from where the previous one ended, so the rewarded load comes 1 s
    // after the interstitial one, about 1.5 s after the network is up.
    EXPECT_NEAR(SecondsUntilLoad(*this, "load", AdFormat::Interstitial), 0.5f, 0.02f);
    EXPECT_NEAR(SecondsUntilLoad(*this, "load", AdFormat::Rewarded), 1.f, 0.02f);
}

// Regression: a run that opens straight on a level waits frozen at tap-to-start, and its first
// rewarded offer never loaded while the first loads counted game time.
TEST_F(AdsTest, TheFirstFullScreenLoadsComeOnTimeWhileTheGameWaitsFrozen) {
    MakeClients();
    // Freezing before the network comes up puts both first waits entirely inside the freeze.
    GameTimeScale::Freeze(FreezeReason::TapToStart);
    network->Fire(AdEventKind::SdkInitialized, AdFormat::Banner);
    engine.Step();
    EXPECT_NEAR(SecondsUntilLoad(*this, "load", AdFormat::Interstitial), 0.5f, 0.02f);
    EXPECT_NEAR(SecondsUntilLoad(*this, "load", AdFormat::Rewarded), 1.f, 0.02f);
    GameTimeScale::Release(FreezeReason::TapToStart);
}

// Each failure in a row doubles the wait until it is held at 64 s: the third interstitial failure
// waits 8 s, the sixth and seventh 64 s each. The failures go straight to the network double
// because the fixture's Fire would step a frame that the measured wait would miss.
TEST_F(AdsTest, FailedLoadsBackOffUpToSixtyFourSecondsAndALoadResetsTheWait) {
    MakeReadyClients();
    const float interstitial[] = {2, 4, 8, 16, 32, 64, 64};
    for (float expected : interstitial) {
        network->Fire(AdEventKind::LoadFailed, AdFormat::Interstitial, -1);
        EXPECT_NEAR(SecondsUntilLoad(*this, "load", AdFormat::Interstitial), expected, 0.05f);
    }
    Fire(AdEventKind::Loaded, AdFormat::Interstitial);
    network->Fire(AdEventKind::LoadFailed, AdFormat::Interstitial, -1);
    EXPECT_NEAR(SecondsUntilLoad(*this, "load", AdFormat::Interstitial), 2.f, 0.05f);

    // The banner's waits start at 1 s rather than 2 s, and its retry is a new create call instead
    // of a load.
    const float banner[] = {1, 2, 4, 8, 16, 32, 64, 64};
    for (float expected : banner) {
        network->Fire(AdEventKind::LoadFailed, AdFormat::Banner, 204);
        EXPECT_NEAR(SecondsUntilLoad(*this, "create", AdFormat::Banner), expected, 0.05f);
    }
    EXPECT_EQ(AnalyticsEvents("ad_inter_fail").front(), "ad_inter_fail errormsg=FailToLoad_-1");
}

// Unlike the first loads, a retry counts game time. The 5 s spent frozen take nothing off the
// wait, so the full 2 s are still to come after the release.
TEST_F(AdsTest, AReloadWaitsWhileTheGameIsFrozen) {
    MakeReadyClients();
    GameTimeScale::Freeze(FreezeReason::PauseMenu);
    network->Fire(AdEventKind::LoadFailed, AdFormat::Interstitial, -1);
    RunSeconds(5);
    GameTimeScale::Release(FreezeReason::PauseMenu);
    EXPECT_NEAR(SecondsUntilLoad(*this, "load", AdFormat::Interstitial), 2.f, 0.05f);
}

// The cap is 30 s of the manager's clock, counted from Hidden. At 10 s after the close the request
// is refused, although 110 s have passed since the ad appeared; at 31 s it passes. The call event
// is sent even for a refused request, while the capping and availability events follow only when
// it gets through.
TEST_F(AdsTest, InterstitialsAreCappedFromTheCloseOfTheLastOne) {
    MakeReadyClients();
    ads->ShowInterstitial(false);
    EXPECT_EQ(network->Count("show", AdFormat::Interstitial), 1) << "the first request passes at once";
    Fire(AdEventKind::Displayed, AdFormat::Interstitial);
    Advance(100);
    Fire(AdEventKind::Hidden, AdFormat::Interstitial);
    attribution->events.clear();
    Advance(10);
    ads->ShowInterstitial(false);
    EXPECT_EQ(attribution->events, std::vector<std::string>{"af_inters_call_show"});
    Advance(21);
    ads->ShowInterstitial(true);
    EXPECT_EQ(attribution->events, (std::vector<std::string>{"af_inters_call_show", "af_inters_call_show",
                                                             "af_inters_passed_capping_time", "af_inters_available"}));
    EXPECT_EQ(network->Count("show", AdFormat::Interstitial), 2);
    // Two shows were requested but only one Displayed event was fired, and the analytics event is
    // counted once.
    EXPECT_EQ(AnalyticsEvents("ad_inter_show").size(), 1u);
}

// The ad holds its own freeze reason beside any others, and time runs again only when none is
// left. The chosen speed of 2 survives the freezes and comes back with the last release.
TEST_F(AdsTest, AnInterstitialFreezesTheGameAndClosingItNeverUnfreezesItBehindAnotherReason) {
    MakeReadyClients();
    GameTimeScale::SetSpeed(2.f);
    Fire(AdEventKind::Displayed, AdFormat::Interstitial);
    EXPECT_EQ(Time::timeScale, 0.f);
    Fire(AdEventKind::Hidden, AdFormat::Interstitial);
    EXPECT_EQ(Time::timeScale, 2.f) << "back at the chosen speed";

    GameTimeScale::Freeze(FreezeReason::Curtain);
    Fire(AdEventKind::Displayed, AdFormat::Interstitial);
    Fire(AdEventKind::Hidden, AdFormat::Interstitial);
    EXPECT_EQ(Time::timeScale, 0.f) << "the curtain is still shut";
    Fire(AdEventKind::Displayed, AdFormat::Interstitial);
    // A failed display must drop the ad's freeze as well, or releasing the curtain below would
    // leave the time scale at 0.
    Fire(AdEventKind::DisplayFailed, AdFormat::Interstitial, -23);
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_EQ(AnalyticsEvents("ad_inter_fail").back(), "ad_inter_fail errormsg=FailToShow_-23");
    GameTimeScale::Release(FreezeReason::Curtain);
    EXPECT_EQ(Time::timeScale, 2.f);
}

TEST_F(AdsTest, WithAdsRemovedNoBannerInterstitialOrAppOpenAdLoadsOrShows) {
    // The flag is set before the clients wake, so even the first loads see it.
    MakeClients([](MAX_Manager& m) { m.SetIsRemoveAds(true); });
    EXPECT_EQ(PlayerPrefs::GetInt("IsRemoveAds", 0), 1);
    network->Fire(AdEventKind::SdkInitialized, AdFormat::Banner);
    RunSeconds(2);
    // Every format reports an ad as ready, so a missing show can only come from the removal flag.
    // The 60 s pause with open ads switched on likewise meets the other conditions for an app-open
    // ad.
    for (bool& ready : network->readyAnswer) ready = true;
    ads->ShowBanner();
    ads->ShowInterstitial(false);
    FirebaseRemoteData::SetUseOpenAds(true);
    engine.SetApplicationPaused(true);
    Advance(60);
    engine.SetApplicationPaused(false);
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::AppOpen, AdFormat::MRec}) {
        EXPECT_EQ(network->Count("load", f) + network->Count("create", f) + network->Count("show", f), 0)
            << static_cast<int>(f);
    }
    EXPECT_EQ(network->Count("load", AdFormat::Rewarded), 1) << "rewarded ads are not affected";
    EXPECT_TRUE(attribution->events.empty());
}

// Closing the ad ends the freeze but grants nothing by itself; only RewardReceived runs the first
// callback. When no ad is ready, the last callback runs instead.
TEST_F(AdsTest, ARewardedAdGrantsOnlyWhenTheRewardArrivesAndATestRewardGrantsAtOnce) {
    MakeReadyClients();
    int granted = 0, noAds = 0;
    ads->ShowRewarded([&] { ++granted; }, "start bonus", [&] { ++noAds; });
    Fire(AdEventKind::Displayed, AdFormat::Rewarded);
    EXPECT_EQ(Time::timeScale, 0.f);
    Fire(AdEventKind::Hidden, AdFormat::Rewarded);  // closed before the end: no reward
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Time::timeScale, 1.f);
    ads->ShowRewarded([&] { ++granted; }, "start bonus", [&] { ++noAds; });
    Fire(AdEventKind::Displayed, AdFormat::Rewarded);
    Fire(AdEventKind::RewardReceived, AdFormat::Rewarded);
    Fire(AdEventKind::Hidden, AdFormat::Rewarded);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(AnalyticsEvents("ads_reward_complete"),
              std::vector<std::string>{"ads_reward_complete placement=start bonus"});
    network->readyAnswer[static_cast<size_t>(AdFormat::Rewarded)] = false;
    ads->ShowRewarded([&] { ++granted; }, "", [&] { ++noAds; });
    EXPECT_EQ(noAds, 1);

    attribution->events.clear();
    analytics->events.clear();
    // The network still reports no rewarded ad here, so the second grant comes from the test
    // switch alone, and neither service hears of it.
    ads->isTestReward = true;
    ads->ShowRewarded([&] { ++granted; }, "", {});
    EXPECT_EQ(granted, 2);
    EXPECT_TRUE(attribution->events.empty());
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(AdsTest, EveryPaidImpressionSendsAdImpressionWithItsSixParametersInOrder) {
    MakeReadyClients();
    Fire(AdEventKind::RevenuePaid, AdFormat::Banner);
    ASSERT_EQ(analytics->parameters.size(), 1u);
    // The values below are read by position, so the order of the names is checked first.
    const std::vector<AnalyticsParameter>& p = analytics->parameters.back();
    std::vector<std::string> names;
    for (const AnalyticsParameter& one : p) names.push_back(one.name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
    EXPECT_EQ(std::get<std::string>(p[0].value), "AppLovin");
    EXPECT_EQ(std::get<std::string>(p[1].value), "Test Network");
    EXPECT_EQ(std::get<double>(p[4].value), 0.25);
    EXPECT_EQ(std::get<std::string>(p[5].value), "USD");
}

TEST_F(AdsTest, AnAppOpenAdShowsOnResumeOnlyWhenSwitchedOnAfterLongEnoughAndNotTwice) {
    MakeReadyClients();
    // Returns the total number of app-open shows so far, not those of this resume; an unchanged
    // number means that nothing was shown.
    auto resumeAfter = [&](double seconds) {
        engine.SetApplicationPaused(true);
        Advance(seconds);
        engine.SetApplicationPaused(false);
        return network->Count("show", AdFormat::AppOpen);
    };
    EXPECT_EQ(resumeAfter(60), 0) << "off by default";
    FirebaseRemoteData::SetUseOpenAds(true);
    // The limit is inclusive: 29 s away is too short and exactly 30 s is enough.
    EXPECT_EQ(resumeAfter(29), 0);
    EXPECT_EQ(resumeAfter(30), 1);
    EXPECT_EQ(resumeAfter(60), 1) << "one is still on screen";
    // Until Hidden arrives the ad counts as being on screen and blocks another, however long the
    // pause.
    Fire(AdEventKind::Hidden, AdFormat::AppOpen);
    EXPECT_EQ(resumeAfter(60), 2);
}

TEST_F(AdsTest, EachRunIsCountedInTheStoredOpenGameCount) {
    PlayerPrefs::SetInt("OpenGameCount", 4);
    MakeClients();
    engine.Step();
    // The manager keeps the count from before this run, 4, while the stored value already includes
    // it, 5.
    EXPECT_EQ(ads->OpenGameCount(), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("OpenGameCount", 0), 5);
}

// Adding one to the largest int would be signed overflow, which is undefined, so the stored count
// has to stop there.
TEST_F(AdsTest, AStoredOpenGameCountAtTheTopOfTheRangeStaysThere) {
    PlayerPrefs::SetInt("OpenGameCount", std::numeric_limits<int>::max());
    MakeClients();
    engine.Step();
    EXPECT_EQ(PlayerPrefs::GetInt("OpenGameCount", 0), std::numeric_limits<int>::max());
}
}  // namespace
