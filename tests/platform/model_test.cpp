/*
 * Writes short model descriptions to a file, builds them through the library and checks the
 * resulting mesh, colours, sockets and error messages. Volume is the main tool for solids, since
 * one number shows a hole, a wrong size or a triangle facing inwards. The fixture collects logged
 * errors, so the fault tests can compare their text.
 */
#include "platform/model/model.h"

#include "platform/model/model_library.h"
#include "platform/model/model_view.h"
#include "platform/written_assets.h"

namespace hm {
namespace {

class ModelTest : public WrittenAssets {
protected:
    // The text has to define a model called m. A new library for each call makes sure that the
    // file just written is read, not an earlier one.
    std::shared_ptr<const Model> Build(const std::string& text) {
        Write("models/test.model", text);
        return ModelLibrary(assets).Find("m");
    }
};

/// Right only when the surface is closed and every triangle faces outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift moves the mesh away from the origin. A closed surface keeps its volume, but a
        // missing face that lay in a plane through the origin would otherwise add nothing and go
        // unnoticed.
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(3, 5, 7); };
        // Adds the signed volume of the tetrahedron between the origin and the triangle; for a
        // closed mesh the parts outside the solid cancel out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        // The order of the corners has to agree with the stored normal of the first one.
        const Vec3 winding = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        EXPECT_GT(glm::dot(winding, mesh.vertices[mesh.indices[i]].normal), 0);
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // The volumes follow from the coarse shapes: a cylinder of radius 1 and height 2 with four
    // sides stands on a square of area 2, which gives 4. The mirrored box counts four times, once
    // for each combination of x and z.
    const std::pair<const char*, float> cases[] = {
        {"box #FFFFFF 1,2,3", 6},
        {"box #FFFFFF 2 bevel=1", 4.0f / 3},
        {"box #FFFFFF 3 taper=0", 9},
        {"box #FFFFFF 1 at=2,0,0 rot=10,20,30 mirror=x,z", 4},
        {"wedge #FFFFFF 1,2,3", 3},
        {"cyl #FFFFFF 1,2 sides=4 smooth", 4},
        {"cyl #FFFFFF 1,2 sides=3 sweep=270", 3},
        {"cone #FFFFFF 1,3 sides=4", 2},
        {"sphere #FFFFFF 1,2,3 sides=4 rings=2", 8},
        {"torus #FFFFFF 2,1 sides=4", 16},
        {"extrude #FFFFFF 0,0 0,2 1,2 1,1 2,1 2,0 depth=2", 6},
        {"extrude #FFFFFF 0,-1 1,-1 1,1 0,1 sym=1 depth=1 bevel=.5", 7.0f / 3},
        {"tube #FFFFFF 0,0,0,1 3,0,0,1 sides=4 repeat=2 step=0,5,0", 12},
    };
    for (const auto& [line, volume] : cases) {
        const auto model = Build(std::string("model m\n  ") + line);
        ASSERT_TRUE(model) << line;
        EXPECT_NEAR(Volume(model->mesh), volume, 0.01f) << line;
    }
}

TEST_F(ModelTest, SlotsComeFromThePartLineThenTheWearerThenThePart) {
    const auto model = Build(R"(
palette red=#C80000
model hat
  set felt=#010000 band=#020000 pin=#030000
  rect felt 1
  rect band 1
  rect pin 1
model person
  set headgear=none band=#040000 pin=#050000
  part headgear pin=red*.5
model m : person
  set headgear=hat
)");
    // Three rectangles of two triangles and four vertices each, so vertices 0, 4 and 8 are the
    // first of felt, band and pin.
    ASSERT_EQ(model->mesh.triangleCount(), 6);
    // Felt is set only by the hat and stays 1. The person's band of 4 beats the hat's 2. The pin
    // on the part line beats both 5 and 3: red is C8, or 200, and half of it is 100.
    EXPECT_EQ(model->mesh.vertices[0].colour[0], 1);
    EXPECT_EQ(model->mesh.vertices[4].colour[0], 4);
    EXPECT_EQ(model->mesh.vertices[8].colour[0], 100);
}

TEST_F(ModelTest, SocketsFollowMirroredBonesAndTheObject) {
    Write("models/test.model", R"(
model m
  scale 2
  bone arm_r at=1,0,0 mirror
  on arm_r mirror
    socket tip_r at=1,0,0
)");
    auto& view = scene().Create("unit", {0, 0, 10}).Add<ModelView>("m");
    // Bone and socket add up to 2, the scale doubles that to 4, and the mirrored side has it at
    // -4. The object's own z of 10 is not scaled.
    EXPECT_EQ(view.SocketPosition("tip_l"), Vec3(-4, 0, 10));
    view.TurnBone("arm_l", {0, 0, 90});
    // The joint stays at x = -2 and the tip swings around it, from 2 units along x to 2 units
    // along y. The right arm must not move with it.
    EXPECT_LT(glm::distance(view.SocketPosition("tip_l"), Vec3(-2, 2, 10)), 1e-4f);
    EXPECT_LT(glm::distance(view.SocketPosition("tip_r"), Vec3(4, 0, 10)), 1e-4f);
}

TEST_F(ModelTest, FaultsNameTheFileTheLineAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {"box mauve 1", "colour"},
        {"box #FFFFFF 1,2", "size"},
        {"box #FFFFFF 1 at=1,x,3", "at"},
        {"box #FFFFFF 1 bevle=1", "bevle"},
        {"cube #FFFFFF 1", "cube"},
        {"part missing", "missing"},
        {"part m", "m"},
        {"on tail", "tail"},
        {"bone b repeat=40", "b"},
    };
    for (const auto& [line, field] : cases) {
        // Each case must leave exactly one error of its own.
        errors.clear();
        EXPECT_FALSE(Build(std::string("model m\n  ") + line));
        ASSERT_EQ(errors.size(), 1u) << line;
        EXPECT_TRUE(errors[0].starts_with(std::string("models/test.model:2: ") + field + ":")) << errors[0];
    }
}

TEST_F(ModelTest, AnUnknownIdIsReportedWithoutDrawing) {
    scene().Create("unit").Add<ModelView>("missing");
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace hm
