#pragma once
// A picture ready for drawing. It keeps its pixels in memory, painted when first asked for if it was
// made from a painter (a back end that shows no picture never asks), and each back end that draws it
// keeps its own upload here, made on first use, so the same Texture works with every back end and
// survives a change of renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/pixel_image.hpp"

// A back end's copy of a texture (on the GPU, say); destroying it frees that copy.
class TextureUpload {
public:
    virtual ~TextureUpload() = default;
};

class Texture {
public:
    using Painter = std::function<std::vector<std::uint8_t>()>;

    // `rgba` holds width × height × 4 bytes (R, G, B, A), row 0 at the top.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    // Pixels that `paint` makes (as `rgba` above) the first time they are needed.
    Texture(int width, int height, Painter paint);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromImage(const PixelImage& image);

    int width() const { return w; }
    int height() const { return h; }
    const std::vector<std::uint8_t>& rgba() const;
    bool isPainted() const { return !painter; }

    // The upload that the renderer with id `rendererId` keeps here; nullptr before its first.
    TextureUpload* UploadFor(std::uint64_t rendererId) const;
    // Keeps `upload` (which may be nullptr after a failed upload, so it is not tried again).
    void KeepUpload(std::uint64_t rendererId, std::unique_ptr<TextureUpload> upload);
    // Whether the renderer has tried to upload this texture.
    bool HasUploadFor(std::uint64_t rendererId) const;

private:
    int w, h;
    mutable std::vector<std::uint8_t> bytes;
    mutable Painter painter;
    std::vector<std::pair<std::uint64_t, std::unique_ptr<TextureUpload>>> uploads;
};
