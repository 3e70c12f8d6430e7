#pragma once
// The overlay that holds a level frozen until the player's first touch: a pointer going down on
// the overlay or on nothing that takes it (a press of a button drawn over the overlay, such as the
// pause button, is that button's), Space or Return, the driving keys, the gamepad's left stick or
// any of its buttons (so the fire button A starts a level too). The match controller activates it
// when a match starts; it hides itself for good once play begins.
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/core.hpp"
#include "engine/core/tween/sequence.hpp"
#include "engine/input/pointer_event.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

class TapAnyWhereToStart : public Component, public IPointerDownHandler {
public:
    using LateStartDelegate = std::function<void()>;

    // The on-screen movement stick, hidden while the overlay waits.
    Ref<GameObject> joystick;
    // The hint that pulses while the overlay waits.
    Ref<RectTransform> polygon;
    bool isLoadDone = false;
    // The shield, triple-shot and bounce pickups a rewarded start places at the player's tank.
    Ref<GameObject> Shield, Triple, Bounce;
    std::shared_ptr<Sequence> sequence;
    // The button for an ad-funded start.
    Ref<Button> adsButton;

    // True starts every match at once, false always waits for a touch; unset waits only while a
    // window is open, so headless runs and tests play on without anyone to tap.
    static inline std::optional<bool> SkipForHeadless;
    // True when an overlay shown now would start the match at once instead of waiting.
    static bool StartsAtOnce();

    // Calls `late` once, `time` seconds of real time from now (the time scale does not slow it).
    Coroutine LateStart(float time, LateStartDelegate late);
    // Starts the match: hides the overlay, shows the stick and the speed button and runs the game
    // at the stored speed ("BaseTimeScale", default 1).
    void TouchToStart();
    // Asks for a rewarded ad; once it is earned, drops a shield, a triple shot and a bounce at the
    // player's tank and starts the match. An ad closed early leaves the overlay waiting.
    void ShowAds();

    // Tells the loading screen that the game stays frozen until the touch.
    void Awake() override;
    // Watches every pointer that goes down, for the ones no control takes.
    void OnEnable() override;
    void OnDisable() override;
    // Freezes the game 0.02 s of real time later, or starts at once when skipped.
    void Start() override;
    // Watches for the touch; a pause menu opened over the overlay holds it.
    void Update() override;
    // A touch on the overlay's touch area, however briefly it lasts.
    void OnPointerDown(const PointerEventData& e) override;
    // An overlay gone with its scene holds the game no longer.
    void OnDestroy() override;

private:
    void Freeze();
    // Waiting for the touch, with no pause menu or full-screen ad in front.
    bool Listening() const;
    // A pointer went down on the overlay or on nothing: it starts the match now, or once the overlay
    // listens if it is still held then.
    void StartTouch(int pointerId);
    void SeePointer(const PointerEvent& e);
    static bool StartPressed();
    static bool WindowOpen();

    bool waiting = false;
    std::set<int> heldStartTouches;
    int pointerListener = 0;
};
