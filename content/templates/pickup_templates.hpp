#pragma once
// The pickups under the paths a level names ("Prefabs/Projectile/Boost", "Heal", "Shield",
// "TripleShot", "Bounce", "Bomb") and the effects they make: the shield bubble and the healing glow.
// Each pickup lies tagged "Projectile" with a trigger, a body and its badge; the bomb carries its
// blast as the inactive child "ExplodeRange".
inline constexpr const char* ShieldBubblePath = "Effects/ShieldBubble";
inline constexpr const char* HealGlowPath = "Effects/HealGlow";

void RegisterPickupTemplates();
