/*
 * Photographs models on a lawn in an offscreen window, using a whole engine with simulated or
 * silent services. Portrait and Field each build a temporary subject in the one shared scene and
 * work out where the camera stands. Both then hand over to Set::Photograph, which draws, captures
 * and removes the subject, so that the next picture starts from the bare lawn. A reference to the
 * subject or its parts is therefore of no use after that call.
 */
#include "sheets/studio.h"

#include <algorithm>
#include <cmath>

#include "driver/simulated_device.h"
#include "platform/animation/animator.h"
#include "platform/audio/silent_audio.h"
#include "platform/content/asset_files.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/model/paint.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/camera.h"
#include "platform/scene/engine.h"
#include "platform/services/cloud_services.h"
#include "platform/services/notifications.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace hm {
namespace {

constexpr float kPortraitFieldOfView = 24;
/// Models are scaled into this range of radii, so that neither the haze nor the near plane spoils them.
constexpr float kLeastRadius = 1.2f;
constexpr float kGreatestRadius = 4;

/// Holds a model at one moment of some clips.
class FrozenPose : public PoseSource {
public:
    explicit FrozenPose(const Shot& shot) : shot_(shot) {}

    // The clips are sampled in order into the same pose, so a later one writes over what an
    // earlier one set for the same values. Without clips the pose is left as it came.
    void WritePose(const Model& model, std::span<BonePose> pose) const override {
        for (const AnimationClip* clip : shot_.clips) clip->Sample(shot_.phase, clip->Bind(model), pose);
    }

private:
    Shot shot_;
};

std::shared_ptr<const Model> MakeLawn() {
    auto lawn = std::make_shared<Model>();
    lawn->bones.push_back({"root"});
    const Vec3 green = Rgb(0x86AE62);
    // In rings, because the haze is worked out at the corners.
    const modelling::Shape rings = modelling::MakeLathe({{200, 0}, {60, 0}, {30, 0}, {10, 0}, {0, 0}}, 16, 360, true);
    modelling::AddShape(lawn->mesh, rings, Mat4(1), 0, {.bottom = green, .top = green});
    return lawn;
}

/// How far a camera of that rotation must stand from the mesh's centre to see all of it.
float FittingDistance(const Mesh& mesh, Quat modelToCamera) {
    const float slope = std::tan(Radians(kPortraitFieldOfView / 2));
    float distance = 0;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 seen = modelToCamera * (vertex.position - mesh.bounds.centre());
        // In camera space z grows away from the camera, so a vertex lies at depth distance + z and
        // is in view while its offset is at most slope times that depth. With a slope of about
        // 0.213, a vertex 1 off the axis and 0.5 nearer than the centre needs 1 / 0.213 + 0.5,
        // about 5.2. One slope serves both x and y, which suits a square picture.
        distance = std::max(distance, std::max(std::abs(seen.x), std::abs(seen.y)) / slope - seen.z);
    }
    return distance;
}

}  // namespace

// The order of the members matters, as they are built from top to bottom: the window reads size,
// the cloud and the notifications need the path of dataFolder, and platform and engine are put
// together from what stands above them.
struct Studio::Set {
    Set(AssetFiles& files, glm::ivec2 pictureSize)
        : assets(files), size(pictureSize), window({.width = size.x, .height = size.y, .offscreen = true}) {
        engine.RegisterScene("studio", {});
        engine.LoadScene("studio");
        engine.Step(0);
        scene().Create("camera").Add<Camera>();
        scene().Create("lawn").Add<ModelView>(MakeLawn(), true).castsShadow = false;
    }

    Scene& scene() { return *engine.scene(); }

    /// Takes the picture, then clears the subject away.
    Bitmap Photograph(Object& subject, Vec3 from, Quat rotation, float fieldOfView) {
        Camera& camera = *scene().camera;
        camera.fieldOfView = fieldOfView;
        camera.object().localPosition = from;
        camera.object().localRotation = rotation;
        renderer.Draw(scene(), size, graphics);
        subject.Destroy();
        engine.Step(0);
        // Reads back the frame that Draw left, so nothing may draw between the two.
        return CaptureFrame(size);
    }

    AssetFiles& assets;
    glm::ivec2 size;
    Window window;
    Renderer renderer{assets};
    SimulatedClock clock;
    Random random;
    Input input;
    Screen screen;
    GraphicsSettings graphics{GraphicsSettings::kHighestQuality, GraphicsSettings::kHighestResolution};
    SimulatedDevice device;
    Preferences preferences;
    SilentAudio audio{assets};
    TemporaryFolder dataFolder;
    CloudServices cloud{{.dataFolder = dataFolder.path(), .lockstep = true}};
    Notifications notifications{dataFolder.path()};
    Platform platform{clock, random, input, screen, graphics, device, assets, preferences, audio, cloud, notifications};
    Engine engine{platform};
};

Studio::Studio(AssetFiles& assets, glm::ivec2 pictureSize) : set_(std::make_unique<Set>(assets, pictureSize)) {}

// Defined here because the unique_ptr needs the complete Set to delete it, and the header only
// declares that type.
Studio::~Studio() = default;

Bitmap Studio::Portrait(const Shot& shot) {
    Object& subject = set_->scene().Create("subject", {}, Euler(0, 180 - shot.yaw, 0));
    auto& view = subject.Add<ModelView>(shot.modelId);
    view.AddPoseSource(subject.Add<FrozenPose>(shot));
    const Mesh& mesh = view.model()->mesh;

    // The lower limit keeps the division below from failing on a mesh without any extent.
    const float radius = std::max(glm::length(mesh.bounds.size()) / 2, 0.01f);
    // A radius of 0.6 is scaled by 2 and one of 8 by 0.5, while anything from 1.2 to 4 keeps its
    // size.
    const float scale = std::clamp(radius, kLeastRadius, kGreatestRadius) / radius;
    subject.localScale = Vec3(scale);
    // Lifts a model that reaches below its origin until it stands on the lawn: a lowest point of
    // -0.5 at scale 2 raises it by 1. Models that float are not lowered.
    subject.localPosition.y = std::max(0.0f, -mesh.bounds.min.y * scale);

    const Quat rotation = Euler(shot.pitch, 0, 0);
    // The distance is fitted to the mesh at rest, and a pose may reach beyond that, so shots with
    // clips get more room.
    const float margin = shot.clips.empty() ? 1.1f : 1.6f;
    // The opposite pitch undoes the camera's rotation after the model's own turn has been applied.
    // The mesh is measured unscaled, hence the factor of scale.
    const float distance = FittingDistance(mesh, Euler(-shot.pitch, 0, 0) * subject.localRotation) * scale * margin;
    // Steps back from the mesh's centre along the line of sight, which puts that centre in the
    // middle of the picture. TransformPoint depends on the scale and position set above.
    const Vec3 from = subject.TransformPoint(mesh.bounds.centre()) - rotation * kForward * distance;
    return set_->Photograph(subject, from, rotation, kPortraitFieldOfView);
}

Bitmap Studio::Field(const std::vector<std::string>& modelIds) {
    constexpr int kFiles = 13;
    constexpr Vec2 kSpacing{2.8f, 4};
    Object& army = set_->scene().Create("army");
    const int count = static_cast<int>(modelIds.size());
    for (int i = 0; i < count; ++i) {
        // Centres the grid on the origin. With 15 models the offset is (12, 1) / 2 = (6, 0.5), so
        // the first stands at (-6, -0.5), or x = -16.8 and z = -2 once spaced. A last rank that is
        // not full still starts at the same side.
        const Vec2 place =
            Vec2(i % kFiles, i / kFiles) - Vec2(std::min(count, kFiles) - 1, (count - 1) / kFiles) / 2.0f;
        Object& unit = army.CreateChild(modelIds[i]);
        unit.localPosition = {place.x * kSpacing.x, 0, place.y * kSpacing.y};
        // Ranks face opposite ways by turns: models 0 to 12 are turned by 90 degrees, 13 to 25 by
        // -90.
        unit.localRotation = Euler(0, i / kFiles % 2 == 0 ? 90 : -90, 0);
        unit.Add<ModelView>(modelIds[i]);
        unit.Add<Animator>();
    }
    return set_->Photograph(army, {0, 10.7f, -21.5f}, Euler(25, 0, 0), Camera().fieldOfView);
}

}  // namespace hm
