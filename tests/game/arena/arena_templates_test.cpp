#include <functional>
#include <string>

#include "content/content.hpp"
#include "content/templates/crate_templates.hpp"
#include "content/templates/pickup_templates.hpp"
#include "engine/render/sprite_library.hpp"
#include "game/arena/bomb.hpp"
#include "game/arena/bounce.hpp"
#include "game/arena/breakable_wall.hpp"
#include "game/arena/enhance.hpp"
#include "game/arena/floating_label.hpp"
#include "game/arena/healing.hpp"
#include "game/arena/shield.hpp"
#include "game/arena/shield_vfx.hpp"
#include "game/arena/triple_shoot.hpp"
#include "game/core/layers.hpp"
#include "game/tanks/base_destroyable.hpp"
#include "tests/game/arena/arena_fixture.hpp"

namespace {
class ArenaTemplatesTest : public ArenaFixture {
protected:
    // This override hides the fixture's SetUp, so the base has to be called by hand; without it
    // there would be no sound manager in the arena.
    void SetUp() override {
        ArenaFixture::SetUp();
        RegisterContent();
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. An unknown
    // path is therefore recorded as a failure and gives null, and stopping is left to the caller.
    static GameObject* Place(const std::string& path, Vector2 at) {
        GameObject* source = Resources::LoadTemplate(path);
        EXPECT_NE(source, nullptr) << path;
        return source ? Instantiate(source, {at.x, at.y, 0}, Vector3::zero()) : nullptr;
    }
};

TEST_F(ArenaTemplatesTest, EveryPickupPathLetsBeamsPassAndGivesItsKindToATankThatDrivesOntoIt) {
    struct Case {
        const char* path;
        std::function<bool(Tank*)> given;
    };
    // The conditions lean on the tank's state before the touch: damage 10 from BaseStats and
    // health set to 50 in the loop. A heal must end above 50 and a bomb below it.
    const Case cases[] = {
        {"Prefabs/Projectile/Boost", [](Tank* t) { return t->Damage() > 10; }},
        {"Prefabs/Projectile/Heal", [](Tank* t) { return t->Health() > 50; }},
        {"Prefabs/Projectile/Shield", [](Tank* t) { return t->GetComponent<Shield>() != nullptr; }},
        {"Prefabs/Projectile/TripleShot", [](Tank* t) { return t->GetComponent<TripleShoot>() != nullptr; }},
        {"Prefabs/Projectile/Bounce", [](Tank* t) { return t->GetComponent<Bounce>() != nullptr; }},
        {"Prefabs/Projectile/Bomb", [](Tank* t) { return t->Health() < 50; }},
    };
    for (const Case& c : cases) {
        // Parked far from the origin, so the pickup first lies untouched and the tank is not in
        // the way of the beam check.
        ArenaTank* tank = MakeTank("Tank", {20, 20});
        engine.Step();
        // Half of the maximum of 100 leaves room both ways: a heal can raise it and a blast can
        // lower it.
        tank->SetHealth(50);
        GameObject* pickup = Place(c.path, {0, 0});
        ASSERT_NE(pickup, nullptr);
        EXPECT_EQ(pickup->tag, "Projectile") << c.path;
        EXPECT_NE(pickup->GetComponent<BaseDestroyable>(), nullptr) << c.path;
        Ref<GameObject> lying = pickup;
        engine.Step();
        // Bubbles left by the shield case stay where their tank was; they are not what is asked here.
        const uint32_t beamLayers = Physics2D::DefaultRaycastLayers & ~(1u << Layers::Shield);
        // The ray runs along y = 0 from x = -3 to x = 3, straight through the pickup at the
        // origin.
        EXPECT_FALSE(Physics2D::Raycast({-3, 0}, {1, 0}, 6, beamLayers)) << c.path << " stops a beam";
        DriveOnto(tank, pickup->GetComponent<Projectile>());
        // 36 frames, enough for the bomb's blast to land and for the pickup object to be removed.
        RunSeconds(0.6f);
        EXPECT_TRUE(c.given(tank)) << c.path;
        EXPECT_FALSE(lying) << c.path;
        Destroy(tank->gameObject());
        engine.Step();
    }
}

TEST_F(ArenaTemplatesTest, EachPickupSaysWhatItGaveAboveTheTankThatTookIt) {
    struct Case {
        const char* path;
        const char* caption;
    };
    const Case cases[] = {
        {"Prefabs/Projectile/Boost", "POWER UP"},        {"Prefabs/Projectile/Heal", "+30 HEALTH"},
        {"Prefabs/Projectile/Shield", "SHIELD"},         {"Prefabs/Projectile/TripleShot", "TRIPLE SHOT"},
        {"Prefabs/Projectile/Bounce", "BOUNCING SHOTS"}, {"Prefabs/Projectile/Bomb", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ArenaTank* tank = MakeTank("Tank", {20, 20}, "Enemy Tank");
        engine.Step();
        DriveOnto(tank, Place(c.path, {0, 0})->GetComponent<Projectile>());
        std::vector<FloatingLabel*> labels = FindObjectsOfType<FloatingLabel>();
        // This branch skips the cleanup at the end of the loop and leaves its tank standing, so a
        // row without a caption belongs last in the table.
        if (!c.caption) {
            EXPECT_TRUE(labels.empty()) << "a bomb's blast says enough";
            continue;
        }
        ASSERT_EQ(labels.size(), 1u);
        Ref<FloatingLabel> label = labels[0];
        EXPECT_EQ(label->text, c.caption);
        EXPECT_GT(label->color.r + label->color.g + label->color.b, 1.5f) << "a light shade, to read over the floor";
        const float startY = label->transform()->position().y;
        EXPECT_GT(startY, tank->transform()->position().y);
        RunSeconds(0.6f);
        EXPECT_GT(label->transform()->position().y, startY + 0.5f) << "it rises";
        // The label's life is sampled at about 0.6 s (36 frames, full opacity), 1.1 s (66 frames,
        // under half) and 1.3 s (78 frames, gone).
        EXPECT_EQ(label->opacity(), 1);
        RunSeconds(0.5f);
        EXPECT_LT(label->opacity(), 0.5f) << "and fades";
        RunSeconds(0.2f);
        EXPECT_FALSE(label) << "then goes";
        Destroy(tank->gameObject());
        engine.Step();
    }
}

TEST_F(ArenaTemplatesTest, ShieldBubbleStopsBeamsAndBreaksWhenTheShieldEnds) {
    ArenaTank* tank = MakeTank("Tank", {20, 20});
    engine.Step();
    DriveOnto(tank, Place("Prefabs/Projectile/Shield", {0, 0})->GetComponent<Projectile>());
    std::vector<ShieldVFX*> bubbles = FindObjectsOfType<ShieldVFX>();
    ASSERT_EQ(bubbles.size(), 1u);
    Ref<GameObject> bubble = bubbles[0]->gameObject();
    EXPECT_EQ(bubble->tag, "Shield");
    EXPECT_EQ(bubble->layer, Layers::Shield);
    EXPECT_EQ(LayerMask::LayerToName(Layers::Shield), "Shield");
    Physics2D::SyncTransforms();
    RaycastHit2D beam = Physics2D::Raycast({-3, 0}, {1, 0});
    ASSERT_TRUE(beam);
    EXPECT_EQ(beam.collider->gameObject(), bubble.get());
    // The same ray with only the shield's bit cleared from the mask passes through the bubble and
    // meets the tank inside it.
    RaycastHit2D aim = Physics2D::Raycast({-3, 0}, {1, 0}, Physics2D::Infinity, ~(1u << Layers::Shield));
    ASSERT_TRUE(aim);
    EXPECT_EQ(aim.collider->gameObject(), tank->gameObject());
    // 4.9 s and then 0.2 s more bracket the shield's end at five seconds.
    RunSeconds(4.9f);
    EXPECT_TRUE(bubble);
    RunSeconds(0.2f);
    EXPECT_FALSE(bubble);
}

TEST_F(ArenaTemplatesTest, CrateBreaksIntoDustThatSettlesAsSplinters) {
    ArenaTank* tank = MakeTank("Tank", {0, 2});
    Ref<GameObject> crate = Place("Prefabs/Grid/Crate", {0, 0});
    engine.Step();
    tank->transform()->SetPosition({0, 0.6f, 0});
    engine.Step();
    // The break effect is an object of its own, found by the name a clone gets. It has to outlive
    // the crate, since its sprite is read again after the crate is gone.
    GameObject* rest = GameObject::Find("CrateBreak(Clone)");
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->GetComponent<SpriteRenderer>()->sprite, SpriteLibrary::Get("smoke_puff"));
    RunSeconds(0.6f);
    EXPECT_FALSE(crate);
    EXPECT_EQ(rest->GetComponent<SpriteRenderer>()->sprite, SpriteLibrary::Get("crate_debris"));
}
}  // namespace
