#pragma once

#include "platform/model/mesh.h"

namespace hm {

/// A coarser mesh for a distant model. Corners of one bone that lie within `tolerance` of each other are drawn
/// together and the triangles that vanish are left out, so bevels and studs go and no crack opens.
Mesh Simplified(const Mesh& mesh, float tolerance);

}  // namespace hm
