#pragma once
// The base of every tank: combat stats built from per-level records, the bullet pool and the
// muzzle-flash pool, the fire timer, the common part of each shot (notification, bullet, recoil),
// damage passed through subscribers that may change it, objects stuck to the tank, and the death
// effect shown when the tank is deactivated.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/input/listener_list.hpp"
#include "game/tanks/object_pool.hpp"
#include "game/tanks/tank_stats.hpp"

class Bullet;
class HealthBarController;

class Tank : public Component {
public:
    using OnShootSuccessDelegate = std::function<void(Tank*)>;
    using OnReceiveDamageDelegate = std::function<void(float& amount)>;

    // Seconds a muzzle flash shows before it goes back to its pool.
    static constexpr float MuzzleFlashTime = 0.3f;
    // Seconds the death effect lives.
    static constexpr float DeathEffectTime = 0.6f;

    std::vector<TankStats> data;
    float health = 0;
    float damage = 0;
    float attackSpeed = 0;
    float moveSpeed = 0;
    // Seconds since the last shot; the kinds fire when it exceeds attackSpeed.
    float timer = 0;
    Ref<GameObject> bullet;
    std::shared_ptr<ObjectPool> BulletPool;
    Ref<GameObject> BulletSpawnPosEffect;
    Ref<Transform> BulletSpawnPosition;
    // The turret, turned to aim.
    Ref<GameObject> Barrel;
    // The barrel's picture under the turret; the recoil moves it along the turret's local y.
    Ref<GameObject> BarrelSprite;
    // Parent of the bullets this tank makes.
    Ref<Transform> Projectile;
    // Direction of the next shot.
    Vector2 BarrelDirection;
    Ref<HealthBarController> HealthBar;
    Ref<GameObject> OnDestroyEffect;
    bool isDead = false;
    int level = 1;
    std::vector<Ref<GameObject>> stuckObjects;
    ListenerList<Tank*> onShootSuccess;
    ListenerList<float&> onReceiveDamage;

    virtual int Level() const { return level; }
    virtual void SetLevel(int value) { level = value; }
    virtual float Health() const { return health; }
    // Stores the value capped at the health bar's maximum and shows it on the bar; no lower bound.
    virtual void SetHealth(float value);
    virtual float Damage() const { return damage; }
    virtual void SetDamage(float value) { damage = value; }
    virtual const std::vector<TankStats>& Data() const { return data; }
    virtual void SetData(std::vector<TankStats> value) { data = std::move(value); }
    virtual float MoveSpeed() const { return moveSpeed; }
    virtual void SetMoveSpeed(float value) { moveSpeed = value; }
    GameObject* Bullet() const { return bullet.get(); }
    void SetBullet(GameObject* value) { bullet = value; }
    float AttackSpeed() const { return attackSpeed; }
    void SetAttackSpeed(float value) { attackSpeed = value; }
    bool IsDead() const { return isDead; }
    void SetIsDead(bool value) { isDead = value; }

    // From the next frame on, `obj` follows the tank's position every frame until it is destroyed.
    void Stick(GameObject* obj);
    // Returns the id that the matching Unsub takes.
    int SubOnShootSuccess(OnShootSuccessDelegate func);
    void UnsubOnShootSuccess(int id);
    int SubOnReceiveDamage(OnReceiveDamageDelegate func);
    void UnsubOnReceiveDamage(int id);

    // The only way damage reaches a tank: subscribers may change `amount`, in subscription order;
    // none is called once the tank is dead. The kinds then take what is left off their health.
    virtual void ReceiveDamage(float& amount);
    // One shot: resets the fire timer, notifies the subscribers, puts out the bullet and recoils.
    virtual void ShootSuccess(std::optional<Vector3> secondTarget = std::nullopt);
    // Puts out one bullet along `secondTarget` when given, else along BarrelDirection.
    virtual void Shoot(std::optional<Vector3> secondTarget) = 0;

    // Base stats from record 0; ready to fire after the first frame.
    void Awake() override;
    // Grows the stats with the player's level, fills the bar and makes the pools.
    void Start() override;
    void Update() override;
    // The death effect, unless the scene is being unloaded.
    void OnDisable() override;

    // The pool key of this class's muzzle flashes: the class name followed by "SpawnBullet".
    std::string SpawnBulletKey() const;

protected:
    // Adds one record's amounts to the stats.
    virtual void AddData(const TankStats& record) = 0;
    // Takes a flash from the match's pool to the muzzle and hands it back after MuzzleFlashTime.
    void ShowMuzzleFlash();
    // Gives a bullet about to fly what this tank has now: its current Damage (a boost counts while
    // it runs, and only then), and bouncing while its own bounce effect lasts, else as its bullet
    // template is authored. Called at every shot, since pooled bullets are reused.
    void ArmBullet(::Bullet& shot) const;

private:
    void RegisterMuzzleFlashPool();
    void MakeBulletPool();
    GameObject* MakeBullet();
    void Recoil();
};
