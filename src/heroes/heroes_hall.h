#pragma once

#include "heroes/hall_panel.h"
#include "state/concern.h"

namespace hm {

/// The hall in which heroes are shown, unlocked and equipped: its page, and the hero on the pedestal.
class HeroesHall : public Concern {
public:
    using Concern::Concern;

    int gosterilenHeroIndeksi() const { return shownIndex_; }
    /// The hero on the pedestal; there is none while the hall is closed.
    Object* gosterilenHero() const { return showcase_.get(); }
    const HallPanel& panel() const { return panel_; }

    void OpenHeroPanel(int hero);
    /// Shows that a hero has just been unlocked or upgraded.
    void Celebrate(int hero);

private:
    void Build() override;
    void Yukle() override { FillPage(); }
    void BindTexts();
    void FillSpecialCard(const SpecialCard& card, int hero);
    std::string SpecialStrength(int hero) const;
    void FillPage();

    void OlusturHeroPanelAcilisinda();
    void YokEtHeroPanelKapanisinda();
    void AcHeroSpecialPanel(int heroIndex);
    void RemoveShowcase();
    void PlaceShowcase();
    Routine GrowShowcase();

    HallPanel panel_;
    int shownIndex_ = 0;
    Handle<Object> showcase_;
    RoutineId growing_ = 0;
};

}  // namespace hm
