#pragma once
// The root of a UI tree, drawn over the world in screen space. Its rectangle is the screen divided by
// the scale factor that a CanvasScaler on the same object gives (1 without one). Canvases draw in
// sortingOrder (lower first); a canvas below another canvas is drawn as part of that one.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_frame.hpp"

class Canvas : public Component {
public:
    int sortingOrder = 0;

    Canvas() = default;
    Canvas(const Canvas& other);

    // The screen size in pixels (the render system's drawing size).
    static Vector2 ScreenSize();
    float scaleFactor() const;
    // The canvas's own frame: centred on the screen, size = screen / scale factor.
    UIFrame RootFrame() const;
    // No other canvas above it in the hierarchy.
    bool isRootCanvas() const;
    unsigned long long registrationSerial() const { return serial; }

    void OnEnable() override;
    void OnDisable() override;

private:
    unsigned long long serial = 0;
};
