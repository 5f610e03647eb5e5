#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace hm::modelling {

/// A flat, convex polygon whose corners run clockwise when seen from outside.
using Face = std::vector<glm::vec3>;
/// The faces of one solid, before it is placed and painted.
using Shape = std::vector<Face>;

/// A box about the origin, its edges cut back by `bevel`.
Shape MakeBox(glm::vec3 size, float bevel);

/// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis. The ends are
/// closed unless `open`. Less than 360 `degrees` gives a sector whose middle faces +z.
Shape MakeLathe(const std::vector<glm::vec2>& profile, int sides, float degrees, bool open);

/// The profile of a sphere of radius 1 from the latitude `fromDegrees` to the upper pole.
std::vector<glm::vec2> SphereProfile(float fromDegrees, int rings);

/// Gives an outline in the xy plane a thickness along z. With a `bevel` the outline becomes a sharp edge and
/// the two faces are that much smaller, as on a blade.
Shape MakeExtrusion(std::vector<glm::vec2> outline, float depth, float bevel);

/// An outline in the xy plane that is seen only from +z.
Shape MakePlate(std::vector<glm::vec2> outline);

/// A tube through (x, y, z, radius) points.
Shape MakeTube(const std::vector<glm::vec4>& path, int sides);

/// Points outwards and is as long as twice the face's area.
glm::vec3 AreaNormal(const Face& face);

}  // namespace hm::modelling
