#pragma once

#include <array>
#include <optional>
#include <string>

#include "heroes/item.h"
#include "platform/scene/component.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

class GameManager;

/// The window after a battle that was not won.
struct LossPanel {
    kit::WindowWidget* window = nullptr;
    ui::Label* reason = nullptr;
    ui::Label* note = nullptr;
    ui::Label* gold = nullptr;
    ui::Label* workers = nullptr;
};

/// It is worded for a defeat. `suffix` ends the names of its labels and its button.
LossPanel BuildLossPanel(Object& canvas, std::string name, const std::string& suffix, const char* emblem);

/// What a won battle has paid.
struct VictoryReport {
    /// The day that was won, or the monster that was slain.
    std::string subject;
    int stars = 1;
    int gold = 0;
    int bonusGold = 0;
    int workers = 0;
    int gems = 0;
    std::optional<Rarity> chest;
};

/// The window after a won battle. Its stars land one by one while the rewards are laid out; hiding it ends the show.
class VictoryPanel : public Component {
public:
    static VictoryPanel& Create(Object& canvas, GameManager& gm);
    explicit VictoryPanel(GameManager& manager) : gm(manager) {}

    void Show(const VictoryReport& report);

private:
    void Awake() override;
    void Update() override;
    /// Lays out the cards of the rewards that there are.
    void DealCards();
    Routine OynatYildizEnum(int star);

    GameManager& gm;
    ui::Image* rays_ = nullptr;
    std::array<ui::Image*, 3> animatorYildiz{};
    ui::Label* subject_ = nullptr;
    ui::Widget* cards_ = nullptr;
    ui::Label* txtKazanilanToplamAltinVictory = nullptr;
    ui::Label* txtKazanilanToplamIsciVictory = nullptr;
    ui::Label* gems_ = nullptr;
    ui::Widget* rewardChestsParent = nullptr;
    ui::Image* chestGlow_ = nullptr;
    ui::Image* chestPicture_ = nullptr;
    ui::Label* chestName_ = nullptr;
    ui::Widget* videoPlace_ = nullptr;
    ui::Widget* btnDonKoye = nullptr;
};

}  // namespace hm
