#pragma once

#include <memory>

#include "platform/navigation/nav_field.h"

class dtNavMesh;

namespace hm {

/// Turns a field into the polygons that paths are planned on, keeping about half a unit clear of every edge.
/// Throws std::runtime_error when nothing of the field can be walked on.
std::unique_ptr<dtNavMesh> BuildNavMesh(const NavField& field);

}  // namespace hm
