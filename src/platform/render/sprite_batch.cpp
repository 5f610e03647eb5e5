/*
 * Turns each sprite into two world-space triangles held in memory, then uploads and draws them all
 * with a single call. Add may run many times before Draw, which marks the touched screen tiles,
 * sends the corners to the buffer and clears them for the next round. Both rely on six corners a
 * sprite in a fixed order.
 */
#include "platform/render/sprite_batch.h"

#include <array>

#include "platform/render/painted_textures.h"

namespace hm {
namespace {

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aPlace;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
flat out vec4 vColor;
flat out float vCover;
void main() {
    vUv = aPlace.xy;
    vColor = aColor;
    vCover = aPlace.z;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

// Red paints the sprite's colour as it is and green up to twice as bright, cut off at 1. Colour
// and alpha are both scaled by the opacity, but only alpha by the cover: with a cover of 0 alpha
// is 0, so premultiplied blending keeps all of the background and adds the light.
constexpr std::string_view kFragment = R"(
uniform sampler2D uSprites;
in vec2 vUv;
flat in vec4 vColor;
flat in float vCover;
out vec4 oColor;
void main() {
    vec4 paint = texture(uSprites, vUv);
    oColor = vec4(min(vColor.rgb * (paint.r + 2.0 * paint.g), 1.0), vCover) * (vColor.a * paint.a);
})";

}  // namespace

SpriteBatch::SpriteBatch() : program_({kVertex}, {kFragment}), sprites_(PaintParticleSprites()) {
    // The vertex array remembers the buffer for each attribute, so this is needed only once.
    glBindVertexArray(layout_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    gl::SetAttribute(0, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, position));
    gl::SetAttribute(1, 3, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, place));
    gl::SetAttribute(2, 4, GL_FLOAT, false, sizeof(Corner), offsetof(Corner, color));
    glBindVertexArray(0);
}

void SpriteBatch::Add(ParticleSprite sprite, Vec3 centre, Vec3 across, Vec3 along, Color color, float cover) {
    // Corners 0, 1, 2 and 5 run once around the rectangle, and Draw picks them as the outline. A
    // new order here needs new picks there.
    constexpr Vec2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
    for (const Vec2 corner : kCorners) {
        const Vec2 uv = corner / 2.f + 0.5f;
        // The pictures lie side by side in one texture: if there were four, sprite 2 would span
        // 0.5 to 0.75 across.
        corners_.push_back({centre + across * corner.x + along * corner.y,
                            {(static_cast<float>(sprite) + uv.x) / kParticleSpriteCount, uv.y, cover},
                            color});
    }
}

int SpriteBatch::Draw(const Mat4& viewProjection, ScreenTiles& drawnOn) {
    const auto count = static_cast<GLsizei>(corners_.size());
    if (count == 0) return 0;
    constexpr size_t kCornersASprite = 6;
    for (size_t first = 0; first < corners_.size(); first += kCornersASprite) {
        const std::array<Vec3, 4> outline{corners_[first].position, corners_[first + 1].position,
                                          corners_[first + 2].position, corners_[first + 5].position};
        drawnOn.Mark(outline, viewProjection);
    }
    program_.Use();
    program_.Set("uViewProjection", viewProjection);
    gl::BindTexture(0, sprites_);
    glBindVertexArray(layout_.id());
    // The array buffer binding is not part of the vertex array, and glBufferData writes to
    // whatever is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glBufferData(GL_ARRAY_BUFFER, count * static_cast<GLsizeiptr>(sizeof(Corner)), corners_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, count);
    corners_.clear();
    return count / 3;
}

}  // namespace hm
