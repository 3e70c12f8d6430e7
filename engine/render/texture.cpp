/*
 * Holds RGBA pixels, given up front or painted by the first rgba() call, beside a list that pairs
 * renderer ids with uploads. KeepUpload leaves at most one pair per id.
 */
#include "engine/render/texture.hpp"

#include <algorithm>

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : w(std::max(width, 0)), h(std::max(height, 0)), bytes(std::move(rgba)) {
    // Pads with zeros or cuts, so a 2 × 3 texture has exactly 24 bytes.
    bytes.resize(static_cast<size_t>(w) * h * 4);
}

Texture::Texture(int width, int height, Painter paint)
    : w(std::max(width, 0)), h(std::max(height, 0)), painter(std::move(paint)) {}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromImage(const PixelImage& image) {
    return std::make_shared<Texture>(image.width(), image.height(), image.ToRgba8());
}

const std::vector<std::uint8_t>& Texture::rgba() const {
    if (painter) {
        // Clearing the member first makes isPainted() true and stops a second run; a moved-from
        // std::function isn't guaranteed to be empty.
        Painter paint = std::move(painter);
        painter = nullptr;
        bytes = paint();
        bytes.resize(static_cast<size_t>(w) * h * 4);
    }
    return bytes;
}

TextureUpload* Texture::UploadFor(std::uint64_t rendererId) const {
    for (const auto& [id, upload] : uploads)
        if (id == rendererId) return upload.get();
    return nullptr;
}

// Tests the id, not the pointer, so a kept nullptr counts as an attempt.
bool Texture::HasUploadFor(std::uint64_t rendererId) const {
    return std::any_of(uploads.begin(), uploads.end(), [rendererId](const auto& u) { return u.first == rendererId; });
}

void Texture::KeepUpload(std::uint64_t rendererId, std::unique_ptr<TextureUpload> upload) {
    for (auto& [id, kept] : uploads)
        if (id == rendererId) {
            // Assigning frees the previous upload.
            kept = std::move(upload);
            return;
        }
    uploads.emplace_back(rendererId, std::move(upload));
}
