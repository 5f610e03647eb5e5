#pragma once

#include <glm/vec3.hpp>
#include <string_view>

namespace hm {

/// The unit vector from the ground to the sun. It stands to the usual camera's right, so shadows show.
inline constexpr glm::vec3 kToSun(0.68f, 0.68f, -0.274f);

/// Where the sun throws the shadow of a point on level ground at `groundHeight`.
inline glm::vec3 ShadowOf(glm::vec3 point, float groundHeight = 0.0f) {
    return point - kToSun * ((point.y - groundHeight) / kToSun.y);
}

/// The light that all shaders share.
///
/// The 3D picture holds every surface's sunlit colour and, in its alpha, how deep in shadow it lies; the last pass
/// multiplies by `kShade` accordingly. Shadows can so be laid over one another without growing darker.
inline constexpr std::string_view kDaylightGlsl = R"(
const vec3 kSunLight = vec3(0.58, 0.5, 0.35);
const vec3 kSkyLight = vec3(0.63, 0.68, 0.79);
const vec3 kBounceLight = vec3(0.56, 0.53, 0.52);
const vec3 kShade = vec3(0.54, 0.62, 0.78);
const vec3 kHaze = vec3(0.76, 0.88, 0.93);
const vec3 kZenith = vec3(0.36, 0.64, 0.92);
uniform vec3 uToSun;
uniform vec3 uEye;

// The sunlit colour of a surface and, in alpha, how much a shadow would change it. `paint.a` is its own glow.
vec4 Sunlit(vec4 paint, vec3 normal) {
    float sun = max(dot(normal, uToSun), 0.0);
    // Weak lights from where the cameras stand keep the shapes apart where the sun does not reach.
    float fill = 0.24 * max(dot(normal, vec3(-0.2, 0.1, -0.97)), 0.0) + 0.2 * max(normal.z, 0.0);
    vec3 light = mix(kBounceLight, kSkyLight, normal.y * 0.5 + 0.5) + vec3(1.25, 1.05, 0.7) * fill * (1.0 - sun) + kSunLight * sun;
    return vec4(paint.rgb * mix(light, vec3(1.12), paint.a), min(sun / uToSun.y, 1.0) * (1.0 - paint.a));
}

float HazeAt(vec3 position) {
    float far = clamp((distance(position, uEye) - 42.0) / 160.0, 0.0, 1.0);
    return far * (1.25 - 0.25 * far);
}

vec2 ShadowOnGround(vec3 position) {
    return position.xz - uToSun.xz * (position.y / uToSun.y);
})";

}  // namespace hm
