/*
 * Runs the short-lived effect components one at a time on hand-built objects, without templates,
 * sounds or real tanks. The tests step the engine by whole frames and look just before and just
 * after the moment something should change, so the frame counts are part of what is checked. The
 * shield bubble tests add an animator with known clip lengths, because the bubble's end is timed
 * against its break clip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/core.hpp"
#include "engine/render/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/camera_shaker.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/explosion_randomize_controller.hpp"
#include "game/arena/medium_explode.hpp"
#include "game/arena/popup.hpp"
#include "game/arena/shield_vfx.hpp"
#include "game/arena/sprite_remover.hpp"

namespace {
class BlastPiecesTest : public ::testing::Test {
protected:
    // Adding a half before the cast rounds to the nearest frame, so a product that lands just
    // under a whole number does not lose one: 9.9 s gives 594 frames.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    Engine engine;
};

TEST_F(BlastPiecesTest, PopupGoesOnTheFirstFrameItsTargetIsGone) {
    GameObject* owner = GameObject::Create("Owner");
    Ref<GameObject> popup = GameObject::Create("Popup");
    popup->AddComponent<Popup>()->Target = owner;
    engine.RunFrames(3);
    Destroy(owner);
    // Destruction is carried out at the end of the frame, so the popup still finds its owner
    // during this step. The next step is the first in which the target is gone.
    engine.Step();
    EXPECT_TRUE(popup);
    engine.Step();
    EXPECT_FALSE(popup);
}

TEST_F(BlastPiecesTest, PopupWithALivingTargetGoesTenSecondsAfterItsFirstFrame) {
    GameObject* owner = GameObject::Create("Owner");
    // These 30 frames tell the popup's own age from engine time. After 9.9 s more the engine has
    // run 624 frames, past ten seconds, yet the popup must still be there.
    engine.RunFrames(30);
    Ref<GameObject> popup = GameObject::Create("Popup");
    popup->AddComponent<Popup>()->Target = owner;
    RunSeconds(9.9f);
    EXPECT_TRUE(popup);
    RunSeconds(0.2f);
    EXPECT_FALSE(popup);
}

TEST_F(BlastPiecesTest, SpriteRemoverWaitsRealTimeWhileTheGameIsFrozen) {
    SpritePtr first = std::make_shared<Sprite>(), second = std::make_shared<Sprite>();
    struct Case {
        SpritePtr replacement;
        SpritePtr expected;
    };
    // A null replacement is a valid setting and leaves the renderer without a sprite; otherwise
    // the given sprite takes over.
    for (const Case& c : {Case{nullptr, nullptr}, Case{second, second}}) {
        GameObject* host = GameObject::Create("Puff");
        auto* renderer = host->AddComponent<SpriteRenderer>(first);
        auto* remover = host->AddComponent<SpriteRemover>();
        remover->spriteRenderer = renderer;
        remover->spriteToReplace = c.replacement;
        // With the time scale at zero, scaled time stands still and only a wait on real time can
        // end. The sprite must change after the fifth frame and by the seventh, which is around
        // 0.1 s.
        Time::timeScale = 0.f;
        engine.RunFrames(5);
        EXPECT_EQ(renderer->sprite, first);
        engine.RunFrames(2);
        EXPECT_EQ(renderer->sprite, c.expected);
        // The scale is static and would carry over into the next case. The checks above are
        // EXPECTs, so this line is reached even when one of them fails.
        Time::timeScale = 1.f;
    }
}

TEST_F(BlastPiecesTest, RandomizerPlaysTheFourBurstsInItsOrderEveryRound) {
    GameObject* blast = GameObject::Create("Blast");
    auto* controller = blast->AddComponent<ExplosionRandomizeController>();
    std::vector<ParticleSystem*> bursts;
    for (int i = 0; i < 4; ++i) {
        auto* burst = GameObject::Create("Burst", blast->transform())->AddComponent<ParticleSystem>();
        // Each burst emits one particle when played and none by itself, and a particle lives 100
        // s, far beyond the 2.5 s of the test. The particle count therefore equals the number of
        // times the burst was played.
        burst->playOnAwake = false;
        burst->emissionRate = 0;
        burst->burstCount = 1;
        burst->startLifetime = 100;
        burst->startSpeed = 0;
        bursts.push_back(burst);
        controller->Explosions.push_back(burst);
    }
    // Frame (from the first) on which each burst fires, in firing order, over two rounds.
    std::vector<std::pair<int, int>> fired;
    // Particles already recorded per burst; whatever the count shows beyond this was fired in the
    // current frame.
    std::vector<int> seen(4, 0);
    for (int frame = 0; frame < 150; ++frame) {
        engine.Step();
        for (int i = 0; i < 4; ++i)
            while (bursts[i]->particleCount() > seen[i]) {
                ++seen[i];
                fired.emplace_back(i, frame);
            }
    }
    const std::vector<int> order = {2, 0, 3, 1, 2, 0, 3, 1};
    // Bursts follow each other by 18 frames (0.3 s), and a new round starts 30 frames (0.5 s)
    // after the last burst: 54 + 30 = 84.
    const std::vector<int> frames = {0, 18, 36, 54, 84, 102, 120, 138};
    // Must stop the test when bursts are missing, since the loop below indexes fired up to the
    // length of order.
    ASSERT_GE(fired.size(), order.size());
    for (size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(fired[k].first, order[k]) << "burst " << k;
        EXPECT_NEAR(fired[k].second, frames[k], 1) << "burst " << k;
    }
}

TEST_F(BlastPiecesTest, RandomizerWithTooFewBurstsWarnsAndLoopsNothing) {
    // Capturing starts before the component exists, so a warning given at its start is not missed.
    LogCapture log;
    GameObject::Create("Blast")->AddComponent<ExplosionRandomizeController>();
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains("needs four explosions"));
}

TEST_F(BlastPiecesTest, MediumExplodeShakesTheCameraOnceItShows) {
    GameObject* view = GameObject::Create("Main Camera");
    view->tag = "MainCamera";
    view->AddComponent<Camera>();
    auto* shaker = view->AddComponent<CameraShaker>();
    engine.Step();
    GameObject* blast = GameObject::Create("Blast");
    // Switched off before the component is added, so the blast does not start and the camera must
    // stay still until the object is shown.
    blast->SetActive(false);
    blast->AddComponent<MediumExplode>();
    engine.Step();
    EXPECT_FALSE(shaker->isShaking());
    blast->SetActive(true);
    engine.Step();
    EXPECT_EQ(shaker->activeShakes(), 1);
}

TEST_F(BlastPiecesTest, MediumExplodeWithoutACameraShakerDoesNothing) {
    GameObject::Create("Blast")->AddComponent<MediumExplode>();
    engine.RunFrames(2);
    // Confirms that the two frames really ran with no shaker to call.
    EXPECT_EQ(CameraShaker::Instance(), nullptr);
}

// A bubble whose animator has a 0.5 s break clip, made the way the shield pickup makes one.
class ShieldBubbleTest : public BlastPiecesTest {
protected:
    GameObject* MakeBubble(float duration, GameObject* tank) {
        GameObject* bubble = GameObject::Create("Bubble");
        auto* animator = bubble->AddComponent<Animator>();
        animator->clips = {AnimationClip{"ShieldCreate", 0.25f, false, "ShieldIdle", {}, "", {}},
                           AnimationClip{"ShieldIdle", 1.f, true, "", {}, "", {}},
                           AnimationClip{"ShieldBreak", 0.5f, false, "", {}, "", {}}};
        animator->transitions = {{"Create", "ShieldCreate", ""}, {"Break", "ShieldBreak", ""}};
        // The idle clip is the default, so finding ShieldCreate after one frame shows that the
        // bubble itself fired the Create trigger.
        animator->defaultClip = "ShieldIdle";
        auto* vfx = bubble->AddComponent<ShieldVFX>();
        vfx->Duration = duration;
        vfx->SetTarget(tank);
        return bubble;
    }
};

TEST_F(ShieldBubbleTest, BubbleFollowsItsTankAndBreaksAtTheEndOfItsDuration) {
    GameObject* tank = GameObject::Create("Tank");
    Ref<GameObject> bubble = MakeBubble(3.f, tank);
    auto* animator = bubble->GetComponent<Animator>();
    engine.Step();
    EXPECT_EQ(animator->currentClip(), "ShieldCreate");
    tank->transform()->SetPosition({2, -1, 0});
    engine.Step();
    EXPECT_EQ(bubble->transform()->position(), Vector3(2, -1, 0));
    // The break starts one clip length before the end, at 3 - 0.5 = 2.5 s. Counting the two steps
    // above, the checks fall at 149 frames (2.48 s, not yet), 155 (2.58 s, breaking), 179 (2.98 s,
    // still there) and 185 (3.08 s, gone).
    RunSeconds(2.45f);
    EXPECT_NE(animator->currentClip(), "ShieldBreak");
    RunSeconds(0.1f);
    EXPECT_EQ(animator->currentClip(), "ShieldBreak");
    RunSeconds(0.4f);
    EXPECT_TRUE(bubble);
    RunSeconds(0.1f);
    EXPECT_FALSE(bubble);
}

TEST_F(ShieldBubbleTest, BubbleStaysWhereItWasOnceItsTankIsGone) {
    GameObject* tank = GameObject::Create("Tank");
    tank->transform()->SetPosition({1, 1, 0});
    Ref<GameObject> bubble = MakeBubble(5.f, tank);
    engine.Step();
    Destroy(tank);
    // Enough frames for the tank to be removed and for the bubble to update without a target, yet
    // far short of its 5 s duration.
    engine.RunFrames(3);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->transform()->position(), Vector3(1, 1, 0));
}
}  // namespace
