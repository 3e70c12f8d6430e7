/*
 * Keeps one table of slots by name for the whole program. Register stores a recipe and Add a
 * finished sprite; Get turns a recipe into a sprite on the first request and returns that same
 * pointer until the slot is replaced or cleared.
 */
#include "engine/render/sprite_library.hpp"

#include <map>
#include <set>

#include "engine/core/debug.hpp"

namespace {
struct Slot {
    SpriteLibrary::Recipe recipe;
    SpritePtr sprite;
};
struct LibraryState {
    std::map<std::string, Slot> slots;
    std::set<std::string> reported;
};
LibraryState& State() {
    static LibraryState s;
    return s;
}
}  // namespace

void SpriteLibrary::Register(const std::string& name, Recipe recipe) {
    auto& slot = State().slots[name];
    slot.recipe = std::move(recipe);
    // Only the library's pointer is dropped; holders of the old sprite keep it.
    slot.sprite.reset();
}

void SpriteLibrary::Add(const std::string& name, SpritePtr sprite) {
    auto& slot = State().slots[name];
    slot.recipe = {};
    slot.sprite = std::move(sprite);
}

SpritePtr SpriteLibrary::Get(const std::string& name) {
    auto& s = State();
    auto it = s.slots.find(name);
    if (it == s.slots.end()) {
        if (s.reported.insert(name).second) Debug::LogWarning("Sprite not found: " + name);
        return nullptr;
    }
    Slot& slot = it->second;
    // A slot with neither sprite nor paint function, as after Add with nullptr, returns nullptr
    // without a warning.
    if (!slot.sprite && slot.recipe.paint) {
        const Recipe& r = slot.recipe;
        std::shared_ptr<Texture> texture;
        // The texture gets its own copy of the paint function, so it can still paint after the
        // recipe is replaced.
        if (r.width > 0 && r.height > 0)
            texture = std::make_shared<Texture>(r.width, r.height, [paint = r.paint] { return paint().ToRgba8(); });
        else texture = Texture::FromImage(r.paint());
        slot.sprite = Sprite::Create(name, std::move(texture), r.pivot, r.pixelsPerUnit, r.border);
    }
    return slot.sprite;
}

bool SpriteLibrary::Has(const std::string& name) { return State().slots.count(name) > 0; }

std::vector<std::string> SpriteLibrary::Names() {
    std::vector<std::string> names;
    for (auto& [name, slot] : State().slots) names.push_back(name);
    return names;
}

void SpriteLibrary::Clear() {
    State().slots.clear();
    State().reported.clear();
}
