#pragma once
// The hand-built level scenes, "Lv " + number, one for each level the loading screen lists as
// special: each an arena of its own, made in code.
void RegisterHandBuiltLevels();
