/*
 * Checks tweens through the whole engine, so that frame order, time scale, object lifetime and the
 * random source all take part. A test starts tweens on an object's transform, steps the engine and
 * reads back the transform, the callback counters or the tween handles. Tweens advance inside the
 * engine's step, so a value read after a step already includes that frame's motion. Frame lengths
 * such as 0.125 and 1/64 are exact in binary, which lets many checks compare floats for equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/core/tween/tweening.hpp"

namespace {
// Notes the object's x in the frame's Update and LateUpdate.
class PhaseProbe : public Component {
public:
    std::vector<float> inUpdate, inLateUpdate;
    void Update() override { inUpdate.push_back(transform()->position().x); }
    void LateUpdate() override { inLateUpdate.push_back(transform()->position().x); }
};

class TweenEngineTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the engine already exists when
    // box is created.
    Engine engine;
    GameObject* box = GameObject::Create("box");
    Transform* t = box->transform();

    // Steps whole frames only, so a length that is not a multiple of the frame overshoots. With
    // the default frame, Seconds(1) is exactly 8 steps.
    void Seconds(float seconds, float frame = 0.125f) {
        for (float s = 0.f; s < seconds; s += frame) engine.Step(frame);
    }
};

TEST_F(TweenEngineTest, TweensMoveAfterUpdateAndBeforeLateUpdate) {
    auto* probe = box->AddComponent<PhaseProbe>();
    DOMoveX(t, 1.f, 1.f)->SetEase(Ease::Linear);
    // A quarter of a one-second linear move: Update still reads 0 in this frame, while LateUpdate
    // already reads 0.25.
    engine.Step(0.25f);
    EXPECT_EQ(probe->inUpdate, std::vector<float>{0.f});
    EXPECT_EQ(probe->inLateUpdate, std::vector<float>{0.25f});
}

TEST_F(TweenEngineTest, AtTimeScaleZeroOnlyUnscaledTweensAndCallsRun) {
    Time::timeScale = 0.f;
    int scaledCalls = 0, unscaledCalls = 0;
    auto scaled = DOMoveX(t, 1.f, 1.f)->SetEase(Ease::Linear);
    auto unscaled = DOScale(t, 2.f, 1.f)->SetEase(Ease::Linear)->SetUpdate(true);
    Tweens::DelayedCall(0.5f, [&] { ++scaledCalls; });
    Tweens::DelayedCall(
        0.5f, [&] { ++unscaledCalls; }, true);
    Seconds(1.f);
    EXPECT_EQ(t->position().x, 0.f);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);
    // At half speed one real second is 0.5 scaled seconds. The move covers half its path, and the
    // scaled call, whose wait did not shrink while time stood still, comes due on the last frame.
    Time::timeScale = 0.5f;
    Seconds(1.f);
    EXPECT_FLOAT_EQ(t->position().x, 0.5f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenEngineTest, ATweenDiesSilentlyWithItsOwner) {
    auto* probe = box->AddComponent<PhaseProbe>();
    int sets = 0, completions = 0, later = 0;
    float v = 0.f;
    auto own =
        Tweens::To([&] { return v; }, [&](float x) { v = x, ++sets; }, 1.f, 1.f)->SetOwner(probe)->OnComplete([&] {
            ++completions;
        });
    auto move = DOMove(t, Vector3(5, 5), 1.f)->OnComplete([&] { ++completions; });
    GameObject* other = GameObject::Create("other");
    // The parts belong to two different objects. Losing the owner of the joined scale is enough to
    // end the whole sequence, although other lives on.
    auto seq = Tweens::NewSequence()
                   ->Append(DOMoveY(other->transform(), 3.f, 0.5f))
                   ->Join(DOScale(t, 3.f, 0.5f))
                   ->AppendCallback([&] { ++later; });
    // With the closing frame below this makes 0.375 s, short of the callback at 0.5 s, so a later
    // above 0 would mean the sequence outlived the box.
    Seconds(0.25f);
    Destroy(box);
    engine.Step(0.125f);  // the object goes at the end of this frame
    // Sampled after the closing frame because the tween may still write during it.
    int setsBefore = sets;
    Seconds(1.f);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(own->IsActive());
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(seq->IsActive());
    // Asking a dead tween to complete must neither write its end value nor call OnComplete.
    own->Kill(true);
    EXPECT_EQ(Tweens::KillAll(true), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenEngineTest, KillingByOwnerFindsTheTweensOfAnObjectsComponents) {
    GameObject* other = GameObject::Create("other");
    auto move = DOMove(t, Vector3(1, 1), 1.f);
    auto scale = DOScale(t, 2.f, 1.f);
    auto seq = Tweens::NewSequence()->AppendInterval(0.5f)->Append(DOMoveY(t, 2.f, 1.f));
    auto otherMove = DOMoveX(other->transform(), 4.f, 1.f);
    engine.Step(0.125f);
    // Two plain tweens and one sequence. The sequence is found through the move inside it, which
    // at 0.125 s is still waiting behind the interval, and it counts once.
    EXPECT_EQ(Tweens::Kill(box), 3);
    EXPECT_FALSE(move->IsActive() || scale->IsActive() || seq->IsActive());
    EXPECT_TRUE(otherMove->IsActive());
    EXPECT_EQ(Tweens::Kill(other->transform(), true), 1);
    EXPECT_EQ(other->transform()->position().x, 4.f);
}

TEST_F(TweenEngineTest, MoveShortcutsSetWorldOrLocalAxesAndKeepTheOthers) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition(Vector3(10, 0));
    t->SetParent(parent->transform(), false);
    t->SetLocalPosition(Vector3(1, 2, 3));
    DOMoveX(t, 15.f, 0.5f);
    DOLocalMoveY(t, -1.f, 0.5f);
    Seconds(0.5f);
    // The parent sits at y 0, so local y -1 is also world y -1. Two tweens drive one transform
    // here, and each must leave the other's axis alone.
    EXPECT_EQ(t->position(), Vector3(15, -1, 3));
    DOMove(t, Vector3(12, 2), 0.5f);
    Seconds(0.5f);
    // World (12, 2) less the parent's (10, 0) gives (2, 2). The two-argument Vector3 has z 0, so a
    // full move also takes z from 3 to 0.
    EXPECT_EQ(t->localPosition(), Vector3(2, 2, 0));
    DOLocalMove(t, Vector3(1, 1), 0.5f);
    DOMoveY(parent->transform(), 4.f, 0.5f);
    Seconds(0.5f);
    // Both the child and its parent move: local (1, 1) on a parent that ends at (10, 4) is world
    // (11, 5).
    EXPECT_EQ(t->position(), Vector3(11, 5));
}

TEST_F(TweenEngineTest, ARecoilChainedOnCompletionGoesOutAndBack) {
    std::vector<float> ys;
    DOLocalMoveY(t, -0.5f, 0.15f)->SetEase(Ease::OutCubic)->OnComplete([this] {
        DOLocalMoveY(t, 0.f, 0.15f)->SetEase(Ease::InCubic);
    });
    // Thirty frames are 0.5 s, enough for both 0.15 s strokes plus the frame on which the second
    // one starts.
    for (int i = 0; i < 30; ++i) {
        engine.Step(1.f / 60.f);
        ys.push_back(t->localPosition().y);
    }
    EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), -0.5f);
    EXPECT_EQ(ys.back(), 0.f);
}

TEST_F(TweenEngineTest, RotationsTurnTheShortWayOrExactlyAsFarAsAsked) {
    t->SetEulerAngles(Vector3(0, 0, 350));
    DORotate(t, Vector3(0, 0, 10), 1.f)->SetEase(Ease::Linear);
    Seconds(0.5f);
    // The short way from 350 to 10 is 20 degrees up, so halfway is 360. Folding into one turn
    // accepts 360 and 0 alike.
    EXPECT_NEAR(std::fmod(t->eulerAngles().z + 360.f, 360.f), 0.f, 1e-3f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(t->eulerAngles().z, 10.f);

    // A cog turning clockwise forever, one turn per loop.
    GameObject* cog = GameObject::Create("cog");
    auto spin = DORotate(cog->transform(), Vector3(0, 0, -360), 2.f, RotateMode::FastBeyond360)
                    ->SetLoops(-1, LoopType::Incremental);
    Seconds(5.f);
    // Two and a half loops in, the angle lies between two and three full turns. Only the range is
    // checked because no ease is set; the angle is read back unwrapped.
    EXPECT_GT(cog->transform()->eulerAngles().z, -1080.f);
    EXPECT_LT(cog->transform()->eulerAngles().z, -720.f);
    Seconds(1.f);
    EXPECT_FLOAT_EQ(cog->transform()->eulerAngles().z, -1080.f);
    EXPECT_TRUE(spin->IsActive());

    GameObject* child = GameObject::Create("child", t);
    // The parent stands at 10 degrees, so a turn that wrongly used world space would not end at
    // local 90.
    DOLocalRotate(child->transform(), Vector3(0, 0, 90), 0.5f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(child->transform()->localEulerAngles().z, 90.f);
}

TEST_F(TweenEngineTest, APunchSwingsTheScaleAndSettlesExactlyWhereItWas) {
    t->SetLocalScale(Vector3(1, 2, 1));
    DOPunchScale(t, Vector3(0.5f, 0.5f, 0), 1.f, 4, 0.5f);
    float widest = 1.f, narrowest = 1.f;
    for (int i = 0; i < 64; ++i) {
        engine.Step(1.f / 64.f);
        widest = std::max(widest, t->localScale().x);
        narrowest = std::min(narrowest, t->localScale().x);
    }
    EXPECT_GT(widest, 1.3f);
    EXPECT_LT(narrowest, 1.f);
    EXPECT_GT(narrowest, 1.f - 0.5f * 0.5f);  // half elasticity: shallower swings past the start
    EXPECT_EQ(t->localScale(), Vector3(1, 2, 1));
}

TEST_F(TweenEngineTest, AShakeIsTheSameForTheSameSeedAndEndsWhereItBegan) {
    auto shakePath = [this] {
        // Seeding right before the shake makes both runs draw the same random numbers.
        Random::InitState(7);
        t->SetPosition(Vector3(3, 4, 5));
        DOShakePosition(t, 0.5f, 0.2f);
        std::vector<Vector3> path;
        for (int i = 0; i < 32; ++i) {
            engine.Step(1.f / 64.f);
            path.push_back(t->position());
        }
        return path;
    };
    std::vector<Vector3> first = shakePath();
    EXPECT_EQ(first, shakePath());
    EXPECT_EQ(first.back(), Vector3(3, 4, 5));
    bool moved = false;
    for (const Vector3& p : first) {
        // Strength 0.2 bounds x and y separately, so the furthest point is a corner at 0.2 times
        // the square root of 2, about 0.283.
        EXPECT_LE(Vector3::Distance(p, Vector3(3, 4, 5)), 0.2f * std::sqrt(2.f) + 1e-5f);
        EXPECT_EQ(p.z, 5.f);
        // Without this a shake that never moved would pass the other checks.
        moved = moved || p != Vector3(3, 4, 5);
    }
    EXPECT_TRUE(moved);
}
}  // namespace
