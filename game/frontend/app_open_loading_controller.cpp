/*
 * Polls the registered sleepers, turns the ready share into a bar fill, and asks for the next
 * scene when the bar is full. Start launches two coroutines that can each reach WakeUp: Loading on
 * full progress, WaitBound on the time limit. They share isEveryoneWakeUp, which tells the one
 * still running that the other has already gone on.
 */
#include "game/frontend/app_open_loading_controller.hpp"

#include <string>

#include "engine/core/player_prefs.hpp"
#include "engine/core/tween/tweening.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "game/core/scene_names.hpp"
#include "game/frontend/loading_screen_controller.hpp"
#include "game/frontend/sleeper.hpp"
#include "game/frontend/wake_up_call.hpp"

namespace {
constexpr float CogTurnSeconds = 2.f;
constexpr float FillSeconds = 0.5f;
constexpr float CycleWaitSeconds = 0.2f;

// A sleeper the start-up holds by reference: a component that is gone is no longer ready.
AppOpenLoadingController::TurnOnTheAlarm AlarmFor(ISleeper& sleeper) {
    if (auto* component = dynamic_cast<Component*>(&sleeper)) {
        // The list keeps this alarm even if the component is destroyed, so the Ref is tested
        // before the plain reference is used.
        Ref<Component> alive = component;
        return [alive, &sleeper] { return alive && sleeper.ReadyToWakeUp(); };
    }
    // There is no Ref to test here, so a sleeper that isn't a component must outlive the polling.
    return [&sleeper] { return sleeper.ReadyToWakeUp(); };
}
}  // namespace

void AppOpenLoadingController::Awake() {
    Singleton<AppOpenLoadingController>::Awake();
    // The base Awake destroys the object of a second instance; this test keeps such a duplicate
    // from taking over the sleepers' registrations.
    if (Singleton<AppOpenLoadingController>::Instance() == this) ISleeperRegistry::Register(this, this);
}

void AppOpenLoadingController::AssignAlarm(ISleeper& sleeper) {
    if (isAlarmPlayed) return;
    // The count and the list grow together, because CheckAlarm compares the number of ready
    // entries with SubscriberCount.
    ++SubscriberCount;
    alarm.push_back(AlarmFor(sleeper));
}

float AppOpenLoadingController::CheckAlarm() {
    int ready = 0;
    for (const TurnOnTheAlarm& entry : alarm)
        if (entry()) ++ready;
    // Comes before the division, so an empty list (0 == 0) returns 1 instead of dividing by zero.
    // With 3 of 4 ready the result below is 0.75.
    if (ready == SubscriberCount) {
        isAlarmPlayed = true;
        return 1.f;
    }
    return static_cast<float>(ready) / static_cast<float>(SubscriberCount);
}

void AppOpenLoadingController::Start() {
    isEveryoneWakeUp = false;
    if (Cog)
        if (auto* rect = Cog->GetComponent<RectTransform>())
            DestroyList.push_back(DORotate(rect->transform(), {0, 0, -360}, CogTurnSeconds, RotateMode::FastBeyond360)
                                      ->SetLoops(-1, LoopType::Incremental)
                                      ->SetUpdate(true));
    if (LoadingPointer) {
        x = LoadingPointer->rectTransform();
        // The pointer's place at zero fill. Loading adds each offset to this fixed start, so
        // offsets don't pile up.
        basePointerPosX = x->anchoredPosition().x;
        basePointerColor = LoadingPointer->color;
    }
    if (LoadingPercentage) y = LoadingPercentage->rectTransform();
    StartCoroutine(Loading());
    StartCoroutine(WaitBound());
    LoadingScreenController* loading = LoadingScreenController::Instance();
    WakeUpCall& wakeUp = WakeUpCall::Current();
    // The hook is remembered in WakeUpCall, not in this object, so a later controller that meets
    // the same loading screen doesn't add the listener again.
    if (loading && wakeUp.hookedTo.get() != loading) {
        loading->afterLoad.AddListener([] { Sleeper::InvokeAll(); });
        wakeUp.hookedTo = loading;
    }
}

Coroutine AppOpenLoadingController::Loading() {
    while (!isEveryoneWakeUp) {
        if (LoadingPercentage) {
            Ref<AppOpenLoadingController> self = this;
            a = DOFillAmount(LoadingPercentage.get(), CheckAlarm(), FillSeconds)->SetOwner(this)->OnUpdate([self] {
                if (!self || !self->x || !self->y || !self->LoadingPercentage) return;
                // Half fill on a bar 400 wide puts the pointer 200 to the right of its start.
                float along = self->LoadingPercentage->fillAmount() * self->y->size().x;
                self->x->SetAnchoredPosition({self->basePointerPosX + along, self->y->anchoredPosition().y});
            });
        }
        // Without a bar the call above is skipped, and this one is what lets the loop see
        // isAlarmPlayed become true.
        CheckAlarm();
        // With a bar, the displayed fill has to reach 1, so the scene request waits for the
        // animation and not just for the sleepers.
        bool full = !LoadingPercentage ? isAlarmPlayed : LoadingPercentage->fillAmount() == 1.f;
        if (full) {
            if (a) a->Kill(false);
            WakeUp();
            co_return;
        }
        co_await WaitForSeconds(CycleWaitSeconds);
    }
}

Coroutine AppOpenLoadingController::WaitBound() {
    co_await WaitForSecondsRealtime(MaxWaitSeconds);
    // Loading may have finished during the wait; without this test the next scene would be
    // requested twice.
    if (isEveryoneWakeUp) co_return;
    int ready = 0;
    for (const TurnOnTheAlarm& entry : alarm)
        if (entry()) ++ready;
    Debug::LogWarning("Start-up: " + std::to_string(SubscriberCount - ready) + " of " +
                      std::to_string(SubscriberCount) + " services not ready after " +
                      std::to_string(static_cast<int>(MaxWaitSeconds)) + " s; going on without them");
    // Stopped first, so the running tween can't overwrite the full bar set next.
    if (a) a->Kill(false);
    if (LoadingPercentage) LoadingPercentage->SetFillAmount(1.f);
    WakeUp();
}

void AppOpenLoadingController::WakeUp() {
    // Any stored value other than 1, or none, leads to the tutorial.
    const char* next = PlayerPrefs::GetInt("tut", 0) == 1 ? SceneNames::GameMenu : SceneNames::Tutorial;
    if (LoadingScreenController* loading = LoadingScreenController::Instance()) loading->LoadScene(next);
    else Debug::LogError(std::string("Start-up: no loading screen to go on to \"") + next + "\" with");
    // Set whether or not a loading screen was found, so the other coroutine doesn't repeat the
    // request.
    isEveryoneWakeUp = true;
    WakeUpCall::Current().everyoneWokeUp = true;
}

bool AppOpenLoadingController::EveryoneWokeUp() { return WakeUpCall::Current().everyoneWokeUp; }

void AppOpenLoadingController::OnDestroy() {
    Tweens::KillAll(false);
    Singleton<AppOpenLoadingController>::OnDestroy();
}
