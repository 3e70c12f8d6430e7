/*
 * Times the bubble with one coroutine begun in OnEnable while Update keeps it on its target. The
 * clip-end callback set up in Awake destroys it.
 */
#include "game/arena/shield_vfx.hpp"

namespace {
const char* const BreakClip = "ShieldBreak";
// The pickup sets Duration within this wait.
constexpr float SettleTime = 0.2f;
}  // namespace

void ShieldVFX::SelfDestroy() { Destroy(gameObject()); }

void ShieldVFX::Awake() {
    anim = GetComponent<Animator>();
    if (anim)
        anim->SubscribeClipEnd([this](const std::string& clip) {
            if (clip == BreakClip) SelfDestroy();
        });
}

void ShieldVFX::OnEnable() {
    if (anim) anim->SetTrigger("Create");
    StartCoroutine(StartDestroy());
}

void ShieldVFX::Update() {
    if (target) transform()->SetPosition(target->transform()->position());
}

Coroutine ShieldVFX::StartDestroy() {
    co_await WaitForSeconds(SettleTime);
    float breakLength = anim ? anim->ClipLength(BreakClip) : 0.f;
    // With Duration 5 and a break clip of 0.5 s this waits 4.3 s after the first 0.2, so the break
    // runs from 4.5 to 5.
    co_await WaitForSeconds(Duration - breakLength - SettleTime);
    if (anim) anim->SetTrigger("Break");
    else SelfDestroy();
}
