#include "platform/render/figure_pass.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/render/daylight.h"

namespace hm {
namespace {

/// Shadows lie just above the roads and patches that are laid on the ground.
constexpr float kShadowHeight = 0.13f;
constexpr float kShadowStrength = 0.85f;
/// A limb whose shadow is narrower than this adds nothing to the figure's.
constexpr float kNarrowestShadow = 0.14f;
/// A jointed model higher than this stands on something, such as a wall, and has a spot under its feet there.
constexpr float kPerchHeight = 0.3f;

/// The rest box with room for reaching limbs and the shadow.
MeshBounds Reach(const DrawItem& item) {
    const MeshBounds box = Transformed(item.model->mesh.bounds, item.world);
    const float slack = item.bones.empty() ? 0 : glm::length(box.size()) / 2;
    return WithShadow({box.min - slack, box.max + slack});
}

/// The box around the figure in its present pose.
MeshBounds PosedBox(const DrawItem& item, MeshPainter& painter) {
    std::optional<MeshBounds> box;
    if (!item.bones.empty()) {
        const auto& limbs = painter.LimbsOf(item);
        for (size_t bone = 0; bone < limbs.size(); ++bone) {
            if (!limbs[bone]) continue;
            const MeshBounds limb = Transformed(*limbs[bone], item.BoneToWorld(bone));
            box = box ? Joined(*box, limb) : limb;
        }
    }
    return box.value_or(Transformed(item.model->mesh.bounds, item.world));
}

/// Adds the ellipse that the ellipsoid within the box throws on the ground.
void AddShadowOf(const MeshBounds& box, const Mat4& toWorld, float opacity, SpriteBatch& sprites) {
    const Vec3 centre = toWorld * Vec4(box.centre(), 1);
    if (centre.y < 0) return;
    float xx = 1e-4f, xz = 0, zz = 1e-4f;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 half = ShadowOf(Vec3(toWorld[axis]) * (box.size()[axis] / 2));
        xx += half.x * half.x;
        xz += half.x * half.z;
        zz += half.z * half.z;
    }
    // The Cholesky factor of the spread maps a circle onto the ellipse.
    const Vec3 across = Vec3(xx, 0, xz) / std::sqrt(xx);
    const Vec3 along(0, 0, std::sqrt(std::max(zz - across.z * across.z, 0.f)));
    if (across.x * along.z < kNarrowestShadow * kNarrowestShadow) return;
    // A limb is boxier than its ellipsoid, and the sprite's disc stops short of its edge.
    constexpr float kSpread = 1.22f;
    sprites.Add(ParticleSprite::Disc, ShadowOf(centre) + kUp * kShadowHeight, across * kSpread, along * kSpread,
                Color(0, 0, 0, kShadowStrength * opacity));
}

int DrawShadows(const std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Quality& quality,
                MeshPainter& painter, SpriteBatch& sprites, ScreenTiles& drawnOn) {
    glDepthMask(GL_FALSE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_MAX);
    painter.BeginFlatShadows(viewpoint, kShadowHeight, kShadowStrength);
    int triangles = 0;
    for (const DrawItem& item : items) {
        if (!item.castsShadow) continue;
        const Vec3 foot = item.world[3];
        if (foot.y > kPerchHeight && !item.bones.empty()) {
            sprites.Add(ParticleSprite::Glow, foot + kUp * 0.03f, kRight * 0.8f, kForward * 0.8f, Color(0, 0, 0, 1.5f));
        }
        if (quality.movingShadows == MovingShadows::Exact) {
            triangles += painter.Draw(item, 2 * viewpoint.PixelSizeAt(foot));
        } else if (quality.movingShadows == MovingShadows::Spot) {
            AddShadowOf(item.model->mesh.bounds, item.world, item.opacity * 0.7f, sprites);
        } else {
            const auto& limbs = painter.LimbsOf(item);
            for (size_t bone = 0; bone < limbs.size(); ++bone) {
                if (limbs[bone]) AddShadowOf(*limbs[bone], item.BoneToWorld(bone), item.opacity, sprites);
            }
        }
    }
    return triangles + sprites.Draw(viewpoint.viewProjection, drawnOn);
}

}  // namespace

int DrawFigures(std::vector<DrawItem>& items, const Viewpoint& viewpoint, const Quality& quality,
                const ShadowMap& shadows, MeshPainter& painter, SpriteBatch& sprites, ScreenTiles& drawnOn,
                bool markEdges) {
    std::erase_if(items, [&](const DrawItem& item) { return item.opacity <= 0 || !viewpoint.Sees(Reach(item)); });
    // The opaque ones from near to far, then the fading ones from far to near.
    std::ranges::sort(items, {}, [&](const DrawItem& item) {
        const float distance = glm::distance(Vec3(item.world[3]), viewpoint.eye);
        return item.opacity < 1 ? std::pair(true, -distance) : std::pair(false, distance);
    });

    glEnable(GL_DEPTH_TEST);
    int triangles = DrawShadows(items, viewpoint, quality, painter, sprites, drawnOn);

    gl::ResetState();
    glEnable(GL_DEPTH_TEST);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    painter.BeginWorld(viewpoint, shadows);
    if (markEdges) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_ALWAYS, 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
    int flushedAt = 0;
    for (const DrawItem& item : items) {
        if (item.opacity < 1) glEnable(GL_BLEND);
        gl::FlushInBatches(triangles, flushedAt);
        triangles += painter.Draw(item, quality.finestDetail * viewpoint.PixelSizeAt(item.world[3]));
        const MeshBounds posed = PosedBox(item, painter);
        drawnOn.Mark(quality.movingShadows == MovingShadows::Exact ? WithShadow(posed) : posed,
                     viewpoint.viewProjection);
    }
    gl::ResetState();
    return triangles;
}

}  // namespace hm
