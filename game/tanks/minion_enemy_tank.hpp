#pragma once
// The small enemy of the early levels: it fights exactly as a plain enemy; its template makes it
// smaller, quicker and weaker.
#include "game/tanks/enemy_tank.hpp"

class MinionEnemyTank : public EnemyTank {};
