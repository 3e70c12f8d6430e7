#pragma once
// Starting a level straight from the command line: a hand-built level through the loading screen's
// special-level path (the curtain closes, the scene "Lv N" loads and its match starts), any other
// level built from the level file into the arena scene at once.
// True when the level starts (a hand-built one a few frames later); false, with an error line, when
// it cannot be played. Call between frames, with the content registered.
bool StartLevel(int level);
