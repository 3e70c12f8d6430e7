#include "engine/render/texture.hpp"

#include <SDL.h>

#include <string>

#include "engine/core/debug.hpp"
#include "engine/render/renderer.hpp"

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : w(width), h(height), bytes(std::move(rgba)) {
    bytes.resize(static_cast<size_t>(w) * h * 4);
}

Texture::~Texture() {
    for (auto& [id, tex] : uploads)
        if (Renderer::IsAlive(id)) SDL_DestroyTexture(tex);
}

std::shared_ptr<Texture> Texture::FromImage(const PixelImage& image) {
    return std::make_shared<Texture>(image.width(), image.height(), image.ToRgba8());
}

SDL_Texture* Texture::HandleFor(Renderer& renderer) {
    auto it = uploads.find(renderer.id());
    if (it != uploads.end()) return it->second;
    SDL_Texture* tex = nullptr;
    if (w > 0 && h > 0) {
        tex = SDL_CreateTexture(renderer.handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (tex) {
            SDL_UpdateTexture(tex, nullptr, bytes.data(), w * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        } else {
            Debug::LogError(std::string("Texture upload failed: ") + SDL_GetError());
        }
    }
    uploads[renderer.id()] = tex;
    return tex;
}
