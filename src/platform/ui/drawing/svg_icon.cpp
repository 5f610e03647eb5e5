/*
 * Reads the view box and slice borders from an SVG's text by a plain search, and leaves the
 * drawing to SDL_image. The source is kept as text, so each call to Rasterise renders it anew at
 * the height asked for.
 */
#include "platform/ui/drawing/svg_icon.h"

#include <SDL_image.h>

#include <charconv>
#include <memory>

namespace hm::ui {
namespace {

/// The numbers in the first attribute of that name.
std::vector<float> NumbersOf(const std::string& source, const std::string& attribute) {
    std::vector<float> numbers;
    const size_t found = source.find(attribute + "=\"");
    if (found == std::string::npos) return numbers;
    const char* next = source.c_str() + found + attribute.size() + 2;
    // Stops at the first thing that is not a number, normally the closing quote. Spaces and commas
    // are skipped by hand because from_chars does not skip them.
    for (float number = 0;; numbers.push_back(number)) {
        while (*next == ' ' || *next == ',') ++next;
        const auto [end, error] = std::from_chars(next, source.data() + source.size(), number);
        if (error != std::errc()) return numbers;
        next = end;
    }
}

}  // namespace

SvgIcon::SvgIcon(std::string source) : source_(std::move(source)) {
    // A view box of "0 0 64 48" gives a size of 64 by 48; any other count of numbers leaves the
    // size zero.
    if (const auto box = NumbersOf(source_, "viewBox"); box.size() == 4) size_ = {box[2], box[3]};
    if (const auto borders = NumbersOf(source_, "data-slice"); borders.size() == 2) slice_ = {borders[0], borders[1]};
}

Bitmap SvgIcon::Rasterise(int height) const {
    using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The stream reads source_ in place without copying it. A width of 0 below lets the loader
    // keep the proportions.
    const Stream stream(SDL_RWFromConstMem(source_.data(), static_cast<int>(source_.size())), SDL_RWclose);
    const Surface surface(stream ? IMG_LoadSizedSVG_RW(stream.get(), 0, height) : nullptr, SDL_FreeSurface);
    if (!surface) return {};

    // The loader rounds its size up, which can leave an empty last row or column.
    const glm::ivec2 wanted(glm::round(size_ * (static_cast<float>(height) / size_.y)));
    // The upper bound keeps the loops below inside the surface.
    Bitmap bitmap{glm::clamp(wanted, glm::ivec2(1), {surface->w, surface->h})};
    bitmap.pixels.reserve(static_cast<size_t>(bitmap.size.x) * bitmap.size.y * 4);
    for (int row = 0; row < bitmap.size.y; ++row) {
        const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        for (int column = 0; column < bitmap.size.x; ++column, pixel += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest value: 3 at alpha 128 is 1.506 and gives 511 /
                // 255 = 2.
                bitmap.pixels.push_back(static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255));
            }
            bitmap.pixels.push_back(pixel[3]);
        }
    }
    return bitmap;
}

}  // namespace hm::ui
