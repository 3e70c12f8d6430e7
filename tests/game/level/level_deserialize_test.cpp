/*
 * Builds levels from records made in memory and checks what lands in the world, the match and the
 * log. SetUp registers small templates, and the helpers put together a SceneData whose LevelData
 * lists say what to create. The stages pick from those objects by placement, which is why their
 * entries carry an empty path. Init turns the record into objects, fills the match's stages,
 * starts the match and then raises OnInitComplete, so a test must finish its record before calling
 * it.
 */
#include "game/level/level_deserialize.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/navigation/navigation_system.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "game/arena/laser_orb.hpp"
#include "tests/game/match/match_fixture.hpp"

namespace {
// Placements lie in the plane: the angle turns about z, and the scale applies to x and y while z
// stays 1.
MyTransform Place(float x, float y, float rotation = 0, float scale = 1) {
    return {MyVector3(x, y, 0), MyVector3(0, 0, rotation), MyVector3(scale, scale, 1)};
}

GObject Item(const std::string& path, MyTransform t, bool enable = true) { return {path, t, enable}; }

// A tiny arena: two bases with a navigation-mesh builder, a pickup, a wall, a laser emitter with its
// two beam ends, and an enemy stored inactive.
class LevelDeserializeTest : public MatchFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, since it provides the match and the engine used below.
        MatchFixture::SetUp();
        for (auto [path, size] :
             {std::pair{"Test/Small", Vector2{18, 10}}, std::pair{"Test/Medium", Vector2{24, 14}}}) {
            GameObject* base = Templates::Create(path);
            // The builder looks for this child by its name, and the size is the area its mesh
            // covers.
            GameObject::Create("Navmesh", base->transform())->AddComponent<NavMeshSurface2D>()->size = size;
        }
        Templates::Create("Test/Heal");
        // The unit box grows with the placement's scale, so a wall placed at scale 2 blocks a 2 ×
        // 2 area.
        Templates::Create("Test/Wall")->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        GameObject* laser = Templates::Create("Test/Laser");
        laser->AddComponent<LaserOrb>();
        // The order of the two children matters: the laser test reads the top end as child 0 and
        // the bottom end as child 1.
        GameObject::Create("Top", laser->transform())->transform()->SetLocalPosition({0, 1, 0});
        GameObject::Create("Bot", laser->transform())->transform()->SetLocalPosition({0, -1, 0});
        // Copies of an inactive template start inactive, which lets enemies of later stages wait
        // for their turn.
        Templates::Create("Test/Enemy")->SetActive(false);

        builder = GameObject::Create("Level Deserialize")->AddComponent<LevelDeserialize>();
        builder->SmallMap = Resources::LoadTemplate("Test/Small");
        builder->MediumMap = Resources::LoadTemplate("Test/Medium");
        // The builder moves this object to the tank position in the record.
        cannon = GameObject::Create("Cannon");
    }

    // One level on the small map with a stage per entry of `stages`.
    SceneData Level(std::vector<StageData> stages = {}) {
        SceneData data;
        // An arbitrary number that reappears in the refusal messages and in the match's own level.
        data.Level = 4;
        data.Map = MapType::Small;
        data.PlayerTankPosition = MyVector3(-7, 1, 0);
        data.StageData = std::move(stages);
        return data;
    }
    static StageData Stage(int number, std::vector<GObject> monsters, std::vector<GObject> projectile = {},
                           std::vector<GObject> destroy = {}) {
        StageData sd;
        sd.StageNumber = number;
        sd.monsters = std::move(monsters);
        sd.projectile = std::move(projectile);
        sd.DestroyOnRoundStart = std::move(destroy);
        return sd;
    }
    // These helpers dereference without checking and rely on a newly made SceneData already
    // holding its lists.
    static std::vector<GObject>& Projectiles(SceneData& d) { return *d.LevelData->Projectiles; }
    static std::vector<GObject>& Enemies(SceneData& d) { return *d.LevelData->Enemies; }
    static std::vector<GObject>& Grid(SceneData& d) { return *d.LevelData->Grid; }

    LevelDeserialize* builder = nullptr;
    GameObject* cannon = nullptr;
};

class LevelDeserializeMapTest : public LevelDeserializeTest, public ::testing::WithParamInterface<int> {};

TEST_P(LevelDeserializeMapTest, MapZeroPlacesTheSmallBaseAndAnyOtherValueTheMedium) {
    SceneData data = Level();
    // The cast lets in numbers beyond the small and medium maps; 7 shows that the medium map is
    // the fallback and not just the answer to 1.
    data.Map = static_cast<MapType>(GetParam());
    builder->Init(&data);
    bool small = GetParam() == 0;
    EXPECT_EQ(GameObject::Find("Small(Clone)") != nullptr, small);
    EXPECT_EQ(GameObject::Find("Medium(Clone)") != nullptr, !small);
}

INSTANTIATE_TEST_SUITE_P(MapValues, LevelDeserializeMapTest, ::testing::Values(0, 1, 7));

TEST_F(LevelDeserializeTest, CompareVector3IsStrictOnEveryAxis) {
    // The tolerance is 0.0001 and the comparison is strict: a gap of 0.00005 matches, while a gap
    // of exactly 0.0001 on a single axis does not.
    struct Case {
        Vector3 a, b;
        bool match;
    };
    for (Case c : {Case{{0, 0, 0}, {0.00005f, 0, 0}, true}, Case{{0, 0, 0}, {0.0001f, 0, 0}, false},
                   Case{{0, 0, 0}, {0, -0.0001f, 0}, false}, Case{{0, 0, 0}, {0, 0, 0.0002f}, false},
                   Case{{3, 4, 0}, {3, 4, 0}, true}}) {
        EXPECT_EQ(LevelDeserialize::CompareVector3(c.a, c.b, LevelDeserialize::PositionTolerance), c.match)
            << c.b.x << " " << c.b.y << " " << c.b.z;
    }
}

TEST_F(LevelDeserializeTest, PickupsJoinAStageWithinTheToleranceOnly) {
    // The two stages ask for the same pickup from slightly different points: the first is 0.00005
    // away and finds it, the second is 0.0001 away and does not.
    SceneData data = Level({Stage(1, {}, {Item("", Place(0.00005f, 2))}), Stage(2, {}, {Item("", Place(0.0001f, 2))})});
    Projectiles(data) = {Item("Test/Heal", Place(0, 2), false)};
    builder->Init(&data);
    ASSERT_EQ(match->stage.size(), 2u);
    ASSERT_EQ(match->stage[0].projectile.size(), 1u);
    EXPECT_EQ(match->stage[0].projectile[0]->name, "Heal(Clone)");
    EXPECT_TRUE(match->stage[1].projectile.empty());
}

TEST_F(LevelDeserializeTest, AnObjectListedTwiceInAStageIsOnlySwitchedOn) {
    // The pickup at (2, 2) is listed both to switch on and to destroy, the wall at (5, 0) only to
    // destroy. Switching on wins, so the destroy list keeps just the wall.
    SceneData data = Level({Stage(1, {}, {Item("", Place(2, 2))}, {Item("", Place(2, 2)), Item("", Place(5, 0))})});
    Projectiles(data) = {Item("Test/Heal", Place(2, 2), false)};
    Grid(data) = {Item("Test/Wall", Place(5, 0))};
    builder->Init(&data);
    // The leading :: is needed because the fixture's Stage helper hides the match type of the same
    // name.
    const ::Stage& st = match->stage[0];
    ASSERT_EQ(st.projectile.size(), 1u);
    EXPECT_EQ(st.projectile[0]->name, "Heal(Clone)");
    ASSERT_EQ(st.DestroyOnRoundStart.size(), 1u);
    EXPECT_EQ(st.DestroyOnRoundStart[0]->name, "Wall(Clone)");
}

TEST_F(LevelDeserializeTest, EnemiesMatchByTheWholePlacementAndArePerStage) {
    SceneData data = Level(
        {Stage(1, {Item("", Place(6, 3, 90)), Item("", Place(6, -3, 0))}), Stage(2, {Item("", Place(6, 3, 90))})});
    // The first enemy has the right position for the first stage's second entry but is turned by
    // 90 degrees where the entry says 0, so it joins no stage. The second enemy matches in both
    // stages.
    Enemies(data) = {Item("Test/Enemy", Place(6, -3, 90)), Item("Test/Enemy", Place(6, 3, 90))};
    LogCapture log;
    builder->Init(&data);
    ASSERT_EQ(match->stage[0].monsters.size(), 1u) << "the entry at (6, -3) differs only in rotation";
    ASSERT_EQ(match->stage[1].monsters.size(), 1u);
    // Each stage gets its own copy, so defeating an enemy in one stage cannot remove it from the
    // next.
    EXPECT_NE(match->stage[0].monsters[0].get(), match->stage[1].monsters[0].get());
    EXPECT_EQ(match->stage[0].monsters[0]->transform()->position(), Vector3(6, 3, 0));
    EXPECT_EQ(log.Count("Cannot find Test/Enemy"), 2) << "(6, -3) in both stages";
    EXPECT_TRUE(match->stage[0].monsters[0]->activeSelf()) << "the first stage has started";
    EXPECT_FALSE(match->stage[1].monsters[0]->activeSelf()) << "the enemy template is stored inactive";
    // One enemy in each of the two stages, and the counter covers the whole level.
    EXPECT_EQ(match->numberOfMonsterLeft->text, "2 / 2");
}

TEST_F(LevelDeserializeTest, StageEnemiesFollowTheEnemiesListOrder) {
    // The stage names x = 2 first, but the enemies list has x = 1 first, and the result follows
    // that list.
    SceneData data = Level({Stage(1, {Item("", Place(2, 0)), Item("", Place(1, 0))})});
    Enemies(data) = {Item("Test/Enemy", Place(1, 0)), Item("Test/Enemy", Place(2, 0))};
    builder->Init(&data);
    ASSERT_EQ(match->stage[0].monsters.size(), 2u);
    EXPECT_EQ(match->stage[0].monsters[0]->transform()->position().x, 1.f);
    EXPECT_EQ(match->stage[0].monsters[1]->transform()->position().x, 2.f);
}

TEST_F(LevelDeserializeTest, PlacedObjectsTakeTheirRecordedPlacementAndActiveState) {
    SceneData data = Level();
    Projectiles(data) = {Item("Test/Heal", Place(1, 2, 45, 2), false)};
    Grid(data) = {Item("Test/Wall", Place(3, -1), true)};
    builder->Init(&data);
    GameObject* heal = nullptr;
    // The pickup is inactive, so it is looked for among all of the engine's objects instead of by
    // an ordinary search by name.
    for (const auto& o : engine.Objects())
        if (o->name == "Heal(Clone)") heal = o.get();
    ASSERT_NE(heal, nullptr);
    EXPECT_FALSE(heal->activeSelf());
    EXPECT_EQ(heal->transform()->position(), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(heal->transform()->eulerAngles().z, 45);
    EXPECT_EQ(heal->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_NE(GameObject::Find("Wall(Clone)"), nullptr);
    EXPECT_EQ(cannon->transform()->position(), Vector3(-7, 1, 0));
}

TEST_F(LevelDeserializeTest, LasersTakeTheirBeamEndsAndStartFlag) {
    LaserData laser;
    // The record is tied to a placed laser by its base, here (-3, 2). The laser at (4, 0) has no
    // record, which accounts for the single log line.
    laser.BasePosition = Place(-3, 2);
    laser.Top = Place(-3, 4.5f);
    laser.Bot = Place(-3, -0.5f);
    laser.IsStartImediately = false;
    SceneData data = Level({Stage(1, {})});
    Projectiles(data) = {Item("Test/Laser", Place(-3, 2)), Item("Test/Laser", Place(4, 0))};
    data.LevelData->Lasers = std::vector<LaserData>{laser};
    LogCapture log;
    builder->Init(&data);
    GameObject* fitted = nullptr;
    GameObject* unfitted = nullptr;
    // The two copies share a name and are told apart by the sign of x.
    for (const auto& o : engine.Objects())
        if (o->name == "Laser(Clone)") (o->transform()->position().x < 0 ? fitted : unfitted) = o.get();
    ASSERT_TRUE(fitted && unfitted);
    // The recorded ends are world positions, not offsets from the base: the top lands at y = 4.5,
    // although the base is at y = 2.
    EXPECT_EQ(fitted->transform()->GetChild(0)->position(), Vector3(-3, 4.5f, 0));
    EXPECT_EQ(fitted->transform()->GetChild(1)->position(), Vector3(-3, -0.5f, 0));
    EXPECT_FALSE(fitted->GetComponent<LaserOrb>()->StartImediately);
    // The template's end sits one unit above its base, so the copy at (4, 0) has it at (4, 1).
    EXPECT_EQ(unfitted->transform()->GetChild(0)->position(), Vector3(4, 1, 0)) << "keeps its template's ends";
    EXPECT_TRUE(unfitted->GetComponent<LaserOrb>()->StartImediately);
    EXPECT_EQ(log.Count("Laser not found"), 1);
}

TEST_F(LevelDeserializeTest, ALevelWithoutStagesBuildsNoMesh) {
    SceneData data = Level();
    builder->Init(&data);
    // The mesh is built once per stage, so with no stages it is not built at all.
    EXPECT_FALSE(engine.System<NavigationSystem>().Mesh().IsBuilt());
}

TEST_F(LevelDeserializeTest, EachStageRebuildsTheMeshAroundTheGrid) {
    SceneData data = Level({Stage(1, {})});
    // At scale 2 the wall covers 1 to 3 on both axes, so its middle is a full unit from the
    // nearest edge.
    Grid(data) = {Item("Test/Wall", Place(2, 2, 0, 2))};
    builder->Init(&data);
    NavMesh2D& mesh = engine.System<NavigationSystem>().Mesh();
    ASSERT_TRUE(mesh.IsBuilt());
    Vector2 nearest;
    ASSERT_TRUE(mesh.FindNearestPoint({2, 2}, nearest));
    EXPECT_GT(Vector2::Distance(nearest, {2, 2}), 1.f) << "the wall's middle is off the mesh";
    // Open floor well inside the 18 × 10 area, so the nearest point on the mesh is the point
    // itself.
    ASSERT_TRUE(mesh.FindNearestPoint({-5, -3}, nearest));
    EXPECT_LT(Vector2::Distance(nearest, {-5, -3}), 0.01f);
}

TEST_F(LevelDeserializeTest, OnInitCompleteRunsAfterTheMatchStarted) {
    bool started = false;
    int calls = 0;
    builder->OnInitComplete.AddListener([&] {
        ++calls;
        // The state is read inside the callback, because checking after Init returned would not
        // show which came first.
        started = match->isInit && match->GetGameState() == GameState::Start && match->Level() == 4;
    });
    SceneData data = Level({Stage(1, {Item("", Place(1, 1))})});
    Enemies(data) = {Item("Test/Enemy", Place(1, 1))};
    builder->Init(&data);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(started);
}

TEST_F(LevelDeserializeTest, ABadPathIsReportedPerRecordButLookedUpOnce) {
    // The stage asks for the object at (0, 0), whose template does not exist. That costs the stage
    // its pickup but must not stop the enemy from joining or the match from starting.
    SceneData data = Level({Stage(1, {Item("", Place(1, 1))}, {Item("", Place(0, 0))})});
    Projectiles(data) = {Item("Test/Missing", Place(0, 0)), Item("Test/Missing", Place(1, 0)),
                         Item("Test/Heal", Place(3, 3))};
    Enemies(data) = {Item("Test/Enemy", Place(1, 1))};
    LogCapture log;
    builder->Init(&data);
    EXPECT_EQ(log.Count("Item path error: Test/Missing"), 2);
    EXPECT_TRUE(match->stage[0].projectile.empty()) << "nothing was built to switch on";
    EXPECT_EQ(match->numberOfMonsterLeft->text, "1 / 1");

    Templates::Create("Test/Missing");
    // The new template takes over the path under another name, so a copy made from it would be
    // called Replacement(Clone) and give away a second lookup.
    Templates::Create("Test/Heal", "Replacement");
    Projectiles(data) = {Item("Test/Missing", Place(0, 0)), Item("Test/Heal", Place(3, 3))};
    log.Clear();
    builder->Init(&data);
    // The missing path now has a template, yet it is still reported: both failed and successful
    // lookups are remembered from one Init to the next.
    EXPECT_EQ(log.Count("Item path error: Test/Missing"), 1) << "the first answer is kept";
    EXPECT_EQ(GameObject::Find("Replacement(Clone)"), nullptr);
}

TEST_F(LevelDeserializeTest, AnAbsentRecordBuildsNothingButStillCompletes) {
    int calls = 0;
    builder->OnInitComplete.AddListener([&] { ++calls; });
    LogCapture log;
    builder->Init(nullptr);
    // Completion is announced even when there is nothing to build, so whoever waits for it is not
    // left hanging.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_FALSE(match->isInit);
}

TEST_F(LevelDeserializeTest, MissingNavmeshOrCannonIsReportedAndTheRestIsBuilt) {
    Destroy(cannon);
    builder->SmallMap = Templates::Create("Test/Bare");
    // The step lets the removal of the cannon take effect before the builder searches for it.
    engine.Step();
    SceneData data = Level({Stage(1, {Item("", Place(1, 1))})});
    Enemies(data) = {Item("Test/Enemy", Place(1, 1))};
    LogCapture log;
    builder->Init(&data);
    // Exactly one error for the missing mesh child and one for the missing cannon.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("\"Navmesh\""));
    EXPECT_TRUE(log.Contains("\"Cannon\""));
    EXPECT_EQ(match->stage[0].monsters.size(), 1u);
    EXPECT_TRUE(match->isInit);
}
// Regression: 5,000 pickups on one point never finished their first frame.
TEST_F(LevelDeserializeTest, ARecordBeyondWhatALevelHoldsIsRefusedWholeAndStillCompletes) {
    // Two limits are probed: 500 objects in all and 16 on one spot. The 5000 stacked pickups break
    // both, and the expected message shows that the total is checked first.
    struct Case {
        const char* name;
        int pickups;
        bool spread;
        const char* message;
    };
    for (Case c :
         {Case{"thousands on one point", 5000, false, "Level 4 is not built: it places 5000 objects"},
          Case{"a stack on one spot", 17, false, "Level 4 is not built: it places more than 16 objects on one spot"},
          Case{"just too many, spread out", 501, true, "Level 4 is not built: it places 501 objects"}}) {
        SCOPED_TRACE(c.name);
        SceneData data = Level({Stage(1, {})});
        // The spread row lays the pickups on a grid of 30 columns, half a unit apart, starting at
        // (-7, -4). Pickup 500 falls in column 20 of row 16, at (3, 4), so no two share a spot and
        // only the total is exceeded.
        for (int i = 0; i < c.pickups; ++i)
            Projectiles(data).push_back(
                Item("Test/Heal", Place(c.spread ? i % 30 * 0.5f - 7 : 1, c.spread ? i / 30 * 0.5f - 4 : 1)));
        int calls = 0;
        int id = builder->OnInitComplete.AddListener([&] { ++calls; });
        LogCapture log;
        builder->Init(&data);
        // The builder is shared by all rows and the listener refers to this row's counter, so it
        // must be removed before the counter goes out of scope.
        builder->OnInitComplete.RemoveListener(id);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(log.CountContaining(c.message), 1);
        EXPECT_EQ(GameObject::Find("Test/Heal(Clone)"), nullptr);
        EXPECT_EQ(GameObject::Find("Heal(Clone)"), nullptr);
        // A refused record leaves the match unstarted instead of starting it with part of a level.
        EXPECT_FALSE(match->isInit);
    }
    // Exactly at the limit, and built by the same builder that has just refused three records.
    SceneData fits = Level({Stage(1, {})});
    for (int i = 0; i < 16; ++i) Projectiles(fits).push_back(Item("Test/Heal", Place(1, 1)));
    builder->Init(&fits);
    EXPECT_TRUE(match->isInit) << "sixteen on one spot are still built";
}
}  // namespace
