/*
 * Carries a pooled bullet from activation to its return. Start and OnEnable restart its life,
 * SetTarget sets it moving, and Update advances it until its time runs out or a collision ends it.
 * ReleaseToPool is the common way out; the deactivation that follows runs OnDisable, which places
 * an impact effect from a pool shared by bullets of the same class.
 */
#include "game/tanks/bullet.hpp"

#include "engine/physics/collider_2d.hpp"
#include "game/core/i_pool_registry.hpp"
#include "game/core/tags.hpp"

namespace {
// Far enough along the fire direction that the path from anywhere in an arena follows it closely.
constexpr float FarPoint = 10000.f;
constexpr int ImpactPoolMaxSize = 10000;
}  // namespace

void Bullet::SetTarget(Vector3 direction) {
    target = direction;
    isTarget = true;
}

void Bullet::Start() { Prepare(); }

void Bullet::OnEnable() { Prepare(); }

void Bullet::Prepare() {
    timer = LifeTime;
    rgb = GetComponent<Rigidbody2D>();
    // A bullet enabled before a tank has claimed it skips this; Start or the next activation tries
    // again.
    if (Tank) RegisterImpactPool();
}

void Bullet::RegisterImpactPool() {
    IPoolRegistry* match = IPoolRegistry::Instance();
    if (!match || !DestroyEffect || match->HasPool(DestroyBulletKey())) return;
    Ref<GameObject> effect = DestroyEffect;
    // The pool can outlive the bullet that registered it, so the callback holds a Ref and falls
    // back to the origin once that reads empty.
    Ref<Transform> self = transform();
    auto make = [effect, self]() -> Ref<GameObject> {
        return Instantiate(effect.get(), self ? self->position() : Vector3::zero(), Vector3::zero());
    };
    auto take = [](Ref<GameObject> impact) {
        if (impact) impact->SetActive(true);
    };
    auto putAway = [](Ref<GameObject> impact) {
        if (impact) impact->SetActive(false);
    };
    auto discard = [](Ref<GameObject> impact) {
        if (impact) ::Destroy(impact.get());
    };
    match->AddPool(DestroyBulletKey(),
                   std::make_shared<IPoolRegistry::GameObjectPool>(make, take, putAway, discard, ImpactPoolMaxSize));
}

void Bullet::Update() {
    timer -= Time::deltaTime;
    if (timer < 0) {
        ReleaseToPool();
        return;
    }
    if (!isTarget) return;
    // A zero direction would put the goal at the world origin and pull the bullet there, so it
    // flies up instead.
    if (Vector2(target).sqrMagnitude() < 1e-10f) target = {0, 1, 0};
    Vector2 from = transform()->position();
    // The goal is measured from the world origin, not from the bullet: fired along (0, 1) from (3,
    // 0), it drifts only 3 units sideways over 10000.
    Vector2 goal{target.x * FarPoint, target.y * FarPoint};
    Vector2 toGoal = goal - from;
    float step = BulletSpeed * Time::deltaTime;
    float distance = toGoal.magnitude();
    // At 6 units per second a 0.02 s frame moves 0.12 units; a goal within one step is taken
    // directly, which also avoids dividing by zero.
    Vector2 to = distance <= step || distance == 0 ? goal : from + toGoal * (step / distance);
    transform()->SetPosition({to.x, to.y, 0});
}

void Bullet::OnCollisionEnter2D(const Collision2D& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(Tags::Wall)) return;
    if (!isBounce) {
        ReleaseToPool();
        return;
    }
    if (collision.contacts.empty()) return;
    Vector2 n = collision.contacts.front().normal;
    // Movement is by position, so velocity left by the collision would push the bullet off its new
    // line.
    if (rgb) rgb->SetVelocity(Vector2::zero());
    // A direction of (0.6, 0.8) against the normal (-1, 0) becomes (-0.6, 0.8).
    Vector2 reflected = Vector2::Reflect(target, n);
    target = {reflected.x, reflected.y, 0};
}

void Bullet::OnDisable() {
    if (SceneManager::IsSceneUnloading()) return;
    IPoolRegistry* match = IPoolRegistry::Instance();
    if (!match || !DestroyEffect) return;
    std::string key = DestroyBulletKey();
    auto pool = match->GetPool(key);
    if (!pool) return;
    Ref<GameObject> impact = pool->Get();
    if (!impact) return;
    impact->transform()->SetPosition(transform()->position());
    match->Release(key, impact.get(), ImpactTime);
}

// typeid of *this gives the derived class, so each bullet class has its own effect pool.
std::string Bullet::DestroyBulletKey() const { return DemangledName(typeid(*this)) + "DestroyBullet"; }

void Bullet::ReleaseToPool() {
    if (!gameObject()->activeSelf()) return;
    if (myPool) myPool->Release(gameObject());
    else gameObject()->SetActive(false);
}
