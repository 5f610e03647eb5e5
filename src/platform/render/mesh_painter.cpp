/*
 * Poses, lights and draws single models with one of three programs, which share their posing code.
 * A Begin call selects the program and stores the viewer and the uniform locations that each later
 * Draw relies on. Draw picks a level of detail, builds that mesh if the model has none yet,
 * uploads the bones and the look, and passes the viewer in each bone's space on for culling.
 * Prepared models are stamped with the current frame, and BeginFrame uses those stamps to decide
 * what to drop.
 */
#include "platform/render/mesh_painter.h"

#include "platform/render/daylight.h"
#include "platform/render/shadow_map.h"
#include "platform/render/simplify.h"

namespace hm {
namespace {

// 32 bones of 3 rows make the 96 vectors declared in the shader; the two must change together.
static_assert(kMaxBones == 32, "uBones holds three rows for each");
// Each column of the GLSL matrix holds one row of the bone's transform. A vector multiplied from
// the left is therefore dotted with each row, which yields the transformed position, or with w = 0
// a normal without the translation.
constexpr std::string_view kPosing = R"(
uniform mat4 uViewProjection;
uniform vec4 uBones[96];
// The tint and the opacity, then the colour that covers the model and how far it does.
uniform vec4 uLook[2];

mat3x4 Bone() {
    int row = int(aBone) * 3;
    return mat3x4(uBones[row], uBones[row + 1], uBones[row + 2]);
}

vec4 Dressed(vec3 position, vec3 normal) {
    vec4 color = Sunlit(vec4(aPaint.rgb * uLook[0].rgb, aPaint.a), normal);
    // A pale rim lifts a figure off the ground behind it.
    float rim = 1.0 - abs(dot(normal, normalize(uEye - position)));
    color.rgb += (color.rgb * 0.2 + 0.04) * rim * rim;
    return vec4(mix(color.rgb, uLook[1].rgb, uLook[1].a), color.a);
})";

// Haze pulls alpha towards 0 along with the colour, so an opaque item's shadow fades as the haze
// thickens. A fading item needs alpha for its opacity and gives up the shadow.
constexpr std::string_view kWorldVertex = R"(
out vec4 vColor;
void main() {
    mat3x4 bone = Bone();
    vec3 position = vec4(aPosition, 1.0) * bone;
    vColor = mix(Dressed(position, normalize(vec4(aNormal, 0.0) * bone)), vec4(kHaze, 0.0), HazeAt(position));
    // Looked up for each corner: a figure's triangles are so small that this is the cheaper place.
    float shadow = (1.0 - textureLod(uShadowMap, ShadowPlace(position + uToSun * 0.25), 0.0)) * vColor.a * 0.8;
    vColor.a = uLook[0].a < 1.0 ? uLook[0].a : shadow;
    gl_Position = uViewProjection * vec4(position, 1.0);
})";

constexpr std::string_view kWorldFragment = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; })";

constexpr std::string_view kFlatShadowVertex = R"(
uniform vec2 uGround;
flat out vec4 vColor;
void main() {
    vec3 position = vec4(aPosition, 1.0) * Bone();
    vec2 ground = ShadowOnGround(vec3(position.x, max(position.y, 0.0), position.z));
    // What has sunk into the ground throws no shadow.
    vColor = vec4(uGround.y * uLook[0].a * smoothstep(-0.4, -0.15, position.y));
    gl_Position = uViewProjection * vec4(ground.x, uGround.x, ground.y, 1.0);
})";

constexpr std::string_view kFlatShadowFragment = R"(
flat in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; })";

constexpr std::string_view kPictureVertex = R"(
out vec3 vColor;
void main() {
    mat3x4 bone = Bone();
    vec3 position = vec4(aPosition, 1.0) * bone;
    vColor = Dressed(position, normalize(vec4(aNormal, 0.0) * bone)).rgb;
    gl_Position = uViewProjection * vec4(position, 1.0);
})";

constexpr std::string_view kPictureFragment = R"(
in vec3 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor, 1.0); })";

/// About what a figure's mesh takes: its vertices with the driver, and for each corner of a triangle its index there,
/// in the list of those facing the viewer and in the driver's copy of it, and a third of the face kept to cull it.
std::size_t BytesOf(const Mesh& mesh) {
    // Three indices take 12 bytes and a third of a 32-byte face is rounded down to 10, so each
    // corner counts as 22.
    constexpr std::size_t kPerCorner = sizeof(std::uint32_t) * 3 + 32 / 3;
    return mesh.vertices.size() * sizeof(Vertex) + mesh.indices.size() * kPerCorner;
}

constexpr Vec3 kPictureLight(-0.42f, 0.62f, -0.66f);
constexpr Vec3 kFlashColor(1, 0.96f, 0.88f);
constexpr Vec3 kDarkColor(0.06f, 0.06f, 0.1f);
/// Enough of the lit colour shows through a darkened or flashing model to keep its shape readable.
constexpr float kDeepestDarkness = 0.9f;
constexpr float kBrightestFlash = 0.75f;

}  // namespace

// The pieces are joined in this order, so each must come after those that declare what it uses, as
// the posing code does with aBone.
MeshPainter::MeshPainter()
    : worldProgram_({kMeshInputsGlsl, kDaylightGlsl, kShadowLookupGlsl, kPosing, kWorldVertex}, {kWorldFragment}),
      flatShadowProgram_({kMeshInputsGlsl, kDaylightGlsl, kPosing, kFlatShadowVertex}, {kFlatShadowFragment}),
      pictureProgram_({kMeshInputsGlsl, kDaylightGlsl, kPosing, kPictureVertex}, {kPictureFragment}) {}

void MeshPainter::Begin(const gl::Program& program, const Viewpoint& viewpoint) {
    program.Use();
    program.Set("uViewProjection", viewpoint.viewProjection);
    program.Set("uEye", viewpoint.eye);
    // With w = 1 the viewer is a point; the flat shadows replace it after this call.
    viewer_ = Vec4(viewpoint.eye, 1);
    bonesUniform_ = program.Find("uBones");
    lookUniform_ = program.Find("uLook");
}

void MeshPainter::BeginWorld(const Viewpoint& viewpoint, const ShadowMap& shadows) {
    Begin(worldProgram_, viewpoint);
    shadows.Bind(worldProgram_);
}

void MeshPainter::BeginFlatShadows(const Viewpoint& viewpoint, float groundHeight, float strength) {
    Begin(flatShadowProgram_, viewpoint);
    // Culling now goes by the sun, not the eye: the triangles that face the sun are enough for the
    // shadow of a closed shape.
    viewer_ = Vec4(kToSun, 0);
    flatShadowProgram_.Set("uToSun", kToSun);
    flatShadowProgram_.Set("uGround", Vec2(groundHeight, strength));
}

void MeshPainter::BeginPicture(const Viewpoint& viewpoint) {
    Begin(pictureProgram_, viewpoint);
    pictureProgram_.Set("uToSun", kPictureLight);
}

// Each round scans for the least recently used entry that holds meshes. In frame 10 an entry last
// used in frame 8 can go, while one used in frame 9 ends the loop. Entries with no bytes are
// passed over, since dropping them would free nothing of the budget.
void MeshPainter::BeginFrame() {
    ++frame_;
    while (meshBytes_ > kMeshBudget) {
        auto oldest = prepared_.end();
        for (auto entry = prepared_.begin(); entry != prepared_.end(); ++entry) {
            if (entry->second.bytes > 0 &&
                (oldest == prepared_.end() || entry->second.lastUsed < oldest->second.lastUsed)) {
                oldest = entry;
            }
        }
        // What the last frame drew stays, over the budget if need be.
        if (oldest == prepared_.end() || oldest->second.lastUsed + 1 >= frame_) break;
        // Subtracted before the erase, which destroys the entry and its buffers.
        meshBytes_ -= oldest->second.bytes;
        prepared_.erase(oldest);
    }
}

// Finds or creates the model's entry and stamps it as used in this frame. A null model marks a
// fresh entry, whose limb boxes are then filled in once. The reference survives later insertions,
// because an unordered_map does not move its elements, but not the entry's removal in BeginFrame.
MeshPainter::Prepared& MeshPainter::PreparedOf(const DrawItem& item) {
    const Model& model = *item.model;
    Prepared& prepared = prepared_[&model];
    prepared.lastUsed = frame_;
    if (prepared.model) return prepared;
    prepared.model = item.model;
    prepared.limbs.resize(model.bones.size());
    for (const Vertex& vertex : model.mesh.vertices) {
        const MeshBounds point{vertex.position, vertex.position};
        // A bone's first vertex starts the box as a single point and later ones widen it; a bone
        // without vertices stays empty.
        prepared.limbs[vertex.bone] = Joined(prepared.limbs[vertex.bone].value_or(point), point);
    }
    return prepared;
}

int MeshPainter::Draw(const DrawItem& item, float tolerance) {
    const Model& model = *item.model;
    // The length of the Y axis stands for the scale in all directions.
    const float scale = glm::length(Vec3(item.world[1]));
    // Climbs to the coarsest level whose error in world units stays within the tolerance. At scale
    // 2 and tolerance 0.1, level 2 passes with 0.04 * 2 = 0.08 and level 3 fails with 0.12, so
    // level 2 is drawn.
    size_t level = 0;
    while (level + 1 < kTolerances.size() && kTolerances[level + 1] * scale <= tolerance) ++level;
    Prepared& prepared = PreparedOf(item);
    std::optional<FigureMesh>& mesh = prepared.meshes[level];
    if (!mesh) {
        // Level 0 uses the model's own mesh without a copy, and the empty one is just a
        // placeholder.
        const Mesh simplified = level == 0 ? Mesh() : Simplified(model.mesh, kTolerances[level]);
        const Mesh& chosen = level == 0 ? model.mesh : simplified;
        mesh.emplace(chosen);
        prepared.bytes += BytesOf(chosen);
        meshBytes_ += BytesOf(chosen);
    }

    // Only the entries of the model's own bones are filled, and it may have at most kMaxBones.
    std::array<glm::mat3x4, kMaxBones> rows;
    std::array<Vec4, kMaxBones> viewers;
    for (size_t bone = 0; bone < model.bones.size(); ++bone) {
        const Mat4 toWorld = item.BoneToWorld(bone);
        rows[bone] = glm::mat3x4(glm::transpose(toWorld));
        // Moving the viewer into the rest pose once per bone spares posing every face. If a bone
        // only shifts by (5, 0, 0), an eye at (7, 1, 0) becomes (2, 1, 0); a direction has w = 0
        // and ignores the shift.
        viewers[bone] = Vec4(glm::inverse(glm::mat3(toWorld)) * Vec3(viewer_ - toWorld[3] * viewer_.w), viewer_.w);
    }
    glUniform4fv(bonesUniform_, static_cast<GLsizei>(3 * model.bones.size()), &rows[0][0].x);
    // Darkness wins over a flash; with neither, the second vector's alpha is 0 and the lit colour
    // stays as it is.
    const Vec4 look[] = {Vec4(item.tint, item.opacity), item.darkness > 0
                                                            ? Vec4(kDarkColor, item.darkness * kDeepestDarkness)
                                                            : Vec4(kFlashColor, item.flash * kBrightestFlash)};
    glUniform4fv(lookUniform_, 2, &look[0].x);
    return mesh->Draw(viewers);
}

}  // namespace hm
