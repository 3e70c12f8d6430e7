/*
 * Pins down when and in what order the engine calls component callbacks. Spies append
 * "label.Callback" to one shared list as objects are created, switched, stepped and destroyed, and
 * the tests compare that list with the exact sequence expected. Awake and OnEnable come straight
 * from creation or activation, unless a batch holds them back, while Start and the update calls
 * come from Step. Destroy only marks an object; it goes at the end of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.hpp"

namespace {
// Shared by the spies and step classes in this file, so the fixture empties it before each test;
// several tests also clear it midway to drop setup calls.
std::vector<std::string> calls;

class Spy : public Component {
public:
    // Read at the moment of each call: a label set after AddComponent on an active object comes
    // too late for Awake and OnEnable, which are logged as "spy".
    std::string label = "spy";
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Engine engine;
};

TEST_F(LifecycleTest, RunsAwakeEnableThenStartBeforeTheFirstUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Spy>();
    EXPECT_EQ(calls, (std::vector<std::string>{"spy.Awake", "spy.OnEnable"}));
    engine.Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"spy.Awake", "spy.OnEnable", "spy.Start", "spy.Update", "spy.LateUpdate"}));
}

TEST_F(LifecycleTest, InsideABatchEveryFieldIsSetBeforeAwake) {
    {
        // Holds back Awake and OnEnable until the scope closes, so the label set after
        // AddComponent is already there when they run.
        LifecycleBatch batch;
        auto* spy = GameObject::Create("a")->AddComponent<Spy>();
        spy->label = "configured";
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"configured.Awake", "configured.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationOnly) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Spy>();
    engine.Step();
    EXPECT_TRUE(calls.empty());
    // Awake belongs to the first activation only; switching off and on again adds just OnDisable
    // and OnEnable.
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"spy.Awake", "spy.OnEnable", "spy.OnDisable", "spy.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheChildrenAndStopsUpdates) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Spy>()->label = "child";
    engine.Step();
    calls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays true; it is inactive only through its parent, and that is enough
    // to disable it and stop its updates.
    EXPECT_TRUE(child->activeSelf());
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"child.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto* go = GameObject::Create("a");
    auto* spy = go->AddComponent<Spy>();
    Ref<Spy> ref = spy;
    engine.Step();
    calls.clear();
    Destroy(go);
    // The handle stays valid until the frame ends, so the doomed object still gets Update and
    // LateUpdate before OnDisable and OnDestroy.
    EXPECT_TRUE(ref);
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(calls, (std::vector<std::string>{"spy.Update", "spy.LateUpdate", "spy.OnDisable", "spy.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
    auto* go = GameObject::Create("a");
    Ref<GameObject> ref = go;
    Destroy(go, 0.5f);
    // Frames add up to game time: 20 give 0.33 s, the 60 frozen ones add nothing, and 15 more
    // reach 0.58 s, past the 0.5 s delay.
    engine.RunFrames(20);
    EXPECT_TRUE(ref);
    Time::timeScale = 0;
    engine.RunFrames(60);
    EXPECT_TRUE(ref);
    Time::timeScale = 1;
    engine.RunFrames(15);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    auto* parent = GameObject::Create("p");
    Ref<GameObject> child = GameObject::Create("c", parent->transform());
    Destroy(parent);
    engine.Step();
    EXPECT_FALSE(child);
    EXPECT_TRUE(engine.Objects().empty());
}

// The order component.hpp promises: parent before children, children in order, and a destroyed
// tree is disabled as a whole before any OnDestroy runs.
TEST_F(LifecycleTest, ParentsGoFirstOnEnableDisableAndDestroy) {
    auto spyOn = [](GameObject* g, const std::string& label) { g->AddComponent<Spy>()->label = label; };
    auto* parent = GameObject::Create("p");
    // Building the tree under an inactive parent keeps the callbacks back, so the labels are in
    // place before any Awake and a single activation wakes the whole tree.
    parent->SetActive(false);
    spyOn(parent, "p");
    GameObject* first = GameObject::Create("c1", parent->transform());
    spyOn(first, "c1");
    spyOn(first, "c1b");
    GameObject* grandchild = GameObject::Create("g", first->transform());
    spyOn(grandchild, "g");
    GameObject* second = GameObject::Create("c2", parent->transform());
    spyOn(second, "c2");

    parent->SetActive(true);
    // Depth first: an object's components in the order added, then each child with its whole
    // subtree before the next sibling. So "g" under "c1" comes before "c2".
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c1.Awake", "c1.OnEnable", "c1b.Awake",
                                               "c1b.OnEnable", "g.Awake", "g.OnEnable", "c2.Awake", "c2.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c1.OnDisable", "c1b.OnDisable", "g.OnDisable",
                                               "c2.OnDisable"}));
    // The tree has to be active again for Destroy to have something to disable; otherwise no
    // OnDisable would show up before the OnDestroy calls.
    parent->SetActive(true);
    calls.clear();
    Destroy(parent);
    engine.Step();
    // The last frame still starts and updates the tree, so those calls are dropped to leave the
    // teardown order alone. Searching for "Update" removes LateUpdate as well.
    std::erase_if(calls, [](const std::string& c) {
        return c.find("Start") != std::string::npos || c.find("Update") != std::string::npos;
    });
    EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c1.OnDisable", "c1b.OnDisable", "g.OnDisable",
                                               "c2.OnDisable", "p.OnDestroy", "c1.OnDestroy", "c1b.OnDestroy",
                                               "g.OnDestroy", "c2.OnDestroy"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStartOrUpdate) {
    auto* go = GameObject::Create("a");
    {
        LifecycleBatch batch;
        // Without the batch, AddComponent would call OnEnable before SetEnabled(false) could be
        // reached.
        go->AddComponent<Spy>()->SetEnabled(false);
    }
    engine.Step();
    // Being disabled holds back OnEnable, Start and the updates, but not Awake. Once enabled, the
    // component gets its Start in the next step, ahead of its first Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"spy.Awake"}));
    go->GetComponent<Spy>()->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"spy.Awake", "spy.OnEnable", "spy.Start", "spy.Update", "spy.LateUpdate"}));
}

class SelfDestroyer : public Component {
public:
    void Update() override { Destroy(gameObject()); }
    // Creates an object while the engine is removing others, so the object list grows in the
    // middle of the flush. The newcomer must neither be lost nor be swept away with the old one.
    void OnDestroy() override { GameObject::Create("spawned-by-destroy"); }
};

TEST_F(LifecycleTest, ObjectsCreatedDuringDestructionSurviveTheFlush) {
    GameObject::Create("a")->AddComponent<SelfDestroyer>();
    engine.Step();
    ASSERT_EQ(engine.Objects().size(), 1u);
    EXPECT_EQ(engine.Objects()[0]->name, "spawned-by-destroy");
}
}  // namespace

namespace {
class LateSystem : public EngineSystem {};
class SystemMaker : public EngineSystem {
public:
    // Asking for a system that doesn't exist yet makes it, here while the engine is going through
    // its systems. The walk must survive that addition.
    void FixedStep(float) override { Engine::Current().System<LateSystem>(); }
};

// Per-frame steps declared in other ways than a public override of the component's own class.
class FixedOnly : public Component {
public:
    void FixedUpdate() override { calls.push_back("fixed.FixedUpdate"); }
};
class HiddenUpdate : public Component {
private:
    // A private override is still virtual, so the engine must call it like a public one.
    void Update() override { calls.push_back("hidden.Update"); }
};
// Declares no step itself; its Update and LateUpdate come from Spy and must be found through the
// base class.
class InheritedUpdate : public Spy {};
class NoSteps : public Component {};

TEST_F(LifecycleTest, EachStepReachesEveryOverrideInCreationOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<NoSteps>();
    go->AddComponent<FixedOnly>();
    go->AddComponent<HiddenUpdate>();
    go->AddComponent<InheritedUpdate>()->label = "inherited";
    GameObject* prototype = Templates::Create("Test/Steps");
    prototype->AddComponent<HiddenUpdate>();
    // Only the copy is stepped, not the prototype. That makes two "hidden.Update" calls in a
    // frame, one from "a" and one from the copy.
    Instantiate(prototype);
    engine.Step();
    calls.clear();
    engine.Step();
    // Steps go phase by phase, not object by object: FixedUpdate, then the Updates in creation
    // order, then LateUpdate. That is why the copy's Update comes before "inherited.LateUpdate".
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed.FixedUpdate", "hidden.Update", "inherited.Update",
                                               "hidden.Update", "inherited.LateUpdate"}));
}

TEST(EngineSystemsTest, ASystemMadeDuringAnotherOnesStepIsSafe) {
    Engine engine;
    engine.System<SystemMaker>();
    engine.RunFrames(2);
    EXPECT_NE(engine.FindSystem<LateSystem>(), nullptr);
}
}  // namespace
