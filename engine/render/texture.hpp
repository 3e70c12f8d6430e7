#pragma once
// A picture ready for drawing. It keeps its pixels in memory and uploads them to each Renderer that
// draws it, on first use, so the same Texture works with the window and the off-screen back end and
// survives a change of renderer.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/pixel_image.hpp"

struct SDL_Texture;
class Renderer;

class Texture {
public:
    // `rgba` holds width × height × 4 bytes (R, G, B, A), row 0 at the top.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromImage(const PixelImage& image);

    int width() const { return w; }
    int height() const { return h; }
    const std::vector<std::uint8_t>& rgba() const { return bytes; }
    // The GPU-side copy for `renderer`, made on first call; nullptr if the upload fails.
    SDL_Texture* HandleFor(Renderer& renderer);

private:
    int w, h;
    std::vector<std::uint8_t> bytes;
    std::map<std::uint64_t, SDL_Texture*> uploads;  // by Renderer::id()
};
