/*
 * Builds the ground's models from a description and tells callers how high the ground is and where
 * it is painted. Grass comes in square tiles that rise into hills outside the valley. Each stroke
 * becomes a model of its own, made of flat coats along a smooth curve and, with paving, of stones
 * on top. Hill heights and grass colours come from noise that depends on the position alone, so
 * neighbouring tiles agree along their shared edges.
 */
#include "presentation/terrain.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/content/data_node.h"
#include "platform/core/random.h"
#include "platform/model/model.h"
#include "presentation/world.h"

namespace hm {
namespace {

constexpr float kCellSize = 4;
constexpr int kCellsPerTile = 8;
/// The hills reach their height this far from the valley.
constexpr float kSlopeLength = 42;
constexpr float kSpineStep = 1.1f;
/// Coats lie this far above one another, and the lowest above the meadows' patches.
constexpr float kCoatThickness = 0.007f;
constexpr float kLowestCoat = 0.015f;
/// The share of a stroke's width by which its edges wander.
constexpr float kRaggedness = 0.3f;

// Gives a grid corner the same number in each call, so that the cells around it agree. The
// products need 64 bits: 73856093 times 30 is already more than a 32-bit int holds.
float Chance(Vec2 corner) {
    const glm::i64vec2 whole(corner);
    return Random(static_cast<std::uint64_t>(whole.x * 73856093 + whole.y * 19349663)).Range(0.f, 1.f);
}

Color ReadColor(const DataNode& node) {
    const std::string text = node.Text();
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
        node.Fail("must be #RRGGBB");
    }
    return Rgb(rgb);
}

/// A curve through points given as x, z, x, z...
std::vector<Vec2> ReadSpine(const DataNode& node) {
    const std::vector<DataNode> numbers = node.Items();
    if (numbers.size() < 4 || numbers.size() % 2 != 0) node.Fail("needs the x and z of two or more points");
    // The index of the last point: 8 numbers are 4 points, so 3. Clamping lets the ends ask for a
    // neighbour beyond them and get the end point itself.
    const auto last = std::ssize(numbers) / 2 - 1;
    const auto point = [&](std::ptrdiff_t index) {
        const auto first = static_cast<size_t>(2 * std::clamp<std::ptrdiff_t>(index, 0, last));
        return Vec2(numbers[first].Float(), numbers[first + 1].Float());
    };
    std::vector<Vec2> spine;
    for (std::ptrdiff_t index = 0; index < last; ++index) {
        const Vec2 from = point(index), to = point(index + 1);
        const float length = glm::distance(from, to);
        if (length == 0) node.Fail("repeats a point");
        // The curve passes an inner point parallel to the line between its two neighbours, which
        // makes the stretches join without a corner. The handles, a third of the length, set the
        // inner control points of the cubic below.
        const Vec2 leaving = glm::normalize(to - point(index - 1)) * (length / 3);
        const Vec2 arriving = glm::normalize(point(index + 2) - from) * (length / 3);
        const float steps = std::ceil(length / kSpineStep);
        // Stops short of the end point, with which the next stretch begins. A length of 10 gives
        // 10 steps of about 1.
        for (float step = 0; step < steps; ++step) {
            const float t = step / steps, u = 1 - t;
            spine.push_back(u * u * u * from + 3 * u * t * (u * (from + leaving) + t * (to - arriving)) +
                            t * t * t * to);
        }
    }
    spine.push_back(point(last));
    return spine;
}

/// Collects ground faces into a model.
class GroundMesh {
public:
    void AddVertex(Vec2 at, float height, Color color, Vec3 normal = kUp) {
        // Lightened stones can exceed 1, and a value over 255 would not fit a byte.
        const glm::u8vec4 bytes(glm::clamp(color, 0.f, 1.f) * 255.f);
        mesh_.vertices.push_back({{at.x, height, at.y}, normal, {bytes.r, bytes.g, bytes.b}});
    }
    /// Joins the last vertex and those that many before it, whichever way they run, facing up.
    void AddTriangle(std::uint32_t secondBack, std::uint32_t thirdBack) {
        const auto last = static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
        const auto edge = [&](std::uint32_t back) {
            return mesh_.vertices[last - back].position - mesh_.vertices[last].position;
        };
        if (glm::cross(edge(secondBack), edge(thirdBack)).y < 0) std::swap(secondBack, thirdBack);
        // Stored backwards, since Finish reverses the whole index list and with it the winding of
        // each triangle.
        mesh_.indices.insert(mesh_.indices.end(), {last - thirdBack, last - secondBack, last});
    }
    /// Closes the cell that ends at the last vertex, in a grid with rows of that many vertices.
    void AddCell(std::uint32_t row) {
        // With rows of 9, the last vertex is joined to its left neighbour (1 back), the one
        // diagonally behind (10) and the one in the row before (9).
        AddTriangle(1, row + 1);
        AddTriangle(row + 1, row);
    }

    std::shared_ptr<const Model> Finish() {
        // What was painted last lies on top and is drawn first, which spares painting what it covers.
        std::ranges::reverse(mesh_.indices);
        mesh_.bounds = {mesh_.vertices[0].position, mesh_.vertices[0].position};
        for (const Vertex& vertex : mesh_.vertices) {
            mesh_.bounds = {glm::min(mesh_.bounds.min, vertex.position), glm::max(mesh_.bounds.max, vertex.position)};
        }
        return std::make_shared<Model>(Model{.mesh = std::move(mesh_), .bones = {{.name = "root"}}});
    }

private:
    Mesh mesh_;
};

/// A band along the spine, with round ends and ragged edges.
void AddBand(const std::vector<Vec2>& spine, float halfWidth, float height, Color color, GroundMesh& mesh) {
    bool first = true;
    const auto addRung = [&](Vec2 middle, Vec2 along, float reach) {
        for (const float side : {-reach, reach}) {
            Vec2 edge = middle + Vec2(-along.y, along.x) * side;
            const Vec2 wander(GroundNoise(edge / 1.7f + halfWidth), GroundNoise(edge / 1.7f - halfWidth));
            edge += (wander - 0.5f) * (2 * kRaggedness * std::min(halfWidth, 1.6f));
            mesh.AddVertex(edge, height, color * (0.96f + 0.08f * GroundNoise(edge / 5.f)));
        }
        if (!std::exchange(first, false)) mesh.AddCell(2);
    };
    const auto alongAt = [&](size_t index) {
        return glm::normalize(spine[std::min(index + 1, spine.size() - 1)] - spine[index > 0 ? index - 1 : 0]);
    };
    // Narrowing rungs trace a half circle: for a half width of 2, the angle -80 puts one 1.97
    // before the start, reaching 0.35 to each side.
    const auto addEnd = [&](size_t index, std::initializer_list<float> angles) {
        for (const float angle : angles) {
            addRung(spine[index] + alongAt(index) * (halfWidth * std::sin(Radians(angle))), alongAt(index),
                    halfWidth * std::cos(Radians(angle)));
        }
    };
    addEnd(0, {-80, -55, -28});
    for (size_t index = 0; index < spine.size(); ++index) addRung(spine[index], alongAt(index), halfWidth);
    addEnd(spine.size() - 1, {28, 55, 80});
}

void AddPavingStone(Vec2 at, float size, float height, Color color, Random& random, GroundMesh& mesh) {
    constexpr std::uint32_t kCorners = 6;
    color *= random.Range(1.06f, 1.26f);
    for (std::uint32_t corner = 0; corner < kCorners; ++corner) {
        const float angle = Radians(30 + 60 * static_cast<float>(corner) + random.Range(-12.f, 12.f));
        mesh.AddVertex(at + Vec2(std::cos(angle), std::sin(angle)) * (size * random.Range(0.44f, 0.54f)), height,
                       color);
        if (corner >= 2) mesh.AddTriangle(1, corner);
    }
}

}  // namespace

// Blends the random numbers of the four surrounding grid corners, so the result lies between 0 and
// 1. The smoothstep levels the slope at the corners, so that no creases show along the grid.
float GroundNoise(Vec2 at) {
    const Vec2 corner = glm::floor(at);
    const Vec2 blend = glm::smoothstep(0.f, 1.f, at - corner);
    const auto row = [&](float z) { return Lerp(Chance(corner + Vec2(0, z)), Chance(corner + Vec2(1, z)), blend.x); };
    return Lerp(row(0), row(1), blend.y);
}

Terrain::Terrain(const DataNode& description)
    : extent_(ReadGroundRect(description["extent"])),
      valley_(ReadGroundRect(description["valley"])),
      hillHeight_(description["hillHeight"].Float()),
      darkGrass_(ReadColor(description["darkGrass"])),
      lightGrass_(ReadColor(description["lightGrass"])) {
    for (const DataNode& node : description["strokes"].Items()) {
        const DataNode brush = description["brushes"][node["brush"].Text()];
        // Each coat of a brush rises one thickness above the last, so a brush with three coats on
        // layer 0 fills 0.015, 0.022 and 0.029. A brush that goes over it needs layer 3, or 4 if
        // the lower one is paved.
        Stroke stroke{.spine = ReadSpine(node["through"]),
                      .height = kLowestCoat + kCoatThickness * brush["layer"].Float(),
                      .paving = brush.Float("paving", 0)};
        for (const DataNode& coat : brush["coats"].Items()) {
            stroke.coats.push_back({node["width"].Float() / 2 * coat["share"].Float(), ReadColor(coat["color"])});
        }
        // IsPainted reads the first coat and BuildStroke the last.
        if (stroke.coats.empty()) brush.Fail("needs a coat");
        strokes_.push_back(std::move(stroke));
    }
}

// Zero in the valley. With a hill height of 10, a point 21 outside it gets 3.75 to 6.75, and one
// 42 or more outside gets 7.5 to 13.5.
float Terrain::HeightAt(Vec2 at) const {
    const float outside = glm::distance(at, glm::clamp(at, valley_.min, valley_.max));
    return glm::smoothstep(0.f, kSlopeLength, outside) * hillHeight_ * (0.75f + 0.6f * GroundNoise(at / 26.f));
}

float Terrain::Stroke::DistanceTo(Vec2 at) const {
    float nearest = glm::dot(at - spine[0], at - spine[0]);
    for (const Vec2 point : spine) nearest = std::min(nearest, glm::dot(at - point, at - point));
    return std::sqrt(nearest);
}

bool Terrain::IsPainted(Vec2 at, float margin) const {
    return std::ranges::any_of(
        strokes_, [&](const Stroke& stroke) { return stroke.DistanceTo(at) < stroke.coats[0].halfWidth + margin; });
}

std::vector<std::shared_ptr<const Model>> Terrain::BuildModels() const {
    std::vector<std::shared_ptr<const Model>> models;
    // Tiles are 32 units wide and never cut, so an extent of 70 gets three and the ground reaches
    // to 96.
    for (float z = extent_.min.y; z < extent_.max.y; z += kCellSize * kCellsPerTile) {
        for (float x = extent_.min.x; x < extent_.max.x; x += kCellSize * kCellsPerTile)
            models.push_back(BuildTile({x, z}));
    }
    for (const Stroke& stroke : strokes_) models.push_back(BuildStroke(stroke));
    return models;
}

std::shared_ptr<const Model> Terrain::BuildTile(Vec2 corner) const {
    GroundMesh mesh;
    for (int row = 0; row <= kCellsPerTile; ++row) {
        for (int column = 0; column <= kCellsPerTile; ++column) {
            const Vec2 at = corner + Vec2(column, row) * kCellSize;
            const float height = HeightAt(at);
            // The slope over one unit, taken from HeightAt and not from the tile's faces, so that
            // lighting matches across tile borders.
            const Vec3 normal(height - HeightAt(at + Vec2(1, 0)), 1, height - HeightAt(at + Vec2(0, 1)));
            mesh.AddVertex(at, height, Lerp(darkGrass_, lightGrass_, GroundNoise(at / 11.f)), glm::normalize(normal));
            if (row > 0 && column > 0) mesh.AddCell(kCellsPerTile + 1);
        }
    }
    return mesh.Finish();
}

// The whole stroke lies at fixed heights and does not follow HeightAt, so it fits ground at height
// zero, as in the valley.
std::shared_ptr<const Model> Terrain::BuildStroke(const Stroke& stroke) {
    GroundMesh mesh;
    float height = stroke.height;
    for (const Coat& coat : stroke.coats) {
        AddBand(stroke.spine, coat.halfWidth, height, coat.color, mesh);
        height += kCoatThickness;
    }
    if (stroke.paving <= 0) return mesh.Finish();

    // All strokes share one lattice of stones, so that pavements which meet fit together.
    const Coat& bed = stroke.coats.back();
    const Vec2 pitch = Vec2(1, 0.866f) * stroke.paving;
    Vec2 low = stroke.spine[0], high = low;
    for (const Vec2 point : stroke.spine) {
        low = glm::min(low, point - bed.halfWidth);
        high = glm::max(high, point + bed.halfWidth);
    }
    const glm::ivec2 first(glm::floor(low / pitch)), last(glm::ceil(high / pitch));
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 at = (Vec2(column, row) + Vec2(row % 2 ? 0.5f : 0, 0)) * pitch;
            // Seeded by the lattice position, so two strokes with the same paving draw the same
            // stone shape at a shared place.
            Random random(static_cast<std::uint64_t>(row * 100003 + column));
            // With a half width of 3 and paving of 1, stones within 2 of the spine are kept, those
            // beyond 3 are left out, and chance decides between, which frays the edge.
            if (stroke.DistanceTo(at) > bed.halfWidth - random.Range(0.f, stroke.paving)) continue;
            AddPavingStone(at, stroke.paving, height, bed.color, random, mesh);
        }
    }
    return mesh.Finish();
}

}  // namespace hm
