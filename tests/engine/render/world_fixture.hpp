#pragma once
// A world seen by a 64 × 64 off-screen frame through a camera at the origin that shows 2 × 2 world
// units (32 pixels per unit), with helpers for solid sprites and pixel checks.
#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rs.SetRenderer(SdlRenderer::CreateOffscreen(64, 64));
        ASSERT_TRUE(rs.renderer());
        cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = 1;
        camera->backgroundColor = Color::black();
    }

    // A sprite of `w` × `h` texture pixels at 32 pixels per unit, so it is drawn at its pixel size.
    static SpritePtr Solid(Color c, int w = 16, int h = 16, Vector2 pivot = {0.5f, 0.5f}) {
        return Sprite::Create("solid", Texture::FromImage(PixelImage(w, h, c)), pivot, 32);
    }

    SpriteRenderer* AddSprite(const char* name, Color c, Vector3 pos = {}, int order = 0) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        return g->AddComponent<SpriteRenderer>(Solid(c), order);
    }

    Color Pixel(int x, int y) { return rs.renderer()->ReadPixel(x, y); }

    static void ExpectColor(Color actual, Color expected, const std::string& where) {
        EXPECT_NEAR(actual.r, expected.r, 0.03f) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.03f) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.03f) << where;
    }

    Engine engine;
    RenderSystem& rs = engine.System<RenderSystem>();
    GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
};
