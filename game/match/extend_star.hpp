#pragma once
// The pop-in of one star of the win menu: each time it is enabled the star grows from nothing to
// its authored size with a bounce, on unscaled time (the game is frozen behind the menu), and then
// tells its subscribers, which reveal the next star or finish the reveal.
#include <functional>
#include <memory>

#include "engine/core/core.hpp"
#include "engine/core/tween/tween.hpp"
#include "engine/input/listener_list.hpp"

class ExtendStar : public Component {
public:
    using OnExpandComplete = std::function<void()>;

    // Seconds of the pop-in.
    float expandDuration = 0.5f;
    ListenerList<> onExpandComplete;

    // Appends a subscriber; subscribers run in the order they were added, after every pop-in.
    void SubscribeOnExpandComplete(OnExpandComplete callback);

    // Starts the pop-in towards the current scale (the authored one, when re-enabled mid-pop).
    void OnEnable() override;

private:
    std::shared_ptr<Tween> popIn;
    Vector3 targetScale = Vector3::one();
};
