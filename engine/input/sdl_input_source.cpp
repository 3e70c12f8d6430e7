/*
 * Translates SDL events into the input system's own events. Poll drains SDL's queue into Handle,
 * which runs the filters and then injects key, pointer, gamepad, text or focus events for
 * InputSystem to apply from its queue. Quit requests and screen size changes skip that queue and
 * are passed on directly. The object also owns the open game controllers, opening them on a
 * plug-in event and closing them on removal or destruction.
 */
#include "engine/input/sdl_input_source.hpp"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"

namespace {
// Finger ids are 64-bit; the UI wants small non-negative ints distinct from the mouse's id.
int FingerPointerId(SDL_FingerID finger) { return static_cast<int>(finger & 0x3fffffff); }

// Sint16 reaches -32768, and -32768 / 32767 is just below -1, so the clamp is needed. Triggers use
// the same scale and stay within 0 to 1.
float StickValue(Sint16 raw) { return std::clamp(raw / 32767.f, -1.f, 1.f); }

// Axes with no GamepadAxis counterpart give nullopt, and Handle drops their events.
std::optional<GamepadAxis> AxisFromSdl(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
        default: return std::nullopt;
    }
}

std::optional<GamepadButton> ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        default: return std::nullopt;
    }
}
}  // namespace

SdlInputSource::~SdlInputSource() {
    // SDL may have been shut down before this object is destroyed, so the handles are closed only
    // while the controller subsystem still runs.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
}

void SdlInputSource::Poll(InputSystem& input) {
    // Without SDL's event subsystem, as in a run fed only by injected events, there is nothing to
    // poll.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, input);
}

KeyCode SdlInputSource::KeyFromSdl(int sdlKey) {
    switch (sdlKey) {
        case SDLK_w: return KeyCode::W;
        case SDLK_a: return KeyCode::A;
        case SDLK_s: return KeyCode::S;
        case SDLK_d: return KeyCode::D;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        // Unmapped keys still get injected as None; they pass through OnApply and are then ignored
        // by ApplyKey.
        default: return KeyCode::None;
    }
}

void SdlInputSource::Handle(const SDL_Event& e, InputSystem& input) {
    // The first filter to return true also hides the event from the filters after it.
    for (auto& filter : filters)
        if (filter(e)) return;
    // Finger coordinates arrive as fractions of the window, so they are scaled: 0.25 across a
    // 1280-pixel screen is x 320. Mouse coordinates are window points and go through
    // MapWindowPoint instead.
    Vector2 screen = input.ScreenSize();
    switch (e.type) {
        case SDL_QUIT:
            if (Engine::HasCurrent()) Engine::Current().RequestQuit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped here, so held keys do not fill the event queue.
            if (!e.key.repeat) input.InjectKey(KeyFromSdl(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: input.InjectText(e.text.text); break;
        // Touch also produces mouse events marked SDL_TOUCH_MOUSEID; fingers are read directly instead.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.InjectPointerMove(MapWindowPoint(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse buttons other than the left produce no pointer event.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) input.InjectPointerDown(MapWindowPoint(e.button.x, e.button.y));
            else input.InjectPointerUp(MapWindowPoint(e.button.x, e.button.y));
            break;
        case SDL_FINGERDOWN:
            input.InjectPointerDown({e.tfinger.x * screen.x, e.tfinger.y * screen.y},
                                    FingerPointerId(e.tfinger.fingerId));
            break;
        case SDL_FINGERMOTION:
            input.InjectPointerMove({e.tfinger.x * screen.x, e.tfinger.y * screen.y},
                                    FingerPointerId(e.tfinger.fingerId));
            break;
        case SDL_FINGERUP:
            input.InjectPointerUp({e.tfinger.x * screen.x, e.tfinger.y * screen.y},
                                  FingerPointerId(e.tfinger.fingerId));
            break;
        // For an added device, which is a device index; for a removed one it is an instance id,
        // hence the different parameters.
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which, input); break;
        case SDL_CONTROLLERAXISMOTION:
            if (auto axis = AxisFromSdl(e.caxis.axis)) {
                float v = StickValue(e.caxis.value);
                // SDL's stick y grows downwards; ours grows up like the world.
                if (*axis == GamepadAxis::LeftY || *axis == GamepadAxis::RightY) v = -v;
                input.InjectGamepadAxis(*axis, v);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = ButtonFromSdl(e.cbutton.button))
                input.InjectGamepadButton(*button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_APP_WILLENTERBACKGROUND: input.InjectFocusLost(); break;
        case SDL_APP_DIDENTERFOREGROUND: input.InjectFocusGained(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // Some X servers send a focus loss to a window that never had focus (a virtual display
                // with no window manager does, at start); only a window that had focus can lose it.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Losing focus and then being hidden queues one FocusLost, because the first
                    // event clears hasFocus.
                    if (hasFocus) input.InjectFocusLost();
                    hasFocus = false;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The loss is injected whatever hasFocus says, so a window that never had
                    // focus still pauses when minimised; clearing the flag keeps a following focus
                    // loss from queuing another.
                    hasFocus = false;
                    input.InjectFocusLost();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    hasFocus = true;
                    input.InjectFocusGained();
                    break;
                // The window's close button: SDL sends this before (or, with several windows, instead of) quit.
                case SDL_WINDOWEVENT_CLOSE:
                    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // With a mapping the drawing area, not the window, is the screen; its owner sets the size.
                    if (!windowMapping) input.SetScreenSize({float(e.window.data1), float(e.window.data2)});
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

void SdlInputSource::SetTextInput(bool on) {
    // Text input belongs to SDL's video subsystem, so the call is skipped without it.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

Vector2 SdlInputSource::MapWindowPoint(float x, float y) const {
    return windowMapping ? windowMapping({x, y}) : Vector2{x, y};
}

void SdlInputSource::OpenController(int deviceIndex) {
    // Joysticks that SDL has no controller mapping for are left out.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) || !SDL_IsGameController(deviceIndex)) return;
    // SDL sends controller axis and button events only for opened controllers; the handle is kept
    // so it can be closed later.
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) controllers.push_back(c);
}

void SdlInputSource::CloseController(int instanceId, InputSystem& input) {
    auto it = std::find_if(controllers.begin(), controllers.end(), [&](SDL_GameController* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instanceId;
    });
    // A removed joystick that was not opened here has no entry, so nothing is reset.
    if (it == controllers.end()) return;
    SDL_GameControllerClose(*it);
    controllers.erase(it);
    // An unplugged pad must not leave the tank driving or firing.
    for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) input.InjectGamepadAxis(GamepadAxis(a), 0.f);
    // Input state is not kept per pad, so the reset covers each axis and button and goes through
    // the queue like other events.
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) input.InjectGamepadButton(GamepadButton(b), false);
}
