/*
 * Drives a text field with injected taps, text and keys, and checks its contents, label,
 * placeholder and events. The helpers inject input and then call Step so that the field handles it
 * before the checks. Two listeners collect each reported change and finished edit, which lets the
 * tests check how often events fire as well as the final text.
 */
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace {
class InputFieldTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        GameObject* g = Place("Name", {400, 300}, {300, 40});
        g->AddComponent<Image>();
        field = g->AddComponent<InputField>();
        // The centre is relative to the field, so (150, 20) is the middle of its 300 × 40 area.
        label = Place("Text", {150, 20}, {300, 40}, g->transform())->AddComponent<Text>();
        hint = Place("Placeholder", {150, 20}, {300, 40}, g->transform())->AddComponent<Text>("Enter a name");
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& v) { changes.push_back(v); });
        field->onEndEdit.AddListener([this](const std::string& v) { ended.push_back(v); });
        Step();
    }
    void Type(const std::string& s) {
        input().InjectText(s);
        Step();
    }
    void Key(KeyCode k) {
        // Press and release arrive within one frame, and the field must still react to the key.
        input().InjectKey(k, true);
        input().InjectKey(k, false);
        Step();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes, ended;
};
}  // namespace

TEST_F(InputFieldTest, TypingGoesInOnlyWhileFocusedAndBackspaceRemovesWholeCharacters) {
    Type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());

    Tap({400, 300});
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(hint->enabled());
    Type("Zo\xC3\xAB\n");  // "Zoë" and a stray newline
    EXPECT_EQ(field->text(), "Zo\xC3\xAB");
    // The label adds a caret bar while the field has focus; the field's own text never contains
    // it.
    EXPECT_EQ(label->text, "Zo\xC3\xAB|");
    // The last character takes two bytes in UTF-8. Removing one byte would leave broken text.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Zo");
    // Each Type call reports one change however many characters it brings, and the text typed
    // without focus reported none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zo\xC3\xAB", "Zo"}));

    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text, "Zo");
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo"}));
    Type("x");
    EXPECT_EQ(field->text(), "Zo");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndTheLimitCountsCharacters) {
    field->characterLimit = 3;
    Tap({400, 300});
    // The first two characters take two bytes each, so a limit of 3 bytes would cut the second in
    // half. Counted as characters, x still fits and yz is dropped.
    Type("\xC3\xA9\xC3\xA9xyz");
    EXPECT_EQ(field->text(), "\xC3\xA9\xC3\xA9x");
    // The field covers x 250..550 and y 280..320, so this tap lands well outside it.
    Tap({50, 50});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 1u);

    // Setting the text from code is cut to the limit and reported once; the same text is not reported.
    changes.clear();
    field->SetText("abcdef");
    field->SetText("abc");
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(changes, (std::vector<std::string>{"abc"}));
}
