/*
 * Closes the popup by deactivating the object this component sits on.
 */
#include "game/frontend/popup_modifier.hpp"

void PopupModifier::SelfDisable() { gameObject()->SetActive(false); }
