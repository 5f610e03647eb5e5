#pragma once

#include "platform/render/sprite_batch.h"
#include "platform/render/viewpoint.h"

namespace hm {

class Scene;

/// Draws `share` of the scene's particles over everything else, far effects first, and marks where in `drawnOn`.
/// Returns the number of triangles.
int DrawParticles(Scene& scene, const Viewpoint& viewpoint, float share, SpriteBatch& sprites, ScreenTiles& drawnOn);

}  // namespace hm
