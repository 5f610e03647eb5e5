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

/// Packs small pictures on shelves in a few shared textures, so that many can be drawn with one call. A picture too
/// large to share a page well gets a texture of its own, sized to it.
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
    struct Shelf {
        unsigned texture;
        int top;
        int height;
        int used = 0;
    };

    Shelf& ShelfFor(glm::ivec2 size);
    unsigned AddTexture(glm::ivec2 size);

    std::vector<gl::Texture> textures_;
    std::vector<Shelf> shelves_;
    std::size_t bytes_ = 0;
    /// Where the next shelf goes on the last page.
    int nextTop_ = 0;
};

}  // namespace hm::ui
