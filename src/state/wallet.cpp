/*
 * Changes the saved totals of gold, gems and workers. Gold and gems go through Change, which also
 * runs the counter on screen, while worker counts are added to the saves directly. The Try methods
 * compare the price with the balance first and take nothing when they refuse. Build must come
 * before any change of gold or gems, because the counters are null until then.
 */
#include "state/wallet.h"

#include "economy/quest_manager.h"
#include "platform/ui/label.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "state/game_sounds.h"
#include "state/running_counter.h"

namespace hm {

void Wallet::Build() {
    const TopBar& bar = gm.hud->topBar;
    gold_ = &object().Add<RunningCounter>(*bar.txtToplamAltinKoy, 10);
    gems_ = &object().Add<RunningCounter>(*bar.txtToplamGem, 5);
    bar.txtBostakiIsciSayisi->SetText([this] { return std::to_string(bostakiIsciSayisi()); });
}

void Wallet::Yukle() {
    gold_->Show(toplamAltin());
    gems_->Show(toplamGem());
}

void Wallet::Change(Key<int> total, RunningCounter& counter, int amount) {
    const int before = saves.Get(total);
    saves.Add(total, amount);
    // The total is read again because Set clamps it to the key's range. A gain on a total already
    // at its highest value thus runs the counter from that value to itself.
    counter.Run(before, saves.Get(total));
}

void Wallet::ArtirToplamAltin(int amount, bool uyariCiksinMi) {
    if (amount < 1) return;
    Change(keys::toplamAltin, *gold_, amount);
    if (uyariCiksinMi) gm.texts->Show(Notice::GoldGained, amount);
}

void Wallet::AzaltToplamAltin(int amount) {
    Change(keys::toplamAltin, *gold_, -amount);
    gm.sounds->OynatAltinSesi();
}

void Wallet::ArtirToplamGem(int amount, bool sesCiksinMi, bool bonusGemVarmi) {
    if (amount < 1) return;
    Change(keys::toplamGem, *gems_, amount);
    if (sesCiksinMi) gm.sounds->OynatGemSesi();
    // Only the text is halved, with integer division: a gain of 10 with a bonus saves 10 and shows
    // 5, and one of 7 shows 3.
    gm.texts->Show(bonusGemVarmi ? Notice::GemsGainedWithBonus : Notice::GemsGained,
                   bonusGemVarmi ? amount / 2 : amount);
}

void Wallet::AddGemsUnannounced(int amount) {
    if (amount > 0) Change(keys::toplamGem, *gems_, amount);
}

void Wallet::AzaltToplamGem(int amount, bool gemSesiOynatilsinMi) {
    Change(keys::toplamGem, *gems_, -amount);
    if (gemSesiOynatilsinMi) gm.sounds->OynatGemSesi();
}

void Wallet::ArtirBostakiIsciSayisi(int amount) {
    saves.Add(keys::bostakiIsciSayisi, amount);
    // TryEmployWorkers takes only from the first count, so employing workers leaves this one as it
    // is.
    saves.Add(keys::KazanilanToplamIsciSayisi, amount);
    gm.quests->KontrolEtWorkerDropQuest();
}

bool Wallet::TryPayGold(std::int64_t price) {
    if (!CanPayGold(price)) return gm.texts->Refuse(Notice::NotEnoughGold);
    // A price that passed the check is at most the balance, itself an int, so it is not too large
    // to narrow.
    AzaltToplamAltin(Saturate(price));
    return true;
}

bool Wallet::TryPayGems(std::int64_t price, bool gemSesiOynatilsinMi) {
    if (!CanPayGems(price)) return gm.texts->Refuse(Notice::NotEnoughGems);
    AzaltToplamGem(Saturate(price), gemSesiOynatilsinMi);
    return true;
}

bool Wallet::TryEmployWorkers(std::int64_t count) {
    if (!CanEmployWorkers(count)) return gm.texts->Refuse(Notice::NotEnoughWorkers);
    saves.Add(keys::bostakiIsciSayisi, -Saturate(count));
    return true;
}

}  // namespace hm
