#pragma once
// A pooled bullet: flies in a straight line along its fire direction at a fixed speed (moved by
// position, not by velocity), lives at most LifeTime seconds, stops at walls or bounces off them,
// and shows an impact effect every time it goes back to its pool.
#include <memory>
#include <string>

#include "engine/core/core.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/tanks/object_pool.hpp"

class Bullet : public Component {
public:
    static constexpr float LifeTime = 5.f;
    // Seconds an impact effect shows before it goes back to its pool.
    static constexpr float ImpactTime = 0.5f;

    // Fire direction; only x and y matter.
    Vector3 target;
    // World units per second.
    float BulletSpeed = 6.f;
    bool isTarget = false;
    // Seconds of life left.
    float timer = LifeTime;
    Ref<GameObject> DestroyEffect;
    // Set by the firing tank at each shot, with its bounce flag.
    float Damage = 0;
    Ref<Rigidbody2D> rgb;
    std::shared_ptr<ObjectPool> myPool;
    // The tank that last fired it (the component of that name is ::Tank).
    Ref<GameObject> Tank;
    bool isBounce = false;

    // Gives the fire direction; the bullet moves from then on.
    void SetTarget(Vector3 direction);
    bool IsBounce() const { return isBounce; }
    void SetIsBounce(bool value) { isBounce = value; }
    const std::shared_ptr<ObjectPool>& Pool() const { return myPool; }
    void SetPool(std::shared_ptr<ObjectPool> pool) { myPool = std::move(pool); }

    // Life restarts and the impact-effect pool is registered, before the first frame and at every
    // activation.
    void Start() override;
    void OnEnable() override;
    void Update() override;
    // Walls stop the bullet, or reflect it by the first contact's normal when it bounces.
    void OnCollisionEnter2D(const Collision2D& collision) override;
    // The impact effect, unless the scene is being unloaded.
    void OnDisable() override;

    // The pool key of this class's impact effects: the class name followed by "DestroyBullet".
    std::string DestroyBulletKey() const;
    // Back to the pool (which deactivates it); a bullet without a pool just deactivates. A bullet
    // already put away is not released twice (two contacts in one step).
    void ReleaseToPool();

private:
    void Prepare();
    void RegisterImpactPool();
};
