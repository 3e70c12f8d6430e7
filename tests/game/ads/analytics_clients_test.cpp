// The analytics and attribution clients over the test doubles: readiness, the dependency check,
// the wrappers' events and log lines, and the remote configuration's conversions.
#include "tests/game/ads/ads_fixture.hpp"

namespace {
using AnalyticsTest = AdsFixture;

// The check starts half a second after the clients wake, so 0.55 s is just enough to see exactly
// one. After the failed answer nothing is fetched, yet LogEventStart still reaches the analytics
// service: sending an event does not wait for readiness.
TEST_F(AnalyticsTest, AFailedDependencyCheckIsLoggedOnceAndLeavesTheClientNotReady) {
    MakeClients();
    HandleFireBase* fireBase = HandleFireBase::Instance();
    RunSeconds(0.55f);
    EXPECT_EQ(analytics->checks, 1) << "half a second after start";
    LogCapture log;
    analytics->AnswerDependencies(DependencyStatus::UnavailableMissing);
    engine.Step();
    EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableMissing"), 1);
    EXPECT_FALSE(fireBase->ReadyToWakeUp());
    EXPECT_EQ(remote->fetches, 0);
    fireBase->LogEventStart(7);
    EXPECT_EQ(analytics->events, std::vector<std::string>{"level_start level=7"});
}

TEST_F(AnalyticsTest, ASuccessfulCheckSwitchesAnalyticsOnAndFetchesAnew) {
    MakeClients();
    RunSeconds(0.55f);
    analytics->AnswerDependencies(DependencyStatus::Available);
    RunSeconds(0.1f);
    EXPECT_TRUE(HandleFireBase::Instance()->ReadyToWakeUp());
    EXPECT_TRUE(analytics->collectionEnabled);
    EXPECT_EQ(analytics->userProperties, std::vector<std::string>{"sign_up_method=Google"});
    EXPECT_EQ(remote->fetches, 1);
    // A cache expiry of zero accepts no stored values, however recent, so the fetch has to ask for
    // new ones.
    EXPECT_EQ(remote->lastCacheExpiry, 0.0);
    EXPECT_EQ(remote->defaults.at("level_show_rate"), "2");
}

TEST_F(AnalyticsTest, TheWrappersSendTheirEventsAndWriteTheirLines) {
    MakeClients();
    HandleFireBase* f = HandleFireBase::Instance();
    HandleAppsflyer* a = HandleAppsflyer::Instance();
    LogCapture log;
    // With debug off the fail line is still written and the complete line is not. The flag touches
    // only the log: both events are in the list checked below.
    f->debug = false;
    f->LogEventFail(3, 2);
    f->LogEventComplete(3, 41);
    EXPECT_TRUE(log.Contains("FIREBASE EVENT Fail level:3 / failcount:2"));
    EXPECT_FALSE(log.Contains("FIREBASE EVENT Complete"));
    f->debug = true;
    f->LogEventWithParameterString("ads_reward_offer", "placement", "");
    EXPECT_TRUE(log.Contains("FIREBASE EVENT : ads_reward_offer / paramKey:placement / paramValue:"));
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"level_fail level=3 failcount=2", "level_complete level=3 timeplayed=41",
                                        "ads_reward_offer placement="}));

    // The empty third argument adds no entry, so the values hold just the success flag and the
    // tutorial id.
    a->LogEventTutorial("1", "7", "");
    // This wrapper only writes its log line; the list of sent events below goes straight from the
    // tutorial to the named event.
    a->LogEventAchievementUnlock("c", "4");
    a->LogEventWithName("af_inters_call_show");
    EXPECT_EQ(attribution->events, (std::vector<std::string>{"af_tutorial_completion", "af_inters_call_show"}));
    EXPECT_EQ(attribution->values[0],
              (std::map<std::string, std::string>{{"af_success", "1"}, {"af_tutorial_id", "7"}}));
    EXPECT_TRUE(attribution->values[1].empty());
    EXPECT_TRUE(log.Contains("Appsflyer EVENT LogEventAchievementUnlock: content_id:c / af_level:4"));
    EXPECT_TRUE(log.Contains("Appsflyer EVENT af_inters_call_show"));
    attribution->initialised = false;
    EXPECT_FALSE(a->ReadyToWakeUp());
}

// One fetch: what the service holds, how the fetch ends, the settings expected afterwards, and
// whether the fetched values are written to the log.
struct RemoteCase {
    const char* name;
    std::map<std::string, std::string> remote;
    LastFetchStatus status;
    int interAdsTime, levelShowRate;
    bool useOpenAds, displayed;
};

// AdsFixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class RemoteConfigTest : public AdsFixture, public ::testing::WithParamInterface<RemoteCase> {};

// The level rate shows how far the copying got. It is 1 before any fetch and 2 in the defaults
// handed to the service, so 2 means the copy reached it and 1 means it stopped earlier or never
// began.
TEST_P(RemoteConfigTest, FetchedValuesAreTrimmedReadInAnyCaseAndCopyingStopsAtABadOne) {
    const RemoteCase& c = GetParam();
    MakeClients();
    HandleFireBase::Instance()->debug = true;
    RunSeconds(0.55f);
    analytics->AnswerDependencies(DependencyStatus::Available);
    RunSeconds(0.1f);
    remote->remote = c.remote;
    LogCapture log;
    remote->FinishFetch(c.status);
    RunSeconds(0.1f);
    EXPECT_EQ(FirebaseRemoteData::INTER_ADS_TIME(), c.interAdsTime);
    EXPECT_EQ(FirebaseRemoteData::USE_OPEN_ADS(), c.useOpenAds);
    EXPECT_EQ(FirebaseRemoteData::LEVEL_SHOW_RATE(), c.levelShowRate);
    EXPECT_EQ(log.Contains("FBDT inter_ad_capping_time"), c.displayed);
}

// In the case of the digit one, the capping time 45 is copied first, then "1" is not accepted as a
// true or false value and the copy ends. The level rate therefore stays 1 and no values are
// logged. A bad capping time ends it sooner still, leaving 30.
INSTANTIATE_TEST_SUITE_P(
    Values, RemoteConfigTest,
    ::testing::Values(
        RemoteCase{"OfflineKeepsTheClassValues", {}, LastFetchStatus::Failure, 30, 1, false, false},
        RemoteCase{"OnlineWithNothingSetTakesTheDefaults", {}, LastFetchStatus::Success, 30, 2, false, true},
        RemoteCase{
            "BlanksAroundANumber", {{"inter_ad_capping_time", " 45 "}}, LastFetchStatus::Success, 45, 2, false, true},
        RemoteCase{"CapitalTrue", {{"open_ad_on_off", "TRUE"}}, LastFetchStatus::Success, 30, 2, true, true},
        RemoteCase{"TheDigitOneStopsTheCopy",
                   {{"inter_ad_capping_time", "45"}, {"open_ad_on_off", "1"}},
                   LastFetchStatus::Success,
                   45,
                   1,
                   false,
                   false},
        RemoteCase{"NotANumber", {{"inter_ad_capping_time", "x"}}, LastFetchStatus::Success, 30, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
