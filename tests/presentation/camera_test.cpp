/*
 * Drives the camera with the game's own buttons and drags, then compares where it came to rest
 * with a pose noted earlier or with fixed coordinates. `Go` taps a control and gives the move time
 * to finish, whereas a bare Tap or Do lets the next command cut into what is still under way.
 */
#include "platform/scene/scene.h"
#include "presentation/camera/camera_helpers.h"
#include "presentation/camera/camera_movement.h"
#include "state/game_pause.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

class CameraTest : public GameFixture {
protected:
    CameraTest() { game.Start(); }

    Vec3 Position() { return gm().cameraMovement->camera().position(); }

    void Go(const Action& control) {
        game.Tap(control);
        game.Wait(1.5);
    }
};

TEST_F(CameraTest, ClosingLeadsBackToWhereThePlayerHadPannedUnlessPanelsWereChained) {
    const Vec3 kingdom = Position();
    game.DragBetween({300, 450}, {700, 450});
    const Vec3 panned = Position();
    ASSERT_LT(panned.x, kingdom.x - 5);
    Go("btnFarm");
    Go("btnCloseFarm");
    EXPECT_LT(glm::distance(Position(), panned), 0.2);
    Go("btnFarm");
    // The farm is still open here, so the panels are chained, and closing them leads to the
    // position from before the pan.
    Go("btnHayloft");
    EXPECT_FALSE(game.IsShown("FarmPanel"));
    Go("KapaHerhangiBirPanel");
    EXPECT_LT(glm::distance(Position(), kingdom), 0.2);
}

TEST_F(CameraTest, PanningStopsAtTheKingdomsEndsAlsoWhilePaused) {
    gm().pause->Hold(game.scene().root());
    // Thirty drags are more than the range of some 157 units takes, so what is read is the limit
    // itself and not where the last drag happened to end.
    for (int drag = 0; drag < 30; ++drag) game.DragBetween({300, 500}, {900, 500});
    EXPECT_NEAR(Position().x, -282, 5);
    for (int drag = 0; drag < 30; ++drag) game.DragBetween({900, 500}, {300, 500});
    EXPECT_NEAR(Position().x, -125, 5);
}

TEST_F(CameraTest, AViewMoveTakesOverFromAnAngleMoveAndEndsLevel) {
    const Quat kingdom = gm().cameraMovement->camera().rotation();
    Go("btnBattleMode");
    game.Do({"SwitchToFarm", false});
    EXPECT_FALSE(gm().cameraMovement->panellerArasiGecisYapiliyorMu());
    Go("SwitchToCameraView_3");
    EXPECT_LT(glm::distance(Position(), Vec3(-121.7, 10.7, 35.6)), 0.2);
    // Not waited for, so that the turn to this angle is still under way when btnNormalMode takes
    // over. The rotation must nevertheless end as it began.
    game.Tap("SwitchToCameraView_2");
    Go("btnNormalMode");
    EXPECT_TRUE(game.IsShown("btnBattleMode"));
    EXPECT_LT(Angle(gm().cameraMovement->camera().rotation(), kingdom), 0.5);
    Go("btnBattleMode");
    Go("SwitchToCameraView_2");
    EXPECT_LT(glm::distance(Position(), Vec3(-89.6, 16, 2.5)), 0.2);
}

TEST_F(CameraTest, ReopeningAPanelCancelsItsPendingHide) {
    Go("btnBattleMode");
    Go("btnTroops");
    game.Tap("btnCloseTroops");
    // Follows the closing without a wait, while the hide is still pending. The two seconds after
    // it are long enough for a hide that was not cancelled to show.
    game.Do("SwitchToTroops");
    game.Wait(2);
    EXPECT_TRUE(game.IsShown("TroopsPanel"));
}

TEST_F(CameraTest, AViewStopsABuildingGlideAndABattleKeepsItsStartPanelsAway) {
    // The glide is cut short after 0.2 seconds. Were it to run on beside the move to the farm, it
    // would pull the camera away from the farm's view.
    gm().cameraMovement->GoturKamerayiBinayaEnum(Position() + Vec3(80, 0, 0));
    game.Wait(0.2);
    Go("btnFarm");
    game.Wait(2);
    EXPECT_LT(glm::distance(Position(), Vec3(-214.6, 10.5, -9.5)), 0.2);
    Go("btnCloseFarm");

    Go("btnBattleMode");
    Go("StartNextDay");
    // Called while the battle is on: entering the mode again must not bring back the panels from
    // which a battle is started.
    game.Do("SwitchToBattleMode");
    game.Wait(1.5);
    EXPECT_FALSE(game.IsShown("pnlSagAltBattleMode"));
    EXPECT_FALSE(game.IsShown("btnNormalMode"));
}

TEST_F(CameraTest, TheStagingHelpersMoveTheirObjects) {
    Object& shaken = game.scene().Create("shaken", {1, 2, 3});
    shaken.Add<CameraShake>().ShakeCamera(1, 0.5f);
    // The shake lasts half a second: 0.3 seconds fall within it and 0.6 beyond. The object must
    // then be back exactly, hence the comparison without a tolerance.
    game.Wait(0.3);
    EXPECT_NE(shaken.position(), Vec3(1, 2, 3));
    game.Wait(0.3);
    EXPECT_EQ(shaken.position(), Vec3(1, 2, 3));

    Object& flown = game.scene().Create("flown");
    flown.Add<cameraMove>();
    game.DragBetween({400, 500}, {700, 500});
    game.Press(InputKey::Up);
    EXPECT_GT(flown.position().x, 0.4);
}

}  // namespace
}  // namespace hm
