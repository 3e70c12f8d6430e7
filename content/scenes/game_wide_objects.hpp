#pragma once
// The objects that live for the whole run, whichever scene the run starts in: the game system (the
// level registry, the first-run speed), the sound manager and the loading screen.
// Safe to call more than once: what exists already is kept.
void CreateGameWideObjects();
