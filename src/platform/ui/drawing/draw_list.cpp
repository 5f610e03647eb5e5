/*
 * Gathers a frame's textured triangles and draws them together with one shader. AddFan opens a new
 * batch only when the texture or clip differs from the last batch, so shapes are drawn in the
 * order they were added and later ones cover earlier ones. Submit uploads the vertices, makes one
 * draw call per batch and empties the list.
 */
#include "platform/ui/drawing/draw_list.h"

#include <cstddef>

namespace hm::ui {
namespace {

// Pixels have y down and clip space has y up, hence the negation: on an 800 by 600 screen, (200,
// 150) becomes (-0.5, 0.5).
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 aPixelAndUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aEffects;
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vEffects;
flat out vec4 vColor;
void main() {
    vUv = aPixelAndUv.zw;
    vColor = aColor;
    vEffects = aEffects;
    gl_Position = vec4((aPixelAndUv.xy / uScreen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

// White is vec3(color.a) in premultiplied colour, which keeps the shine within the shape. At
// kNoShine the weight is 1 - 2, clamped to 0.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uPicture;
in vec2 vUv;
in vec2 vEffects;
flat in vec4 vColor;
out vec4 fragment;
void main() {
    vec4 color = texture(uPicture, vUv) * vColor;
    color.rgb = mix(color.rgb, dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.95, 0.91, 0.86), vEffects.x);
    color.rgb = mix(color.rgb, vec3(color.a), 0.75 * max(1.0 - abs(vEffects.y), 0.0));
    fragment = color;
})";

}  // namespace

// Attributes 0 and 2 each span two fields, pixel with uv and grey with shine, so these pairs must
// stay adjacent.
DrawList::DrawList() : program_({kVertexShader}, {kFragmentShader}) {
    glBindVertexArray(layout_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    gl::SetAttribute(0, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, pixel));
    gl::SetAttribute(1, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(2, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, grey));
    glBindVertexArray(0);
}

void DrawList::AddFan(unsigned texture, const Rect& clip, std::span<const Vertex> corners) {
    if (texture == 0 || clip.empty()) return;
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip) {
        batches_.push_back({texture, clip, static_cast<GLint>(vertices_.size())});
    }
    // Four corners give triangles 0 1 2 and 0 2 3, six vertices.
    for (size_t corner = 2; corner < corners.size(); ++corner) {
        vertices_.insert(vertices_.end(), {corners[0], corners[corner - 1], corners[corner]});
        batches_.back().count += 3;
    }
}

void DrawList::Submit(Vec2 screenSize) {
    gl::ResetState();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    program_.Use();
    program_.Set("uScreen", screenSize);
    glBindVertexArray(layout_.id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
        // Scissor rows count from the bottom: with a height of 600, a clip from y 100 to 300
        // starts at 300.
        const glm::ivec2 min(glm::round(batch.clip.min));
        const glm::ivec2 max(glm::round(batch.clip.max));
        glScissor(min.x, static_cast<int>(screenSize.y) - max.y, max.x - min.x, max.y - min.y);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    gl::ResetState();
    vertices_.clear();
    batches_.clear();
}

}  // namespace hm::ui
