#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "platform/render/draw_item.h"
#include "platform/render/figure_mesh.h"
#include "platform/render/viewpoint.h"

namespace hm {

class ShadowMap;

/// Draws single models in their poses, and keeps their meshes with the driver.
/// One of the `Begin` calls sets up the program; the caller sets depth test and blending.
///
/// The meshes are built when first drawn, one for each level of detail that is asked for, and those of the models
/// drawn longest ago are let go when they add up to more than a budget. A game meets new figures for weeks (each
/// faction, each monster), so this keeps its memory flat; building a mesh again takes a fraction of a millisecond.
class MeshPainter {
public:
    /// What the figures' meshes may take, with the driver and the faces kept to cull them: well over what the
    /// busiest battle draws in a frame (3.6 MiB).
    static constexpr std::size_t kMeshBudget = std::size_t{6} << 20;

    MeshPainter();

    /// Lit, hazy and shadowed by the scenery. An opaque item writes its shadow as alpha, any other its opacity.
    void BeginWorld(const Viewpoint& viewpoint, const ShadowMap& shadows);
    /// Only the item's shadow on level ground at that height, in alpha.
    void BeginFlatShadows(const Viewpoint& viewpoint, float groundHeight, float strength);
    /// Lit from beside the viewer, and opaque.
    void BeginPicture(const Viewpoint& viewpoint);

    /// Lets go of the meshes of models drawn longest ago, past the budget. The renderer calls it before a frame.
    void BeginFrame();

    /// About what the meshes that it keeps take.
    std::size_t meshBytes() const { return meshBytes_; }

    /// Details smaller than `tolerance` world units may be left out. Returns the number of triangles.
    int Draw(const DrawItem& item, float tolerance = 0);

    /// The box around each bone's vertices at rest; nothing for a bone without any.
    const std::vector<std::optional<MeshBounds>>& LimbsOf(const DrawItem& item) { return PreparedOf(item).limbs; }

private:
    /// In the model's own units.
    static constexpr std::array kTolerances = {0.f, 0.025f, 0.04f, 0.06f, 0.09f, 0.14f};

    struct Prepared {
        /// Held so that no other model can take its address.
        std::shared_ptr<const Model> model;
        std::array<std::optional<FigureMesh>, kTolerances.size()> meshes;
        std::vector<std::optional<MeshBounds>> limbs;
        /// About what its meshes take.
        std::size_t bytes = 0;
        /// The frame in which it was last drawn or looked at.
        std::uint64_t lastUsed = 0;
    };

    void Begin(const gl::Program& program, const Viewpoint& viewpoint);
    Prepared& PreparedOf(const DrawItem& item);

    gl::Program worldProgram_;
    gl::Program flatShadowProgram_;
    gl::Program pictureProgram_;
    /// Faces turned away from this point or direction are not drawn.
    Vec4 viewer_{0};
    GLint bonesUniform_ = -1;
    GLint lookUniform_ = -1;
    std::unordered_map<const Model*, Prepared> prepared_;
    std::size_t meshBytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace hm
