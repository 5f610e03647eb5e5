#include "platform/ui/drawing/atlas.h"

#include <algorithm>

namespace hm::ui {
namespace {

/// Each picture has a clear pixel all round, so that filtering never reaches its neighbours.
constexpr int kMargin = 1;
constexpr int kPageSize = Atlas::kLargest + 2 * kMargin;
constexpr int kShelfStep = 8;

}  // namespace

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        const bool snug = shelf.height >= height && shelf.height <= height + height / 3;
        if (snug && shelf.used + size.x <= kPageSize) return shelf;
    }
    if (pages_.empty() || nextTop_ + height > kPageSize) {
        pages_.push_back(gl::MakeTexture(glm::ivec2(kPageSize), GL_RGBA8, GL_LINEAR));
        nextTop_ = 0;
    }
    shelves_.push_back({pages_.back().id(), nextTop_, height});
    nextTop_ += height;
    return shelves_.back();
}

Region Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty() || bitmap.size.x > kLargest || bitmap.size.y > kLargest) return {};
    const glm::ivec2 size = bitmap.size + 2 * kMargin;
    std::vector<std::uint8_t> padded(static_cast<size_t>(size.x) * size.y * 4);
    for (int row = 0; row < bitmap.size.y; ++row) {
        std::copy_n(&bitmap.pixels[row * bitmap.size.x * 4], bitmap.size.x * 4,
                    &padded[((row + kMargin) * size.x + kMargin) * 4]);
    }

    Shelf& shelf = ShelfFor(size);
    const glm::ivec2 corner(shelf.used, shelf.top);
    shelf.used += size.x;
    glBindTexture(GL_TEXTURE_2D, shelf.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());

    const Vec2 first(corner + kMargin);
    const Vec2 extent(bitmap.size);
    return {shelf.texture, {first / float{kPageSize}, (first + extent) / float{kPageSize}}, extent};
}

void Atlas::Clear() {
    pages_.clear();
    shelves_.clear();
}

}  // namespace hm::ui
