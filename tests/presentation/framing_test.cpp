#include <fmt/core.h>

#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/control.h"
#include "presentation/camera/camera_movement.h"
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

    /// Why the point is not plainly in view, or empty when it is: on screen with a margin and under no control.
    std::string Obstruction(Vec3 world, float margin) {
        const Vec3 seen = lens().WorldToScreenPoint(world);
        const ui::Rect inside = ui::Rect{{}, game.screen.size()}.Inset(game.screen.size() * margin);
        if (seen.z <= 0 || !inside.Contains(Vec2(seen))) return fmt::format("lies at ({:.0f}, {:.0f})", seen.x, seen.y);
        for (const ui::Placed& placed : ui::Arrange(game.scene())) {
            const auto* control = dynamic_cast<const ui::Control*>(placed.widget);
            if (!control || !control->TakesPress() || placed.inWorld) continue;
            if (placed.frame.ScreenRect().Contains(Vec2(seen))) return "is under " + control->object().name;
        }
        return {};
    }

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

}  // namespace
}  // namespace hm
