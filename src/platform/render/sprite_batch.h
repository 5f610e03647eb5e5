#pragma once

#include <vector>

#include "platform/particles/effect.h"
#include "platform/render/gl_objects.h"
#include "platform/render/screen_tiles.h"

namespace hm {

/// Gathers flat pictures that stand in the world and draws them in one go, in the order given.
class SpriteBatch {
public:
    SpriteBatch();

    /// `across` and `along` reach from the centre to the sprite's right and top edges. With a `cover` of 1 the sprite
    /// hides what lies behind it as far as it is opaque; with less, it adds its light to it.
    void Add(ParticleSprite sprite, Vec3 centre, Vec3 across, Vec3 along, Color color, float cover = 1);
    /// Draws with premultiplied alpha, under the caller's depth and blend state, marks where in `drawnOn`, and
    /// empties the batch. Returns the number of triangles.
    int Draw(const Mat4& viewProjection, ScreenTiles& drawnOn);

private:
    struct Corner {
        Vec3 position;
        /// The place in the texture, then the cover.
        Vec3 place;
        Color color;
    };

    gl::Program program_;
    gl::Texture sprites_;
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    std::vector<Corner> corners_;
};

}  // namespace hm
