#pragma once
// The fade-and-scale animation of a popup panel (pause, win and lose menus, the rating prompt): it
// dims the screen and grows the panel when shown, and fades and shrinks it when closed. Every tween
// runs on unscaled time, so popups animate while the game is frozen behind them.
#include <functional>
#include <memory>

#include "engine/core/core.hpp"
#include "engine/core/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

class PopupModifier : public Component {
public:
    Ref<Image> BlackBackground;
    Ref<RectTransform> Popup;
    Vector3 normalScale = Vector3::one();
    float normalFade = 1.f;

    // Fades the background out and shrinks the panel to 0.7 over 0.1 s; `callback` (may be empty)
    // runs when the shrinking ends, or at once when there is no panel to shrink.
    void DoDisable(std::function<void()> callback);
    // Closes the popup, then deactivates its own object.
    void SelfDisable();

    // Remembers the authored look and puts the popup in its closed look at once, so its first
    // opening animates like every later one.
    void Awake() override;
    // Opening: fades the background to its authored alpha and grows the panel back over 0.2 s. A
    // close still under way is abandoned, so a popup shown again stays shown.
    void OnEnable() override;
    void Start() override;

private:
    void DoEnable();
    void KillRunning();

    std::shared_ptr<Tween> fade, scale;
};
