/*
 * Queues input events and applies them in one batch per BeginFrame, so key, pointer and gamepad
 * state changes at a single point in the frame. SDL polling and the Inject methods add to the
 * queue; Apply then updates the state and notifies listeners. Key, axis and button changes go on
 * to the stick and fire button through RefreshControls, while pointers are offered to them
 * directly on press. Losing focus runs ReleaseAll, which lets go of all held input before the
 * engine is paused.
 */
#include "engine/input/input_system.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/sdl_input_source.hpp"

namespace {
size_t Index(KeyCode key) { return static_cast<size_t>(key); }
}  // namespace

InputSystem::InputSystem() : sdl(std::make_unique<SdlInputSource>()) {}

// SdlInputSource is only forward-declared in the header; unique_ptr needs the complete type to
// delete it, so the destructor is defined here.
InputSystem::~InputSystem() = default;

void InputSystem::BeginFrame(float) {
    // The edge flags last one frame, so they are cleared before any event of the new frame can set
    // them.
    keysDown.fill(false);
    keysUp.fill(false);
    // Polling comes before the swap so that events SDL has waiting are applied in this frame,
    // behind anything injected since the last one.
    if (pollSdl) sdl->Poll(*this);
    // Listeners may inject more events; those wait for the next frame.
    std::vector<InputEvent> batch;
    batch.swap(queue);
    for (const InputEvent& e : batch) {
        OnApply.Invoke(e);
        Apply(e);
    }
}

bool InputSystem::GetKey(KeyCode key) const { return key < KeyCode::Count && keys[Index(key)]; }
bool InputSystem::GetKeyDown(KeyCode key) const { return key < KeyCode::Count && keysDown[Index(key)]; }
bool InputSystem::GetKeyUp(KeyCode key) const { return key < KeyCode::Count && keysUp[Index(key)]; }

float InputSystem::GetGamepadAxis(GamepadAxis axis) const {
    return axis < GamepadAxis::Count ? axes[static_cast<size_t>(axis)] : 0.f;
}

bool InputSystem::GetGamepadButton(GamepadButton button) const {
    return button < GamepadButton::Count && buttons[static_cast<size_t>(button)];
}

void InputSystem::HandleSdlEvent(const SDL_Event& event) { sdl->Handle(event, *this); }
void InputSystem::SetWindowMapping(std::function<Vector2(Vector2)> mapping) {
    sdl->SetWindowMapping(std::move(mapping));
}
void InputSystem::AddSdlEventFilter(std::function<bool(const SDL_Event&)> filter) { sdl->AddFilter(std::move(filter)); }
void InputSystem::BeginTextInput() { sdl->SetTextInput(true); }
void InputSystem::EndTextInput() { sdl->SetTextInput(false); }

void InputSystem::Inject(InputEvent event) { queue.push_back(std::move(event)); }

void InputSystem::InjectKey(KeyCode key, bool down) { Inject(InputEvent::KeyPress(key, down)); }

void InputSystem::InjectPointerDown(Vector2 position, int pointerId) {
    Inject(InputEvent::Pointer(InputEvent::Kind::PointerDown, position, pointerId));
}

void InputSystem::InjectPointerMove(Vector2 position, int pointerId) {
    Inject(InputEvent::Pointer(InputEvent::Kind::PointerMove, position, pointerId));
}

void InputSystem::InjectPointerUp(Vector2 position, int pointerId) {
    Inject(InputEvent::Pointer(InputEvent::Kind::PointerUp, position, pointerId));
}

void InputSystem::InjectGamepadAxis(GamepadAxis axis, float value) { Inject(InputEvent::AxisMove(axis, value)); }

void InputSystem::InjectGamepadButton(GamepadButton button, bool down) {
    Inject(InputEvent::ButtonPress(button, down));
}

void InputSystem::InjectText(std::string text) { Inject(InputEvent::TextEntry(std::move(text))); }

void InputSystem::InjectFocusLost() { Inject(InputEvent::Of(InputEvent::Kind::FocusLost)); }

void InputSystem::InjectFocusGained() { Inject(InputEvent::Of(InputEvent::Kind::FocusGained)); }

void InputSystem::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key: ApplyKey(e.key, e.down); break;
        case InputEvent::Kind::PointerDown: PointerDown(e.pointerId, e.position); break;
        case InputEvent::Kind::PointerMove: PointerMove(e.pointerId, e.position); break;
        case InputEvent::Kind::PointerUp: PointerUp(e.pointerId, e.position, false); break;
        case InputEvent::Kind::Axis:
            if (e.axis < GamepadAxis::Count) axes[static_cast<size_t>(e.axis)] = std::clamp(e.value, -1.f, 1.f);
            RefreshControls();
            break;
        case InputEvent::Kind::Button:
            if (e.button < GamepadButton::Count) buttons[static_cast<size_t>(e.button)] = e.down;
            RefreshControls();
            break;
        case InputEvent::Kind::Text: OnTextInput.Invoke(e.text); break;
        case InputEvent::Kind::FocusLost:
            // Inputs are released first, so listeners hear the cancelled Ups before the engine is
            // told to pause.
            ReleaseAll();
            if (Engine::HasCurrent()) Engine::Current().SetApplicationPaused(true);
            break;
        case InputEvent::Kind::FocusGained:
            if (Engine::HasCurrent()) Engine::Current().SetApplicationPaused(false);
            break;
    }
}

void InputSystem::ApplyKey(KeyCode key, bool down) {
    if (key == KeyCode::None || key >= KeyCode::Count) return;
    bool& held = keys[Index(key)];
    // Only a change of state counts, so a repeated press raises no second down edge. A press and
    // release in one batch set both edge flags while GetKey ends up false.
    if (held == down) return;
    held = down;
    (down ? keysDown : keysUp)[Index(key)] = true;
    RefreshControls();
    if (down && key == KeyCode::Escape) OnBack.Invoke();
}

void InputSystem::PointerDown(int id, Vector2 position) {
    // A second Down for a held id first ends the old press as cancelled, so listeners get an Up
    // for it before the new Down.
    if (pointers.count(id)) PointerUp(id, position, true);
    // The fire button is asked first and the stick only if it declines, so one press goes to at
    // most one of them.
    Pointer p{position, position, false};
    // A UI control over the fire button or the stick's zone (a menu, the tap-to-start overlay) wins.
    if (!(pointerBlocker && pointerBlocker(position)))
        p.takenByControls = fire.TryPress(id, position) || stick.TryBeginDrag(id, position, screenSize);
    // Stored before listeners run, so IsPointerDown already answers true inside OnPointer.
    pointers[id] = p;
    if (id == PointerEvent::MousePointerId) mousePosition = position;
    OnPointer.Invoke(PointerEvent{PointerPhase::Down, id, position, position, {}, false, p.takenByControls});
}

void InputSystem::PointerMove(int id, Vector2 position) {
    auto it = pointers.find(id);
    if (it == pointers.end()) {
        // Only the mouse moves without being pressed (hover).
        if (id != PointerEvent::MousePointerId) return;
        Vector2 delta = position - mousePosition;
        mousePosition = position;
        OnPointer.Invoke(PointerEvent{PointerPhase::Move, id, position, position, delta, false, false});
        return;
    }
    Pointer& p = it->second;
    // Taken before last is overwritten: from (100, 50) to (110, 50) the delta is (10, 0).
    Vector2 delta = position - p.last;
    p.last = position;
    if (id == PointerEvent::MousePointerId) mousePosition = position;
    stick.DragTo(id, position);
    OnPointer.Invoke(PointerEvent{PointerPhase::Drag, id, position, p.press, delta, false, p.takenByControls});
}

void InputSystem::PointerUp(int id, Vector2 position, bool cancelled) {
    auto it = pointers.find(id);
    if (it == pointers.end()) return;
    // A copy, because the entry is erased before listeners run and the event still needs its press
    // and last points.
    Pointer p = it->second;
    pointers.erase(it);
    stick.EndDrag(id);
    fire.EndPress(id);
    OnPointer.Invoke(
        PointerEvent{PointerPhase::Up, id, position, p.press, position - p.last, cancelled, p.takenByControls});
}

void InputSystem::ReleaseAll() {
    for (size_t k = 0; k < KeyCount; ++k)
        if (keys[k]) {
            keys[k] = false;
            keysUp[k] = true;
        }
    axes.fill(0.f);
    buttons.fill(false);
    // PointerUp erases from the map, so the ids are copied out first. Passing the last position
    // makes each Up's delta zero.
    std::vector<std::pair<int, Vector2>> held;
    for (auto& [id, p] : pointers) held.emplace_back(id, p.last);
    for (auto& [id, at] : held) PointerUp(id, at, true);
    // Clears the key and gamepad input held inside the controls, since RefreshControls is not run
    // here.
    stick.Release();
    fire.Release();
}

void InputSystem::RefreshControls() {
    auto held = [&](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
    // Opposite keys cancel: D and A together give 1 - 1 = 0. W and D give (1, 1), which the stick
    // normalises when read.
    float x = (held(KeyCode::D, KeyCode::RightArrow) ? 1.f : 0.f) - (held(KeyCode::A, KeyCode::LeftArrow) ? 1.f : 0.f);
    float y = (held(KeyCode::W, KeyCode::UpArrow) ? 1.f : 0.f) - (held(KeyCode::S, KeyCode::DownArrow) ? 1.f : 0.f);
    stick.SetKeyVector({x, y});
    stick.SetGamepadStick({GetGamepadAxis(GamepadAxis::LeftX), GetGamepadAxis(GamepadAxis::LeftY)});
    fire.SetKeyHeld(GetKey(KeyCode::Space));
    fire.SetGamepadButton(GetGamepadButton(GamepadButton::A));
    fire.SetGamepadTrigger(GetGamepadAxis(GamepadAxis::RightTrigger));
}
