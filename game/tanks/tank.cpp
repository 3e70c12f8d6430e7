/*
 * Builds the stats in two steps: Awake takes the base record, and Start adds the level records
 * once the player's controller can be asked for the level. A shot runs from ShootSuccess through
 * the kind's Shoot to the tank's bullet pool, whose callbacks also put out the muzzle flash. Each
 * tank has its own bullet pool, while flashes come from a pool in the match's registry shared by
 * tanks of one class. A kind that overrides Awake, Start or Update has to call the version here,
 * or it lacks stats, pools or a running fire timer.
 */
#include "game/tanks/tank.hpp"

#include "engine/core/tween/transform_tweens.hpp"
#include "game/core/i_pool_registry.hpp"
#include "game/tanks/bullet.hpp"
#include "game/tanks/health_bar_controller.hpp"
#include "game/tanks/i_bounce_effect.hpp"
#include "game/tanks/player_controller.hpp"

namespace {
// How far (in the turret's local units) and how fast the barrel's picture kicks back at a shot.
constexpr float RecoilDistance = -0.5f;
constexpr float RecoilTime = 0.15f;
// Muzzle flashes: room kept at first (the engine pool grows as needed) and the most kept idle.
constexpr int FlashPoolMaxSize = 10000;
}  // namespace

void Tank::SetHealth(float value) {
    health = value;
    if (!HealthBar) return;
    // With a maximum of 100, healing from 80 by 50 stores 100, not 130. Without a bar there is no
    // cap.
    if (health > HealthBar->MaximumAmount()) health = HealthBar->MaximumAmount();
    HealthBar->SetAmount(health);
}

void Tank::Stick(GameObject* obj) { stuckObjects.emplace_back(obj); }

int Tank::SubOnShootSuccess(OnShootSuccessDelegate func) { return onShootSuccess.AddListener(std::move(func)); }

void Tank::UnsubOnShootSuccess(int id) { onShootSuccess.RemoveListener(id); }

int Tank::SubOnReceiveDamage(OnReceiveDamageDelegate func) { return onReceiveDamage.AddListener(std::move(func)); }

void Tank::UnsubOnReceiveDamage(int id) { onReceiveDamage.RemoveListener(id); }

void Tank::ReceiveDamage(float& amount) {
    if (isDead) return;
    onReceiveDamage.Invoke(amount);
}

void Tank::ShootSuccess(std::optional<Vector3> secondTarget) {
    timer = 0;
    // Subscribers run before the bullet goes out, so a change they make to the tank's damage
    // already counts for this shot when Shoot arms the bullet.
    onShootSuccess.Invoke(this);
    Shoot(secondTarget);
    Recoil();
}

void Tank::Recoil() {
    if (!BarrelSprite) return;
    Transform* picture = BarrelSprite->transform();
    // Takes 0.15 s out and 0.15 s back. The return goes to local y 0, so the picture has to rest
    // there.
    DOLocalMoveY(picture, RecoilDistance, RecoilTime)->SetEase(Ease::OutCubic)->OnComplete([picture] {
        DOLocalMoveY(picture, 0, RecoilTime)->SetEase(Ease::InCubic);
    });
}

void Tank::Awake() {
    if (data.empty()) {
        Debug::LogError("Tank " + gameObject()->name + " has no stat records");
        return;
    }
    health = data[0].health;
    damage = data[0].damage;
    attackSpeed = data[0].attackSpeed;
    timer = attackSpeed;
}

void Tank::Start() {
    PlayerController* player = PlayerController::Instance();
    int playerLevel = player && player->Tank() ? player->Tank()->Level() : 1;
    // Starts at 1 because Awake has already applied record 0. At player level 3 records 1 and 2
    // are added; with no player controller the level counts as 1 and nothing is added.
    for (int i = 1; i < playerLevel; ++i) {
        if (i >= static_cast<int>(data.size())) {
            Debug::LogError("Tank " + gameObject()->name + " has no stat record for level " + std::to_string(i + 1));
            break;
        }
        AddData(data[static_cast<size_t>(i)]);
    }
    // Comes after the loop so that the bar's maximum includes the growth; SetHealth caps at that
    // maximum from here on.
    if (HealthBar) {
        HealthBar->SetMaximumAmount(Health());
        HealthBar->SetAmount(Health());
    }
    RegisterMuzzleFlashPool();
    MakeBulletPool();
}

void Tank::Update() {
    timer += Time::deltaTime;
    Vector3 here = transform()->position();
    for (auto it = stuckObjects.begin(); it != stuckObjects.end(); ++it) {
        if (!*it) {
            // The rest catch up next frame.
            stuckObjects.erase(it);
            // The erase has invalidated `it`, so the loop must not advance it.
            break;
        }
        (*it)->transform()->SetPosition(here);
    }
}

void Tank::OnDisable() {
    // Any deactivation comes through here, not only a death. During an unload no new object may be
    // put into the scene that is going away.
    if (!OnDestroyEffect || SceneManager::IsSceneUnloading()) return;
    GameObject* effect = Instantiate(OnDestroyEffect.get(), transform()->position(), Vector3::zero());
    Destroy(effect, DeathEffectTime);
}

// typeid(*this) gives the object's actual class, so a PlayerTank gets "PlayerTankSpawnBullet" even
// though this is base code.
std::string Tank::SpawnBulletKey() const { return DemangledName(typeid(*this)) + "SpawnBullet"; }

void Tank::RegisterMuzzleFlashPool() {
    IPoolRegistry* match = IPoolRegistry::Instance();
    // The first tank of a class registers the pool; later ones find it and leave it alone.
    if (!match || !BulletSpawnPosEffect || match->HasPool(SpawnBulletKey())) return;
    // The factory holds its own references because the pool serves other tanks of the class and
    // may be used after this one is gone. A lost muzzle or turret then falls back to zero.
    Ref<GameObject> effect = BulletSpawnPosEffect;
    Ref<Transform> muzzle = BulletSpawnPosition;
    Ref<GameObject> turret = Barrel;
    auto make = [effect, muzzle, turret]() -> Ref<GameObject> {
        Vector3 at = muzzle ? muzzle->position() : Vector3::zero();
        Vector3 turn = turret ? turret->transform()->eulerAngles() : Vector3::zero();
        return Instantiate(effect.get(), at, turn);
    };
    auto take = [](Ref<GameObject> flash) {
        if (flash) flash->SetActive(true);
    };
    auto putAway = [](Ref<GameObject> flash) {
        if (flash) flash->SetActive(false);
    };
    auto discard = [](Ref<GameObject> flash) {
        if (flash) ::Destroy(flash.get());
    };
    match->AddPool(SpawnBulletKey(),
                   std::make_shared<IPoolRegistry::GameObjectPool>(make, take, putAway, discard, FlashPoolMaxSize));
}

void Tank::ShowMuzzleFlash() {
    IPoolRegistry* match = IPoolRegistry::Instance();
    if (!match || !BulletSpawnPosEffect) return;
    std::string key = SpawnBulletKey();
    auto pool = match->GetPool(key);
    if (!pool) return;
    Ref<GameObject> flash = pool->Get();
    if (!flash) return;
    // The flash may last have served another tank of the class, so it is moved and turned on every
    // use.
    if (BulletSpawnPosition) flash->transform()->SetPosition(BulletSpawnPosition->position());
    if (Barrel) flash->transform()->SetEulerAngles(Barrel->transform()->eulerAngles());
    match->Release(key, flash.get(), MuzzleFlashTime);
}

void Tank::MakeBulletPool() {
    // The bullets keep this pool too, so its callbacks can run after the tank is destroyed; they
    // test `self` before using it.
    Ref<Tank> self = this;
    auto make = [self]() -> GameObject* { return self ? self->MakeBullet() : nullptr; };
    auto get = [self](GameObject* shot) -> GameObject* {
        if (self) self->ShowMuzzleFlash();
        shot->SetActive(true);
        return shot;
    };
    auto destroy = [](GameObject* shot) { ::Destroy(shot); };
    auto release = [](GameObject* shot) { shot->SetActive(false); };
    BulletPool = std::make_shared<ObjectPool>(make, get, destroy, release);
}

GameObject* Tank::MakeBullet() {
    if (!bullet) {
        Debug::LogError("Tank " + gameObject()->name + " has no bullet template");
        return nullptr;
    }
    Vector3 at = BulletSpawnPosition ? BulletSpawnPosition->position() : transform()->position();
    Vector3 turn = Barrel ? Barrel->transform()->eulerAngles() : transform()->eulerAngles();
    GameObject* shot = Instantiate(bullet.get(), at, turn, Projectile.get());
    ShowMuzzleFlash();
    // The bullet needs the pool in order to go back to it after its flight.
    if (auto* component = shot->GetComponent<::Bullet>()) component->SetPool(BulletPool);
    BulletPool->Add(shot);
    return shot;
}

void Tank::ArmBullet(::Bullet& shot) const {
    shot.Damage = Damage();
    const ::Bullet* authored = bullet ? bullet->GetComponent<::Bullet>() : nullptr;
    // With a bounce effect on the tank only its remaining time counts: at 0 the bullet does not
    // bounce, whatever the template says. The template decides for tanks without that component.
    if (const auto* bounce = GetComponent<IBounceEffect>()) shot.SetIsBounce(bounce->BounceTimeLeft() > 0);
    else shot.SetIsBounce(authored && authored->IsBounce());
}
