/*
 * Keeps three maps over one rectangle of ground: the casters' depth as the sun sees them, a plan
 * of how tall they stand, and a blurred copy of that plan for the darkening around their feet.
 * Cover fixes the rectangle and makes the textures; it must run before Redraw, and when it returns
 * true all casters have to be drawn again. Redraw then renews just a part, in the order depth,
 * plan, blur, since the blur reads the plan. Bind hands the depth and the blurred map to the
 * program that draws the scenery.
 */
#include "platform/render/shadow_map.h"

#include "platform/render/daylight.h"
#include "platform/render/gpu_mesh.h"

namespace hm {
namespace {

/// The covered area grows in steps of this many units, so that a new building seldom changes it.
constexpr float kAreaStep = 16;
// These caps keep a small area from getting finer maps than it needs.
constexpr float kMostTexelsPerUnit = 32;
constexpr float kContactTexelsPerUnit = 3;
/// How far the blur carries the darkening, in units.
constexpr float kContactReach = 2;

constexpr std::string_view kHeightVertex = R"(
void main() { gl_Position = vec4(ShadowPlace(aPosition) * 2.0 - 1.0, 1.0); })";

constexpr std::string_view kPlanVertex = R"(
out float vHeight;
void main() {
    vHeight = aPosition.y;
    gl_Position = vec4(MapPlace(aPosition.xz) * 2.0 - 1.0, 0.0, 1.0);
})";

// Parts up to 0.15 high leave no mark, 0.875 gives half and 1.6 or more the full value.
constexpr std::string_view kPlanFragment = R"(
in float vHeight;
out vec4 oColor;
void main() { oColor = vec4(smoothstep(0.15, 1.6, vHeight)); })";

// Takes 4 by 4 samples at -1.5, -0.5, 0.5 and 1.5 steps. Their weights along one axis are 1, 2, 2
// and 1, which make 6, so the whole sum is divided by 36.
constexpr std::string_view kBlurFragment = R"(
uniform sampler2D uPlan;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;
void main() {
    float sum = 0.0;
    for (float y = -1.5; y < 2.0; y += 1.0) {
        for (float x = -1.5; x < 2.0; x += 1.0) {
            sum += texture(uPlan, vUv + vec2(x, y) * uStep).r * (2.5 - abs(x)) * (2.5 - abs(y));
        }
    }
    oColor = vec4(sum / 36.0);
})";

glm::vec2 OnGround(glm::vec3 point) {
    return {point.x, point.z};
}

}  // namespace

ShadowMap::ShadowMap()
    : heightProgram_({kMeshInputsGlsl, kDaylightGlsl, kShadowLookupGlsl, kHeightVertex}, {"void main() {}"}),
      planProgram_({kMeshInputsGlsl, kDaylightGlsl, kShadowLookupGlsl, kPlanVertex}, {kPlanFragment}),
      blurProgram_({gl::kCoverVertexShader}, {kBlurFragment}) {}

bool ShadowMap::Cover(const MeshBounds& area, int size) {
    // Both edges snap outwards. An area from x = 3 to 40 becomes 1 to 42 with the reach added,
    // then 0 to 48 on the grid.
    const glm::vec2 origin = glm::floor((OnGround(area.min) - kContactReach) / kAreaStep) * kAreaStep;
    const glm::vec2 extent = glm::ceil((OnGround(area.max) + kContactReach) / kAreaStep) * kAreaStep - origin;
    if (origin == origin_ && extent == extent_ && size == size_) return false;
    origin_ = origin;
    extent_ = extent;
    size_ = size;

    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // The longer side sets the density. With a size of 2048, 96 by 48 units get about 21.3 texels
    // a unit, while 32 by 32 units would get 64 and are held to 32.
    const float fitting = static_cast<float>(glm::min(size, largest)) / glm::max(extent.x, extent.y);
    Allocate(heights_, glm::min(fitting, kMostTexelsPerUnit), GL_DEPTH_COMPONENT16);
    // This acts on the texture still bound from the heights, so it has to come before the next
    // Allocate. Lookups then return the result of a depth comparison, not the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    for (Layer* layer : {&plan_, &contact_}) Allocate(*layer, glm::min(fitting, kContactTexelsPerUnit), GL_RGBA8);
    return true;
}

void ShadowMap::Allocate(Layer& layer, float texelsPerUnit, GLenum format) const {
    // At least one texel a side, since a very long, narrow area could round down to none.
    layer.size = glm::max(glm::ivec2(extent_ * texelsPerUnit), 1);
    layer.texture = gl::MakeTexture(layer.size, format, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, format == GL_RGBA8 ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT,
                           GL_TEXTURE_2D, layer.texture.id(), 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The viewport spans the whole layer, so places stay the same, while the scissor limits clearing
// and drawing to the area plus the reach. At 3 texels a unit from origin 0, an area from x = 10 to
// 20 clears texels 24 to 66. Redraw must have the scissor test on, or the clear would wipe the
// whole layer.
void ShadowMap::BeginDrawing(const Layer& layer, const MeshBounds& area) const {
    const auto texelOf = [&](glm::vec2 ground) {
        return glm::ivec2(glm::clamp((ground - origin_) / extent_, 0.f, 1.f) * glm::vec2(layer.size));
    };
    const glm::ivec2 low = texelOf(OnGround(area.min) - kContactReach);
    const glm::ivec2 high = texelOf(OnGround(area.max) + kContactReach);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer.id());
    glViewport(0, 0, layer.size.x, layer.size.y);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Redraw(const MeshBounds& area, const CasterDrawer& drawCasters) {
    // The clear reaches one kContactReach past the area, so casters beyond the area itself must be
    // drawn again too. Twice the reach takes in all that was wiped, with some to spare.
    const MeshBounds cleared{area.min - 2 * kContactReach, area.max + 2 * kContactReach};
    gl::ResetState();
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);

    BeginDrawing(heights_, area);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more on slanted faces, so that a surface does not
    // shade itself through rounding.
    glPolygonOffset(1.2f, 24);
    heightProgram_.Use();
    SetArea(heightProgram_);
    drawCasters(cleared);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_DEPTH_TEST);

    BeginDrawing(plan_, area);
    glEnable(GL_BLEND);
    // Where casters overlap in the plan the tallest wins, whatever the order of drawing.
    glBlendEquation(GL_MAX);
    planProgram_.Use();
    SetArea(planProgram_);
    drawCasters(cleared);
    glDisable(GL_BLEND);

    BeginDrawing(contact_, area);
    blurProgram_.Use();
    // The farthest sample lies 1.5 * 1.7 = 2.55 texels out, which is 0.85 units at 3 texels a unit
    // and so within kContactReach. Samples beyond the scissor read what the plan still holds from
    // before.
    blurProgram_.Set("uStep", 1.7f / glm::vec2(plan_.size));
    gl::BindTexture(0, plan_.texture);
    gl::DrawCover();
    gl::ResetState();
}

void ShadowMap::SetArea(const gl::Program& program) const {
    program.Set("uToSun", kToSun);
    program.Set("uMapArea", glm::vec4(origin_, 1.f / extent_));
}

void ShadowMap::Bind(const gl::Program& program) const {
    SetArea(program);
    program.Set("uShadowTexel", 1.f / glm::vec2(heights_.size));
    program.Set("uShadowMap", 0);
    program.Set("uContactMap", 1);
    gl::BindTexture(0, heights_.texture);
    gl::BindTexture(1, contact_.texture);
}

}  // namespace hm
