#pragma once
// Base of the UI controls that take presses: interactable flag (also switched off by a fade group
// above), a pressed state, and a colour tint on its target graphic for normal, pressed and disabled.
#include "engine/core/ref.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<Graphic> targetGraphic;  // the graphic on the same object when left empty
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactableFlag; }
    void SetInteractable(bool value);
    // Its own flag and every fade group above it allow interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed; }

    void Awake() override;
    void OnDisable() override;
    // Keeps the tint right when a fade group above changes.
    void LateUpdate() override;
    // Subclasses that override these call them first.
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

protected:
    void UpdateTint();

private:
    bool interactableFlag = true;
    bool pressed = false;
};
