#pragma once
// The breakable crate under the path a level names ("Prefabs/Grid/Crate") and what it leaves: a
// puff of dust that settles into splinters lying where the crate stood.
inline constexpr const char* CrateBreakPath = "Effects/CrateBreak";

void RegisterCrateTemplates();
