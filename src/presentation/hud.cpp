/*
 * Builds the fixed interface of the kingdom, battle mode and battle, and switches its parts. Build
 * makes the groups first, then BuildTopBar and BuildCommands fill them, and a fade uncovers the
 * result. Afterwards ShowBattleControls swaps the parts for a battle, the battle mode panels slide
 * in and out, and Select marks one command. Command buttons come from a table whose order ties
 * each row to its HudCommand.
 */
#include "presentation/hud.h"

#include "battle/battle_state.h"
#include "platform/scene/scene.h"
#include "presentation/kit/kit.h"
#include "presentation/layers.h"
#include "presentation/sliding_panel.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

// The values index `bars` and `filled` in BuildCommands, so the order must match there.
enum class Bar { Kingdom, BattleMode, Battle };

struct CommandRow {
    Bar bar;
    /// Names the button "btn…" and its frame "cerceve…".
    std::string name;
    const char* icon;
    // Null leaves the button without a caption.
    const char* caption;
    Action action;
    // Null means that the button has no such dot, and its pointer in `commands_` is not set.
    const char* redDot = nullptr;
    const char* greenDot = nullptr;
};

/// In the order of HudCommand.
std::vector<CommandRow> CommandRows() {
    using enum Bar;
    // A row's position is its index in `commands_`, and Select compares that index with the
    // HudCommand. A row inserted here without its match in the enum would light up the wrong
    // buttons. Several rows may share an action, as the three shop buttons do, but each keeps its
    // own frame and dots.
    return {
        {Kingdom, "Castle", "castle", "Castle", "SwitchToCastle"},
        {Kingdom, "DailyDeals", "deals", "BarDeals", "SwitchToDailyDeals", "txtKirmiziNoktaDailyDeals"},
        {Kingdom, "Inventory", "heroes", "Heroes", "SwitchToHeroesHall", "txtKirmiziNoktaInventory"},
        {Kingdom, "AlchemyLab", "alchemy", "BarAlchemy", {"SwitchToAlchemyLab", false}, "txtKirmiziNoktaAlchemyLab"},
        {Kingdom, "Farm", "farm", "Farm", {"SwitchToFarm", false}, "txtKirmiziNoktaFarm"},
        {Kingdom, "Hayloft", "hayloft", "Hayloft", {"SwitchToHayloft", false}, "txtKirmiziNoktaHayloft"},
        {Kingdom, "Gardenbed", "garden", "BarGarden", "SwitchToGardenbed", "txtKirmiziNoktaGardenbed"},
        {Kingdom, "Shop", "shop", "Shop", "OpenShopPanel", "txtKirmiziNoktaShop", "txtYesilNoktaShop"},
        {BattleMode, "Troops", "troops", "Troops", "SwitchToTroops"},
        {BattleMode, "Talents", "talents", "Talents", "AcTalentEkrani", "TxtKirmiziNoktaTalents"},
        {BattleMode, "HeroesHall", "heroes", "Heroes", "SwitchToHeroesHall", "txtKirmiziNoktaInventory_2"},
        {BattleMode, "ShopBattleMode", "shop", "Shop", "OpenShopPanel", "txtKirmiziNoktaShop_2", "txtYesilNoktaShop_2"},
        {Battle, "ShopInBattle", "shop", nullptr, "OpenShopPanel", "txtKirmiziNoktaShop_3", "txtYesilNoktaShop_3"},
    };
}

/// Between the centres of a button's green and red dot: a dot's width and a small gap.
constexpr float kDotSpacing = 20;

// `position` counts within one bar, from 0. The third kingdom button stands at 36 + 60 * 2 = 156
// from the left, and the fourth of battle mode at -240 + 66 * 3 = -42 from the right. The battle
// bar ignores the position, so a second button there would cover the first.
kit::Place CommandPlace(Bar bar, int position) {
    const auto step = static_cast<float>(position);
    if (bar == Bar::Kingdom) return At(kit::kBottomLeft, 36 + 60 * step, 42, 54, 54);
    if (bar == Bar::BattleMode) return At(kit::kBottomRight, -240 + 66 * step, 44, 58, 58);
    return At(kit::kTopRight, -26, -70, 40, 40);
}

// `away` is the offset of the closed panel: the two lower panels leave downwards and the middle
// one to the right.
SlidingPanel* Sliding(Object& parent, std::string name, Vec2 away) {
    return &kit::Group(parent, std::move(name)).object().Add<SlidingPanel>(away, 0.5f);
}

}  // namespace

void Hud::Build() {
    InterfaceWC_ = &scene().Create("InterfaceWC");
    interfaceV_ = &kit::Canvas(scene(), "interfaceV").object();
    Object& canvas = interfaceV();

    pnlBattlefield = &kit::Group(canvas, "pnlBattlefield");
    pnlBattlefield->SetActive(false);
    pnlSavasEsnasindaKaldirilacaklar = &kit::Group(canvas, "pnlSavasEsnasindaKaldirilacaklar");
    pnlSavasEsnasindaEklenecekler = &kit::Group(canvas, "pnlSavasEsnasindaEklenecekler");
    pnlSavasEsnasindaEklenecekler->SetActive(false);
    pnlSolAltNormalMode = &kit::Group(canvas, "pnlSolAltNormalMode");
    pnlSagAltBattleMode = Sliding(canvas, "pnlSagAltBattleMode", {0, -60});
    pnlSolAltBattleMode = Sliding(canvas, "pnlSolAltBattleMode", {0, -60});
    pnlSagOrtaBattleMode = Sliding(canvas, "pnlSagOrtaBattleMode", {90, 0});
    btnBattleMode = &kit::RoundButton(canvas, "btnBattleMode", At(kit::kBottomRight, -56, 58, 84, 84), "battle",
                                      "SwitchToBattleMode", Loc("ToBattle"), kit::Tone::Red);
    btnNormalMode = &kit::RoundButton(canvas, "btnNormalMode", At(kit::kBottomLeft, 46, 49, 68, 68), "kingdom",
                                      "SwitchToNormalMode", Loc("Kingdom"), kit::Tone::Blue);
    btnNormalMode->SetActive(false);

    // Both calls put widgets into the groups made above, so they must come after them.
    BuildTopBar();
    BuildCommands();
    StartRoutine(KapaStartFadePanelEnum());
}

void Hud::BuildTopBar() {
    auto& purse = kit::Group(interfaceV(), "purse");
    purse.sortingOrder = layer::kCounters;
    purse.blocksPointer = false;
    // Turns a left edge into the centre that At is given. The gold counter runs from 156 to 268
    // and the gems start at 276, which leaves a gap of 8; the counters after them keep the same
    // gap.
    const auto place = [](float left, float width) { return At(kit::kTopLeft, left + width / 2, -20, width, 28); };

    topBar.deneyimSlider = &kit::ProgressBar(purse, "deneyimSlider", At(kit::kTopLeft, 86, -20, 120, 24), kit::kBlue);
    topBar.txtLevel = &kit::Number(*topBar.deneyimSlider, "txtLevel", kit::Fill(14, 2, 6, 2)).Sized(14);
    kit::Icon(purse, "iconLevel", At(kit::kTopLeft, 23, -20, 34, 34), "level");
    topBar.txtToplamAltinKoy = &kit::Counter(purse, "txtToplamAltinKoy", place(156, 112), "gold");
    topBar.txtToplamGem = &kit::Counter(purse, "txtToplamGem", place(276, 92), "gem");
    topBar.txtBostakiIsciSayisi = &kit::Counter(purse, "txtBostakiIsciSayisi", place(376, 72), "worker");

    // The potions continue the purse's row but belong to the group that ShowBattleControls hides,
    // so they vanish in a battle while gold and gems stay.
    auto& potions = kit::Group(*pnlSavasEsnasindaKaldirilacaklar, "potionCounters");
    potions.sortingOrder = layer::kCounters;
    potions.blocksPointer = false;
    topBar.txtToplamCanIksiriMiktari =
        &kit::Counter(potions, "txtToplamCanIksiriMiktari", place(456, 72), "potion_health");
    topBar.txtToplamManaIksiriMiktari =
        &kit::Counter(potions, "txtToplamManaIksiriMiktari", place(536, 72), "potion_mana");
    // Given as a function, so the label can read the amount from the saves instead of keeping the
    // one at build time.
    topBar.txtToplamCanIksiriMiktari->SetText([this] { return std::to_string(saves.Get(keys::canIksiriMiktari)); });
    topBar.txtToplamManaIksiriMiktari->SetText([this] { return std::to_string(saves.Get(keys::manaIksiriMiktari)); });

    kit::IconButton(interfaceV(), "btnOptions", At(kit::kTopRight, -26, -24, 40, 40), "options", "AcOptionsPanel");
}

void Hud::BuildCommands() {
    // In the order of Bar.
    Object* const bars[] = {&pnlSolAltNormalMode->object(), &pnlSagAltBattleMode->object(),
                            &pnlSavasEsnasindaEklenecekler->object()};
    // How many buttons each bar has so far, which is the position of its next one.
    int filled[std::size(bars)] = {};
    auto command = commands_.begin();
    for (const CommandRow& row : CommandRows()) {
        const auto bar = static_cast<int>(row.bar);
        auto& button = kit::IconButton(*bars[bar], "btn" + row.name, CommandPlace(row.bar, filled[bar]++), row.icon,
                                       row.action, row.caption ? Loc(row.caption) : kit::Text());
        command->button = &button;
        command->frame = &kit::Selection(button, "cerceve" + row.name, kit::Fill(-3));
        // The frame is made after the button's own parts, so it is moved to the front of the list
        // of children.
        command->frame->object().SetSiblingIndex(0);
        if (row.redDot) command->redDot = &kit::RedDot(button, row.redDot);
        if (row.greenDot) {
            command->greenDot = &kit::GreenDot(button, row.greenDot);
            // Beside the red dot with a clear gap, so that both rings read on their own.
            command->greenDot->object().localPosition.x -= kDotSpacing;
        }
        ++command;
    }
    // Starts with no command marked.
    ClearSelection();
}

// Goes through every command, so marking one also clears the one before. The alpha hides the
// frames that are not selected altogether.
void Hud::Select(HudCommand command) {
    for (int index = 0; index < std::ssize(commands_); ++index) {
        const bool selected = index == static_cast<int>(command);
        commands_[index].frame->SetSelected(selected);
        commands_[index].frame->alpha = selected ? 1 : 0;
    }
}

// Before calling this with false, `gm.battle->inBattle` must be cleared too, or
// OpenBattleModePanels returns early and the panels stay closed.
void Hud::ShowBattleControls(bool inBattle) {
    pnlSavasEsnasindaKaldirilacaklar->SetActive(!inBattle);
    pnlSavasEsnasindaEklenecekler->SetActive(inBattle);
    if (inBattle) {
        CloseBattleModePanels();
    } else {
        OpenBattleModePanels();
    }
}

void Hud::OpenBattleModePanels() {
    // Keeps the panels away during a battle, whoever asks for them.
    if (gm.battle->inBattle) return;
    btnNormalMode->SetActive(true);
    for (SlidingPanel* panel : {pnlSagAltBattleMode, pnlSolAltBattleMode, pnlSagOrtaBattleMode}) panel->Open();
}

// Works in any state, unlike opening, since a battle itself begins by closing the panels.
void Hud::CloseBattleModePanels() {
    btnNormalMode->SetActive(false);
    for (SlidingPanel* panel : {pnlSagAltBattleMode, pnlSolAltBattleMode, pnlSagOrtaBattleMode}) panel->Close();
}

// Uncovers the screen over one second of real time. The veil lets the pointer through, so the
// interface can be used from the first frame.
Routine Hud::KapaStartFadePanelEnum() {
    constexpr float kFadeSeconds = 1;
    auto& pnlStartFade = kit::Veil(interfaceV(), "pnlStartFade", Rgb(0x1C130B));
    pnlStartFade.sortingOrder = layer::kFullScreen;
    pnlStartFade.blocksPointer = false;
    for (float passed = 0; passed < kFadeSeconds; passed += time().realDelta) {
        const float remaining = 1 - passed / kFadeSeconds;
        // Squared, so the veil clears quickly at first and gently at the end: after half a second
        // the alpha is already 0.25.
        pnlStartFade.alpha = remaining * remaining;
        co_await NextFrame();
    }
    pnlStartFade.SetActive(false);
}

}  // namespace hm
