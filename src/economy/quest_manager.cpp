/*
 * Keeps the achievement lines: counts progress, records finished stages, pays for them and shows
 * them as cards. Three saved numbers drive a line: a running counter, the stages reached and the
 * stages claimed. A report from the game goes to Advance, which may raise the reached stages; a
 * tap goes to ToplaOdul, which raises the claimed ones and pays. Both end in DuzenleQuestEkrani,
 * which redraws from the save. One set of cards serves both the shop page and the battle window.
 */
#include "economy/quest_manager.h"

#include <fmt/core.h>

#include "economy/shop.h"
#include "economy/shop_card.h"
#include "presentation/effects/flying_icons.h"
#include "presentation/hud.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

// Only the number of icons that fly; the gold paid comes from the line's own row.
constexpr int kCoinsPerClaim = 5;
constexpr float kCoinInterval = 0.05f;

struct AchievementLine {
    /// In the names of its widgets and its action.
    const char* name;
    // A running total that claiming does not reset.
    Key<int> counter;
    /// What the counter reads before anything is achieved.
    int counterStart;
    // Stages completed so far. Advance only ever raises it.
    Key<int> reached;
    // Stages already paid. The gap up to `reached` is the number of claims still open.
    Key<int> claimed;
    int stageSize;
    int gold;
    const char* icon;
    Color backdrop;
};

// In the order of QuestManager::Line, whose values index this table, the cards and the numbered
// translation keys. Reordering one without the others would mix up the lines.
constexpr AchievementLine kLines[] = {
    {"DusmanOldurme", keys::oldurulenToplamDusmanSayisi, 0, keys::oldurulenDusmanSayisiQuestLeveli,
     keys::oldurulenDusmanSayisiOdulLeveli, 30, 100, "achievement_kills", backdrop::kHealth},
    {"Day", keys::dayNo, 1, keys::dayQuestLeveli, keys::dayOdulLeveli, 5, 200, "achievement_days", backdrop::kMana},
    {"MonsterOldurme", keys::oldurulenToplamMonsterSayisi, 0, keys::oldurulenMonsterSayisiQuestLeveli,
     keys::oldurulenMonsterSayisiOdulLeveli, 3, 200, "achievement_monsters", backdrop::kGems},
    {"EndlessWave", keys::endlessWaveNo, 1, keys::endlessWaveQuestLeveli, keys::endlessWaveOdulLeveli, 5, 200,
     "achievement_waves", backdrop::kTeal},
    {"WorkerDrop", keys::KazanilanToplamIsciSayisi, 0, keys::workerDropQuestLeveli, keys::workerDropOdulLeveli, 5, 200,
     "achievement_workers", backdrop::kMeadow},
};

}  // namespace

void QuestManager::Build() {
    lines_ = &kit::Group(gm.shop->Page(ShopTab::Achievements), "achievementLines");
    for (int line = 0; line < kLineCount; ++line) BuildLine(line);

    pnlQuests =
        &kit::Window(gm.hud->interfaceV(), "pnlQuests", At(0, -27, 776, 344), Loc("Achievements"), "KapaQuestsPanel");
    windowPage_ = &kit::Inset(*pnlQuests, "page", kit::Fill(20, 38, 20, 22));
    kit::IconButton(*gm.hud->pnlSavasEsnasindaEklenecekler, "btnQuests", At(kit::kTopRight, -72, -70, 40, 40),
                    "achievements", "AcQuestPanel");
    actions().Register("AcQuestPanel", this, &QuestManager::AcQuestPanel);
    actions().Register("KapaQuestsPanel", this, &QuestManager::KapaQuestsPanel);
}

void QuestManager::BuildLine(int line) {
    const AchievementLine& info = kLines[line];
    ShopCard& card = BuildCard(*lines_, CardPlace(line, kLineCount),
                               {.name = fmt::format("btn{}Quest", info.name),
                                .action = fmt::format("ToplaOdul{}Quest", info.name),
                                .title = Loc(fmt::format("Achievement_{}", line)),
                                .picture = info.icon,
                                .backdrop = info.backdrop,
                                .detail = Loc(fmt::format("AchievementTask_{}", line)),
                                .buttonIcon = {},
                                .buttonText = Loc("Claim")});
    ui::Slider& progress = card.AddTask("gold", info.gold);
    // Reads the save through a callback, so the figures follow the counter without being set
    // again.
    kit::Number(progress, fmt::format("txt{}QuestProgress", info.name), kit::Fill(4, 1, 4, 1), [this, line] {
        return fmt::format("{}/{}", CountOf(line), GoalOf(line));
    }).Sized(13);
    cards_[line] = {&card, &progress, &kit::RedDot(card, fmt::format("txtKirmiziNoktaAchi_{}", line + 1))};
    actions().Register(card.action.name, [this, line] { ToplaOdul(line); });
}

int QuestManager::CountOf(int line) const {
    // Day 1 counts as 0 days achieved, so the first stage of five is complete on day 6.
    return saves.Get(kLines[line].counter) - kLines[line].counterStart;
}

std::int64_t QuestManager::GoalOf(int line) const {
    // With 2 stages of 30 claimed, the goal is 3 * 30 = 90. The sum is widened first so that a
    // large count cannot overflow.
    return (std::int64_t{saves.Get(kLines[line].claimed)} + 1) * kLines[line].stageSize;
}

bool QuestManager::HasUnpaidStage(int line) const {
    return saves.Get(kLines[line].claimed) < saves.Get(kLines[line].reached);
}

bool QuestManager::IsClaimable(int line) const {
    return line == Days ? HasUnpaidStage(line) : CountOf(line) >= GoalOf(line);
}

bool QuestManager::KontrolEtTamamlanmisQuestVarMi() const {
    for (int line = 0; line < kLineCount; ++line) {
        if (IsClaimable(line)) return true;
    }
    return false;
}

void QuestManager::KontrolEtDusmanDusmanOldurmeQuest() {
    // The counter must go up before Advance, which works from the saved value.
    saves.Add(kLines[Kills].counter, 1);
    Advance(Kills);
}

void QuestManager::KontrolEtMonsterOldurmeQuest() {
    saves.Add(kLines[Monsters].counter, 1);
    Advance(Monsters);
}

void QuestManager::Advance(int line) {
    const AchievementLine& info = kLines[line];
    const int reached = saves.Get(info.reached);
    // Whole stages only: 59 kills in stages of 30 cover 1. A jump to 16 workers covers 3 stages of
    // five, and all three are recorded at once.
    const int covered = CountOf(line) / info.stageSize;
    // Only workers come several at a time.
    if (covered > reached) saves.Set(info.reached, line == Workers ? covered : reached + 1);
    // Runs even when no new stage was reached, because the progress bar has moved anyway.
    DuzenleQuestEkrani();
}

// Pays one stage for each tap, so three open stages take three taps. With nothing open, a tap only
// clicks. The payment rests on this check, not on the button's grey look.
void QuestManager::ToplaOdul(int line) {
    if (!HasUnpaidStage(line)) return gm.sounds->OynatButonSesi();
    saves.Add(kLines[line].claimed, 1);
    gm.wallet->ArtirToplamAltin(kLines[line].gold, true);
    gm.sounds->OynatAltinSesi();
    gm.flyingIcons->LaunchBurst(FlyingIcon::Coin, cards_[line].card->button->ScreenRect().centre(), kCoinsPerClaim,
                                kCoinInterval);
    // Comes after the claim is saved, because the goal moves on with it: at 65 kills, the first
    // claim turns 65/30 into 65/60.
    DuzenleQuestEkrani();
}

void QuestManager::DuzenleQuestEkrani() const {
    // Needs the pointers that BuildLine stores in cards_, so it must not run before Build.
    for (int line = 0; line < kLineCount; ++line) {
        cards_[line].progress->Set(static_cast<float>(CountOf(line)), static_cast<float>(GoalOf(line)));
        cards_[line].card->button->greyed = !HasUnpaidStage(line);
        cards_[line].dot->SetActive(IsClaimable(line));
    }
    gm.shop->RefreshDots();
}

void QuestManager::AcQuestPanel() {
    gm.sounds->OynatButonSesi();
    // Moves the cards themselves, so there is no second set to keep in step. The shop's page stays
    // without them until the window closes.
    lines_->object().SetParent(*windowPage_);
    pnlQuests->ShowInFront();
}

void QuestManager::KapaQuestsPanel() {
    // Closing a window that is already shut must neither make a sound nor move the cards.
    if (!pnlQuests->shown()) return;
    gm.sounds->OynatButonSesi_2();
    pnlQuests->SetActive(false);
    lines_->object().SetParent(gm.shop->Page(ShopTab::Achievements));
}

}  // namespace hm
