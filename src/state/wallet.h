#pragma once

#include <cstdint>

#include "state/concern.h"

namespace hm {

class RunningCounter;

/// Gold, gems and workers. Every change goes through the operations below, which save it and show it at once.
class Wallet : public Concern {
public:
    using Concern::Concern;

    int toplamAltin() const { return saves.Get(keys::toplamAltin); }
    int toplamGem() const { return saves.Get(keys::toplamGem); }
    int bostakiIsciSayisi() const { return saves.Get(keys::bostakiIsciSayisi); }

    /// Gains of less than 1 are ignored.
    void ArtirToplamAltin(int amount, bool uyariCiksinMi);
    /// With `bonusGemVarmi`, the floating text shows half of the amount as a bonus.
    void ArtirToplamGem(int amount, bool sesCiksinMi, bool bonusGemVarmi);
    /// For a gain that is announced at another time.
    void AddGemsUnannounced(int amount);
    void ArtirBostakiIsciSayisi(int amount);

    /// The caller has made sure of the funds.
    void AzaltToplamAltin(int amount);
    void AzaltToplamGem(int amount, bool gemSesiOynatilsinMi);

    /// Whether the funds suffice for a price; the payments below ask the same.
    bool CanPayGold(std::int64_t price) const { return toplamAltin() >= price; }
    bool CanPayGems(std::int64_t price) const { return toplamGem() >= price; }
    bool CanEmployWorkers(std::int64_t count) const { return bostakiIsciSayisi() >= count; }

    /// These pay a price if the funds suffice, and otherwise show the refusal and return false.
    [[nodiscard]] bool TryPayGold(std::int64_t price);
    [[nodiscard]] bool TryPayGems(std::int64_t price, bool gemSesiOynatilsinMi = true);
    [[nodiscard]] bool TryEmployWorkers(std::int64_t count);

private:
    void Build() override;
    void Yukle() override;
    void Change(Key<int> total, RunningCounter& counter, int amount);

    RunningCounter* gold_ = nullptr;
    RunningCounter* gems_ = nullptr;
};

}  // namespace hm
