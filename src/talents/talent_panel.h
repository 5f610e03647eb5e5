#pragma once

#include <vector>

#include "presentation/kit/widgets_fwd.h"

namespace hm {

class Object;

struct TalentNode {
    kit::TabWidget* button = nullptr;
    ui::Widget* curtain = nullptr;
    ui::Label* progress = nullptr;
    /// The line from the talent that it needs; empty for a root.
    ui::Widget* link = nullptr;
};

/// The four trees side by side, and a card for the chosen talent.
struct TalentPanel {
    kit::WindowWidget* pnlTalent = nullptr;
    /// In the order of the talents.
    std::vector<TalentNode> nodes;

    /// What the card shows while no talent is chosen.
    ui::Widget* hint = nullptr;
    ui::Widget* suankiTalentAciklama = nullptr;
    ui::Image* imgTalent = nullptr;
    ui::Label* txtTalentName = nullptr;
    ui::Label* txtTalentSubject = nullptr;
    ui::Label* txtTalentAciklama = nullptr;
    ui::Slider* sliderTalentLevel = nullptr;
    kit::ButtonWidget* btnUpgradeTalent = nullptr;
    ui::Label* txtNotEnoughTalentPoint = nullptr;
    ui::Label* txtBirOncekiTalentTamamlanmamis = nullptr;
};

TalentPanel BuildTalentPanel(Object& canvas);

}  // namespace hm
