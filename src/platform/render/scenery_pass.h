#pragma once

#include <optional>

#include "platform/render/quality.h"
#include "platform/render/render_target.h"
#include "platform/render/scenery_cells.h"
#include "platform/render/shadow_map.h"
#include "platform/render/viewpoint.h"

namespace hm {

/// Draws the sky and everything static.
///
/// The camera stands still nearly all the time, so once it rests the picture and its depth are kept, and later
/// frames start from that copy. Scenery then costs the same however rich it is. When the kept picture is to be
/// anti-aliased, it is first kept as the camera saw it while moving and then drawn again with four samples a pixel,
/// a band of the picture a frame, so that no one frame pays for all of it.
class SceneryPass {
public:
    SceneryPass();

    /// Covers `target` and leaves it bound, with its stencil cleared. Returns the number of triangles drawn.
    ///
    /// Scenery that has to be drawn anew is drawn into `sceneryTarget`, which may be anti-aliased where `target`
    /// is not, and copied to `target`; in a run of frames (`inRun`), that is left to the frames after. `laid` holds
    /// on entry where the target has been drawn on since the last call, and on return where this call laid scenery:
    /// the rest of the target still holds it from before.
    int Draw(std::span<const DrawItem> items, const Viewpoint& viewpoint, const Quality& quality,
             const RenderTarget& sceneryTarget, const RenderTarget& target, bool cameraRests, bool inRun,
             ScreenTiles& laid);

    const ShadowMap& shadows() const { return shadows_; }

private:
    /// All that the picture depends on, apart from the items.
    struct Shot {
        Mat4 viewProjection{0};
        glm::ivec2 size{0};
        bool antiAliased = false;
        Quality quality{};

        bool operator==(const Shot&) const = default;
    };

    void UpdateShadows(const std::optional<MeshBounds>& changed, const Quality& quality);
    /// Draws the cells that may show in `area`, or all that the viewpoint sees.
    int DrawCells(const Viewpoint& viewpoint, const Quality& quality, const ScreenTiles* area = nullptr) const;
    /// Draws the next band of the kept picture with four samples a pixel, and adds it to `laid`.
    int RefineBand(const Viewpoint& viewpoint, const Quality& quality, const RenderTarget& sampled, ScreenTiles& laid);
    void DrawSky(const Viewpoint& viewpoint) const;
    void DrawKeptPicture(const ScreenTiles& area) const;

    gl::Program plainProgram_;
    gl::Program richProgram_;
    gl::Program blurredProgram_;
    gl::Program skyProgram_;
    gl::Program copyProgram_;
    gl::Texture mottling_;
    SceneryCells cells_;
    ShadowMap shadows_;
    Shot lastShot_;
    std::optional<RenderTarget> keptPicture_;
    bool pictureIsKept_ = false;
    /// The next band of the kept picture to draw anti-aliased, or `kBands` when there is none.
    int nextBand_ = kBands;
    static constexpr int kBands = 8;
};

}  // namespace hm
