/*
 * Keeps the player's experience, level and talent points. ArtirDeneyim adds experience and, once
 * the threshold is reached, calls ArtirLevel, which activates offers, raises the level and grants
 * a talent point. Refresh then updates the experience bar and the red dot.
 */
#include "state/player_level.h"

#include "economy/special_offers.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

struct LevelOffer {
    int levelLeft;
    int offer;
};

constexpr LevelOffer kLevelOffers[] = {
    {5, 0},   {8, 13},  {12, 37}, {18, 45}, {21, 25}, {24, 31}, {26, 38}, {28, 26}, {31, 32}, {33, 46},
    {35, 27}, {37, 33}, {39, 28}, {40, 39}, {42, 34}, {44, 29}, {46, 35}, {47, 47}, {49, 30}, {51, 36},
    {53, 40}, {54, 48}, {56, 41}, {58, 42}, {60, 43}, {61, 44}, {62, 25}, {64, 31}, {66, 26}, {68, 32},
    {69, 27}, {71, 33}, {73, 28}, {75, 34}, {77, 29}, {79, 35}, {82, 30}, {89, 36},
};

}  // namespace

void PlayerLevel::Build() {
    gm.hud->topBar.txtLevel->SetText([this] { return Localized("Level") + " " + std::to_string(level); });
}

void PlayerLevel::ArtirDeneyim(float amount) {
    suankiDeneyim += amount;
    // Level 3 takes 100 + 50 * 2 = 200. A gain of 50 on top of 190 leads to level 4 with no
    // experience, and the 40 left over are lost.
    if (suankiDeneyim >= ExperienceToLeave(level)) ArtirLevel();
    Refresh();
}

void PlayerLevel::ArtirLevel() {
    for (const auto& [levelLeft, offer] : kLevelOffers) {
        // Compared before the level goes up, so the entry for 5 fires on the way from 5 to 6.
        if (levelLeft == level) gm.offers->AktiflestirSpecialOffer(offer);
    }
    level += 1;
    gm.sounds->OynatLevelUpSesi();
    gm.texts->Show(Notice::LevelUp);
    // Holds on reaching 7, 12, 17 and so on. The flag is not saved, so the question can come up
    // once in each run until the saved key is set.
    if (level != 2 && level % 5 == 2 && saves.Get(keys::OyuncuyaOyunuOyladiMi) == 0 && !oylamaSorulduMu) {
        oylamaSorulsunMu = oylamaSorulduMu = true;
    }
    ArtirTalentPoint(1);
    suankiDeneyim = 0;
}

void PlayerLevel::ArtirTalentPoint(int amount) {
    talentPoint += amount;
    Refresh();
}

void PlayerLevel::HarcaTalentPoint() {
    talentPoint -= 1;
    gm.sounds->Play("talent_upgrade");
    Refresh();
}

void PlayerLevel::Refresh() {
    gm.hud->topBar.deneyimSlider->Set(suankiDeneyim, ExperienceToLeave(level));
    gm.hud->Command(HudCommand::Talents).redDot->SetActive(talentPoint > 0);
}

}  // namespace hm
