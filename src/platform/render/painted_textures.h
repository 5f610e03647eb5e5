#pragma once

#include "platform/render/gl_objects.h"

namespace hm {

/// A repeating pattern of soft dabs around mid-grey, which takes the flatness out of large faces.
gl::Texture PaintMottling();

/// Every ParticleSprite, side by side in one row: brightness in the colour and coverage in alpha.
gl::Texture PaintParticleSprites();

}  // namespace hm
