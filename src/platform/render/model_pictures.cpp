#include "platform/render/model_pictures.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

#include "platform/content/asset_files.h"
#include "platform/model/model_library.h"
#include "platform/model/model_view.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/render_target.h"

namespace hm {
namespace {

constexpr int kSmallestStill = 64;
constexpr int kLargestStill = 512;
/// A still is drawn a square of this many pixels at a time. Multisampled targets take 36 bytes a pixel, and the
/// memory that a frame takes is kept, so one large still would otherwise hold 9 MiB for the rest of the game.
constexpr int kStillTile = 128;
/// The side of the still that shows a picture `pixels` wide: the next of 64, 96, 128, 192, 256, 384 and 512. Steps of
/// half an octave waste at most 56 % of the texture on pixels that are never seen, where powers of two wasted up to
/// three quarters: a hero's large picture of 301 pixels took 1.3 MiB at 512 and takes 0.75 at 384.
int StillSide(int pixels) {
    const auto wanted = static_cast<unsigned>(std::clamp(pixels, kSmallestStill, kLargestStill));
    const unsigned octave = std::bit_floor(wanted);
    if (wanted == octave) return static_cast<int>(octave);
    return static_cast<int>(wanted <= octave + octave / 2 ? octave + octave / 2 : 2 * octave);
}

/// The viewer stands this many times the model's size away: far enough to distort little.
constexpr float kViewingDistance = 2.6f;
constexpr float kMargin = 1.06f;
/// Without a head to go by, a bust is this upper share of the model.
constexpr float kBustShare = 0.55f;

/// A rectangle of the picture plane, one unit from the eye.
struct Frame {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};

    void Hold(Vec3 seen) {
        low = glm::min(low, Vec2(seen) / seen.z);
        high = glm::max(high, Vec2(seen) / seen.z);
    }
    Vec2 size() const { return high - low; }
};

/// The model's front is its +z, and the viewer looks along +z.
Mat4 Turned(float yaw) {
    return glm::mat4_cast(AngleAxis(180 - yaw, kUp));
}

Frame FrameOf(const Model& model, const Mat4& toView, int onlyBone = -1) {
    Frame frame;
    for (const Vertex& vertex : model.mesh.vertices) {
        if (onlyBone < 0 || vertex.bone == onlyBone) frame.Hold(toView * Vec4(vertex.position, 1));
    }
    return frame;
}

Frame BustFrameOf(const Model& model, const Mat4& toView) {
    const int bone = model.FindBone("head");
    Frame frame = FrameOf(model, toView, bone);
    if (frame.size().y <= 0) frame = FrameOf(model, toView);
    const float side =
        bone >= 0 ? std::max(frame.size().y * 1.35f, frame.size().x * 1.1f) : frame.size().y * kBustShare;
    const float middle = (frame.low.x + frame.high.x) / 2;
    return {{middle - side / 2, frame.high.y - side}, {middle + side / 2, frame.high.y}};
}

/// A frame that holds the model however it is turned, so that a turning model keeps its size.
Frame TurningFrameOf(const Model& model, const Mat4& view) {
    constexpr int kSides = 8;
    Frame frame;
    for (int side = 0; side < kSides; ++side) {
        const Frame seen = FrameOf(model, view * Turned(360.f * static_cast<float>(side) / kSides));
        frame = {glm::min(frame.low, seen.low), glm::max(frame.high, seen.high)};
    }
    return frame;
}

/// The part of a picture that a tile shows: its lowest pixel and its size, in pixels of the whole.
struct Tile {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
};

/// `tile` narrows the picture of `size` pixels to that part of it; by default it is the whole.
Viewpoint FitViewpoint(const Model& model, const PictureStyle& style, glm::ivec2 size, bool turning, Tile tile = {}) {
    const MeshBounds& box = model.mesh.bounds;
    const float distance = std::max(glm::length(box.size()), 0.01f) * kViewingDistance;
    const Vec3 target = turning ? Vec3(0, box.centre().y, 0) : Vec3(Turned(style.yaw) * Vec4(box.centre(), 1));
    const Mat4 view = glm::lookAt(target - AngleAxis(style.pitch, kRight) * kForward * distance, target, kUp);
    const Frame frame = style.bust ? BustFrameOf(model, view * Turned(style.yaw))
                        : turning  ? TurningFrameOf(model, view)
                                   : FrameOf(model, view * Turned(style.yaw));

    const Vec2 shape(size);
    const float near = distance / 3;
    const Vec2 half = shape * (std::max(frame.size().x / shape.x, frame.size().y / shape.y) * kMargin * near / 2);
    const Vec2 centre = (frame.low + frame.high) * (near / 2);
    Mat4 projection = glm::perspective(kPi / 2, 1.f, near, distance * 2);
    // Off-centre, and upside down so that the picture's top row comes first.
    projection[0][0] = near / half.x;
    projection[1][1] = -near / half.y;
    projection[2][0] = -centre.x / half.x;
    projection[2][1] = centre.y / half.y;
    if (tile.size.x > 0) {
        // Widens the tile's share of the picture to the whole of what is drawn.
        const Vec2 scale = Vec2(size) / Vec2(tile.size);
        const Vec2 middle = (Vec2(2 * tile.corner + tile.size) / Vec2(size) - 1.f) * scale;
        Mat4 narrowed(1);
        narrowed[0][0] = scale.x;
        narrowed[1][1] = scale.y;
        narrowed[3] = Vec4(-middle, 0, 1);
        projection = narrowed * projection;
    }
    return {view, projection, size.y};
}

}  // namespace

struct ModelPictures::Studio {
    /// Leaves the picture in the target's colour texture.
    void Shoot(DrawItem item, const PictureStyle& style, bool turning, const RenderTarget& target, glm::ivec2 size,
               Tile tile = {}) {
        target.Bind();
        if (tile.size.x > 0) glViewport(0, 0, tile.size.x, tile.size.y);
        gl::ResetState();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        item.world = Turned(style.yaw);
        if (style.darkened) item.darkness = 1;
        painter.BeginPicture(FitViewpoint(*item.model, style, size, turning, tile));
        painter.Draw(item);
        gl::ResetState();
        target.Resolve();
    }

    AssetFiles& assets;
    MeshPainter& painter;
    /// Multisampled, and made when the first still is drawn.
    std::optional<RenderTarget> stillTarget;
    struct Kept {
        gl::Texture texture;
        std::size_t bytes = 0;
        std::uint64_t lastShown = 0;
    };
    std::map<std::tuple<const Model*, PictureStyle, int>, Kept> stills;
    std::size_t stillBytes = 0;
    std::uint64_t frame = 0;
    std::deque<RenderTarget> liveTargets;
    size_t liveTargetsInUse = 0;
};

ModelPictures::ModelPictures(AssetFiles& assets, MeshPainter& painter) : studio_(new Studio{assets, painter}) {}

ModelPictures::~ModelPictures() = default;

unsigned ModelPictures::Still(const std::string& modelId, const PictureStyle& style, int pixels) {
    const std::shared_ptr<const Model> model = studio_->assets.Get<ModelLibrary>().Find(modelId);
    if (!model) return 0;
    const int side = StillSide(pixels);
    // A larger still of it that is kept serves as well, up to the power of two that was once always drawn.
    const auto larger = studio_->stills.lower_bound({model.get(), style, side});
    const bool fits = larger != studio_->stills.end() && std::get<0>(larger->first) == model.get() &&
                      std::get<1>(larger->first) == style &&
                      std::get<2>(larger->first) <= static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
    const auto [still, isNew] =
        fits ? std::pair(larger, false) : studio_->stills.try_emplace({model.get(), style, side});
    Studio::Kept& kept = still->second;
    kept.lastShown = studio_->frame;
    if (isNew) {
        const gl::FramebufferKeeper keeper;
        if (!studio_->stillTarget) studio_->stillTarget.emplace(glm::ivec2(kStillTile), true);
        kept.texture = gl::MakeTexture(glm::ivec2(side), GL_RGBA8, GL_LINEAR_MIPMAP_LINEAR);
        kept.bytes = static_cast<std::size_t>(side) * side * 4 * 4 / 3;  // With its mipmaps.
        studio_->stillBytes += kept.bytes;
        for (int y = 0; y < side; y += kStillTile) {
            for (int x = 0; x < side; x += kStillTile) {
                const Tile tile{{x, y}, glm::min(glm::ivec2(side) - glm::ivec2(x, y), kStillTile)};
                studio_->Shoot({.model = model}, style, false, *studio_->stillTarget, glm::ivec2(side), tile);
                studio_->stillTarget->CopyColorInto(kept.texture, tile.corner, tile.size);
            }
        }
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return kept.texture.id();
}

unsigned ModelPictures::Live(const ModelView& view, const PictureStyle& style, glm::ivec2 size) {
    if (!view.model()) return 0;
    size = glm::max(size, 1);
    const gl::FramebufferKeeper keeper;
    if (studio_->liveTargetsInUse == studio_->liveTargets.size()) studio_->liveTargets.emplace_back(size, true);
    RenderTarget& target = studio_->liveTargets[studio_->liveTargetsInUse++];
    if (target.size() != size) target = RenderTarget(size, true);
    studio_->Shoot(DrawItemOf(view), style, true, target, size);
    return target.color().id();
}

std::size_t ModelPictures::stillBytes() const {
    return studio_->stillBytes;
}

void ModelPictures::BeginFrame() {
    Studio& studio = *studio_;
    ++studio.frame;
    while (studio.stillBytes > kStillBudget) {
        const auto oldest =
            std::ranges::min_element(studio.stills, {}, [](const auto& entry) { return entry.second.lastShown; });
        if (oldest->second.lastShown + 1 >= studio.frame) break;
        studio.stillBytes -= oldest->second.bytes;
        studio.stills.erase(oldest);
    }
    // Those that the last frame did not draw into are let go.
    const auto inUse = static_cast<std::ptrdiff_t>(studio_->liveTargetsInUse);
    studio_->liveTargets.erase(studio_->liveTargets.begin() + inUse, studio_->liveTargets.end());
    studio_->liveTargetsInUse = 0;
}

}  // namespace hm
