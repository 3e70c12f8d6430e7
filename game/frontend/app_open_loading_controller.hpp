#pragma once
// The start-up screen's controller: a spinning cog and a progress bar that fills with the share of
// sleepers (the service clients) that report ready. Once all are, it asks the loading screen for
// "Tutorial" on the first run and "GameMenu" afterwards (stored "tut"). A sleeper that never gets
// ready cannot hold the game on this screen: after MaxWaitSeconds of real time it goes on anyway.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/core/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/i_sleeper_registry.hpp"
#include "game/core/singleton.hpp"

class AppOpenLoadingController : public Singleton<AppOpenLoadingController>, public ISleeperRegistry {
public:
    using TurnOnTheAlarm = std::function<bool()>;

    Ref<GameObject> Cog;
    Ref<Image> LoadingPercentage;
    Ref<Image> LoadingPointer;
    float basePointerPosX = 0.f;
    Color basePointerColor;
    bool isEveryoneWakeUp = false;
    std::vector<TurnOnTheAlarm> alarm;
    bool isAlarmPlayed = false;
    int SubscriberCount = 0;
    std::vector<std::shared_ptr<Tween>> DestroyList;
    Ref<RectTransform> x, y;
    std::shared_ptr<Tween> a;
    // Real seconds the start-up waits for its sleepers before it goes on without the late ones.
    float MaxWaitSeconds = 10.f;

    // Ignored once every sleeper was seen ready; otherwise one more sleeper to wait for.
    void AssignAlarm(ISleeper& sleeper) override;
    // The share of sleepers ready now (1 with none); sets isAlarmPlayed when all are.
    float CheckAlarm();
    // Filling the bar in cycles of a 0.5 s tween and a 0.2 s wait, then asking for the next scene.
    Coroutine Loading();
    // True once any start-up controller of the running engine has asked for the next scene.
    static bool EveryoneWokeUp();

    // Registers as the singleton and as the place sleepers register.
    void Awake() override;
    // Spins the cog, reads the pointer's start, starts Loading and the wait bound, and hooks
    // Sleeper::InvokeAll to the loading screen's after-load notification (once per loading screen).
    void Start() override;

protected:
    // Kills every running tween of the game, then clears the singleton slot.
    void OnDestroy() override;

private:
    Coroutine WaitBound();
    // Reads "tut" and asks the loading screen for the next scene.
    void WakeUp();
};
