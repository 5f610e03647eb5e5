/*
 * Builds the widgets of the talent window and returns pointers to those that change later. The
 * trees are made first, then a node with its link for each talent, and last the card, which shares
 * its space between a hint, a description and two messages. The nodes stand in the order of
 * AllTalents, and TalentScreen walks both lists side by side, so that order must hold. No state of
 * a talent is read here; the screen fills that in.
 */
#include "talents/talent_panel.h"

#include <fmt/core.h>

#include "presentation/kit/kit.h"
#include "presentation/shown_subject.h"
#include "talents/talent_table.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

constexpr float kNodeSize = 38;
// With nodes of 38, this leaves a gap of 20 between neighbours in a row and of 12 between rows, in
// which the links bend.
constexpr Vec2 kNodeSpacing{58, 50};
constexpr float kFirstRow = -49;
constexpr float kLinkWidth = 4;

// The place and title of one tree in the window. The entries are picked by the number of their
// TalentTree value, so a new tree needs its entry at the same position.
struct TreeLook {
    const char* name;
    const char* titleKey;
    int columns;
    float left;
    float width;
};

/// In the order of TalentTree.
constexpr TreeLook kTrees[] = {
    {"melee", "TalentTreeMelee", 3, 18, 184},
    {"ranged", "TalentTreeRanged", 3, 206, 184},
    {"economy", "TalentOfEconomy", 1, 394, 86},
    {"castle", "TalentOfCastle", 1, 484, 86},
};

// Gives the centre of a node, measured from the middle of the tree's top edge, with y falling
// downwards. Columns may be fractions: in the three-column melee tree the middle is 1, so column
// 0.5 in row 1 lies at x = (0.5 - 1) * 58 = -29 and y = -49 - 50 = -99.
Vec2 PositionOf(const Talent& talent) {
    const float middle = static_cast<float>(kTrees[static_cast<int>(talent.tree)].columns - 1) / 2;
    return {(talent.column - middle) * kNodeSpacing.x, kFirstRow - static_cast<float>(talent.row) * kNodeSpacing.y};
}

/// Down from the needed talent, across, and down again.
ui::Widget& BuildLink(Object& tree, const Talent& talent) {
    auto& link = kit::Group(tree, "link");
    // First among its siblings, the link comes before the nodes, whatever was built earlier.
    link.object().SetSiblingIndex(0);
    // A root still gets an empty group, because the screen tints the link of each node without
    // asking whether there is one.
    if (!talent.needs()) return link;
    const Vec2 from = PositionOf(*talent.needs());
    const Vec2 to = PositionOf(talent);
    // From (0, -49) to (-29, -99) the bend is at y = -74: down 25, across 29 and down 25 again.
    const float bend = (from.y + to.y) / 2;
    const Vec2 corners[] = {from, {from.x, bend}, {to.x, bend}, to};
    for (int corner = 0; corner < 3; ++corner) {
        const Vec2 centre = (corners[corner] + corners[corner + 1]) / 2.f;
        // One side of each piece has no length, and the added width gives it its thickness. It
        // also lengthens the piece by 2 at both ends, which closes the corners. A drop of 25
        // becomes a box of 4 by 29.
        const Vec2 size = glm::abs(corners[corner] - corners[corner + 1]) + kLinkWidth;
        ui::Add<ui::Box>(link, "line", At(kit::kTop, centre.x, centre.y, size.x, size.y));
    }
    return link;
}

TalentNode BuildNode(Object& tree, const Talent& talent) {
    TalentNode node{.link = &BuildLink(tree, talent)};
    const Vec2 position = PositionOf(talent);
    // TalentScreen registers the choice under the action name that it finds on the button, so the
    // name is put together only here.
    node.button = &kit::Tile(tree, talent.name(), At(kit::kTop, position.x, position.y, kNodeSize, kNodeSize),
                             "talent_" + talent.name(), fmt::format("Open{}TalentAciklama", talent.popupStem));
    node.curtain = &kit::Icon(*node.button, "curtain", At(kit::kBottomRight, -6, 7, 20, 20), "lock");
    node.progress = &kit::Number(*node.button, "txt_" + talent.name(), At(kit::kBottomRight, -7, 6, 30, 16)).Sized(13);
    return node;
}

void BuildCard(TalentPanel& panel) {
    auto& card = kit::Card(*panel.pnlTalent, "card", kit::Fill(576, 30, 18, 18));
    const auto across = [](float y, float height) { return kit::Across(kit::kTop, y, height, 10); };

    panel.hint = &kit::Group(card, "talentHint");
    kit::Icon(*panel.hint, "icon", At(0, 70, 84, 84), "talent_point");
    kit::Body(*panel.hint, "text", kit::Across(kit::kCentre, -50, 130, 12), Loc("TalentHint"));

    auto& popup = kit::Group(card, "suankiTalentAciklama");
    panel.suankiTalentAciklama = &popup;
    panel.imgTalent = &kit::Icon(popup, "imgTalent", At(kit::kTop, 0, -50, 72, 72));
    panel.txtTalentName = &kit::Heading(popup, "txtTalentName", across(-104, 28));
    panel.txtTalentSubject = &kit::Small(popup, "txtTalentSubject", across(-126, 16)).Sized(13);
    kit::Divider(popup, "divider", across(-142, 8));
    panel.txtTalentAciklama = &kit::Body(popup, "txtTalentAciklama", across(-198, 98));
    panel.sliderTalentLevel = &kit::ProgressBar(popup, "sliderTalentLevel", across(-264, 16), kit::kGold);
    panel.btnUpgradeTalent = &kit::IconTextButton(popup, "btnUpgradeTalent", At(kit::kBottom, 0, 34, 160, 44),
                                                  "talent_point", Loc("Upgrade"), {}, kit::Tone::Green);

    // Both messages fill the same card and start hidden, since the screen shows at most one of
    // them at a time.
    const auto message = [&card](const char* name, const char* key) {
        auto& label = kit::Heading(card, name, kit::Fill(14), Loc(key)).Colored(kit::kBadInk);
        label.SetActive(false);
        return &label;
    };
    panel.txtNotEnoughTalentPoint = message("txtNotEnoughTalentPoint", "TalentNoPoint");
    panel.txtBirOncekiTalentTamamlanmamis = message("txtBirOncekiTalentTamamlanmamis", "TalentLocked");
}

}  // namespace

TalentPanel BuildTalentPanel(Object& canvas) {
    TalentPanel panel;
    panel.pnlTalent = &kit::Window(canvas, "pnlTalent", At(0, -27, 776, 388), Loc("Talents_1"), "KapaTalentEkrani");
    kit::Named(panel.pnlTalent->title, "txtTalentHeader");
    kit::Named(panel.pnlTalent->close, "btnCloseTalents");

    std::vector<Object*> trees;
    for (const TreeLook& look : kTrees) {
        // The look gives the left edge, but the inset is placed by its centre: the melee tree at
        // 18 with a width of 184 is centred at 110.
        auto& tree =
            kit::Inset(*panel.pnlTalent, look.name, At(kit::kLeft, look.left + look.width / 2, -6, look.width, 340));
        kit::Heading(tree, "title", kit::Across(kit::kTop, -15, 20, 4), Loc(look.titleKey)).Sized(14);
        trees.push_back(&tree.object());
    }
    for (const Talent& talent : AllTalents()) {
        panel.nodes.push_back(BuildNode(*trees[static_cast<int>(talent.tree)], talent));
    }
    // The card must exist before the loop below, which finds it as the parent of the hint.
    BuildCard(panel);
    // A talent that is tapped is described in the card.
    const Object& card = *panel.hint->object().parent();
    for (const TalentNode& node : panel.nodes) node.button->object().Add<ShownSubject>(card);
    return panel;
}

}  // namespace hm
