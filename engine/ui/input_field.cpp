/*
 * Edits a UTF-8 string held in value while the field is focused. Activation selects the object and
 * subscribes to the input system's text; typed text passes through Append into SetText, which
 * cuts, stores, redraws and notifies. Update ends the edit when the selection has moved elsewhere
 * or Return is pressed.
 */
#include "engine/ui/input_field.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx, so counting the other bytes
// counts characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CharacterCount(const std::string& s) {
    int n = 0;
    for (char c : s) n += IsContinuationByte(c) ? 0 : 1;
    return n;
}

// The first `limit` characters of a UTF-8 string.
std::string Truncate(const std::string& s, int limit) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuationByte(s[i])) continue;
        // Stops at the first byte of the character after the limit, so no character is split: with
        // limit 2, "aéb" is cut at byte 3.
        if (n++ == limit) return s.substr(0, i);
    }
    return s;
}
}  // namespace

void InputField::SetText(const std::string& text) {
    std::string next = characterLimit > 0 ? Truncate(text, characterLimit) : text;
    if (next == value) return;
    value = std::move(next);
    // Value and display are updated before listeners run, so they see the new state.
    RefreshDisplay();
    onValueChanged.Invoke(value);
}

void InputField::ActivateInputField() {
    if (focused || !isActiveAndEnabled() || !IsInteractable()) return;
    focused = true;
    Engine& engine = Engine::Current();
    engine.System<UISystem>().SetSelected(gameObject());
    InputSystem& input = engine.System<InputSystem>();
    // The listener captures this, so it must be removed before the field goes away; its id is kept
    // for that.
    textListener = input.OnTextInput.AddListener([this](const std::string& typed) { Append(typed); });
    input.BeginTextInput();
    RefreshDisplay();
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared first, so a nested call from an onEndEdit listener returns at once.
    focused = false;
    if (InputSystem* input = Engine::Current().FindSystem<InputSystem>()) {
        input->OnTextInput.RemoveListener(textListener);
        input->EndTextInput();
    }
    RefreshDisplay();
    onEndEdit.Invoke(value);
}

void InputField::Start() { RefreshDisplay(); }

void InputField::Update() {
    if (!focused) return;
    Engine& engine = Engine::Current();
    // Losing the selection ends the edit before this frame's keys are looked at.
    if (engine.System<UISystem>().selected() != gameObject()) {
        DeactivateInputField();
        return;
    }
    InputSystem& input = engine.System<InputSystem>();
    if (input.GetKeyDown(KeyCode::Backspace) && !value.empty()) {
        // Steps back over continuation bytes to the last character's first byte, so a multi-byte
        // character goes as a whole.
        size_t cut = value.size() - 1;
        while (cut > 0 && IsContinuationByte(value[cut])) --cut;
        SetText(value.substr(0, cut));
    }
    if (input.GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    ActivateInputField();
}

void InputField::Append(const std::string& typed) {
    std::string clean;
    // Drops control characters. The unsigned cast matters where char is signed: bytes from 0x80 up
    // would be negative and be dropped too.
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
    if (clean.empty()) return;
    if (characterLimit > 0 && CharacterCount(value) >= characterLimit) return;
    // SetText cuts any excess: with limit 5 and four characters held, typing "xyz" adds only "x".
    SetText(value + clean);
}

void InputField::RefreshDisplay() {
    // The caret exists only in the shown text, never in value.
    if (textComponent) textComponent->text = focused ? value + "|" : value;
    if (placeholder) placeholder->SetEnabled(value.empty() && !focused);
}
