#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// The world is left-handed: y is up and an unrotated object looks along +z. Angles are in degrees.
namespace hm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;
/// Red, green, blue and alpha from 0 to 1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};

/// A colour from 0xRRGGBB.
constexpr Color Rgb(unsigned hex, float alpha = 1) {
    return {((hex >> 16) & 255) / 255.f, ((hex >> 8) & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// A half-line; `direction` has length 1.
struct Ray {
    Vec3 origin{};
    Vec3 direction = kForward;
};

/// The rotation about z, then x, then y.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 degrees);
Quat AngleAxis(float degrees, Vec3 axis);
/// The upright rotation that looks along `direction`, which must not be zero.
Quat LookRotation(Vec3 direction);
/// The angle between two rotations along the shorter arc.
float Angle(Quat a, Quat b);
/// Turns along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// `t` is clamped to 0..1.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * glm::clamp(t, 0.f, 1.f);
}

/// Steps towards `target` and never past it.
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxDistance);
/// Equal within one millionth.
bool Approximately(float a, float b);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace hm
