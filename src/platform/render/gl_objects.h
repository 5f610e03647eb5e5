#pragma once

#include <GLES3/gl3.h>

#include <glm/glm.hpp>
#include <initializer_list>
#include <string_view>
#include <utility>

/// Owners for OpenGL's objects. Only the renderer's own source files include this.
namespace hm::gl {

/// Owns one GL name.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &id_); }
    ~Name() { Delete(1, &id_); }
    Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// A texture with clamped edges, left bound. With a mipmap filter it has room for its mipmaps.
Texture MakeTexture(glm::ivec2 size, GLenum format, GLenum filter);
void BindTexture(int unit, const Texture& texture);

/// Describes one attribute of the bound vertex buffer. Integer types are read as fractions if `normalized`.
void SetAttribute(GLuint index, int count, GLenum type, bool normalized, size_t stride, size_t offset);

/// Turns off depth test, culling, scissor and blending, and allows writing everything.
void ResetState();

/// Hands the driver what has been drawn so far if enough has gathered since `flushedAt`. A software driver then
/// fills those triangles on its other threads while this one goes on setting up the next.
void FlushInBatches(int trianglesDrawn, int& flushedAt);

/// A linked pair of shaders, each joined from pieces of GLSL. Throws GraphicsError if the driver refuses them.
class Program {
public:
    using Source = std::initializer_list<std::string_view>;

    Program(Source vertex, Source fragment);
    ~Program() { glDeleteProgram(id_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Find(const char* uniform) const { return glGetUniformLocation(id_, uniform); }

    /// These set a uniform of the program in use.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, glm::vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, glm::vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, glm::vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const glm::mat4& value) const { glUniformMatrix4fv(Find(name), 1, false, &value[0].x); }

private:
    GLuint id_;
};

/// A vertex shader that covers the viewport at the far plane and hands on `vUv`; `DrawCover` draws with it.
inline constexpr std::string_view kCoverVertexShader = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
})";
void DrawCover();

/// Remembers the bound framebuffer and the viewport, and puts them back.
class FramebufferKeeper {
public:
    FramebufferKeeper();
    ~FramebufferKeeper() { Restore(); }
    void Restore() const;

private:
    GLint framebuffer_ = 0;
    GLint viewport_[4] = {};
};

}  // namespace hm::gl
