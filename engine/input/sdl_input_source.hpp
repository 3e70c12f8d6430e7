#pragma once
// Reads SDL's event queue and passes what it finds to the input system as injected events: keys,
// mouse and touch (the same pointer events), gamepads (opened as they are plugged in), text entry,
// window focus and the quit request.
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/input/gamepad_codes.hpp"
#include "engine/input/key_code.hpp"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;
class InputSystem;

class SdlInputSource {
public:
    SdlInputSource() = default;
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Drains SDL's queue; does nothing when SDL's event subsystem is not running (tests, headless).
    void Poll(InputSystem& input);
    void Handle(const SDL_Event& event, InputSystem& input);
    void SetWindowMapping(std::function<Vector2(Vector2)> mapping) { windowMapping = std::move(mapping); }
    void AddFilter(std::function<bool(const SDL_Event&)> filter) { filters.push_back(std::move(filter)); }
    void SetTextInput(bool on);

    static KeyCode KeyFromSdl(int sdlKey);

private:
    Vector2 MapWindowPoint(float x, float y) const;
    void OpenController(int deviceIndex);
    void CloseController(int instanceId, InputSystem& input);

    std::function<Vector2(Vector2)> windowMapping;
    std::vector<std::function<bool(const SDL_Event&)>> filters;
    std::vector<SDL_GameController*> controllers;
    bool hasFocus = false;
};
