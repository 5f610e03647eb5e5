/*
 * Draws merged scenery and sky, and reuses the finished picture while nothing it depends on
 * changes. Draw first updates the cells, then the shadows made from them, and only then decides
 * between the kept picture and a new one. A new picture goes through DrawCells and DrawSky and is
 * kept if the camera rests; after that, RefineBand may improve it band by band while
 * DrawKeptPicture lays the needed tiles on the target. The last shot, the kept picture and the
 * next band carry this state from frame to frame.
 */
#include "platform/render/scenery_pass.h"

#include <algorithm>

#include "platform/render/daylight.h"
#include "platform/render/painted_textures.h"

namespace hm {
namespace {

constexpr std::string_view kRich = "#define RICH";
constexpr std::string_view kBlurred = "#define RICH\n#define BLURRED";

// Haze pulls the colour towards kHaze and the alpha towards 0, so that shadows fade out with
// distance. The fourth part of vShadow weighs mottling and contact darkening, which vanish in full
// haze or where the paint's alpha is 1.
constexpr std::string_view kSceneryVertex = R"(
uniform mat4 uViewProjection;
out vec4 vColor;
out vec4 vShadow;
out vec3 vPosition;
void main() {
    vColor = Sunlit(aPaint, aNormal);
    float haze = HazeAt(aPosition);
    vColor = mix(vColor, vec4(kHaze, 0.0), haze);
    // Looking the shadow up a little off the surface keeps a face from shading itself.
    vShadow = vec4(ShadowPlace(aPosition + aNormal * 0.09), (1.0 - haze) * (1.0 - aPaint.a));
    vPosition = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

// Alpha carries the part of vColor.a that the shadow map holds back: 0 in full sun. In the rich
// variants, low is 1 at height 0, 0.3 at height 1 and 0 from about 1.43, and its square keeps
// contact darkening close to the ground. Adding the height to the mottling's coordinates keeps
// upright walls from showing vertical streaks.
constexpr std::string_view kSceneryFragment = R"(
uniform sampler2D uMottling;
in vec4 vColor;
in vec4 vShadow;
in vec3 vPosition;
out vec4 oColor;

float Sun(float x, float y) { return texture(uShadowMap, vShadow.xyz + vec3(vec2(x, y) * uShadowTexel, 0.0)); }

void main() {
    vec3 color = vColor.rgb;
#ifdef RICH
#ifdef BLURRED
    float sun = (Sun(-0.8, -0.4) + Sun(0.8, -0.4) + Sun(0.0, 0.85)) / 3.0;
#else
    float sun = Sun(0.0, 0.0);
#endif
    float low = clamp(1.0 - abs(vPosition.y) * 0.7, 0.0, 1.0);
    float contact = texture(uContactMap, MapPlace(vPosition.xz)).r * low * low;
    vec3 mottle = texture(uMottling, (vPosition.xz + vPosition.y * vec2(0.6, 0.8)) / 24.0).rgb - 0.5;
    color *= 1.0 + vShadow.w * (mottle * (0.22 + 0.3 * low) - contact * vec3(0.44, 0.4, 0.32));
#else
    float sun = Sun(0.0, 0.0);
#endif
    oColor = vec4(color, (1.0 - sun) * vColor.a);
})";

// Finds the direction through each pixel from its point on the far plane. The upward part of that
// direction picks the colour: kHaze at or below the horizon, an even mix at 0.225, kZenith from
// 0.45 up.
constexpr std::string_view kSkyFragment = R"(
uniform mat4 uUnproject;
in vec2 vUv;
out vec4 oColor;
void main() {
    vec4 far = uUnproject * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    float height = normalize(far.xyz / far.w - uEye).y;
    oColor = vec4(mix(kHaze, kZenith, smoothstep(0.0, 0.45, height)), 0.0);
})";

// Fetches pixel for pixel without scaling, so the kept picture must have the target's size.
// Writing the depth too lets whatever is drawn later be hidden by the kept scenery.
constexpr std::string_view kCopyFragment = R"(
uniform sampler2D uColor;
uniform highp sampler2D uDepth;
out vec4 oColor;
void main() {
    oColor = texelFetch(uColor, ivec2(gl_FragCoord.xy), 0);
    gl_FragDepth = texelFetch(uDepth, ivec2(gl_FragCoord.xy), 0).r;
})";

// Height is left out because the shadow maps are laid out over the ground. Boxes that only touch
// count as overlapping.
bool OverlapOnGround(const MeshBounds& a, const MeshBounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace

SceneryPass::SceneryPass()
    : plainProgram_({kMeshInputsGlsl, kDaylightGlsl, kShadowLookupGlsl, kSceneryVertex},
                    {kDaylightGlsl, kShadowLookupGlsl, kSceneryFragment}),
      richProgram_({kMeshInputsGlsl, kDaylightGlsl, kShadowLookupGlsl, kSceneryVertex},
                   {kRich, kDaylightGlsl, kShadowLookupGlsl, kSceneryFragment}),
      blurredProgram_({kMeshInputsGlsl, kDaylightGlsl, kShadowLookupGlsl, kSceneryVertex},
                      {kBlurred, kDaylightGlsl, kShadowLookupGlsl, kSceneryFragment}),
      skyProgram_({gl::kCoverVertexShader}, {kDaylightGlsl, kSkyFragment}),
      copyProgram_({gl::kCoverVertexShader}, {kCopyFragment}),
      mottling_(PaintMottling()) {}

int SceneryPass::Draw(std::span<const DrawItem> items, const Viewpoint& viewpoint, const Quality& quality,
                      const RenderTarget& sceneryTarget, const RenderTarget& target, bool cameraRests, bool inRun,
                      ScreenTiles& laid) {
    // The cells come first, because the shadows are drawn from their meshes.
    const std::optional<MeshBounds> changed = cells_.Update(items);
    if (changed || quality != lastShot_.quality) UpdateShadows(changed, quality);
    const Shot shot{viewpoint.viewProjection, target.size(), sceneryTarget.antiAliased(), quality};
    // Any difference in view, size, anti-aliasing or quality drops the kept picture, so a moving
    // camera never gets an old one.
    if (changed || shot != lastShot_) pictureIsKept_ = false;
    lastShot_ = shot;

    gl::ResetState();
    if (pictureIsKept_) {
        // A band is refined before the copy below, which then lays it on the target in the same
        // frame, as RefineBand adds it to laid.
        const int triangles = nextBand_ < kBands ? RefineBand(viewpoint, quality, sceneryTarget, laid) : 0;
        target.Bind();
        glEnable(GL_DEPTH_TEST);
        DrawKeptPicture(laid);
        return triangles;
    }
    laid = ScreenTiles::Everywhere();
    // The first picture to keep is drawn as the moving camera's were, and anti-aliased a band at a time after.
    const bool refine = cameraRests && inRun && sceneryTarget.antiAliased() && &sceneryTarget != &target;
    nextBand_ = refine ? 0 : kBands;
    const RenderTarget& drawnInto = refine ? target : sceneryTarget;
    drawnInto.Bind();
    glEnable(GL_DEPTH_TEST);
    // Colour needs no clearing, since cells and sky together cover the picture.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const int triangles = DrawCells(viewpoint, quality);
    DrawSky(viewpoint);
    if (cameraRests) {
        pictureIsKept_ = true;
        // The kept picture is made anew only when the size differs; otherwise its textures are
        // used again.
        if (!keptPicture_ || keptPicture_->size() != target.size()) keptPicture_.emplace(target.size(), false);
        drawnInto.CopyTo(*keptPicture_);
    }
    if (&drawnInto != &target) {
        (pictureIsKept_ ? *keptPicture_ : drawnInto).CopyTo(target);
        target.Bind();
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    target.Bind();
    return triangles;
}

int SceneryPass::RefineBand(const Viewpoint& viewpoint, const Quality& quality, const RenderTarget& sampled,
                            ScreenTiles& laid) {
    // With 16 rows and 8 bands, each band has 2 rows: band 0 takes rows 0 and 1, band 7 rows 14
    // and 15. kBands must divide kRows, or the last rows would never be refined.
    constexpr int kRowsPerBand = ScreenTiles::kRows / kBands;
    const ScreenTiles band = ScreenTiles::Rows(nextBand_++ * kRowsPerBand, kRowsPerBand);
    sampled.Bind();
    glEnable(GL_DEPTH_TEST);
    int triangles = 0;
    band.ForEachRectangle(sampled.size(), [&](glm::ivec2 origin, glm::ivec2 size) {
        // The scissor confines the clear, the cells and the sky to this rectangle, the only part
        // copied to the kept picture.
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x, origin.y, size.x, size.y);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        triangles += DrawCells(viewpoint, quality, &band);
        DrawSky(viewpoint);
        glDisable(GL_SCISSOR_TEST);
        sampled.CopyTo(*keptPicture_, origin, size);
    });
    gl::ResetState();
    laid |= band;
    return triangles;
}

// Grows one box around all casters and their shadows and has the map cover it. If that made new,
// empty maps, everything is drawn again; otherwise only the changed box with its shadow is, and
// nothing if no cell changed.
void SceneryPass::UpdateShadows(const std::optional<MeshBounds>& changed, const Quality& quality) {
    std::optional<MeshBounds> shadowed;
    for (const auto& [key, cell] : cells_.cells()) {
        if (cell.CastsShadow()) shadowed = Joined(shadowed.value_or(cell.bounds), WithShadow(cell.bounds));
    }
    const MeshBounds everywhere = shadowed.value_or(MeshBounds{});
    const bool emptied = shadows_.Cover(everywhere, quality.shadowMapSize);
    if (!emptied && !changed) return;
    // When the maps were not emptied, the return above guarantees that changed holds a box. The
    // area passed back is wider than the one asked for, so casters are tested against that.
    shadows_.Redraw(emptied ? everywhere : WithShadow(*changed), [&](const MeshBounds& area) {
        for (const auto& [key, cell] : cells_.cells()) {
            if (cell.CastsShadow() && OverlapOnGround(WithShadow(cell.bounds), area)) cell.mesh.Draw();
        }
    });
}

int SceneryPass::DrawCells(const Viewpoint& viewpoint, const Quality& quality, const ScreenTiles* area) const {
    std::vector<const SceneryCells::Cell*> seen;
    for (const auto& [key, cell] : cells_.cells()) {
        if (!viewpoint.Sees(cell.bounds)) continue;
        // Mark errs on the side of too many tiles, so a cell skipped here cannot show in the area.
        if (area) {
            ScreenTiles covered;
            covered.Mark(cell.bounds, viewpoint.viewProjection);
            if (!covered.Meets(*area)) continue;
        }
        seen.push_back(&cell);
    }
    // Near before far and the ground last, so that little is painted only to be covered.
    std::ranges::sort(seen, {}, [&](const SceneryCells::Cell* cell) {
        // The layer outweighs the distance: a caster 90 units away is drawn before an OnGround
        // cell 10 units away.
        return std::pair(cell->layer, glm::distance(cell->bounds.centre(), viewpoint.eye));
    });

    // Blurred edges count only with rich scenery; without it the plain program is used whatever
    // the other setting says.
    const gl::Program& program = !quality.richScenery         ? plainProgram_
                                 : quality.blurredShadowEdges ? blurredProgram_
                                                              : richProgram_;
    program.Use();
    program.Set("uViewProjection", viewpoint.viewProjection);
    program.Set("uEye", viewpoint.eye);
    // Units 0 and 1 belong to the shadow maps, which ShadowMap::Bind puts there.
    program.Set("uMottling", 2);
    gl::BindTexture(2, mottling_);
    shadows_.Bind(program);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    int triangles = 0;
    int flushedAt = 0;
    for (const SceneryCells::Cell* cell : seen) {
        triangles += cell->mesh.Draw();
        gl::FlushInBatches(triangles, flushedAt);
    }
    glDisable(GL_CULL_FACE);
    return triangles;
}

void SceneryPass::DrawSky(const Viewpoint& viewpoint) const {
    skyProgram_.Use();
    skyProgram_.Set("uUnproject", glm::inverse(viewpoint.viewProjection));
    skyProgram_.Set("uEye", viewpoint.eye);
    gl::DrawCover();
}

void SceneryPass::DrawKeptPicture(const ScreenTiles& area) const {
    if (area.none()) return;
    copyProgram_.Use();
    copyProgram_.Set("uDepth", 1);
    gl::BindTexture(0, keptPicture_->color());
    gl::BindTexture(1, keptPicture_->depth());
    // The depth test stays on, as GL writes no depth without it, but must let every pixel through:
    // older, nearer depths on the target would otherwise reject the copy.
    glDepthFunc(GL_ALWAYS);
    // The copy also wipes the figures' marks from the stencil.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 0, 0xff);
    // With both tests set to pass, only the last operation applies, and it writes the reference
    // value 0.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glEnable(GL_SCISSOR_TEST);
    area.ForEachRectangle(keptPicture_->size(), [](glm::ivec2 origin, glm::ivec2 size) {
        glScissor(origin.x, origin.y, size.x, size.y);
        gl::DrawCover();
    });
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // Later drawing needs the usual comparison back, or it would ignore the depth just laid.
    glDepthFunc(GL_LEQUAL);
    glFlush();
}

}  // namespace hm
