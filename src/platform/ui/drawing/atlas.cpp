#include "platform/ui/drawing/atlas.h"

#include <algorithm>

namespace hm::ui {
namespace {

/// Each picture has a clear pixel all round, so that filtering never reaches its neighbours.
constexpr int kMargin = 1;
constexpr int kPageSize = 1024;
static_assert(Atlas::kPageBytes == std::size_t{kPageSize} * kPageSize * 4);
/// Pictures wider or taller than this, margins included, get a texture of their own. A shelf is as tall as its
/// tallest picture, and few pictures share a tall one, so larger ones would leave most of a page empty.
constexpr int kSharedLargest = kPageSize / 4;
constexpr int kShelfStep = 8;

}  // namespace

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        const bool snug = shelf.height >= height && shelf.height <= height + height / 3;
        if (snug && shelf.used + size.x <= kPageSize) return shelf;
    }
    if (shelves_.empty() || nextTop_ + height > kPageSize) {
        shelves_.push_back({AddTexture(glm::ivec2(kPageSize)), 0, height});
    } else {
        shelves_.push_back({shelves_.back().texture, nextTop_, height});
    }
    nextTop_ = shelves_.back().top + height;
    return shelves_.back();
}

unsigned Atlas::AddTexture(glm::ivec2 size) {
    textures_.push_back(gl::MakeTexture(size, GL_RGBA8, GL_LINEAR));
    bytes_ += static_cast<std::size_t>(size.x) * size.y * 4;
    return textures_.back().id();
}

Region Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.pixels.empty() || bitmap.size.x > kLargest || bitmap.size.y > kLargest) return {};
    const glm::ivec2 size = bitmap.size + 2 * kMargin;
    std::vector<std::uint8_t> padded(static_cast<size_t>(size.x) * size.y * 4);
    for (int row = 0; row < bitmap.size.y; ++row) {
        std::copy_n(&bitmap.pixels[row * bitmap.size.x * 4], bitmap.size.x * 4,
                    &padded[((row + kMargin) * size.x + kMargin) * 4]);
    }

    unsigned texture = 0;
    glm::ivec2 corner(0);
    glm::ivec2 textureSize = size;
    if (size.x > kSharedLargest || size.y > kSharedLargest) {
        texture = AddTexture(size);
    } else {
        Shelf& shelf = ShelfFor(size);
        texture = shelf.texture;
        corner = {shelf.used, shelf.top};
        textureSize = glm::ivec2(kPageSize);
        shelf.used += size.x;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());

    const Vec2 first(corner + kMargin);
    const Vec2 extent(bitmap.size);
    return {texture, {first / Vec2(textureSize), (first + extent) / Vec2(textureSize)}, extent};
}

void Atlas::Clear() {
    textures_.clear();
    shelves_.clear();
    bytes_ = 0;
}

}  // namespace hm::ui
