/*
 * Pointer clicks and presses from code share one path, Press.
 */
#include "engine/ui/button.hpp"

void Button::OnPointerClick(const PointerEventData&) { Press(); }

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}
