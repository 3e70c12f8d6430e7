#pragma once
// The first scene of a run that does not start on a level ("AppOpen"): the game-wide objects, the
// start-up screen (title, tank, cog, progress bar and its pointer) and its controller, and the
// service clients it waits for.
void RegisterStartUpScene();
