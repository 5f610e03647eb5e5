/*
 * Reads pixels back from OpenGL into a bitmap and writes bitmaps to PNG files through SDL.
 */
#include "platform/render/frame_capture.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/log.h"

namespace hm {
namespace {
constexpr int kBytesPerPixel = 4;
}

Bitmap CaptureFrame(glm::ivec2 size) {
    const auto row = static_cast<std::ptrdiff_t>(size.x) * kBytesPerPixel;
    Bitmap bitmap{size, std::vector<std::uint8_t>(static_cast<size_t>(row * size.y))};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL delivers the bottom row first, so rows are swapped in pairs: of 5 rows, 0 trades with
    // 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        const auto top = bitmap.pixels.begin() + y * row;
        std::swap_ranges(top, top + row, bitmap.pixels.end() - (y + 1) * row);
    }
    // The alpha read back can hold shadow or opacity left by drawing, which would make the picture
    // see-through.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += kBytesPerPixel) bitmap.pixels[alpha] = 255;
    return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::string& path) {
    // The surface borrows the pixels without copying them, so the bitmap must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.size.x,
                                           bitmap.size.y, 32, bitmap.size.x * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Log::Warning("Cannot write {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace hm
