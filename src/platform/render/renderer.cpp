/*
 * Draws a frame of a scene in two stages: the world into an offscreen target at a scaled size,
 * then that picture stretched over the caller's framebuffer. DrawWorld sorts the views, then draws
 * scenery, figures and particles in that order, since each later pass is laid over the earlier
 * ones. The targets, the camera watch and the marked tiles outlive a frame, so that unchanged
 * parts of the picture can be kept.
 */
#include "platform/render/renderer.h"

#include "platform/model/model_view.h"
#include "platform/render/daylight.h"
#include "platform/render/edge_smoothing.h"
#include "platform/render/figure_pass.h"
#include "platform/render/model_pictures.h"
#include "platform/render/particle_pass.h"
#include "platform/render/scenery_pass.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"

namespace hm {
namespace {

/// Brings the 3D picture to the screen's size, lays its shadows on and darkens the corners a little.
constexpr std::string_view kFinishFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uSize;
in vec2 vUv;
out vec4 oColor;
void main() {
    // Narrowing the blend between texels keeps an enlarged picture crisp, at the price of one look-up.
    vec2 texel = vUv * uSize - 0.5;
    vec2 between = fract(texel);
    between = mix(between, between * between * (3.0 - 2.0 * between), 0.8);
    vec4 picture = texture(uPicture, (floor(texel) + between + 0.5) / uSize);
    vec2 offCentre = vUv - 0.5;
    float corner = dot(offCentre, offCentre);
    oColor = vec4(picture.rgb * mix(vec3(1.0), kShade, picture.a) * (1.0 - 0.55 * corner * corner), 1.0);
})";

/// Tells a resting camera from one that moves, or only pauses under a dragging finger.
class CameraWatch {
public:
    // Call it once for each picture, as it compares with the previous call. After a movement in
    // frame 10 the count is 6, and an unmoved camera brings it to 0 in frame 16, the first that
    // rests.
    bool Rests(const Mat4& viewProjection, std::uint64_t frame) {
        constexpr int kFramesToSettle = 6;
        // A picture taken out of the run of frames, such as a screenshot, shows no movement.
        inRun_ = frame == lastFrame_ + 1;
        if (!inRun_) {
            // With no preceding frame to compare with, the camera counts as resting at once.
            framesUntilRest_ = 0;
        } else if (viewProjection != lastViewProjection_) {
            framesUntilRest_ = kFramesToSettle;
        } else if (framesUntilRest_ > 0) {
            --framesUntilRest_;
        }
        lastFrame_ = frame;
        lastViewProjection_ = viewProjection;
        return framesUntilRest_ == 0;
    }

    /// Whether the last picture followed the one before it.
    bool inRun() const { return inRun_; }

private:
    Mat4 lastViewProjection_{0};
    std::uint64_t lastFrame_ = 0;
    int framesUntilRest_ = 0;
    bool inRun_ = false;
};

}  // namespace

struct Renderer::Passes {
    // `pictures` keeps a reference to `painter`, so `painter` must stay declared before it, to be
    // built first and destroyed last.
    explicit Passes(AssetFiles& assets) : pictures(assets, painter) {}

    // Only static views that are fully opaque count as scenery; a static one that is fading is
    // drawn with the figures.
    void SortViews(Scene& scene) {
        scenery.clear();
        figures.clear();
        for (const ModelView* view : scene.System<ModelViews>().all()) {
            if (view->pictureOnly || !view->model()) continue;
            (view->isStatic && view->opacity >= 1 ? scenery : figures).push_back(DrawItemOf(*view));
        }
    }

    // Keeps one target of each kind and remakes it only when the size changes, which ends earlier
    // references to it. DrawWorld asks twice with one size, so its second call cannot invalidate
    // the first.
    const RenderTarget& TargetOf(glm::ivec2 size, bool antiAliased) {
        std::optional<RenderTarget>& target = antiAliased ? smoothTarget : plainTarget;
        if (!target || target->size() != size) target.emplace(size, antiAliased);
        return *target;
    }

    /// Returns the picture to finish.
    const gl::Texture& DrawWorld(Scene& scene, const Viewpoint& viewpoint, glm::ivec2 size, const Quality& quality) {
        SortViews(scene);
        const bool cameraRests = cameraWatch.Rests(viewpoint.viewProjection, scene.time().frame);
        const bool sampledAlways = quality.antiAliasing == AntiAliasing::Always;
        const bool smooth = sampledAlways || (quality.antiAliasing == AntiAliasing::WhileCameraRests && cameraRests);
        // Without anti-aliasing, or while the camera moves under WhileCameraRests, both are the
        // plain target. Once it rests, the scenery gets the multisampled one and the figures stay
        // on the plain one. With Always, both are the multisampled one.
        const RenderTarget& sceneryTarget = TargetOf(size, smooth);
        const RenderTarget& target = TargetOf(size, sampledAlways);
        const bool smoothEdges = smooth && !sampledAlways;
        // Over kept scenery, the picture changes only where figures and particles were drawn last time or are now.
        ScreenTiles changed = drawnOn;
        triangles = sceneryPass.Draw(scenery, viewpoint, quality, sceneryTarget, target, cameraRests,
                                     cameraWatch.inRun(), changed);
        // The last picture's tiles are already in `changed`, so the marks can start afresh.
        drawnOn = {};
        triangles +=
            DrawFigures(figures, viewpoint, quality, sceneryPass.shadows(), painter, sprites, drawnOn, smoothEdges);
        // Comes after the figures because particles test depth but do not write it: the figures'
        // depth must be there to hide them.
        triangles += DrawParticles(scene, viewpoint, quality.particleShare, sprites, drawnOn);
        changed |= drawnOn;
        // Tiles left out keep the colour of the last picture. For a plain target this does
        // nothing.
        target.Resolve(changed);
        if (!smoothEdges) {
            edges.Forget();
            return target.color();
        }
        return edges.Smooth(target, changed);
    }

    // Draws into the framebuffer and viewport that are current, so the screen's must be restored
    // first. `size` is the picture's, as the shader blends between its texels.
    void Finish(const gl::Texture& picture, glm::ivec2 size) const {
        finishProgram.Use();
        finishProgram.Set("uSize", Vec2(size));
        gl::BindTexture(0, picture);
        gl::DrawCover();
    }

    MeshPainter painter;
    SpriteBatch sprites;
    SceneryPass sceneryPass;
    ModelPictures pictures;
    // kFinishFragment uses `kShade` without declaring it, so the daylight source must precede it.
    gl::Program finishProgram{{gl::kCoverVertexShader}, {kDaylightGlsl, kFinishFragment}};
    EdgeSmoothing edges;
    CameraWatch cameraWatch;
    std::optional<RenderTarget> plainTarget;
    std::optional<RenderTarget> smoothTarget;
    std::vector<DrawItem> scenery;
    std::vector<DrawItem> figures;
    /// Where figures and particles were drawn in the last picture.
    ScreenTiles drawnOn;
    int triangles = 0;
};

Renderer::Renderer(AssetFiles& assets) {
    const gl::FramebufferKeeper keeper;
    passes_ = std::make_unique<Passes>(assets);
}

Renderer::~Renderer() = default;

void Renderer::Draw(Scene& scene, glm::ivec2 size, const GraphicsSettings& settings) {
    // A height of 0 would make the aspect ratio divide by zero.
    size = glm::max(size, 1);
    // Comes before the check for a camera, so that stills past the budget are let go even when
    // there is no world to draw. From here on, textures that Live gave out earlier may be drawn
    // over.
    passes_->pictures.BeginFrame();
    passes_->painter.BeginFrame();
    passes_->triangles = 0;
    gl::ResetState();
    glViewport(0, 0, size.x, size.y);
    if (!scene.camera) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const float factor = glm::clamp(settings.resolutionFactor, GraphicsSettings::kLowestResolution,
                                    GraphicsSettings::kHighestResolution);
    // A factor of 0.75 turns 1080 by 1920 into 810 by 1440; tiny sizes stay at least one pixel.
    const glm::ivec2 scaledSize = glm::max(glm::ivec2(glm::round(Vec2(size) * factor)), 1);
    // Taken from the screen's size, not the rounded one, so that stretching the picture restores
    // the right proportions.
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    const Viewpoint viewpoint(scene.camera->View(), scene.camera->Projection(aspect), scaledSize.y);

    // Made after glViewport above, so that Restore brings back the full-size viewport along with
    // the caller's framebuffer.
    const gl::FramebufferKeeper screen;
    const gl::Texture& picture = passes_->DrawWorld(scene, viewpoint, scaledSize, QualityOf(settings));
    screen.Restore();
    passes_->Finish(picture, scaledSize);
    glFlush();
}

ModelPictures& Renderer::pictures() {
    return passes_->pictures;
}

// Counts the last Draw, and is 0 if that had no camera.
int Renderer::trianglesDrawn() const {
    return passes_->triangles;
}

}  // namespace hm
