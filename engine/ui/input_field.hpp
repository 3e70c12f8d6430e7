#pragma once
// A one-line text entry. A press focuses it (the keyboard's text then goes into it, Backspace removes
// the last character, Return ends the edit); a press anywhere else ends the edit. Its Text child shows
// the value with a caret while focused; the placeholder shows while it is empty and not focused.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/input/listener_list.hpp"
#include "engine/ui/selectable.hpp"

class Text;

class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // characters (not bytes); 0 for none
    ListenerList<const std::string&> onValueChanged;
    ListenerList<const std::string&> onEndEdit;

    const std::string& text() const { return value; }
    // Cut to the character limit; onValueChanged runs when the value changes.
    void SetText(const std::string& text);
    bool isFocused() const { return focused; }
    void ActivateInputField();
    // Ends the edit (onEndEdit runs) if focused.
    void DeactivateInputField();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;

private:
    void Append(const std::string& typed);
    void RefreshDisplay();

    std::string value;
    bool focused = false;
    int textListener = 0;
};
