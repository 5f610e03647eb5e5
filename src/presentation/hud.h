#pragma once

#include <array>

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

class SlidingPanel;

/// The strip along the top of every view.
struct TopBar {
    ui::Label* txtLevel = nullptr;
    ui::Slider* deneyimSlider = nullptr;
    ui::Label* txtToplamAltinKoy = nullptr;
    ui::Label* txtToplamGem = nullptr;
    ui::Label* txtBostakiIsciSayisi = nullptr;
    ui::Label* txtToplamCanIksiriMiktari = nullptr;
    ui::Label* txtToplamManaIksiriMiktari = nullptr;
};

/// The buttons of the kingdom's bar, then those of the battle mode's bar, then the one that stays during a battle.
enum class HudCommand {
    Castle,
    DailyDeals,
    Inventory,
    AlchemyLab,
    Farm,
    Hayloft,
    Gardenbed,
    Shop,
    Troops,
    Talents,
    HeroesHall,
    ShopBattleMode,
    ShopInBattle,
    Count,
};

struct CommandButton {
    kit::ButtonWidget* button = nullptr;
    kit::SelectionFrame* frame = nullptr;
    /// Null on a button that never has news. The concern behind the button shows and hides them.
    ui::Image* redDot = nullptr;
    ui::Image* greenDot = nullptr;
};

/// The screen's canvas with the bars that every view shares, and the groups that other concerns put their controls in.
class Hud : public Concern {
public:
    using Concern::Concern;

    /// The parent of every window.
    Object& interfaceV() const { return *interfaceV_; }
    /// The parent of the buttons that float in the world.
    Object& InterfaceWC() const { return *InterfaceWC_; }

    TopBar topBar;
    ui::Widget* btnBattleMode = nullptr;
    ui::Widget* btnNormalMode = nullptr;
    ui::Widget* pnlSolAltNormalMode = nullptr;
    /// The next three show in battle mode between battles: the command bar, the ten-day track and the start buttons.
    SlidingPanel* pnlSagAltBattleMode = nullptr;
    SlidingPanel* pnlSolAltBattleMode = nullptr;
    SlidingPanel* pnlSagOrtaBattleMode = nullptr;
    /// The rest fill the screen. Shown while the battlefield is in view, in a battle or not.
    ui::Widget* pnlBattlefield = nullptr;
    /// Shown only during a battle.
    ui::Widget* pnlSavasEsnasindaEklenecekler = nullptr;
    /// Shown except during a battle.
    ui::Widget* pnlSavasEsnasindaKaldirilacaklar = nullptr;

    const CommandButton& Command(HudCommand command) const { return commands_[static_cast<int>(command)]; }
    /// Marks one command as the open one.
    void Select(HudCommand command);
    void ClearSelection() { Select(HudCommand::Count); }

    /// Swaps the controls of battle mode for those of a battle, or back.
    void ShowBattleControls(bool inBattle);
    /// Shows the button to the kingdom and the three panels of battle mode, unless a battle runs.
    void OpenBattleModePanels();
    void CloseBattleModePanels();

private:
    void Build() override;
    void BuildTopBar();
    void BuildCommands();
    Routine KapaStartFadePanelEnum();

    Object* interfaceV_ = nullptr;
    Object* InterfaceWC_ = nullptr;
    std::array<CommandButton, static_cast<int>(HudCommand::Count)> commands_;
};

}  // namespace hm
