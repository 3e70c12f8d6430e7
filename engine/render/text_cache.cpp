/*
 * Opens fonts on demand and turns strings into textures for one SDL renderer, keeping both for
 * reuse. On a miss, Line gets the font, rasterises the text, uploads it and stores the entry.
 * `entries` and `ages` hold the same keys, so an insertion or eviction must change both. The cache
 * must be destroyed before its SDL renderer, since the destructor still frees textures.
 */
#include "engine/render/text_cache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/debug.hpp"

TextCache::TextCache(SDL_Renderer* r) : renderer(r) { TTF_Init(); }

TextCache::~TextCache() {
    for (auto& [key, slot] : entries)
        if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
    // Fonts must be closed before TTF_Quit shuts the library down.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    const char* file = bold ? TB_FONT_BOLD_FILE : TB_FONT_FILE;
    TTF_Font* font = TTF_OpenFont(file, pixelSize);
    if (!font && !reportedMissingFont) {
        reportedMissingFont = true;
        Debug::LogError(std::string("Cannot open font ") + file + ": " + TTF_GetError());
    }
    // A failed open is stored as nullptr too, so the same size and weight isn't tried again.
    fonts[key] = font;
    return font;
}

const TextCache::Entry& TextCache::Line(const std::string& text, int pixelSize, bool bold) {
    static const Entry none;
    if (text.empty()) return none;
    // "Hi" at size 20 in bold gives "20b", a newline and "Hi", so different requests can't share a
    // key.
    std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + '\n' + text;
    auto it = entries.find(key);
    if (it != entries.end()) {
        // Splicing moves the node without invalidating its iterator, so the stored age stays
        // right.
        ages.splice(ages.begin(), ages, it->second.age);
        return it->second.entry;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return none;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return none;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer, surface);
    e.width = surface->w;
    e.height = surface->h;
    SDL_FreeSurface(surface);
    if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    // Evicting before inserting keeps the map within Capacity and the new entry out of reach. A
    // reference returned earlier dies if its entry is the one evicted, so use it before the next
    // Line call.
    if (entries.size() >= Capacity) {
        auto old = entries.find(ages.back());
        if (old->second.entry.texture) SDL_DestroyTexture(old->second.entry.texture);
        entries.erase(old);
        ages.pop_back();
    }
    ages.push_front(key);
    auto& slot = entries[key];
    slot.entry = e;
    slot.age = ages.begin();
    return slot.entry;
}

int TextCache::LineWidth(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextCache::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    // Without a font the pixel size stands in, so layout still gets a height.
    return font ? TTF_FontLineSkip(font) : pixelSize;
}
