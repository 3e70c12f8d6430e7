/*
 * Checks how UI images look on screen: partial fills, their order over world sprites, and the
 * shine band. Each test places a red image over a black background, changes its settings, calls
 * Step to draw a frame and probes single pixels. Probes lie inside the image, just within its
 * edges or outside it, so a wrong extent shows up as a wrong colour.
 */
#include "engine/render/camera.hpp"
#include "engine/render/pixel_image.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace {
const Color Background = Color::black();
const Color Red = Color::red();

// Draws through the real off-screen back end so the UI's rectangles and fill settings are checked
// where they end up: in pixels.
class ImageDrawingTest : public UiTestScene {
protected:
    void SetUp() override {
        UiTestScene::SetUp();
        auto out = SdlRenderer::CreateOffscreen(800, 600);
        ASSERT_TRUE(out);
        // The render system takes ownership on the next line, so the plain pointer for pixel reads
        // must be taken before the move. It stays valid while that system keeps the renderer.
        renderer = out.get();
        engine.System<RenderSystem>().SetRenderer(std::move(out));
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->backgroundColor = Background;
    }
    // A 200 x 100 red image centred on the screen: pixels x 300..500, y 250..350.
    Image* CentredImage() {
        Image* image = Place("Image", {400, 300}, {200, 100})->AddComponent<Image>();
        image->color = Red;
        return image;
    }
    // The margins allow for small rounding differences but reject black, green and the lit shine
    // band.
    bool IsRed(int x, int y) {
        Color c = renderer->ReadPixel(x, y);
        return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
    }
    Renderer* renderer = nullptr;
};
}  // namespace

TEST_F(ImageDrawingTest, FillAmountsShowThePartFromTheOrigin) {
    Image* image = CentredImage();
    image->type = Image::Type::Filled;
    struct Probe {
        int x, y;
        bool red;
    };
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        std::vector<Probe> probes;
    };
    // Amounts are shares of the 200 × 100 image. Right at 0.25 fills x 450..500, so 480 is red and
    // 420 is not; Bottom at 0.5 fills y 300..350. The zero case probes 2 pixels inside the left
    // edge, where even a thin leftover strip would show.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, 0.5f, {{350, 300, true}, {450, 300, false}}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.25f, {{480, 300, true}, {420, 300, false}}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {{400, 340, true}, {400, 260, false}}},
        // A quarter turn clockwise from the top covers the top-right quarter only.
        {FillMethod::Radial360, FillOrigin::Top, 0.25f, {{460, 270, true}, {340, 270, false}, {460, 330, false}}},
        {FillMethod::Radial360, FillOrigin::Top, 1.f, {{310, 340, true}, {490, 260, true}}},
        {FillMethod::Horizontal, FillOrigin::Left, 0.f, {{302, 300, false}}},
    };
    // The cases share one image, so each sets method, origin and amount before drawing, leaving
    // nothing over from the case before.
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        Step();
        for (const Probe& p : c.probes)
            EXPECT_EQ(IsRed(p.x, p.y), p.red) << "fill " << c.amount << " at " << p.x << "," << p.y;
    }
}

TEST_F(ImageDrawingTest, FillAmountIsClampedToZeroToOne) {
    Image* image = CentredImage();
    const std::pair<float, float> cases[] = {{1.5f, 1.f}, {-0.2f, 0.f}, {0.3f, 0.3f}};
    for (auto [given, kept] : cases) {
        image->SetFillAmount(given);
        EXPECT_FLOAT_EQ(image->fillAmount(), kept);
    }
}

TEST_F(ImageDrawingTest, TheUiIsDrawnOverTheWorld) {
    GameObject* crate = GameObject::Create("Crate");
    auto green = Sprite::Create("green", Texture::FromImage(PixelImage(64, 64, Color::green())), {0.5f, 0.5f}, 16);
    // The high sorting order of 100 ranks the crate among world sprites but does not lift it above
    // the UI.
    crate->AddComponent<SpriteRenderer>(green, 100);
    CentredImage()->SetFillAmount(1);
    Step();
    EXPECT_TRUE(IsRed(400, 300));
    Color beside = renderer->ReadPixel(400, 200);  // the crate reaches beyond the image
    EXPECT_GT(beside.g, 0.9f);
}

TEST_F(ImageDrawingTest, TheShineBandLightsTheImageWhereItsLocationPutsIt) {
    Image* image = CentredImage();
    image->material.EnableKeyword("SHINE_ON");
    // Location 0.5 puts the band across the middle; 0 leaves it wholly left of the image.
    image->material.SetFloat("_ShineLocation", 0.5f);
    Step();
    // The image is pure red, so green at its centre can only come from the band. The probe near
    // the left edge stays red, which shows that the band covers just part of the width.
    EXPECT_GT(renderer->ReadPixel(400, 300).g, 0.3f);
    EXPECT_TRUE(IsRed(310, 300));
    image->material.SetFloat("_ShineLocation", 0.f);
    Step();
    EXPECT_TRUE(IsRed(400, 300));
    EXPECT_TRUE(IsRed(302, 340));
    // With the band moved off to the left, this pixel 10 to the left of the image must stay black:
    // the shine is confined to the image.
    Color outside = renderer->ReadPixel(290, 300);
    EXPECT_LT(outside.r + outside.g, 0.1f);
}
