/*
 * Answers the size and text questions that drawing code asks, from stored numbers and simple
 * arithmetic, and turns down requests to save a picture.
 */
#include "engine/render/null_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.hpp"

NullRenderer::NullRenderer(int width, int height)
    : outputWidth(std::max(width, 1)), outputHeight(std::max(height, 1)) {}

int NullRenderer::width() const { return logicalWidth > 0 ? logicalWidth : outputWidth; }

int NullRenderer::height() const { return logicalHeight > 0 ? logicalHeight : outputHeight; }

// Negative values become 0, and a 0 makes width() or height() fall back to the output size.
void NullRenderer::SetLogicalSize(int w, int h) {
    logicalWidth = std::max(w, 0);
    logicalHeight = std::max(h, 0);
}

bool NullRenderer::SavePng(const std::string& path) {
    Debug::LogError("Cannot save screenshot " + path + ": the null renderer keeps no picture");
    return false;
}

int NullRenderer::TextLineWidth(const std::string& line, int pixelSize, bool bold) {
    // Ten bytes at size 20 measure 110 across, or 120 in bold.
    float perByte = pixelSize * (bold ? 0.6f : 0.55f);
    return static_cast<int>(std::lround(perByte * static_cast<float>(line.size())));
}

int NullRenderer::TextLineHeight(int pixelSize, bool) { return static_cast<int>(std::lround(pixelSize * 1.2f)); }
