/*
 * Runs the daily quests from counting to reward. Two saved values decide a quest's state: it rests
 * while its rest is above 0, is complete once its progress reaches the goal, and is running
 * otherwise. Count raises the progress, AlOdul pays and starts the rest, and AdvanceCountdowns
 * wears the rest down. Each of these changes ends in Refresh, which redraws the cards from the
 * saves.
 */
#include "economy/daily_quests.h"

#include <fmt/core.h>

#include "economy/countdown.h"
#include "economy/shop.h"
#include "economy/shop_card.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {
namespace {

constexpr float kRestHours = 24;

struct DailyQuest {
    /// In the names of its widgets, its action and its texts.
    const char* name;
    Key<int> progress;
    int goal;
    // Hours until the quest counts again, and 0 while it is running or complete.
    Key<float> rest;
    int gems;
    const char* icon;
    Color backdrop;
};

// In the order of the Quest enum, whose values index this table and cards_. The position also
// picks the text keys, so the second row uses DailyQuest_1 and DailyQuestTask_1.
constexpr DailyQuest kQuests[] = {
    {"DusmanOldurme", keys::oldurulenDusmanSayisiGunlukGorevIcin, 100, keys::gunlukDusmanOldurmeGorevineKalanSure, 4,
     "quest_kills", backdrop::kHealth},
    {"DayKazanma", keys::kazanilanDaySayisiGunlukGorevIcin, 10, keys::gunlukDayKazanmaGorevineKalanSure, 5,
     "quest_days", backdrop::kMana},
    {"ChestAcma", keys::acilanChestSayisiGunlukGorevIcin, 4, keys::gunlukChestAcmaGorevineKalanSure, 6, "quest_chests",
     backdrop::kMeadow},
};

}  // namespace

void DailyQuests::Build() {
    for (int quest = 0; quest < kQuestCount; ++quest) {
        const DailyQuest& info = kQuests[quest];
        const auto task = [this, quest] {
            if (IsResting(quest)) return Localized("DailyQuestResting");
            // The inner format makes the text key, and the outer one puts the goal into the
            // translation found under it.
            return fmt::format(fmt::runtime(Localized(fmt::format("DailyQuestTask_{}", quest))), kQuests[quest].goal);
        };
        ShopCard& card = BuildCard(gm.shop->Page(ShopTab::DailyQuests), CardPlace(quest, kQuestCount),
                                   {.name = fmt::format("btnGunluk{}Gorevi", info.name),
                                    .action = fmt::format("AlOdulGunluk{}GoreviIcin", info.name),
                                    .title = kit::Loc(fmt::format("DailyQuest_{}", quest)),
                                    .picture = info.icon,
                                    .backdrop = info.backdrop,
                                    .detail = task,
                                    .buttonIcon = "quests",
                                    .buttonText = [this, quest] { return StatusText(quest); }});
        kit::Named(card.button->label, fmt::format("txtGunluk{}GorevineKalanSure", info.name));
        cards_[quest] = {&card, &card.AddTask("gem", info.gems),
                         &kit::GreenDot(card, fmt::format("txtYesilNoktaGunluk{}Gorevi", info.name))};
        // Registered under the name the card's own button invokes, so the two cannot drift apart.
        actions().Register(card.action.name, [this, quest] { AlOdul(quest); });
    }
}

bool DailyQuests::IsResting(int quest) const {
    return saves.Get(kQuests[quest].rest) > 0;
}

bool DailyQuests::IsComplete(int quest) const {
    return !IsResting(quest) && saves.Get(kQuests[quest].progress) >= kQuests[quest].goal;
}

bool DailyQuests::KontrolEtAktifGunlukGorevVarMi() const {
    return !IsResting(Kills) || !IsResting(Days) || !IsResting(OpenedChests);
}

void DailyQuests::Count(int quest) {
    // A complete quest takes no more counts, so the progress stops at the goal: the 101st kill
    // changes nothing.
    if (IsResting(quest) || IsComplete(quest)) return;
    saves.Add(kQuests[quest].progress, 1);
    cards_[quest].counted = true;
    Refresh();
}

void DailyQuests::AlOdul(int quest) {
    if (!IsComplete(quest)) return gm.sounds->OynatYetersizSesi();
    gm.wallet->ArtirToplamGem(kQuests[quest].gems, true, false);
    // The rest makes IsComplete false, so a second press pays nothing. The progress has to be
    // cleared as well, or the quest would be complete again as soon as the rest ran out.
    saves.Set(kQuests[quest].rest, kRestHours);
    saves.Set(kQuests[quest].progress, 0);
    Refresh();
}

void DailyQuests::AdvanceCountdowns(float hours) {
    // A quest whose rest reaches 0 is running again without a further step.
    for (const DailyQuest& quest : kQuests) CountDown(saves, quest.rest, hours);
    Refresh();
}

std::string DailyQuests::StatusText(int quest) const {
    const DailyQuest& info = kQuests[quest];
    if (IsResting(quest)) return TimeLeftText(scene(), saves.Get(info.rest));
    // `counted` is not saved: a fourth chest opened in this session leaves "4/4" on the button,
    // and after a restart the same quest reads "Claim".
    if (IsComplete(quest) && !cards_[quest].counted) return Localized("Claim");
    return fmt::format("{}/{}", saves.Get(info.progress), info.goal);
}

void DailyQuests::Refresh() const {
    for (int quest = 0; quest < kQuestCount; ++quest) {
        const Card& widgets = cards_[quest];
        widgets.progress->Set(static_cast<float>(saves.Get(kQuests[quest].progress)),
                              static_cast<float>(kQuests[quest].goal));
        // Lit for a running quest too, not only for one that can be claimed.
        widgets.dot->SetActive(!IsResting(quest));
        widgets.card->stage->greyed = IsResting(quest);
        if (IsComplete(quest)) {
            widgets.card->SetButton("gift", kit::Tone::Green);
        } else {
            widgets.card->SetButton(IsResting(quest) ? "clock" : "quests", kit::Tone::Wood);
        }
    }
    gm.shop->RefreshDots();
}

}  // namespace hm
