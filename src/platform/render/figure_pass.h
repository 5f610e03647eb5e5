#pragma once

#include "platform/render/mesh_painter.h"
#include "platform/render/quality.h"
#include "platform/render/sprite_batch.h"

namespace hm {

/// Draws the models that are not static over the scenery: their shadows, the opaque ones, then the fading ones.
/// It drops from `items` what is out of sight, and marks where it draws in `drawnOn`, and with `markEdges` also
/// each pixel of a model in the stencil, for `EdgeSmoothing`. Returns the number of triangles.
int DrawFigures(std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Quality& quality,
                const ShadowMap& shadows, MeshPainter& painter, SpriteBatch& sprites, ScreenTiles& drawnOn,
                bool markEdges);

}  // namespace hm
