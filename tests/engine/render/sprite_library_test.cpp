/*
 * Checks when a sprite recipe is painted, which of its settings reach the sprite, and what lookups
 * give for unknown and replaced names. The library is static state shared by these tests, so each
 * one calls Clear before registering its own recipes. Painters that count their calls show whether
 * Register, Get or a pixel read set off the painting.
 */
#include <gtest/gtest.h>

#include "engine/core/debug.hpp"
#include "engine/render/sprite_library.hpp"

namespace {
TEST(SpriteLibrary, PaintsARecipeOnceOnFirstUseWithItsSettings) {
    SpriteLibrary::Clear();
    int painted = 0;
    SpriteLibrary::Register("dot", {[&] {
                                        ++painted;
                                        return PixelImage(4, 2, Color::white());
                                    },
                                    {0.5f, 0},
                                    200,
                                    {1, 0, 1, 0}});
    // Register only stores the recipe. The first Get paints it and the second returns the same
    // sprite.
    EXPECT_EQ(painted, 0);
    SpritePtr a = SpriteLibrary::Get("dot");
    SpritePtr b = SpriteLibrary::Get("dot");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(a->name, "dot");
    EXPECT_EQ(a->rect, Rect(0, 0, 4, 2));
    EXPECT_EQ(a->pivot, Vector2(0.5f, 0));
    // 4 × 2 pixels at 200 pixels per unit give 4 / 200 = 0.02 by 2 / 200 = 0.01 units.
    EXPECT_EQ(a->worldSize(), Vector2(0.02f, 0.01f));
    EXPECT_EQ(a->border, (SpriteBorder{1, 0, 1, 0}));
}

TEST(SpriteLibrary, ARecipeOfKnownSizeIsPaintedOnlyWhenItsPixelsAreNeeded) {
    SpriteLibrary::Clear();
    int painted = 0;
    SpriteLibrary::Recipe recipe{[&] {
        ++painted;
        return PixelImage(4, 2, Color::red());
    }};
    // With the size stated up front, Get can fill in the rect without calling the painter; the
    // first rgba() call runs it.
    recipe.width = 4;
    recipe.height = 2;
    SpriteLibrary::Register("sized", recipe);
    SpritePtr s = SpriteLibrary::Get("sized");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect, Rect(0, 0, 4, 2));
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(s->texture->rgba()[0], 255);
    EXPECT_EQ(s->texture->rgba()[1], 0);
    EXPECT_EQ(painted, 1);
}

TEST(SpriteLibrary, UnknownNamesWarnOnceAndGiveNothing) {
    SpriteLibrary::Clear();
    LogCapture log;
    EXPECT_EQ(SpriteLibrary::Get("nope"), nullptr);
    EXPECT_EQ(SpriteLibrary::Get("nope"), nullptr);
    EXPECT_EQ(log.Count("Sprite not found: nope"), 1);
    EXPECT_FALSE(SpriteLibrary::Has("nope"));
}

TEST(SpriteLibrary, RegisteringAgainReplacesTheSprite) {
    SpriteLibrary::Clear();
    SpriteLibrary::Register("x", {[] { return PixelImage(1, 1); }});
    SpritePtr old = SpriteLibrary::Get("x");
    SpriteLibrary::Register("x", {[] { return PixelImage(2, 2); }});
    SpritePtr fresh = SpriteLibrary::Get("x");
    EXPECT_NE(old, fresh);
    EXPECT_EQ(fresh->rect.w, 2);
    // The replaced sprite lives on through the pointer held here, so it can be added under another
    // name.
    SpriteLibrary::Add("y", old);
    EXPECT_EQ(SpriteLibrary::Get("y"), old);
    EXPECT_EQ(SpriteLibrary::Names(), (std::vector<std::string>{"x", "y"}));
}
}  // namespace
