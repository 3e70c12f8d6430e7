#pragma once
// Builders of the hand-built level scenes, one a file.
void BuildBossGate();   // "Lv 24": the first boss, behind a crate fort at the end of a funnel
void BuildCrossfire();  // "Lv 28": slanted walls in a cross, elites waiting in ambush, a boss
void BuildLastStand();  // "Lv 32": a ring of pillars, timed lasers, and the last bosses
