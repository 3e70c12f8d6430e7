#pragma once
// The end-of-match and pause interface of a level scene: the pause and speed buttons in the in-game
// UI, the pause, win and lose menus on a canvas above it (with the win menu's three stars), the
// pause screen's level display, the rating prompt's template, the back key and the camera fit.
class GameController;

class MatchMenus {
public:
    // Builds everything into the scene being built and wires it to `match`, whose GameUI must be
    // the in-game canvas. Call from a scene builder, after the match controller and the camera.
    static void Build(GameController* match);
};
