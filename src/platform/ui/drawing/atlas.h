#pragma once

#include <vector>

#include "platform/render/frame_capture.h"
#include "platform/render/gl_objects.h"
#include "platform/ui/geometry.h"

namespace hm::ui {

/// A picture within a texture. Texture 0 means that there is nothing to draw.
struct Region {
    unsigned texture = 0;
    Rect uv{{0, 0}, {1, 1}};
    /// In pixels.
    Vec2 size{};
};

/// Packs small pictures into a few shared textures, so that many can be drawn with one call. A picture too large to
/// share a page well gets a texture of its own, sized to it.
///
/// Each page keeps its skyline, the top of what it holds across its width, and a picture goes where it ends lowest.
/// Pictures of every height come and go with the panels, and rows of a fixed height left most of each page empty.
class Atlas {
public:
    /// The largest picture that it takes.
    static constexpr int kLargest = 2046;
    /// Of one shared page.
    static constexpr std::size_t kPageBytes = std::size_t{1024} * 1024 * 4;

    /// The bitmap's alpha must be premultiplied.
    Region Add(const Bitmap& bitmap);
    /// What its textures hold, shared pages and pictures of their own alike.
    std::size_t bytes() const { return bytes_; }
    /// Forgets every picture.
    void Clear();

private:
    /// A stretch of a page's skyline: from `x`, `width` pixels wide, it is filled up to `top`.
    struct Span {
        int x;
        int width;
        int top;
    };
    struct Page {
        unsigned texture;
        /// From left to right, across the whole page.
        std::vector<Span> skyline;
    };

    /// Where on some page a picture of that size goes; a new page if none has room.
    std::pair<Page*, glm::ivec2> Place(glm::ivec2 size);
    unsigned AddTexture(glm::ivec2 size);

    std::vector<gl::Texture> textures_;
    std::vector<Page> pages_;
    std::size_t bytes_ = 0;
};

}  // namespace hm::ui
