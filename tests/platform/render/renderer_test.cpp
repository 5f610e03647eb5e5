/*
 * Draws real frames into an offscreen window and judges them by their pixels, by the triangles
 * drawn or by the bytes kept. Most scene tests go through BrightnessAt, which draws a frame on
 * every call, so some calls are there just to let a frame pass. The other tests read still
 * pictures back from their textures, or fill the stores of meshes and stills beyond their budgets
 * and watch what is let go.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/engine_fixture.h"
#include "platform/model/model.h"
#include "platform/model/model_library.h"
#include "platform/model/model_view.h"
#include "platform/render/daylight.h"
#include "platform/render/frame_capture.h"
#include "platform/render/gl_objects.h"
#include "platform/render/mesh_painter.h"
#include "platform/render/model_pictures.h"
#include "platform/render/window.h"
#include "platform/scene/camera.h"

namespace hm {
namespace {

/// A floor seen from straight above.
class RendererTest : public EngineFixture {
protected:
    RendererTest() {
        scene().Create("camera", {0, 20, 0}, Euler(90, 0, 0)).Add<Camera>();
        // The tests' heights fit a crate 0.9 high that stands on its origin: the floor's top is
        // then at y 0, and a crate scaled by 5 has its roof at 4.5.
        AddBlock({0, -0.9f, 0}, {60, 1, 60}, true).castsShadow = false;
    }

    ModelView& AddBlock(Vec3 position, Vec3 scale, bool isStatic) {
        Object& block = scene().Create("block", position);
        block.localScale = scale;
        return block.Add<ModelView>("prop_crate", isStatic);
    }

    /// Draws a frame and gives its brightness where that point is seen.
    int BrightnessAt(Vec3 point) {
        renderer.Draw(scene(), kSize, graphics);
        // The projection answers in units of the fixture's screen, so the place is scaled to the
        // smaller captured frame.
        const glm::ivec2 pixel(Vec2(scene().camera->WorldToScreenPoint(point)) / screen.size() * Vec2(kSize));
        const Bitmap frame = CaptureFrame(kSize);
        const std::uint8_t* color = &frame.pixels[static_cast<size_t>(pixel.y * kSize.x + pixel.x) * 4];
        return color[0] + color[1] + color[2];
    }

    static constexpr glm::ivec2 kSize{320, 180};
    // Declared before the renderer, so that the OpenGL context exists when the renderer is built
    // and is still there when it is destroyed.
    Window window{{.width = kSize.x, .height = kSize.y, .offscreen = true}};
    Renderer renderer{assets};
};

TEST_F(RendererTest, ShadowsComeAndGoWithTheirCastersAtEveryQuality) {
    const Vec3 shaded = ShadowOf({0, 6, 0});
    // The setting itself is the loop variable, so each frame drawn inside uses the quality under
    // test.
    for (graphics.qualityLevel = 0; graphics.qualityLevel <= GraphicsSettings::kHighestQuality;
         ++graphics.qualityLevel) {
        for (const bool isStatic : {true, false}) {
            SCOPED_TRACE(testing::Message() << "quality " << graphics.qualityLevel << ", static " << isStatic);
            // The first frame after a change of quality is drawn but not judged; the next one
            // gives the value to compare with.
            BrightnessAt(shaded);
            const int sunlit = BrightnessAt(shaded);
            ModelView& block = AddBlock({0, 5, 0}, Vec3(2), isStatic);
            EXPECT_LT(BrightnessAt(shaded), sunlit * 0.8);
            block.object().Destroy();
            // The block's shadow must be gone in the very next frame, also where the block was
            // static scenery.
            EXPECT_NEAR(BrightnessAt(shaded), sunlit, 3);
        }
    }
}

TEST_F(RendererTest, ARestingCameraReusesTheSceneryAndItStillHidesWhatIsBehind) {
    AddBlock({0, 0, 0}, Vec3(5), true);
    const int roof = BrightnessAt({0, 4.5f, 0});
    BrightnessAt({});
    BrightnessAt({});
    // Nothing has moved over the last frames, so the latest one took all of its scenery from what
    // was kept.
    EXPECT_EQ(renderer.trianglesDrawn(), 0);

    ModelView& figure = AddBlock({0, 0, 0}, Vec3(2), false);
    figure.darkness = 1;
    // Without this, the figure's shadow could darken the roof later and be mistaken for the figure
    // itself.
    figure.castsShadow = false;
    // The small figure stands wholly inside the large block. It stays hidden only if the depth of
    // the kept scenery is used along with its colours.
    EXPECT_NEAR(BrightnessAt({0, 4.5f, 0}), roof, 3);
    figure.object().localPosition.y = 5;
    EXPECT_LT(BrightnessAt({0, 4.5f, 0}), roof / 2);
}

TEST_F(RendererTest, AFigureCrossingKeptSceneryLeavesNothingBehindAtEveryQuality) {
    for (graphics.qualityLevel = 0; graphics.qualityLevel <= GraphicsSettings::kHighestQuality;
         ++graphics.qualityLevel) {
        SCOPED_TRACE(testing::Message() << "quality " << graphics.qualityLevel);
        const Vec3 start(-8, 0, 0);
        const Vec3 middle(0, 0, 0);
        const int floor = BrightnessAt(start);
        const int floorInTheMiddle = BrightnessAt(middle);
        ModelView& figure = AddBlock(start, Vec3(1.5f), false);
        figure.darkness = 1;
        EXPECT_LT(BrightnessAt(start), floor / 2);
        for (float x = start.x; x <= 8; x += 0.5f) {
            figure.object().localPosition.x = x;
            // Called for the frame it draws; the brightness does not matter until the figure has
            // left.
            BrightnessAt(start);
        }
        // The figure now rests at x 8, clear of both points, so any darkness left here would be a
        // trail of its earlier places.
        EXPECT_NEAR(BrightnessAt(start), floor, 3);
        EXPECT_NEAR(BrightnessAt(middle), floorInTheMiddle, 3);
        figure.object().Destroy();
    }
}

TEST_F(RendererTest, SceneryKeptInARunOfFramesEndsAsSmoothAsOneDrawnAtOnce) {
    // Thin slanted bars show every difference in their anti-aliased edges.
    for (int bar = 0; bar < 6; ++bar) {
        // Six bars from x -10 to 10, turned by 20 to 55 degrees, so that their edges cross the
        // pixels at many slants.
        AddBlock({-10.f + 4.f * static_cast<float>(bar), 0, 0}, {0.3f, 1, 30}, true).object().localRotation =
            Euler(0, 20.f + 7.f * static_cast<float>(bar), 0);
    }
    graphics.qualityLevel = 3;
    // The camera moves a little, comes back and rests.
    for (int frame = 0; frame < 30; ++frame) {
        // The camera stands at 0, 0.2 and 0.4, then at 0 for the remaining 27 frames, the same
        // place from which the second renderer draws.
        scene().camera->object().localPosition.x = frame < 3 ? 0.2f * static_cast<float>(frame) : 0.f;
        Step();
        renderer.Draw(scene(), kSize, graphics);
    }
    const Bitmap inARun = CaptureFrame(kSize);
    // A renderer of its own draws the same picture at once, as for a screenshot.
    Renderer another(assets);
    another.Draw(scene(), kSize, graphics);
    const Bitmap atOnce = CaptureFrame(kSize);
    ASSERT_EQ(inARun.pixels.size(), atOnce.pixels.size());
    int different = 0;
    // Counts colour bytes that differ by more than 2, which allows for rounding; not a single one
    // may.
    for (size_t at = 0; at < atOnce.pixels.size(); ++at)
        different += std::abs(inARun.pixels[at] - atOnce.pixels[at]) > 2;
    EXPECT_EQ(different, 0);
}

TEST_F(RendererTest, APictureIsUprightFillsItsFrameAndIsKept) {
    constexpr int kSide = 128;
    const unsigned texture = renderer.pictures().Still("grove_pines", {}, kSide);
    EXPECT_EQ(renderer.pictures().Still("grove_pines", {}, kSide), texture);
    // The kept picture of 128 serves for 90 because it is less than twice as large. For 64 it is
    // exactly twice as large, so a new one is drawn.
    EXPECT_EQ(renderer.pictures().Still("grove_pines", {}, 90), texture) << "a larger one serves";
    EXPECT_NE(renderer.pictures().Still("grove_pines", {}, 64), texture) << "but not one twice as large";

    const gl::Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    const auto widthOfRow = [&](int row) {
        std::uint8_t pixels[kSide][4];
        glReadPixels(0, row, kSide, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        return std::ranges::count_if(pixels, [](const auto& pixel) { return pixel[3] > 0; });
    };
    // Row 0 of the texture is the top of the picture: it is empty, the narrow tips come at row 32
    // and the wide feet at row 96.
    EXPECT_EQ(widthOfRow(0), 0);
    EXPECT_LT(widthOfRow(kSide / 4), kSide / 2) << "the tips of the trees";
    EXPECT_GT(widthOfRow(kSide * 3 / 4), kSide * 2 / 3) << "their feet";
}

TEST_F(RendererTest, FiguresMeshesKeepToTheirBudgetButNotAtTheCostOfTheLastFrame) {
    MeshPainter painter;
    ModelLibrary& models = assets.Get<ModelLibrary>();
    std::vector<std::shared_ptr<const Model>> figures;
    for (const std::string& id : models.Ids()) {
        if (models.FileOf(id).find("characters/") != std::string_view::npos) figures.push_back(models.Find(id));
    }
    // Drawing a figure is what makes the painter build its mesh, so this brings all of them into
    // memory.
    const auto drawAll = [&] {
        painter.BeginPicture(Viewpoint(Mat4(1), Mat4(1), kSize.y));
        for (const auto& figure : figures) painter.Draw({.model = figure});
    };
    drawAll();
    // All figures were used in the frame just ended, so none may be let go although the budget is
    // exceeded.
    painter.BeginFrame();
    ASSERT_GT(painter.meshBytes(), MeshPainter::kMeshBudget) << "too few figures to see the budget";
    const std::size_t all = painter.meshBytes();

    // Nothing was drawn since the last call, so meshes may go now. More than half the budget must
    // stay in use, which shows that they are not all dropped.
    painter.BeginFrame();
    EXPECT_LE(painter.meshBytes(), MeshPainter::kMeshBudget);
    EXPECT_GT(painter.meshBytes(), MeshPainter::kMeshBudget / 2);
    drawAll();
    EXPECT_EQ(painter.meshBytes(), all) << "those let go are built again";
}

TEST_F(RendererTest, StillsKeepToTheirBudgetButNotAtTheCostOfTheLastFrame) {
    ModelPictures& pictures = renderer.pictures();
    const auto showAll = [&] {
        for (const char* hero : {"melee_hero_1", "melee_hero_2", "melee_hero_3", "ranged_hero_1", "ranged_hero_2"}) {
            // A fatal failure here leaves only the lambda, not the test. 0 is OpenGL's name for no
            // texture.
            ASSERT_NE(pictures.Still(hero, {}, 512), 0u);
        }
    };
    showAll();
    // As with the meshes, the first call must spare what was just shown, and the second, after a
    // frame without stills, may let it go.
    pictures.BeginFrame();
    ASSERT_GT(pictures.stillBytes(), ModelPictures::kStillBudget) << "too few stills to see the budget";
    const std::size_t all = pictures.stillBytes();

    pictures.BeginFrame();
    EXPECT_LE(pictures.stillBytes(), ModelPictures::kStillBudget);
    EXPECT_GT(pictures.stillBytes(), 0u);
    showAll();
    EXPECT_EQ(pictures.stillBytes(), all) << "those let go are drawn again";
}

/// Level `level` of the texture's mipmaps, `side` pixels wide.
Bitmap ReadPicture(unsigned texture, int side, int level = 0) {
    const gl::Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    Bitmap picture{glm::ivec2(side), std::vector<std::uint8_t>(static_cast<size_t>(side) * side * 4)};
    glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

TEST_F(RendererTest, ALargePictureDrawnInTilesShowsWhatTheSmallOneShows) {
    // Whole tiles; three tiles a side; a whole tile and a part of one, at the right and the top.
    constexpr struct {
        int small;
        int large;
        int level;
    } kCases[] = {{128, 512, 2}, {96, 384, 2}, {96, 192, 1}};
    for (const auto& [small, large, level] : kCases) {
        for (const bool bust : {false, true}) {
            // A turn of its own, so that no still kept from another case serves instead.
            const PictureStyle style{.bust = bust, .yaw = 20.f + static_cast<float>(large) / 64};
            // The large picture is read at the mipmap level that has the small one's size, such as
            // 384 / 4 = 96, so the two compare byte by byte.
            const Bitmap few = ReadPicture(renderer.pictures().Still("melee_hero_1", style, small), small);
            const Bitmap many = ReadPicture(renderer.pictures().Still("melee_hero_1", style, large), small, level);
            // A tile out of place or upside down would differ by far more than the finer grain does.
            double difference = 0;
            double covered = 0;
            for (size_t at = 0; at < few.pixels.size(); ++at) {
                difference += std::abs(few.pixels[at] - many.pixels[at]);
                covered += few.pixels[at];
            }
            // The limit is a share of the small picture's own sum, so empty background does not
            // make the test more lenient.
            EXPECT_LT(difference, covered * 0.1) << large << " pixels, bust " << bust;
        }
    }
}

}  // namespace
}  // namespace hm
