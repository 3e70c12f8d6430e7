/*
 * Saves a template's flag before changing it and writes it back on a scene change.
 */
#include "game/arena/bullet_template_flags.hpp"

#include <algorithm>

void BulletTemplateFlags::SetBounce(GameObject* bulletTemplate) {
    Bullet* bullet = bulletTemplate ? bulletTemplate->GetComponent<Bullet>() : nullptr;
    if (!bullet) return;
    auto& saved = Engine::Current().System<BulletTemplateFlags>().original;
    bool known = std::any_of(saved.begin(), saved.end(), [bullet](const auto& entry) { return entry.first == bullet; });
    // Only the first change is saved: a second call would otherwise record true as the original.
    if (!known) saved.emplace_back(bullet, bullet->IsBounce());
    bullet->SetIsBounce(true);
}

void BulletTemplateFlags::OnSceneChanged() {
    // Templates destroyed in the meantime are skipped.
    for (auto& [bullet, flag] : original)
        if (bullet) bullet->SetIsBounce(flag);
    original.clear();
}
