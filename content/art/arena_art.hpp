#pragma once
// Arena pictures: "floor" (a tile), "wall" (sliced: its rim keeps its size at any scale), "crate",
// "crate_debris", the bullets "bullet_player" and "bullet_enemy" (pointing up), the pickups
// "pickup_boost", "pickup_heal", "pickup_shield", "pickup_triple", "pickup_bounce", "pickup_bomb",
// the tank's "shield_bubble", the "bomb_blast" ring, the lasers "laser_orb", "laser_orb_alert",
// "laser_beam" (for a line renderer: it runs along the beam) and "laser_hit", and the floor switches
// "switch_off" and "switch_on".
class ArenaArt {
public:
    static void Register();
};
