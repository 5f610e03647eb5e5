#pragma once

#include <functional>
#include <string_view>

#include "platform/model/mesh.h"
#include "platform/render/gl_objects.h"

namespace hm {

/// What shaders need to read a ShadowMap.
inline constexpr std::string_view kShadowLookupGlsl = R"(
uniform highp sampler2DShadow uShadowMap;
uniform sampler2D uContactMap;
uniform vec4 uMapArea;
uniform vec2 uShadowTexel;

vec2 MapPlace(vec2 ground) { return (ground - uMapArea.xy) * uMapArea.zw; }
float MapDepth(float height) { return (60.0 - height) / 64.0; }
vec3 ShadowPlace(vec3 position) { return vec3(MapPlace(ShadowOnGround(position)), MapDepth(position.y)); }
)";

/// The shadows of the static scenery, kept from frame to frame.
///
/// Both of its maps lie on the ground plane. One holds the height of whatever stands between each spot and the sun.
/// The other is a blurred plan of what stands there, by which the ground darkens around the foot of things.
class ShadowMap {
public:
    /// Draws every caster that touches the box, shadow included, with the program in use.
    using CasterDrawer = std::function<void(const MeshBounds&)>;

    ShadowMap();

    /// Makes the maps cover `area`, `size` texels along its longer side. True if that has emptied them.
    bool Cover(const MeshBounds& area, int size);
    /// Draws the part of the maps under `area` anew.
    void Redraw(const MeshBounds& area, const CasterDrawer& drawCasters);
    /// Binds the maps to texture units 0 and 1 and sets up the program in use to read them.
    void Bind(const gl::Program& program) const;

private:
    struct Layer {
        glm::ivec2 size{0};
        gl::Texture texture;
        gl::Framebuffer framebuffer;
    };

    void Allocate(Layer& layer, float texelsPerUnit, GLenum format) const;
    void BeginDrawing(const Layer& layer, const MeshBounds& area) const;
    void SetArea(const gl::Program& program) const;

    gl::Program heightProgram_;
    gl::Program planProgram_;
    gl::Program blurProgram_;
    Layer heights_;
    Layer plan_;
    Layer contact_;
    glm::vec2 origin_{0};
    glm::vec2 extent_{0};
    int size_ = 0;
};

}  // namespace hm
