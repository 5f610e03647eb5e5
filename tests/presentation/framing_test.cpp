#include <fmt/core.h>

#include "platform/content/asset_files.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/inspection.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/hud.h"
#include "presentation/world.h"
#include "support/game_fixture.h"

// What the fixed views show, on the three shapes of screen that the game is laid out for.
namespace hm {
namespace {

struct ScreenShape {
    int width;
    int height;
};
constexpr ScreenShape kShapes[] = {{1280, 720}, {1600, 720}, {960, 720}};

/// Where the fighting happens: the gate's face, the waiting point before it, and as far out as troops waiting there
/// reach for an enemy (20), each across the road's three lanes, at a figure's middle height.
constexpr float kFightX[] = {-133, -122, -102};
constexpr float kLaneZ[] = {-2, 2.5f, 7};

class FramingTest : public GameFixture {
protected:
    void StartOn(ScreenShape shape) {
        game.screen.width = shape.width;
        game.screen.height = shape.height;
        game.Start();
    }

    Camera& lens() { return *gm().cameraMovement->camera().Get<Camera>(); }

    /// Why the point is not plainly in view, or empty when it is: on screen with a margin, and under no control and
    /// none of the panels named.
    std::string Obstruction(Vec3 world, float margin, std::initializer_list<const char*> panels = {}) {
        const Vec3 seen = lens().WorldToScreenPoint(world);
        const ui::Rect inside = ui::Rect{{}, game.screen.size()}.Inset(game.screen.size() * margin);
        if (seen.z <= 0 || !inside.Contains(Vec2(seen))) return fmt::format("lies at ({:.0f}, {:.0f})", seen.x, seen.y);
        for (const ui::Control* control : ui::ShownControls(game.scene())) {
            if (!control->object().IsWithin(gm().hud->InterfaceWC()) && control->ScreenRect().Contains(Vec2(seen))) {
                return "is under " + control->object().name;
            }
        }
        for (const char* panel : panels) {
            if (ui::ScreenRectOf(game.Find(panel)).value().Contains(Vec2(seen)))
                return std::string("is under ") + panel;
        }
        return {};
    }

    Vec2 OnScreen(Vec3 world) { return Vec2(lens().WorldToScreenPoint(world)); }

    struct Pose {
        Vec3 position;
        Quat rotation;
        float fieldOfView;
    };
    Pose Seen() {
        const Object& camera = gm().cameraMovement->camera();
        return {camera.localPosition, camera.localRotation, lens().fieldOfView};
    }
};

TEST_F(FramingTest, TheFightBeforeTheGateLiesClearOfTheBarsFromEveryBattleAngle) {
    for (const int wall : {0, 132}) {
        for (const ScreenShape shape : kShapes) {
            game.saves().Set(keys::wallSeviyeIndeksi, wall);
            // Owned skills fill the bottom right with their buttons.
            game.saves().Set(keys::healSkillLevel, 1);
            game.saves().Set(keys::wizardSpecialSkillLevel, 1);
            StartOn(shape);
            game.Tap("btnBattleMode");
            game.Wait(2);
            game.Tap("StartNextDay");
            game.Wait(1);
            for (const int angle : {1, 2, 3}) {
                game.Tap(fmt::format("imgCameraView_{}", angle));
                game.Wait(2);
                for (const float x : kFightX) {
                    for (const float z : kLaneZ) {
                        EXPECT_EQ(Obstruction({x, 1, z}, 0.04f), "")
                            << "wall " << wall << ", " << shape.width << "x" << shape.height << ", angle " << angle
                            << ", (" << x << ", " << z << ")";
                    }
                }
            }
            game.Quit();
        }
    }
}

TEST_F(FramingTest, TheReturnFromABattleFramesTheFieldAsTheBattleModeDid) {
    for (const int wall : {0, 14, 132}) {
        game.saves().Set(keys::wallSeviyeIndeksi, wall);
        game.saves().Set(keys::toplamAltin, 1807);
        game.Start();
        if (wall == 14) {
            // The next wall model raises the battle view at once.
            game.Tap("SwitchToCastle");
            game.Wait(3);
            game.Tap("UpgradeWall");
            game.Tap("btnCloseCastle");
            game.Wait(2);
        }
        game.Tap("btnBattleMode");
        game.Wait(2);
        const Pose entered = Seen();
        game.Tap("StartNextDay");
        game.Wait(2);
        game.Tap("imgCameraView_3");
        game.Wait(2);
        game.Do("LeaveBattle");
        game.Wait(1);
        game.Tap("DonKoye");
        game.Wait(2);
        const Pose returned = Seen();
        EXPECT_LT(glm::distance(returned.position, entered.position), 0.2f) << wall;
        EXPECT_LT(Angle(returned.rotation, entered.rotation), 0.5f) << wall;
        EXPECT_FLOAT_EQ(returned.fieldOfView, entered.fieldOfView) << wall;
        game.Quit();
    }
}

TEST_F(FramingTest, TheCastleViewLooksAtTheWholeCastleBesideItsPanelAtEveryWallLevel) {
    const WorldLayout& layout = SharedAssets().Get<WorldLayout>();
    const Vec3 gate = layout.At("gate").position;
    // Reached by an upgrade from the castle view, so that a milestone's slide has been made as well.
    for (const int wall : {1, 6, 12, 15, 18, 21, 27, 30, 36, 48, 78, 132, 159, 222, 228, 300}) {
        for (const ScreenShape shape : kShapes) {
            game.saves().Set(keys::wallSeviyeIndeksi, wall - 1);
            game.saves().Set(keys::toplamAltin, 1 << 30);
            StartOn(shape);
            game.Tap("SwitchToCastle");
            game.Wait(3);
            game.Tap("UpgradeWall");
            game.Wait(3);
            const std::string where = fmt::format("wall {}, {}x{}", wall, shape.width, shape.height);

            // The wall is seen from the field, not along its top: its ends lie well apart across the picture.
            const Vec3 ends[] = {gate + Vec3(0, 3, -23), gate + Vec3(0, 3, 23)};
            EXPECT_GT(std::abs(OnScreen(ends[1]).x - OnScreen(ends[0]).x), 0.4f * static_cast<float>(shape.height))
                << where;
            std::vector<Vec3> castle{gate + Vec3(0, 2, 0), ends[0], ends[1]};
            for (const char* site : {"towers", "catapults", "tavern", "bank"}) {
                for (const Place& place : layout.All(site)) castle.push_back(place.position + Vec3(0, 2, 0));
            }
            for (const Vec3& point : castle) {
                EXPECT_EQ(Obstruction(point, 0.02f, {"CastlePanel"}), "")
                    << where << ", (" << point.x << ", " << point.z << ")";
            }
            game.Quit();
        }
    }
}

}  // namespace
}  // namespace hm
