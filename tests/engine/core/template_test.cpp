/*
 * Tests how templates are copied into live objects, and how transforms combine down a parent
 * chain. Templates::Create builds a tree that stays outside the running scene; Instantiate copies
 * it, redirects references within the tree to the copies, and only then lets Awake run. The
 * transform tests change parents and read the world placement of their children.
 */
#include <gtest/gtest.h>

#include "engine/core/core.hpp"

namespace {
class Pointer : public Component {
public:
    Ref<GameObject> target;
    Ref<Transform> targetTransform;
    std::vector<Ref<GameObject>> list;
    Ref<GameObject> outside;
    int value = 0;
    // The -1 differs from the default value of 0, so a test can tell an Awake that never ran from
    // one that saw 0.
    int awakeValue = -1;
    void Awake() override { awakeValue = value; }
};

class TemplateTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(TemplateTest, CopiesPointInsideTheCopiedTreeAndKeepOutsideReferences) {
    GameObject* outsider = GameObject::Create("outsider");
    GameObject* root = Templates::Create("Prefabs/Test/Thing");
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* p = root->AddComponent<Pointer>();
    p->target = child;
    p->targetTransform = child->transform();
    // The list holds the child and the root itself, so the redirecting must reach inside
    // containers and cover the top object too.
    p->list = {child, root};
    p->outside = outsider;
    p->value = 7;

    GameObject* copy = Instantiate(Resources::LoadTemplate("Prefabs/Test/Thing"));
    auto* cp = copy->GetComponent<Pointer>();
    ASSERT_NE(cp, nullptr);
    EXPECT_EQ(copy->name, "Thing(Clone)");
    GameObject* copiedChild = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(cp->target.get(), copiedChild);
    EXPECT_EQ(cp->targetTransform.get(), copiedChild->transform());
    EXPECT_EQ(cp->list[0].get(), copiedChild);
    EXPECT_EQ(cp->list[1].get(), copy);
    EXPECT_EQ(cp->outside.get(), outsider);
    // Awake records value when it runs, so 7 shows that the fields were copied before Awake was
    // called.
    EXPECT_EQ(cp->awakeValue, 7);
    // The template's own reference still names its own child: copying must not redirect the
    // source.
    EXPECT_EQ(p->target.get(), child);
}

TEST_F(TemplateTest, TemplatesNeverRunAndAreNotFound) {
    GameObject* root = Templates::Create("Prefabs/Test/Idle");
    auto* p = root->AddComponent<Pointer>();
    engine.RunFrames(3);
    EXPECT_EQ(p->awakeValue, -1);
    EXPECT_EQ(GameObject::Find("Idle"), nullptr);
    // The type search skips templates as well, so a prefab is not mistaken for an object in play.
    EXPECT_EQ(FindObjectOfType<Pointer>(), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Test/Unknown"), nullptr);
}

TEST_F(TemplateTest, ChangingATemplateAffectsLaterCopiesOnly) {
    GameObject* root = Templates::Create("Prefabs/Test/Changing");
    root->AddComponent<Pointer>()->value = 1;
    GameObject* first = Instantiate(root);
    root->GetComponent<Pointer>()->value = 2;
    GameObject* second = Instantiate(root);
    EXPECT_EQ(first->GetComponent<Pointer>()->value, 1);
    EXPECT_EQ(second->GetComponent<Pointer>()->value, 2);
}

TEST_F(TemplateTest, InactiveTemplateGivesInactiveCopiesThatAwakeOnActivation) {
    GameObject* root = Templates::Create("Prefabs/Test/Sleeper");
    // The root is switched off before the component is added, and the copy inherits that state,
    // which delays its Awake until SetActive(true).
    root->SetActive(false);
    root->AddComponent<Pointer>()->value = 3;
    GameObject* copy = Instantiate(root, Vector3{1, 2, 0}, Vector3{0, 0, 90});
    auto* cp = copy->GetComponent<Pointer>();
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(cp->awakeValue, -1);
    EXPECT_EQ(copy->transform()->position(), (Vector3{1, 2, 0}));
    copy->SetActive(true);
    EXPECT_EQ(cp->awakeValue, 3);
}

TEST(TransformTest, ChildFollowsParentRotationAndScale) {
    Engine engine;
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    parent->transform()->SetPosition({5, 5, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 1});
    // The child's local (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2), and moves with
    // the parent to (5, 7).
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 5, 1e-4);
    EXPECT_NEAR(p.y, 7, 1e-4);
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90, 1e-4);
    // Detaching keeps the world placement, so the parent's scale of 2 is folded into the child's
    // local scale.
    child->transform()->SetParent(nullptr);
    EXPECT_NEAR(child->transform()->position().y, 7, 1e-4);
    EXPECT_NEAR(child->transform()->localScale().x, 2, 1e-4);
}
TEST(TransformTest, WorldPlacementFollowsEveryChangeAboveIt) {
    Engine engine;
    Transform* root = GameObject::Create("root")->transform();
    Transform* mid = GameObject::Create("mid", root)->transform();
    Transform* leaf = GameObject::Create("leaf", mid)->transform();
    mid->SetLocalPosition({1, 0, 0});
    leaf->SetLocalPosition({1, 0, 0});
    // Reads the leaf's world values after each step, so a placement remembered from before a
    // change above it would fail the next check.
    auto expect = [&](const char* step, float x, float y, float turn, float scale) {
        EXPECT_NEAR(leaf->position().x, x, 1e-4f) << step;
        EXPECT_NEAR(leaf->position().y, y, 1e-4f) << step;
        EXPECT_NEAR(Mathf::WrapAngle(leaf->rotationZ()), turn, 1e-4f) << step;
        EXPECT_NEAR(leaf->lossyScale().x, scale, 1e-4f) << step;
    };
    expect("placed", 2, 0, 0, 1);
    root->SetEulerAngles({0, 0, 90});
    // Both offsets add up to (2, 0), which a quarter turn of the root takes to (0, 2). Doubling
    // the root's scale then gives (0, 4).
    expect("root turned", 0, 2, 90, 1);
    root->SetLocalScale({2, 2, 1});
    expect("root scaled", 0, 4, 90, 2);
    mid->SetLocalPosition({0, 0, 0});
    // With the middle at the root's origin, only the leaf's own offset of 1 is left, doubled to 2.
    expect("middle moved", 0, 2, 90, 2);
    Transform* other = GameObject::Create("other")->transform();
    other->SetPosition({10, 0, 0});
    // Passing false keeps the local values and lets the world placement change: 10 from the new
    // parent, 0 from the middle and 1 from the leaf give 11, and the old root's turn and scale are
    // gone.
    mid->SetParent(other, false);
    expect("middle re-parented", 11, 0, 0, 1);
}
}  // namespace
