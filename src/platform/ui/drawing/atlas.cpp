#include "platform/ui/drawing/atlas.h"

#include <algorithm>
#include <optional>

namespace hm::ui {
namespace {

/// Each picture has a clear pixel all round, so that filtering never reaches its neighbours.
constexpr int kMargin = 1;
constexpr int kPageSize = 1024;
static_assert(Atlas::kPageBytes == std::size_t{kPageSize} * kPageSize * 4);
/// Pictures wider or taller than this, margins included, get a texture of their own. A shelf is as tall as its
/// tallest picture, and few pictures share a tall one, so larger ones would leave most of a page empty.
constexpr int kSharedLargest = kPageSize / 4;

}  // namespace

namespace {

/// The lowest place in the skyline for a picture of that size, as the index of the span at its left edge and the
/// height at which it sits; nothing if the page has no room.
std::optional<std::pair<std::size_t, int>> LowestPlace(const auto& skyline, glm::ivec2 size) {
    std::optional<std::pair<std::size_t, int>> best;
    for (std::size_t first = 0; first < skyline.size() && skyline[first].x + size.x <= kPageSize; ++first) {
        int bottom = 0;
        for (std::size_t span = first; span < skyline.size() && skyline[span].x < skyline[first].x + size.x; ++span) {
            bottom = std::max(bottom, skyline[span].top);
        }
        if (bottom + size.y <= kPageSize && (!best || bottom < best->second)) best = {first, bottom};
    }
    return best;
}

}  // namespace

std::pair<Atlas::Page*, glm::ivec2> Atlas::Place(glm::ivec2 size) {
    Page* page = nullptr;
    std::optional<std::pair<std::size_t, int>> place;
    for (Page& candidate : pages_) {
        if ((place = LowestPlace(candidate.skyline, size))) {
            page = &candidate;
            break;
        }
    }
    if (!page) {
        page = &pages_.emplace_back(Page{AddTexture(glm::ivec2(kPageSize)), {{0, kPageSize, 0}}});
        place = {0, 0};
    }
    const glm::ivec2 corner(page->skyline[place->first].x, place->second);
    // The picture's top replaces the skyline under it; what is beside it stays.
    const int end = corner.x + size.x;
    std::vector<Span> skyline;
    for (const Span& span : page->skyline) {
        const int spanEnd = span.x + span.width;
        if (span.x < corner.x) skyline.push_back({span.x, std::min(spanEnd, corner.x) - span.x, span.top});
        if (span.x == corner.x) skyline.push_back({corner.x, size.x, corner.y + size.y});
        if (spanEnd > end) skyline.push_back({std::max(span.x, end), spanEnd - std::max(span.x, end), span.top});
    }
    page->skyline.clear();
    for (const Span& span : skyline) {
        if (!page->skyline.empty() && page->skyline.back().top == span.top) {
            page->skyline.back().width += span.width;
        } else {
            page->skyline.push_back(span);
        }
    }
    return {page, corner};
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
        const auto [page, place] = Place(size);
        texture = page->texture;
        corner = place;
        textureSize = glm::ivec2(kPageSize);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());

    const Vec2 first(corner + kMargin);
    const Vec2 extent(bitmap.size);
    return {texture, {first / Vec2(textureSize), (first + extent) / Vec2(textureSize)}, extent};
}

void Atlas::Clear() {
    textures_.clear();
    pages_.clear();
    bytes_ = 0;
}

}  // namespace hm::ui
