#pragma once
// Tank pictures, drawn facing up (+y): for each kind a body ("tank_<kind>_body") and a barrel with its
// turret ("tank_<kind>_barrel", pivot on the turret's centre so it turns in place). Kinds: player1,
// player2, player3 (the player's three levels), enemy, elite, boss, minion. Standard bodies are 0.4
// world units across, the boss 0.5, a minion 0.3.
class TankArt {
public:
    static void Register();
};
