#pragma once

namespace hm {

/// The player's two picture settings. The game writes them; the renderer reads them every frame.
struct GraphicsSettings {
    static constexpr int kLowestQuality = 0;
    static constexpr int kHighestQuality = 5;
    static constexpr float kLowestResolution = 0.5f;
    static constexpr float kHighestResolution = 1.0f;

    /// Chooses shadows, anti-aliasing and the amount of detail (see quality.h).
    int qualityLevel = 3;
    /// The size of the 3D picture relative to the screen. The interface is always drawn at full size.
    float resolutionFactor = 0.8f;
};

}  // namespace hm
