#pragma once
// The tags objects carry, each written once here: whole tags, compared with CompareTag, and the
// parts that several tags share, looked for inside a tag.
struct Tags {
    // The player's tank.
    static constexpr const char* AllyTank = "Ally Tank";
    static constexpr const char* EnemyTank = "Enemy Tank";
    static constexpr const char* PlayerBullet = "Bullet";
    static constexpr const char* EnemyBullet = "E Bullet";
    // Walls and crates.
    static constexpr const char* Wall = "Wall";
    // A pickup lying in the arena (the same component on a tank is its effect).
    static constexpr const char* Projectile = "Projectile";
    // The shield bubble around a tank.
    static constexpr const char* Shield = "Shield";

    // Found in every enemy tank's tag.
    static constexpr const char* AnyEnemy = "Enemy";
    // Found in every tank's tag.
    static constexpr const char* AnyTank = "Tank";
    // Found in every bullet's tag.
    static constexpr const char* AnyBullet = "Bullet";
    // Found in the shield's tag.
    static constexpr const char* AnyShield = "Shield";
};
