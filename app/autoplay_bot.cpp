/*
 * Each call turns a fresh look at the scene into a decision by the brain and injects it as gamepad
 * input.
 */
#include "app/autoplay_bot.hpp"

#include "engine/core/core.hpp"
#include "engine/input/input_system.hpp"
#include "engine/navigation/navigation_system.hpp"

AutoplayBot::AutoplayBot()
    : brain([](Vector2 from, Vector2 to, std::vector<Vector2>& corners) {
          auto* nav = Engine::Current().FindSystem<NavigationSystem>();
          return nav && nav->Mesh().FindPath(from, to, corners) != NavPathStatus::Invalid;
      }) {}

void AutoplayBot::BeforeFrame() {
    BotControls c = brain.Decide(LookAtScene(), Time::deltaTime);
    auto& input = Engine::Current().System<InputSystem>();
    input.InjectGamepadAxis(GamepadAxis::LeftX, c.stick.x);
    input.InjectGamepadAxis(GamepadAxis::LeftY, c.stick.y);
    // The button is injected only when it changes, so holding fire gives one press and later one
    // release.
    if (c.fire != fireHeld) {
        fireHeld = c.fire;
        input.InjectGamepadButton(GamepadButton::A, c.fire);
    }
}
