#pragma once
// The settings popup's layout: a panel with the sound switch and the music and effects sliders,
// and a close button. Built hidden into a canvas; shown by SettingsPanel::Open.
class SettingsPanel;
class Transform;

class SettingsPopup {
public:
    static SettingsPanel* Build(Transform* canvas);
};
