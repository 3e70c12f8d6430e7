/*
 * Combines the control's own flag, its pressed state and the groups above it into one tint,
 * recomputed after each change made here and again every LateUpdate.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

void Selectable::SetInteractable(bool value) {
    interactableFlag = value;
    if (!value) pressed = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const { return interactableFlag && CanvasGroup::InteractableAt(gameObject()); }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    UpdateTint();
}

void Selectable::OnDisable() {
    pressed = false;
    UpdateTint();
}

void Selectable::LateUpdate() { UpdateTint(); }

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed = true;
    UpdateTint();
}

// Not gated by IsInteractable, so a press still ends when a group above was switched off in the
// meantime.
void Selectable::OnPointerUp(const PointerEventData&) {
    pressed = false;
    UpdateTint();
}

void Selectable::UpdateTint() {
    if (!targetGraphic) return;
    targetGraphic->SetStateTint(!IsInteractable() ? disabledColor : pressed ? pressedColor : normalColor);
}
