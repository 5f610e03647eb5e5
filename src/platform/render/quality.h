#pragma once

#include <algorithm>
#include <array>

#include "platform/render/graphics_settings.h"

namespace hm {

/// How the things that move throw shadows on the ground.
enum class MovingShadows {
    /// One soft spot under each.
    Spot,
    /// A soft spot for each limb, which adds up to its outline at a fraction of the cost.
    Limbs,
    /// The whole mesh, flattened.
    Exact,
};

enum class AntiAliasing {
    Never,
    /// The scenery with four samples a pixel, kept while the camera rests, and the figures' edges smoothed over it.
    WhileCameraRests,
    /// Everything with four samples a pixel, in every frame.
    Always,
};

/// What a quality level turns on.
struct Quality {
    /// The width of the scenery's shadow map.
    int shadowMapSize;
    /// Soft shadow edges, darkening around the foot of things, and mottled ground.
    bool richScenery;
    /// The edges of the scenery's shadows blurred by three looks at the map a pixel instead of one. In the game's
    /// views a texel of the finer maps is no larger than a pixel, where the blur cannot be seen.
    bool blurredShadowEdges;
    MovingShadows movingShadows;
    AntiAliasing antiAliasing;
    /// The share of each effect's particles that is drawn.
    float particleShare;
    /// Details of a moving model that are smaller than this many pixels may be smoothed away.
    float finestDetail;

    bool operator==(const Quality&) const = default;
};

inline constexpr std::array<Quality, GraphicsSettings::kHighestQuality + 1> kQualityLevels = {{
    {1024, false, false, MovingShadows::Spot, AntiAliasing::Never, 0.35f, 2.6f},
    {2048, false, false, MovingShadows::Spot, AntiAliasing::Never, 0.5f, 2.3f},
    {2048, true, true, MovingShadows::Limbs, AntiAliasing::Never, 0.75f, 2.0f},
    {4096, true, false, MovingShadows::Limbs, AntiAliasing::WhileCameraRests, 1.0f, 1.8f},
    {4096, true, false, MovingShadows::Exact, AntiAliasing::WhileCameraRests, 1.0f, 1.0f},
    {8192, true, false, MovingShadows::Exact, AntiAliasing::Always, 1.0f, 0.0f},
}};

inline const Quality& QualityOf(const GraphicsSettings& settings) {
    return kQualityLevels[static_cast<size_t>(
        std::clamp(settings.qualityLevel, GraphicsSettings::kLowestQuality, GraphicsSettings::kHighestQuality))];
}

}  // namespace hm
