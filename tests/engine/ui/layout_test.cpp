#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_system.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace {
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
    EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}
}  // namespace

TEST_F(UiTestScene, CanvasScaleFollowsTheScreenByWidthHeightOrABlend) {
    scaler->referenceResolution = {1920, 1080};
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {960, 540, 0.f, 0.5f},                                    // same shape: any match gives the same
        {960, 540, 1.f, 0.5f},       {1280, 1080, 0.f, 0.6667f},  // narrower screen, matching width
        {1280, 1080, 1.f, 1.f},                                   // matching height
        {1280, 1080, 0.5f, 0.8165f},                              // log-space blend: sqrt(2/3 * 1)
        {3840, 1080, 0.5f, 1.4142f},
    };
    for (const Case& c : cases) {
        engine.System<RenderSystem>().SetScreenSize(c.width, c.height);
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-3f) << c.width << "x" << c.height << " match " << c.match;
        Vector2 size = canvas->RootFrame().size;
        EXPECT_NEAR(size.x, c.width / c.scale, 0.5f);
    }
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
}

TEST_F(UiTestScene, RectsFollowAnchorsPivotSizeAndScaleOfTheirParents) {
    scaler->referenceResolution = {400, 300};  // screen 800 x 600: two pixels per canvas unit
    GameObject* panel = CreateUIObject("Panel", canvasObject->transform());
    RectTransform* p = panel->GetComponent<RectTransform>();
    p->anchorMin = {0, 0};
    p->anchorMax = {0.5f, 1};   // left half, full height
    p->sizeDelta = {-20, -20};  // 10 units in from each edge
    p->SetAnchoredPosition({0, 0});
    ExpectRect(p->WorldRect(), {20, 20, 360, 560});

    GameObject* child = CreateUIObject("Child", panel->transform());
    RectTransform* c = child->GetComponent<RectTransform>();
    c->anchorMin = c->anchorMax = {1, 1};  // the panel's top-right corner
    c->pivot = {1, 1};
    c->sizeDelta = {50, 20};
    c->SetAnchoredPosition({-5, -5});
    ExpectRect(c->WorldRect(), {270, 30, 100, 40});

    // Scaling the panel by 2 about its centre doubles and moves the child with it.
    p->SetLocalScale({2, 2, 1});
    ExpectRect(p->WorldRect(), {-160, -260, 720, 1120});
    ExpectRect(c->WorldRect(), {340, -240, 200, 80});

    // A stretched child covers its parent exactly, whatever the parent's own size and scale.
    GameObject* cover = CreateUIObject("Cover", panel->transform());
    cover->GetComponent<RectTransform>()->Stretch();
    ExpectRect(cover->GetComponent<RectTransform>()->WorldRect(), p->WorldRect());
}

TEST_F(UiTestScene, SettingTheLocalPositionToZeroCentresAnElementOnItsParent) {
    GameObject* slot = Place("Slot", {100, 100}, {80, 80});
    GameObject* marker = Place("Marker", {500, 500}, {20, 20});
    marker->transform()->SetParent(slot->transform(), true);
    marker->transform()->SetLocalPosition({0, 0, 0});
    RectTransform* m = marker->GetComponent<RectTransform>();
    ExpectRect(m->WorldRect(), {90, 490, 20, 20});
    // Its anchors sit at the slot's bottom-left, so the anchored position now points back to the centre.
    EXPECT_EQ(m->anchoredPosition(), (Vector2{40, 40}));
    // Anchored moves and later layout changes keep the local position in step.
    m->SetAnchoredPosition({50, 40});
    EXPECT_EQ(marker->transform()->localPosition(), (Vector3{10, 0, 0}));
}

TEST_F(UiTestScene, FadeGroupsMultiplyAlphaDownTheTreeUntilOneIgnoresItsParents) {
    GameObject* outer = Place("Outer", {400, 300}, {400, 300});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Place("Inner", {0, 0}, {100, 100}, outer->transform());
    CanvasGroup* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.4f;
    GameObject* leaf = Place("Leaf", {0, 0}, {10, 10}, inner->transform());
    Image* image = leaf->AddComponent<Image>();
    image->color = {1, 1, 1, 0.5f};

    auto alphaOfLeaf = [&] {
        for (const UISystem::Item& item : engine.System<UISystem>().CollectItems())
            if (item.graphic == image) return image->EffectiveColor(item.alpha).a;
        return -1.f;
    };
    EXPECT_NEAR(alphaOfLeaf(), 0.5f * 0.4f * 0.5f, 1e-6f);
    innerGroup->ignoreParentGroups = true;
    EXPECT_NEAR(alphaOfLeaf(), 0.4f * 0.5f, 1e-6f);
    innerGroup->SetEnabled(false);
    EXPECT_NEAR(alphaOfLeaf(), 0.5f * 0.5f, 1e-6f);
    inner->SetActive(false);
    EXPECT_EQ(alphaOfLeaf(), -1.f);
}
