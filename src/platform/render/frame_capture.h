#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace hm {

/// A picture in memory: four bytes (red, green, blue, alpha) a pixel, the top row first.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> pixels;
};

/// Reads the current framebuffer, as an opaque picture. Call it before Window::Present.
Bitmap CaptureFrame(glm::ivec2 size);

/// Writes a PNG file. Returns false, having logged why, if that fails.
bool SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace hm
