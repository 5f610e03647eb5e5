/*
 * Builds shader programs and textures, and sets, resets and restores OpenGL state for the
 * renderer. A program is compiled stage by stage and then linked, and a failure in either step
 * throws with the driver's log. The remaining functions act on whatever is bound in the current
 * context, so callers must bind first.
 */
#include "platform/render/gl_objects.h"

#include <bit>
#include <string>

#include "platform/render/window.h"

namespace hm::gl {
namespace {

constexpr GLsizei kLogLength = 1024;

void Attach(GLuint program, GLenum stage, Program::Source pieces) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    for (const std::string_view piece : pieces) text.append(piece).push_back('\n');
    const char* source = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[kLogLength] = {};
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes once the program lets go of
    // it.
    glDeleteShader(shader);
    if (!compiled) throw GraphicsError(std::string("The graphics driver could not compile a shader: ") + log);
}

}  // namespace

Texture MakeTexture(glm::ivec2 size, GLenum format, GLenum filter) {
    const bool mipmaps = filter != GL_NEAREST && filter != GL_LINEAR;
    // A full chain halves the longer side down to 1: for 640 by 360 the bit width of 640 gives 10
    // levels.
    const int levels = mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(glm::max(size.x, size.y)))) : 1;
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    // Magnification accepts no mipmap filter, so those fall back to linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void BindTexture(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture.id());
    // Back to unit 0, so that a later plain bind does not replace the texture on this unit.
    glActiveTexture(GL_TEXTURE0);
}

void SetAttribute(GLuint index, int count, GLenum type, bool normalized, size_t stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, normalized, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// The blend factors and the stencil function keep their values, so a pass that needs them sets its
// own.
void ResetState() {
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_BLEND, GL_STENCIL_TEST}) {
        glDisable(feature);
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlendEquation(GL_FUNC_ADD);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void FlushInBatches(int trianglesDrawn, int& flushedAt) {
    constexpr int kBatchSize = 7000;
    // After a flush at 7100 triangles, for example, the next one comes at 14100 or later.
    if (trianglesDrawn - flushedAt < kBatchSize) return;
    flushedAt = trianglesDrawn;
    glFlush();
}

Program::Program(Source vertex, Source fragment) : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, vertex);
    Attach(id_, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[kLogLength] = {};
    glGetProgramInfoLog(id_, kLogLength, nullptr, log);
    throw GraphicsError(std::string("The graphics driver could not link a shader: ") + log);
}

void DrawCover() {
    // No attributes are needed: the cover shader turns vertex numbers 0, 1 and 2 into the corners
    // (-1, -1), (3, -1) and (-1, 3), one triangle that contains the whole viewport.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

FramebufferKeeper::FramebufferKeeper() {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
}

void FramebufferKeeper::Restore() const {
    // This target sets both the draw and the read binding.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

}  // namespace hm::gl
