/*
 * Builds the windows that close a battle and animates the victory one. The loss panel is only a
 * set of labels for its caller to fill. The victory panel builds its widgets once in Awake; Show
 * then fills them from a report, switches off the cards without a reward, deals out the rest and
 * starts a routine for each star. Update turns the light rays and makes room for the video button.
 */
#include "battle/result_panels.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/rewarded_videos.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "presentation/effects/confetti.h"
#include "presentation/kit/kit.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

constexpr Vec2 kCardSize{102, 108};
constexpr float kCardPitch = 108;
constexpr float kStarInterval = 0.4f;
constexpr float kCardInterval = 0.15f;
constexpr float kRayTurnRate = 14;

/// A card with a picture. Returns the label under the picture, which has the name; the card is its parent.
ui::Label& RewardCard(Object& parent, const std::string& name, Vec2 position, kit::Sprite picture) {
    auto& card = kit::Card(parent, name + "Card", At(position.x, position.y, kCardSize.x, kCardSize.y));
    kit::Icon(card, "icon", At(0, 21, 54, 54), std::move(picture));
    return kit::Heading(card, name, At(0, -28, kCardSize.x - 14, 42));
}

// Relies on RewardCard putting the label directly under its card; a wrapper between them would
// make this return the wrong object.
Object& CardOf(const ui::Label& amount) {
    return *amount.object().parent();
}

kit::ButtonWidget& ReturnButton(Object& window, const std::string& suffix) {
    return kit::Button(window, "btnDonKoye" + suffix, At(kit::kBottom, 0, 44, 170, 46), Loc("Continue"), "DonKoye");
}

/// Brings an object from `startScale` to its own size, a little beyond it and back.
Routine Land(Handle<Object> object, float delay, float startScale) {
    constexpr float kSeconds = 0.3f;
    // Keeps the object out of sight during the delay, since the wait comes before the first step
    // of the movement.
    object->localScale = Vec3(0);
    co_await Wait(delay);
    for (float passed = 0; passed < kSeconds; passed += object->scene().time().delta) {
        const float left = 1 - passed / kSeconds;
        // The factor after startScale - 1 falls from 1 to 0 and dips to about -0.1 on the way.
        // From 0 the object grows to about 1.1 and settles; from 2.6 it shrinks to about 0.84 and
        // comes back.
        object->localScale = Vec3(1 + (startScale - 1) * left * left * (2.7f * left - 1.7f));
        co_await NextFrame();
    }
    // The last frame of the loop seldom falls exactly on the end, so the size is set outright.
    object->localScale = Vec3(1);
}

}  // namespace

LossPanel BuildLossPanel(Object& canvas, std::string name, const std::string& suffix, const char* emblem) {
    LossPanel panel;
    auto& window = kit::Window(canvas, std::move(name), At(0, -27, 420, 324), Loc("Defeat"));
    panel.window = &window;
    kit::Icon(window, "emblem", At(-140, 82, 72, 72), emblem);
    panel.reason = &kit::Heading(window, "txtReason" + suffix, At(40, 104, 272, 26)).Sized(20);
    panel.note = &kit::Body(window, "txtNote" + suffix, At(40, 68, 272, 44), Loc("DefeatAdvice"));
    kit::Divider(window, "divider", At(0, 38, 340, 8));
    // The two cards stand at -54 and 54. Being 102 wide, they leave a gap of 6.
    panel.gold =
        &RewardCard(window, "txtKazanilanToplamAltin" + suffix, {-kCardPitch / 2, -28}, "gold_pile_1").Sized(22);
    panel.workers = &RewardCard(window, "txtKazanilanToplamIsci" + suffix, {kCardPitch / 2, -28}, "worker").Sized(22);
    ReturnButton(window, suffix);
    return panel;
}

VictoryPanel& VictoryPanel::Create(Object& canvas, GameManager& gm) {
    return kit::Window(canvas, "pnlVictory", At(0, -30, 480, 366), Loc("Victory")).object().Add<VictoryPanel>(gm);
}

void VictoryPanel::Awake() {
    Object& window = object();
    auto& sky = kit::Inset(window, "sky", At(0, 93, 432, 108));
    sky.color = Rgb(0x3F6FD8);
    sky.clipsChildren = true;
    sky.clipMargin = 2;
    rays_ = &kit::Glow(sky, "rays", At(0, 0, 520, 520));
    for (int star = 0; star < std::ssize(animatorYildiz); ++star) {
        // Side runs -1, 0, 1, which puts the sockets at -92, 0 and 92 and tilts the outer two by
        // 14 degrees in opposite directions. The middle one is larger and higher.
        const auto side = static_cast<float>(star - 1);
        const float size = star == 1 ? 94 : 76;
        auto& socket = kit::Icon(window, "starSocket", At(side * 92, star == 1 ? 95 : 87, size, size), "star_empty");
        socket.object().localRotation = Euler(0, 0, side * -14);
        // A child of its socket, so it takes over the tilt and can be hidden while the empty star
        // stays.
        animatorYildiz[star] = &kit::Icon(socket, fmt::format("animatorYildiz_{}", star + 1), kit::Fill(-2), "star");
    }
    subject_ = &kit::Heading(window, "txtVictorySubject", At(0, 22, 400, 26)).Sized(20);

    cards_ = &kit::Group(window, "rewards", At(0, -50, 432, kCardSize.y));
    // The reward cards are all built at the centre; DealCards gives them their places.
    txtKazanilanToplamAltinVictory = &RewardCard(*cards_, "txtKazanilanToplamAltinVictory", {}, "gold_pile_2");
    txtKazanilanToplamIsciVictory = &RewardCard(*cards_, "txtKazanilanToplamIsciVictory", {}, "worker").Sized(22);
    gems_ = &RewardCard(*cards_, "txtKazanilanGemVictory", {}, "gem").Sized(22);
    rewardChestsParent = &kit::Card(*cards_, "rewardChestsParent", At(0, 0, kCardSize.x, kCardSize.y));
    chestGlow_ = &kit::Glow(*rewardChestsParent, "glow", At(0, 16, 100, 100));
    chestPicture_ = &kit::Icon(*rewardChestsParent, "imgRewardChest", At(0, 17, 68, 68));
    chestName_ = &kit::Heading(*rewardChestsParent, "txtRewardChest", At(0, -33, kCardSize.x - 14, 32)).Sized(12.5f);

    videoPlace_ = &kit::Group(window, "videoPlace");
    gm.videos->BuildVictoryBonus(*videoPlace_, At(kit::kBottom, -92, 44, 170, 46));
    btnDonKoye = &ReturnButton(window, "Victory");
    ui::Add<Confetti>(window, "victoryEffect", kit::Fill());
}

void VictoryPanel::Show(const VictoryReport& report) {
    object().Get<ui::Widget>()->ShowInFront();
    subject_->SetText(report.subject);
    txtKazanilanToplamAltinVictory->SetText(fmt::format("{}\n+{}", report.gold, report.bonusGold));
    txtKazanilanToplamIsciVictory->SetNumber(report.workers);
    gems_->SetNumber(report.gems);
    // The cards are switched on or off before DealCards runs, because it counts the active ones to
    // centre the row.
    CardOf(*gems_).SetActive(report.gems > 0);
    rewardChestsParent->SetActive(report.chest.has_value());
    if (report.chest) {
        // The result of Find is followed unchecked, so the catalogue must hold a chest for each
        // rarity that a report can name.
        const Item& chest = *platform().assets.Get<ItemCatalogue>().Find(ChestId(*report.chest));
        chestPicture_->sprite = kit::PictureOf(chest.ItemIcon);
        chestGlow_->color = kit::kRarityColors[IndexOf(*report.chest)];
        chestName_->SetText(Loc(chest.nameKey));
    }
    DealCards();

    // Clears the stars of an earlier showing; each routine switches its own back on.
    for (ui::Image* star : animatorYildiz) star->SetActive(false);
    // The star number is an index into animatorYildiz, so a report may give three stars at most.
    for (int star = 0; star < report.stars; ++star) StartRoutine(OynatYildizEnum(star));
}

void VictoryPanel::DealCards() {
    const auto& cards = cards_->object().children();
    const auto count = static_cast<float>(std::ranges::count_if(cards, &Object::activeSelf));
    float dealt = 0;
    for (Object* card : cards) {
        if (!card->activeSelf()) continue;
        // Centres the row whatever its length: three cards land at -108, 0 and 108, two at -54 and
        // 54.
        card->localPosition.x = (dealt - (count - 1) / 2) * kCardPitch;
        // dealt goes up only after the position has used it. The first card waits 0.15 seconds,
        // the second 0.3.
        StartRoutine(Land(card, ++dealt * kCardInterval, 0));
    }
}

Routine VictoryPanel::OynatYildizEnum(int star) {
    // The routines all start together, so each waits for its own turn: the third star comes after
    // 0.8 seconds.
    if (star > 0) co_await Wait(kStarInterval * static_cast<float>(star));
    animatorYildiz[star]->SetActive(true);
    gm.sounds->Play("star");
    co_await Land(animatorYildiz[star]->object(), 0, 2.6f);
}

void VictoryPanel::Update() {
    // Real time keeps the light turning even while game time stands still.
    const Quat turn = Euler(0, 0, -kRayTurnRate * time().realDelta);
    for (ui::Image* light : {rays_, chestGlow_}) light->object().localRotation *= turn;
    const bool videoOffered = std::ranges::any_of(videoPlace_->object().children(), &Object::activeSelf);
    // The video button stands at -92 and both are 170 wide, so at 92 this one leaves a gap of 14.
    // Without an offer it goes back to the middle.
    btnDonKoye->object().localPosition.x = videoOffered ? 92 : 0;
}

}  // namespace hm
