#pragma once
// Fonts by size and weight, and rendered strings kept as textures of one Renderer, so a label drawn
// every frame is rasterised once. Strings are rendered in white and tinted when drawn. The least
// recently used strings are dropped beyond a fixed number.
#include <list>
#include <map>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The regular or bold DejaVu face at `pixelSize`; nullptr (logged once) if the font cannot be opened.
    TTF_Font* Font(int pixelSize, bool bold);
    // One line of text as a texture; an empty string or a missing font gives an empty entry.
    const Entry& Line(const std::string& text, int pixelSize, bool bold);
    // Width in pixels of one line without rendering it.
    int LineWidth(const std::string& text, int pixelSize, bool bold);
    int LineHeight(int pixelSize, bool bold);
    size_t size() const { return entries.size(); }

    static constexpr size_t Capacity = 512;

private:
    struct Slot {
        Entry entry;
        std::list<std::string>::iterator age;
    };
    SDL_Renderer* renderer;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::unordered_map<std::string, Slot> entries;
    std::list<std::string> ages;  // front = most recently used
    bool reportedMissingFont = false;
};
