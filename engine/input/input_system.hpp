#pragma once
// The input facility. It turns SDL events, or events injected by tests, into the controls kit's state
// (movement stick, fire button), key and gamepad states, and pointer events for the UI. Events are
// queued and applied in BeginFrame, the first step of a frame, so an event that arrives between frames
// reads as "down this frame" in the frame that follows.
//
// Window focus loss releases every held key, pointer (the UI gets a cancelled Up), stick and button.
// Escape (or a phone's back key) raises OnBack.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/math.hpp"
#include "engine/input/fire_button.hpp"
#include "engine/input/gamepad_codes.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/key_code.hpp"
#include "engine/input/listener_list.hpp"
#include "engine/input/movement_stick.hpp"
#include "engine/input/pointer_event.hpp"

union SDL_Event;
class SdlInputSource;

class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

    // Polls SDL (when its event subsystem is running and polling is on), then applies queued events.
    void BeginFrame(float realDeltaTime) override;

    MovementStick& Stick() { return stick; }
    FireButton& Fire() { return fire; }

    bool GetKey(KeyCode key) const;
    // The key went down (or up) in this frame's events.
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    float GetGamepadAxis(GamepadAxis axis) const;
    bool GetGamepadButton(GamepadButton button) const;
    bool IsPointerDown(int pointerId) const { return pointers.count(pointerId) > 0; }
    bool AnyPointerDown() const { return !pointers.empty(); }

    // Size of the screen in pixels: the stick's zone and touch coordinates are measured against it.
    Vector2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vector2 size) { screenSize = size; }

    // Raised while BeginFrame applies events, in arrival order.
    ListenerList<const PointerEvent&> OnPointer;
    ListenerList<> OnBack;
    ListenerList<const std::string&> OnTextInput;
    // Raised in BeginFrame for every queued event just before it is applied, in order: what a
    // recording of the run keeps.
    ListenerList<const InputEvent&> OnApply;

    // When it returns true for the point where a pointer goes down, the UI owns that pointer: neither
    // the fire button nor the movement stick takes it.
    void SetPointerBlocker(std::function<bool(Vector2)> blocker) { pointerBlocker = std::move(blocker); }

    // Polling SDL in BeginFrame is on by default; an app that polls itself turns it off and passes
    // each event to HandleSdlEvent.
    void SetPollSdlEvents(bool on) { pollSdl = on; }
    void HandleSdlEvent(const SDL_Event& event);
    // Maps SDL mouse coordinates (window points) to screen pixels; identity when unset.
    void SetWindowMapping(std::function<Vector2(Vector2)> mapping);
    // Sees every SDL event before translation; returning true swallows it (e.g. a fullscreen hotkey).
    void AddSdlEventFilter(std::function<bool(const SDL_Event&)> filter);
    // Asks SDL for text events (an input field gained focus) and stops asking.
    void BeginTextInput();
    void EndTextInput();

    // Injection (tests, the autoplay bot, the SDL translation, replays): applied at the next BeginFrame.
    void Inject(InputEvent event);
    void InjectKey(KeyCode key, bool down);
    void InjectPointerDown(Vector2 position, int pointerId = PointerEvent::MousePointerId);
    void InjectPointerMove(Vector2 position, int pointerId = PointerEvent::MousePointerId);
    void InjectPointerUp(Vector2 position, int pointerId = PointerEvent::MousePointerId);
    // Stick axes -1..1 with y up, triggers 0..1.
    void InjectGamepadAxis(GamepadAxis axis, float value);
    void InjectGamepadButton(GamepadButton button, bool down);
    void InjectText(std::string text);
    // The window lost focus or was minimised: every held input is let go and the app pauses.
    void InjectFocusLost();
    // The window has focus again: the app resumes.
    void InjectFocusGained();

private:
    struct Pointer {
        Vector2 press, last;
        bool takenByControls = false;
    };

    void Apply(const InputEvent& e);
    void ApplyKey(KeyCode key, bool down);
    void PointerDown(int id, Vector2 position);
    void PointerMove(int id, Vector2 position);
    void PointerUp(int id, Vector2 position, bool cancelled);
    void ReleaseAll();
    void RefreshControls();

    static constexpr size_t KeyCount = static_cast<size_t>(KeyCode::Count);
    std::array<bool, KeyCount> keys{}, keysDown{}, keysUp{};
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
    std::array<bool, static_cast<size_t>(GamepadButton::Count)> buttons{};
    std::map<int, Pointer> pointers;
    Vector2 mousePosition;
    Vector2 screenSize{1280, 720};
    std::vector<InputEvent> queue;
    MovementStick stick;
    FireButton fire;
    std::function<bool(Vector2)> pointerBlocker;
    bool pollSdl = true;
    std::unique_ptr<SdlInputSource> sdl;
};
