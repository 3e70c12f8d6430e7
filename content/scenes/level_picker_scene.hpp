#pragma once
// The level picker scene "Level Picker": pages of eight levels that flick sideways, page buttons,
// arrows towards the next tank upgrade, the way home, and the all-cleared popup.
void RegisterLevelPickerScene();
