#pragma once

#include <array>
#include <functional>
#include <optional>

#include "presentation/camera/camera_poses.h"
#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

class SlidingPanel;

/// The places and panels that the player can open from the bars. The troops need no camera move.
enum class View { AlchemyLab, Farm, Hayloft, Gardenbed, DailyDeals, Castle, HeroesHall, Troops, Count };

/// What the owner of a view's panel wants to hear of. Any of them may be empty.
struct ViewHooks {
    /// The panel has just been shown.
    std::function<void()> opened;
    /// The panel has begun to close.
    std::function<void()> closed;
    /// The building's button in the world was tapped while its panel was open.
    std::function<void()> collect;
};

/// Moves the one camera between the game's views, and opens and closes each view's panel on the way.
class CameraMovement : public Concern {
public:
    using Concern::Concern;

    /// Hands a view's panel over to be shown and hidden. Its close button takes the action "KapaHerhangiBirPanel".
    void SetPanel(View view, ui::Widget& panel, ViewHooks hooks = {});

    Object& camera() const { return *camera_; }
    /// The battlefield is in view rather than the kingdom.
    bool isBattleModeActive() const { return battleMode_; }
    std::optional<View> acikOlanPanel() const { return openView_; }
    bool IsOpen(View view) const { return openView_ == view; }
    bool panellerArasiGecisYapiliyorMu() const { return inTransition_; }
    /// From 1 to 3.
    int battleAngle() const { return battleAngle_; }
    /// The real time at which the latest touch began; a tap is no quicker because the game runs faster.
    double touchPhaseBeganTime() const { return touchBeganAt_; }

    /// Goes to a view from the labs to the castle. `worldCanvasMi`: the tap was on the button in the world.
    void SwitchToBuilding(View view, bool worldCanvasMi = false);
    void SwitchToHeroesHall();
    void SwitchToTroops();
    void SwitchToCameraView(int angle, bool sesOynatilsinMi = true);
    void SwitchToBattleMode();
    void SwitchToNormalMode();
    void SwitchToPreviousMode();

    /// Closes the open panel and leaves the camera where it is.
    void ClosePanel();
    /// Closes the open panel and goes back to the battlefield or the kingdom.
    void KapaHerhangiBirPanel();
    /// Hides the bars for a window that takes their place, such as the shop, or brings them back. A panel that was
    /// open closes.
    void SetBarsCovered(bool covered);
    /// Slides the camera over to a new building.
    void GoturKamerayiBinayaEnum(Vec3 hedefPozisyon);

    /// The castle moves it as the wall grows.
    Vec3 battleModeCameraPosition{};
    /// The battle view, which is also battle angle 1.
    CameraPose BattleModePose() const {
        return {battleModeCameraPosition, battleModeCameraRotation, battleFieldOfView_};
    }
    /// Where battle angle 1, 2 or 3 stands.
    CameraPose BattleAngle(int angle) const;
    /// Where a view from the labs to the Heroes Hall stands.
    const CameraPose& ViewPose(View view) const { return viewPoses_[static_cast<int>(view)]; }

private:
    struct Panel {
        SlidingPanel* sliding = nullptr;
        ViewHooks hooks;
    };

    void Build() override;
    void Update() override;
    void LoadPoses();
    void BuildAngleButtons();
    void RegisterActions();

    bool PassesTapFilter() const;
    bool CanOpen(View view) const;
    Panel& PanelOf(View view) { return panels_[static_cast<int>(view)]; }
    void OpenPanel(View view);
    /// Closes the open panel, or else remembers where the camera stands.
    void LeaveCurrentView();
    void ShowBars();
    void MarkBattleAngle(int angle);

    /// Only one routine moves the camera at a time: this one replaces any other.
    void StartMove(Routine move, bool isTransition);
    Routine Glide(CameraPose target, float slowness = 1);
    Routine MoveToView(View view);
    Routine SwitchToBattleModeEnum(bool advancesTutorial);
    Routine SwitchToNormalModeEnum();
    Routine SwitchToTroopsEnum(bool fromHall);
    Routine SwitchToCameraViewEnum(int angle);
    Routine SlideTo(Vec3 target);

    Object* camera_ = nullptr;
    std::array<Panel, static_cast<int>(View::Count)> panels_;
    std::array<CameraPose, static_cast<int>(View::Troops)> viewPoses_;
    std::array<kit::ButtonWidget*, 3> imgCameraView{};
    CameraPose normalModePose_;
    Quat battleModeCameraRotation = kNoRotation;
    /// The battle's lens is a little wider than the kingdom's, so that the whole fight before the gate fits.
    float battleFieldOfView_ = 60;
    float kameraGecisHizi = 0;
    float kameraDonmeHizi = 0;

    std::optional<View> openView_;
    /// Where closing a panel leads back to, while `birOncekiPanelNullMiydi`.
    CameraPose rememberedPose_;
    bool birOncekiPanelNullMiydi = true;
    bool battleMode_ = false;
    bool inTransition_ = false;
    bool kameraGecisiVarMi = false;
    bool barsCovered_ = false;
    int battleAngle_ = 1;
    RoutineId move_ = 0;
    double touchBeganAt_ = 0;
    Vec2 touchPosition{};
};

}  // namespace hm
