#pragma once
// Everything an editor would hold for this game: sprites, sounds, layer names, object templates and
// scenes.
// Call once per engine, before the first scene loads; each area registers its own part here.
void RegisterContent();
