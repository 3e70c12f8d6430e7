// The window losing focus or being minimised pauses the app; getting focus back resumes it. Every
// active and enabled component hears each change once, at the start of the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/core.hpp"
#include "engine/input/input_system.hpp"

namespace {
class PauseSpy : public Component {
public:
    std::vector<bool> heard;
    void OnApplicationPause(bool pauseStatus) override { heard.push_back(pauseStatus); }
};

TEST(ApplicationPauseTest, FocusLossAndReturnReachActiveComponentsOnceEach) {
    Engine engine;
    InputSystem& input = engine.System<InputSystem>();
    input.SetPollSdlEvents(false);
    auto* listening = GameObject::Create("Listening")->AddComponent<PauseSpy>();
    GameObject* asleep = GameObject::Create("Asleep");
    auto* inactive = asleep->AddComponent<PauseSpy>();
    asleep->SetActive(false);
    auto* disabled = GameObject::Create("Disabled")->AddComponent<PauseSpy>();
    disabled->SetEnabled(false);
    engine.Step();

    input.InjectFocusLost();
    EXPECT_TRUE(listening->heard.empty()) << "heard at the next frame, not at once";
    input.InjectFocusLost();  // minimised after losing focus: still one pause
    engine.Step();
    EXPECT_TRUE(engine.ApplicationPaused());
    input.InjectFocusGained();
    engine.Step();
    input.InjectFocusGained();
    engine.Step();

    EXPECT_EQ(listening->heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(inactive->heard.empty());
    EXPECT_TRUE(disabled->heard.empty());
    EXPECT_FALSE(engine.ApplicationPaused());
}
}  // namespace
